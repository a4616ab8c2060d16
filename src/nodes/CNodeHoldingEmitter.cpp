/*
 * Wraps another emitter and keeps a counted reference on the mesh node it emits from. Settings and
 * queries go straight to the wrapped emitter, which holds the only copy of them. The wrapper
 * itself acts in three places: it pairs grabs with drops, swaps nodes in a fixed order, and emits
 * nothing when it has no node.
 */
#include "nodes/CNodeHoldingEmitter.h"

namespace irr
{
	namespace scene
	{
		// Only the node is grabbed; the emitter's existing reference becomes this object's, so the
		// caller must not drop it as well. The emitter must not be null, since the other methods
		// and the destructor use it unchecked. Node should be the one the emitter already reads,
		// because it is not passed on here.
		CNodeHoldingEmitter::CNodeHoldingEmitter(IParticleAnimatedMeshSceneNodeEmitter* emitter,
		                                         IAnimatedMeshSceneNode* node)
		    : Emitter(emitter), Node(node)
		{
			if (Node)
				Node->grab();
		}

		CNodeHoldingEmitter::~CNodeHoldingEmitter()
		{
			// The emitter goes first, so the node is still held while the emitter may be ending.
			Emitter->drop();
			if (Node)
				Node->drop();
		}

		s32 CNodeHoldingEmitter::emitt(u32 now, u32 timeSinceLastCall, SParticle*& outArray)
		{
			// The engine's emitter reads its node unchecked: without one there is nothing to emit.
			if (!Node)
			{
				// The caller's pointer is cleared along with the count, so it can't keep an array
				// from an earlier call.
				outArray = 0;
				return 0;
			}
			return Emitter->emitt(now, timeSinceLastCall, outArray);
		}

		void CNodeHoldingEmitter::setAnimatedMeshSceneNode(IAnimatedMeshSceneNode* node)
		{
			// Grabbing the new node before dropping the old one makes it harmless to pass the same
			// node again: its count goes from 1 to 2 and back to 1, never to 0. The emitter is
			// switched in between, so it no longer points at the old node when that reference is
			// dropped.
			if (node)
				node->grab();
			Emitter->setAnimatedMeshSceneNode(node);
			if (Node)
				Node->drop();
			Node = node;
		}

		// Answers from the emitter, not from Node. The result is not grabbed, so a caller that
		// keeps it needs its own reference.
		const IAnimatedMeshSceneNode* CNodeHoldingEmitter::getAnimatedMeshSceneNode() const
		{
			return Emitter->getAnimatedMeshSceneNode();
		}

		// Values are forwarded without range checks here, as in the setters below.
		void CNodeHoldingEmitter::setUseNormalDirection(bool use)
		{
			Emitter->setUseNormalDirection(use);
		}

		void CNodeHoldingEmitter::setNormalDirectionModifier(f32 modifier)
		{
			Emitter->setNormalDirectionModifier(modifier);
		}

		void CNodeHoldingEmitter::setEveryMeshVertex(bool every)
		{
			Emitter->setEveryMeshVertex(every);
		}

		bool CNodeHoldingEmitter::isUsingNormalDirection() const
		{
			return Emitter->isUsingNormalDirection();
		}

		f32 CNodeHoldingEmitter::getNormalDirectionModifier() const
		{
			return Emitter->getNormalDirectionModifier();
		}

		bool CNodeHoldingEmitter::getEveryMeshVertex() const
		{
			return Emitter->getEveryMeshVertex();
		}

		void CNodeHoldingEmitter::setDirection(const core::vector3df& direction)
		{
			Emitter->setDirection(direction);
		}

		void CNodeHoldingEmitter::setMinParticlesPerSecond(u32 rate)
		{
			Emitter->setMinParticlesPerSecond(rate);
		}

		void CNodeHoldingEmitter::setMaxParticlesPerSecond(u32 rate)
		{
			Emitter->setMaxParticlesPerSecond(rate);
		}

		void CNodeHoldingEmitter::setMinStartColor(const video::SColor& color)
		{
			Emitter->setMinStartColor(color);
		}

		void CNodeHoldingEmitter::setMaxStartColor(const video::SColor& color)
		{
			Emitter->setMaxStartColor(color);
		}

		void CNodeHoldingEmitter::setMaxStartSize(const core::dimension2df& size)
		{
			Emitter->setMaxStartSize(size);
		}

		void CNodeHoldingEmitter::setMinStartSize(const core::dimension2df& size)
		{
			Emitter->setMinStartSize(size);
		}

		void CNodeHoldingEmitter::setMinLifeTime(u32 time)
		{
			Emitter->setMinLifeTime(time);
		}

		void CNodeHoldingEmitter::setMaxLifeTime(u32 time)
		{
			Emitter->setMaxLifeTime(time);
		}

		void CNodeHoldingEmitter::setMaxAngleDegrees(s32 degrees)
		{
			Emitter->setMaxAngleDegrees(degrees);
		}

		// The reference comes directly from the emitter, so don't keep it beyond the life of this
		// object, whose destructor drops the emitter.
		const core::vector3df& CNodeHoldingEmitter::getDirection() const
		{
			return Emitter->getDirection();
		}

		u32 CNodeHoldingEmitter::getMinParticlesPerSecond() const
		{
			return Emitter->getMinParticlesPerSecond();
		}

		u32 CNodeHoldingEmitter::getMaxParticlesPerSecond() const
		{
			return Emitter->getMaxParticlesPerSecond();
		}

		const video::SColor& CNodeHoldingEmitter::getMinStartColor() const
		{
			return Emitter->getMinStartColor();
		}

		const video::SColor& CNodeHoldingEmitter::getMaxStartColor() const
		{
			return Emitter->getMaxStartColor();
		}

		const core::dimension2df& CNodeHoldingEmitter::getMaxStartSize() const
		{
			return Emitter->getMaxStartSize();
		}

		const core::dimension2df& CNodeHoldingEmitter::getMinStartSize() const
		{
			return Emitter->getMinStartSize();
		}

		u32 CNodeHoldingEmitter::getMinLifeTime() const
		{
			return Emitter->getMinLifeTime();
		}

		u32 CNodeHoldingEmitter::getMaxLifeTime() const
		{
			return Emitter->getMaxLifeTime();
		}

		s32 CNodeHoldingEmitter::getMaxAngleDegrees() const
		{
			return Emitter->getMaxAngleDegrees();
		}

		void CNodeHoldingEmitter::serializeAttributes(io::IAttributes* out,
		                                              io::SAttributeReadWriteOptions* options) const
		{
			Emitter->serializeAttributes(out, options);
		}

		// Node and its reference are left alone here; a change of node has to go through
		// setAnimatedMeshSceneNode, or the wrong node would be held.
		void CNodeHoldingEmitter::deserializeAttributes(io::IAttributes* in,
		                                                io::SAttributeReadWriteOptions* options)
		{
			Emitter->deserializeAttributes(in, options);
		}

	} // namespace scene
} // namespace irr
