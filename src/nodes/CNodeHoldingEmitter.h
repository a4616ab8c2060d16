#ifndef QEL_C_NODE_HOLDING_EMITTER_H_INCLUDED
#define QEL_C_NODE_HOLDING_EMITTER_H_INCLUDED

#include <IAnimatedMeshSceneNode.h>
#include <IParticleAnimatedMeshSceneNodeEmitter.h>

namespace irr
{
	namespace scene
	{
		//! The engine's animated-mesh emitter, holding a reference on the node it emits from:
		//! the engine's keeps the node unowned and reads it on every emission, after the node
		//! may have ended.
		class CNodeHoldingEmitter : public IParticleAnimatedMeshSceneNodeEmitter
		{
		public:
			//! \param emitter The engine's emitter, whose creation reference is taken over.
			//! \param node The node it emits from, grabbed.
			CNodeHoldingEmitter(IParticleAnimatedMeshSceneNodeEmitter* emitter,
			                    IAnimatedMeshSceneNode* node);
			~CNodeHoldingEmitter() override;

			//! Emits from the node, which lives at least as long as this emitter.
			s32 emitt(u32 now, u32 timeSinceLastCall, SParticle*& outArray) override;
			//! Emits from another node (null: none), held instead of the first.
			void setAnimatedMeshSceneNode(IAnimatedMeshSceneNode* node) override;

			void setUseNormalDirection(bool use = true) override;
			void setNormalDirectionModifier(f32 modifier) override;
			void setEveryMeshVertex(bool every = true) override;
			const IAnimatedMeshSceneNode* getAnimatedMeshSceneNode() const override;
			bool isUsingNormalDirection() const override;
			f32 getNormalDirectionModifier() const override;
			bool getEveryMeshVertex() const override;
			void setDirection(const core::vector3df& direction) override;
			void setMinParticlesPerSecond(u32 rate) override;
			void setMaxParticlesPerSecond(u32 rate) override;
			void setMinStartColor(const video::SColor& color) override;
			void setMaxStartColor(const video::SColor& color) override;
			void setMaxStartSize(const core::dimension2df& size) override;
			void setMinStartSize(const core::dimension2df& size) override;
			void setMinLifeTime(u32 time) override;
			void setMaxLifeTime(u32 time) override;
			void setMaxAngleDegrees(s32 degrees) override;
			const core::vector3df& getDirection() const override;
			u32 getMinParticlesPerSecond() const override;
			u32 getMaxParticlesPerSecond() const override;
			const video::SColor& getMinStartColor() const override;
			const video::SColor& getMaxStartColor() const override;
			const core::dimension2df& getMaxStartSize() const override;
			const core::dimension2df& getMinStartSize() const override;
			u32 getMinLifeTime() const override;
			u32 getMaxLifeTime() const override;
			s32 getMaxAngleDegrees() const override;
			void serializeAttributes(io::IAttributes* out,
			                         io::SAttributeReadWriteOptions* options = 0) const override;
			void deserializeAttributes(io::IAttributes* in,
			                           io::SAttributeReadWriteOptions* options = 0) override;

		private:
			IParticleAnimatedMeshSceneNodeEmitter* Emitter;
			IAnimatedMeshSceneNode* Node;
		};
	} // namespace scene
} // namespace irr

#endif
