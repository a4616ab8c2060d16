// The interface of a lens flare: a glow at a bright light and discs across the screen.
#ifndef I_LENS_FLARE_SCENE_NODE_H_INCLUDED
#define I_LENS_FLARE_SCENE_NODE_H_INCLUDED

#include <irrlicht.h>

namespace irr
{
	namespace scene
	{
		//! A scene node whose position is the light; it draws the glare while the light's
		//! projection lies within a screen rectangle.
		class ILensFlareSceneNode : public ISceneNode
		{
		public:
			//! Passes everything to ISceneNode.
			/** \param parent,mgr,id,position,rotation,scale As for any scene node. */
			ILensFlareSceneNode(ISceneNode* parent, ISceneManager* mgr, s32 id,
			                    const core::vector3df& position = core::vector3df(0, 0, 0),
			                    const core::vector3df& rotation = core::vector3df(0, 0, 0),
			                    const core::vector3df& scale = core::vector3df(1, 1, 1))
			    : ISceneNode(parent, mgr, id, position, rotation, scale)
			{
			}

			//! Registers the flare for drawing while the light projects into the screen rectangle.
			void OnRegisterSceneNode() override = 0;
			//! Draws the glare for the active camera.
			void render() override = 0;
			//! \return The flare's box in node space.
			const core::aabbox3d<f32>& getBoundingBox() const override = 0;
			//! \param i Index of the material. \return The flare's material.
			video::SMaterial& getMaterial(u32 i) override = 0;
			//! \return The number of materials.
			u32 getMaterialCount() const override = 0;

			//! Sets the rectangle the light's screen position must lie in for the flare to show.
			/** \param size Width and height in pixels, from (0, 0), edges included. */
			virtual void setScreenSize(const core::dimension2d<s32>& size) = 0;
			//! \return The position given at construction (it does not place the node).
			virtual core::vector3df getStartPosition() const = 0;
		};
	} // namespace scene
} // namespace irr

#endif
