// Many camera-facing quads drawn from one mesh buffer in a single call.
#ifndef C_BILLBOARD_GROUP_SCENE_NODE_H_INCLUDED
#define C_BILLBOARD_GROUP_SCENE_NODE_H_INCLUDED

#include <irrlicht.h>

namespace irr
{
	namespace scene
	{
		//! A group of billboards sharing one material and one buffer. Corner positions are
		//! rebuilt in world space for the active camera at every render; far from the group,
		//! all billboards face one way and the rebuild waits until the camera has moved about
		//! 31.6 units. Billboards can only be added.
		class CBillboardGroupSceneNode : public ISceneNode
		{
		public:
			struct SBillboard
			{
				core::vector3df Position;
				core::dimension2df Size;
				f32 Roll;
				core::vector3df Axis;
				bool HasAxis;
				video::SColor Color;
			};

			CBillboardGroupSceneNode(ISceneNode* parent, ISceneManager* mgr, s32 id = -1,
			                         const core::vector3df& position = core::vector3df(0, 0, 0),
			                         const core::vector3df& rotation = core::vector3df(0, 0, 0),
			                         const core::vector3df& scale = core::vector3df(1, 1, 1));
			~CBillboardGroupSceneNode() override;

			void OnRegisterSceneNode() override;
			void render() override;
			const core::aabbox3d<f32>& getBoundingBox() const override { return BoundingBox; }
			video::SMaterial& getMaterial(u32 i) override;
			u32 getMaterialCount() const override { return 1; }

			//! Appends a billboard facing the camera fully; roll in degrees.
			virtual void addBillboard(const core::vector3df& position,
			                          const core::dimension2df& size, f32 roll = 0,
			                          video::SColor color = video::SColor(255, 255, 255, 255));
			//! Appends a billboard that only turns about the axis (in the node's space).
			virtual void
			addBillboardWithAxis(const core::vector3df& position, const core::dimension2df& size,
			                     const core::vector3df& axis, f32 roll = 0,
			                     video::SColor color = video::SColor(255, 255, 255, 255));
			virtual u32 getBillboardCount() const { return Billboards.size(); }
			//! Rebuilds the corner positions for the active camera.
			virtual void updateBillboards();
			//! Darkens each billboard by its direction from the group's origin.
			virtual void applyVertexShadows(const core::vector3df& lightDirection, f32 intensity,
			                                f32 ambient);
			//! Gives every vertex its billboard's own colour back.
			virtual void resetVertexShadows();

			//! Read access for the node's owner and its tests.
			const SBillboard& getBillboard(u32 i) const { return Billboards[i]; }
			const SMeshBuffer& getMeshBuffer() const { return *Buffer; }
			f32 getRadius() const { return Radius; }

		private:
			void setBillboardColor(u32 i, video::SColor color);

			f32 FarDistance;
			f32 Radius;
			core::vector3df LastCamPos;
			core::aabbox3df BoundingBox;
			video::SMaterial Material;
			core::array<SBillboard> Billboards;
			SMeshBuffer* Buffer;
		};
	} // namespace scene
} // namespace irr

#endif
