/*
 * Draws a lens flare as additive quads facing the camera: one at the node's position, the others
 * along the screen line from the light through the screen centre. Registration projects the node
 * to pixels and leaves it out of the frame when that point is off screen. Rendering projects it
 * again and refills the same four vertices for each quad. The texture in slot 0 is read as a
 * horizontal strip of pictures, one per quad.
 */
#include "qelbind/CLensFlareSceneNode.h"

namespace irr
{
	namespace scene
	{
		// The base class gets id -1 and the origin, while position goes into StartPosition alone.
		// The manager must already have a video driver, because its screen size is read here.
		CLensFlareSceneNode::CLensFlareSceneNode(ISceneNode* parent, ISceneManager* mgr, s32,
		                                         const core::vector3df& position)
		    : ILensFlareSceneNode(parent, mgr, -1, core::vector3df(0, 0, 0),
		                          core::vector3df(0, 0, 0), core::vector3df(1, 1, 1)),
		      StartPosition(position), Box(-2, -2, -2, 2, 2, 2), LightScale(0.5f), FlareScale(0.5f)
		{
#ifdef _DEBUG
			setDebugName("CLensFlareSceneNode");
#endif
			// 1.8's driver reports an unsigned size; the on-screen test works in signed pixels.
			const core::dimension2d<u32> screen = mgr->getVideoDriver()->getScreenSize();
			ScreenSize.set(static_cast<s32>(screen.Width), static_cast<s32>(screen.Height));

			Material.MaterialType = video::EMT_TRANSPARENT_ADD_COLOR;
			Material.Lighting = false;
			// 1.8's z-buffer flag is a comparison function; "never" is its off state.
			Material.ZBuffer = video::ECFN_NEVER;
			Material.ZWriteEnable = false;

			const f32 tcoords[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
			for (u32 i = 0; i < 4; ++i)
			{
				Vertices[i].Color.set(255, 255, 255, 255);
				Vertices[i].TCoords.set(tcoords[i][0], tcoords[i][1]);
			}
			const u16 indices[6] = {0, 2, 1, 0, 3, 2};
			for (u32 i = 0; i < 6; ++i)
				Indices[i] = indices[i];
		}

		core::position2d<s32> CLensFlareSceneNode::lightOnScreen() const
		{
			// Without the viewport flag 1.8 projects onto the whole screen, as 1.4.2 did.
			return SceneManager->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
			    getAbsolutePosition(), SceneManager->getActiveCamera(), false);
		}

		void CLensFlareSceneNode::OnRegisterSceneNode()
		{
			if (!IsVisible)
				return;
			const core::position2d<s32> p = lightOnScreen();
			// Both edges count as on screen: at width 800, X = 800 still passes. Returning here
			// also skips the base call, so the node's children are not registered for that frame
			// either.
			if (p.X < 0 || p.X > ScreenSize.Width || p.Y < 0 || p.Y > ScreenSize.Height)
				return;
			SceneManager->registerNodeForRendering(this, ESNRP_TRANSPARENT);
			ISceneNode::OnRegisterSceneNode();
		}

