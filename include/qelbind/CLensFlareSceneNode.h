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
			//! How the library names the class when it refuses a handle of another kind.
			static constexpr const char* KindName = "a lens flare";

			//! Makes the flare; the screen rectangle is the driver's screen now.
			/** \param parent,mgr As for any scene node.
			\param id Not used (the node's id is -1).
			\param position Only kept: the node starts at the origin. */
			CLensFlareSceneNode(ISceneNode* parent, ISceneManager* mgr, s32 id,
			                    const core::vector3df& position);

			//! Registers the flare (and its children) for the transparent pass while the
			//! light projects into the screen rectangle.
			void OnRegisterSceneNode() override;
			//! Draws the glow and the discs; nothing without camera, texture or picture.
			void render() override;
			//! \return The flare's box, (-2, -2, -2) to (2, 2, 2).
			const core::aabbox3d<f32>& getBoundingBox() const override;
			//! \param i Ignored: the flare has one material. \return The flare's material.
			video::SMaterial& getMaterial(u32 i) override;
			//! \return 1.
			u32 getMaterialCount() const override;
			//! Sets the rectangle the light's screen position must lie in.
			/** \param size Width and height in pixels. */
			void setScreenSize(const core::dimension2d<s32>& size) override;
			//! \return The position given at construction.
			core::vector3df getStartPosition() const override;

			//! Sets the half-size factors.
			/** \param lightScale Of the glow, times the texture height (default 0.5).
			\param flareScale Of the discs, times 4 units (default 0.5). */
			void setScale(f32 lightScale, f32 flareScale);
			//! \return The glow's half-size factor.
			f32 getLightScale() const { return LightScale; }
			//! \return The discs' half-size factor.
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
