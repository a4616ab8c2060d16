// Lens flare drawn from one strip texture of square pictures.
#ifndef C_LENS_FLARE_SCENE_NODE_H_INCLUDED
#define C_LENS_FLARE_SCENE_NODE_H_INCLUDED

#include "ILensFlareSceneNode.h"

namespace irr
{
	namespace scene
	{
		//! Texture layer 0 holds n = width / height square pictures side by side: picture 0 is
		//! the glow drawn at the node, pictures 1 ... n - 1 are discs placed 10 units in front of
		//! the camera along the screen line from the light through the screen centre and beyond.
		//! There is no depth test against the scene.
		class CLensFlareSceneNode : public ILensFlareSceneNode
		{
		public:
			//! The node starts at the origin whatever the position; the position is only kept.
			CLensFlareSceneNode(ISceneNode* parent, ISceneManager* mgr, s32 id,
			                    const core::vector3df& position);

			void OnRegisterSceneNode() override;
			void render() override;
			const core::aabbox3d<f32>& getBoundingBox() const override;
			video::SMaterial& getMaterial(u32 i) override;
			u32 getMaterialCount() const override;
			void setScreenSize(const core::dimension2d<s32>& size) override;
			core::vector3df getStartPosition() const override;

			//! Half-size factors: of the glow (times the texture height) and of the discs
			//! (times 4 units).
			void setScale(f32 lightScale, f32 flareScale);
			f32 getLightScale() const { return LightScale; }
			f32 getFlareScale() const { return FlareScale; }

		private:
			//! The light's screen position for the active camera, in whole pixels.
			core::position2d<s32> lightOnScreen() const;

			core::dimension2d<s32> ScreenSize;
			core::vector3df StartPosition;
			core::aabbox3d<f32> Box;
			video::SMaterial Material;
			video::S3DVertex Vertices[4];
			u16 Indices[6];
			f32 LightScale;
			f32 FlareScale;
		};
	} // namespace scene
} // namespace irr

#endif