		void CLensFlareSceneNode::render()
		{
			video::IVideoDriver* drv = SceneManager->getVideoDriver();
			ICameraSceneNode* camera = SceneManager->getActiveCamera();
			video::ITexture* texture = Material.getTexture(0);
			// A texture without height (the null driver's) holds no picture.
			if (!drv || !camera || !texture || texture->getOriginalSize().Height == 0)
				return;

			// The corners below are computed in world space, so a leftover world transform would
			// move them.
			drv->setTransform(video::ETS_WORLD, core::IdentityMatrix);

			const core::vector3df campos = camera->getAbsolutePosition();
			const core::position2d<s32> light = lightOnScreen();
			const core::vector2df start(static_cast<f32>(light.X), static_cast<f32>(light.Y));
			const core::dimension2d<u32> screen = drv->getScreenSize();
			const core::vector2df centre(static_cast<f32>(screen.Width / 2),
			                             static_cast<f32>(screen.Height / 2));

			const core::dimension2d<u32> original = texture->getOriginalSize();
			// Integer division counts the pictures: 640x128 gives 5, and a texture narrower than
			// it is high gives 0, so nothing is drawn.
			const u32 n = original.Width / original.Height;

			core::vector3df view = camera->getTarget() - campos;
			view.normalize();
			core::vector3df horizontal = camera->getUpVector().crossProduct(view);
			horizontal.normalize();
			// With up (0,1,0) and view (0,0,1), horizontal is (1,0,0) and vertical is (0,-1,0).
			// Vertical points down, which is why the corners at +v take texture row 1.
			core::vector3df vertical = horizontal.crossProduct(view);
			vertical.normalize();
			for (u32 i = 0; i < 4; ++i)
				Vertices[i].Normal = -view;

			drv->setMaterial(Material);

			ISceneCollisionManager* collision = SceneManager->getSceneCollisionManager();
			for (u32 i = 0; i < n; ++i)
			{
				core::vector3df c;
				f32 s;
				if (i == 0)
				{
					c = getAbsolutePosition();
					// Half the quad's side, in world units: scale 0.5 and height 128 give 64. This
					// quad stands at the light itself, so perspective shrinks it with distance.
					s = LightScale * texture->getSize().Height;
				}
				else
				{
					// At t = 0 the point is the light, at 1 the centre, and beyond 1 it lies on
					// the opposite side. With n = 5 and i = 4, t is 1.6, so a light at (100,100)
					// and a centre at (400,300) give (580,420).
					const f32 t = i * (2.f / n);
					const core::vector2df q = start * (1.f - t) + centre * t;
					const core::line3d<f32> ray = collision->getRayFromScreenCoordinates(
					    core::position2d<s32>(static_cast<s32>(q.X), static_cast<s32>(q.Y)),
					    camera);
					// A fixed 10 units from the camera keeps a flare's size independent of how far
					// away the light is.
					c = campos + (ray.end - campos).normalize() * 10.f;
					s = FlareScale * 4.f;
				}

				const core::vector3df h = horizontal * s;
				const core::vector3df v = vertical * s;
				Vertices[0].Pos = c + h + v;
				Vertices[1].Pos = c + h - v;
				Vertices[2].Pos = c - h - v;
				Vertices[3].Pos = c - h + v;

				const f32 u0 = static_cast<f32>(i) / n;
				const f32 u1 = static_cast<f32>(i + 1) / n;
				Vertices[0].TCoords.set(u0, 1);
				Vertices[1].TCoords.set(u0, 0);
				Vertices[2].TCoords.set(u1, 0);
				Vertices[3].TCoords.set(u1, 1);

				drv->drawIndexedTriangleList(Vertices, 4, Indices, 2);
			}
		}

		const core::aabbox3d<f32>& CLensFlareSceneNode::getBoundingBox() const
		{
			return Box;
		}

		// The index is ignored. Render draws nothing until a texture is set in slot 0 of this
		// material.
		video::SMaterial& CLensFlareSceneNode::getMaterial(u32)
		{
			return Material;
		}

		u32 CLensFlareSceneNode::getMaterialCount() const
		{
			return 1;
		}

		// Changes the on-screen test in OnRegisterSceneNode only; render asks the driver for its
		// size.
		void CLensFlareSceneNode::setScreenSize(const core::dimension2d<s32>& size)
		{
			ScreenSize = size;
		}

		core::vector3df CLensFlareSceneNode::getStartPosition() const
		{
			return StartPosition;
		}

		void CLensFlareSceneNode::setScale(f32 lightScale, f32 flareScale)
		{
			LightScale = lightScale;
			FlareScale = flareScale;
		}
	} // namespace scene
} // namespace irr
