#include "qelbind/CGrassPatchSceneNode.h"

#include "nodes/qelrandom.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

namespace irr
{
	namespace scene
	{
		namespace
		{
			//! Four vertices per blade must stay addressable by 16-bit indices.
			const u32 MaxDrawableBlades = 65536 / 4;
			//! Blades a patch makes at most: four times what one rebuild can draw, so that no
			//! density (0xFFFFFFFF) asks for more memory than a few megabytes.
			const u32 MaxBlades = 4 * MaxDrawableBlades;

			//! The drawn surface at a point of the terrain's sample grid (x, z in samples), from
			//! the world positions the terrain draws (grid order x * size + z), split into
			//! triangles along the same diagonal as the terrain's. False off the grid.
			bool surfacePoint(const IMeshBuffer* mb, s32 size, f32 lx, f32 lz, core::vector3df& out)
			{
				const s32 x = static_cast<s32>(std::floor(lx));
				const s32 z = static_cast<s32>(std::floor(lz));
				if (x < 0 || z < 0 || x >= size - 1 || z >= size - 1)
					return false;
				const f32 dx = lx - x, dz = lz - z;
				const core::vector3df a = mb->getPosition(x * size + z);
				const core::vector3df b = mb->getPosition((x + 1) * size + z);
				const core::vector3df c = mb->getPosition(x * size + z + 1);
				const core::vector3df d = mb->getPosition((x + 1) * size + z + 1);
				out = dx > dz ? a + (b - a) * dx + (d - b) * dz : a + (c - a) * dz + (d - c) * dx;
				return true;
			}

			//! The side of the sample grid of a terrain's drawn buffer, 0 when it has none.
			s32 gridSize(const IMeshBuffer* mb)
			{
				if (!mb)
					return 0;
				const s32 size =
				    static_cast<s32>(std::sqrt(static_cast<f64>(mb->getVertexCount())));
				return size >= 2 && static_cast<u32>(size * size) == mb->getVertexCount() ? size
				                                                                          : 0;
			}

			//! The patches by the terrain they grow on, so that a leaving terrain reaches its
			//! own patches only.
			std::unordered_multimap<const ISceneNode*, CGrassPatchSceneNode*>& patches()
			{
				static std::unordered_multimap<const ISceneNode*, CGrassPatchSceneNode*> all;
				return all;
			}
		} // namespace

		CGrassPatchSceneNode::CGrassPatchSceneNode(ITerrainSceneNode* terrain, ISceneManager* mgr,
		                                           s32 id, core::vector3d<s32> gridPos,
		                                           s32 patchSize, f32 grassScale, u32 maxDensity,
		                                           core::position2d<s32> imageOffset,
		                                           const char* name, video::IImage* heightMap,
		                                           video::IImage* colorMap, video::IImage* grassMap,
		                                           IWindGenerator* windGen)
		    : ISceneNode(terrain, mgr, -1, core::vector3df(0, 0, 0), core::vector3df(0, 0, 0),
		                 core::vector3df(1, 1, 1)),
		      PatchSize(patchSize), GrassScale(grassScale), GridPos(gridPos),
		      DrawDistanceSq((1.5f * patchSize) * (1.5f * patchSize)), MaxDensity(maxDensity),
		      ImageCount(4, 2), ImageStep(0.25f, 0.5f), Terrain(terrain), HeightMap(heightMap),
		      ColorMap(colorMap), GrassMap(grassMap), WindGen(windGen), WindRes(5),
		      RefreshDelay(30), LastRefresh(0), WindUpdated(true), DrawCount(0),
		      Box(-1, -1, -1, 1, 1, 1), HasFrame(false)
		{
			(void)id;
			(void)name;
			setPosition(core::vector3df(static_cast<f32>(gridPos.X * patchSize), 0,
			                            static_cast<f32>(gridPos.Z * patchSize)));
			WindGrid.set_used(0);
			WindGrid.reallocate(36);
			for (u32 i = 0; i < 36; ++i)
				WindGrid.push_back(core::vector2df(0, 0));
			setImageCount(core::dimension2d<s32>(4, 2));
			Create(imageOffset);
			if (Terrain)
				patches().emplace(Terrain, this);
			if (WindGen)
				WindGen->grab();
		}

		CGrassPatchSceneNode::~CGrassPatchSceneNode()
		{
			forgetTerrain();
			if (WindGen)
				WindGen->drop();
		}

		void CGrassPatchSceneNode::forgetTerrain()
		{
			if (!Terrain)
				return;
			auto range = patches().equal_range(Terrain);
			for (auto it = range.first; it != range.second; ++it)
				if (it->second == this)
				{
					patches().erase(it);
					break;
				}
			Terrain = 0;
			HasFrame = false;
		}

		void CGrassPatchSceneNode::terrainLeaving(const ISceneNode* terrain)
		{
			if (!terrain)
			{
				while (!patches().empty())
					patches().begin()->second->forgetTerrain();
				return;
			}
			for (auto it = patches().find(terrain); it != patches().end();
			     it = patches().find(terrain))
				it->second->forgetTerrain();
		}

		void CGrassPatchSceneNode::setImageCount(core::dimension2d<s32> count)
		{
			ImageCount = count;
			ImageStep = core::dimension2d<f32>(1.0f / count.Width, 1.0f / count.Height);
			const s32 cells = count.Width * count.Height;
			TexLeft.set_used(cells);
			TexRight.set_used(cells);
			TexTop.set_used(cells);
			TexBottom.set_used(cells);
			for (s32 y = 0; y < count.Height; ++y)
				for (s32 x = 0; x < count.Width; ++x)
				{
					const s32 c = count.Width * y + x;
					TexLeft[c] = static_cast<f32>(x) / count.Width;
					TexRight[c] = static_cast<f32>(x + 1) / count.Width;
					TexTop[c] = static_cast<f32>(y) / count.Height;
					TexBottom[c] = static_cast<f32>(y + 1) / count.Height;
				}
		}

		core::dimension2d<s32> CGrassPatchSceneNode::getImageCount() const
		{
			return ImageCount;
		}

		void CGrassPatchSceneNode::Create(core::position2d<s32> imageOffset)
		{
			const s32 P = PatchSize;
			const f32 S = GrassScale;

			qel::seedRandom(static_cast<u32>(GridPos.Z + 100 * GridPos.X));

			// A patch without area has no blades (and no remainder by zero).
			u32 n = P >= 1 ? core::min_(MaxDensity, MaxBlades) : 0;
			Particles.set_used(n);
			Box.reset(0, 0, 0);

			// Blades are placed in the terrain's own frame (its axes as drawn, world units, no
			// scale): the grid of patches moves and turns with the terrain, a blade keeps its
			// size on a scaled one, and each foot is put on the surface the terrain draws.
			IMeshBuffer* surface = Terrain ? Terrain->getRenderBuffer() : 0;
			const s32 grid = gridSize(surface);
			core::matrix4 toNode; // world to node space
			if (Terrain)
			{
				findTerrainFrame(surface, grid);
				updateAbsolutePosition();
				AbsoluteTransformation.getInverse(toNode);
			}

			u32 i = 0;
			while (i < n)
			{
				SGrassParticle& blade = Particles[i];
				const f32 x = (qel::random() % (10 * P)) / 10.0f;
				const f32 z = (qel::random() % (10 * P)) / 10.0f;
				blade.pos = core::vector3df(x - P / 2.0f, 0, z - P / 2.0f);

				blade.imageX = qel::random() % ImageCount.Width;
				blade.imageY = i <= 29 ? qel::random() % ImageCount.Height : 0;

				// Without a terrain there is nothing to sample: full density, white, on y = 0.
				video::SColor g(255, 255, 255, 255);
				blade.color = blade.color2 = video::SColor(255, 255, 255, 255);
				f32 ground = 0;
				if (Terrain)
				{
					// The point in the terrain's samples: the grid cell's offset plus the blade's,
					// over the terrain's horizontal scale.
					const core::vector3df q = blade.pos + getPosition();
					const core::vector3df& scale = Terrain->getScale();
					const f32 lx = q.X / scale.X, lz = q.Z / scale.Z;
					const s32 hx = static_cast<s32>(std::floor(lx));
					const s32 hz = static_cast<s32>(std::floor(lz));
					const core::dimension2d<u32> size = HeightMap->getDimension();
					bool keep = hx >= 0 && hz >= 0 && hx <= static_cast<s32>(size.Width) - 1 &&
					            hz <= static_cast<s32>(size.Height) - 1;
					if (keep)
					{
						const u32 px = static_cast<u32>(hx + imageOffset.X);
						const u32 pz = static_cast<u32>(hz + imageOffset.Y);
						g = GrassMap->getPixel(px, pz);
						const s32 r = qel::random() % 255;
						keep = g.getAlpha() != 0 && r <= static_cast<s32>(g.getAlpha());
						if (keep)
						{
							blade.color = blade.color2 = ColorMap->getPixel(px, pz);
							// The map's last row and column lie beyond the terrain's last cell,
							// where it has no ground: such a blade would stretch the patch's box
							// to infinity and cull the whole patch.
							core::vector3df foot;
							keep = surfacePoint(surface, grid, lx, lz, foot);
							if (keep)
							{
								toNode.transformVect(foot);
								ground = foot.Y;
							}
						}
					}
					if (!keep)
					{
						// The slot is made again from new numbers; the patch ends thinner.
						--n;
						Particles.set_used(n);
						continue;
					}
				}

				const f32 width = (qel::random() % 50 + 20) * S;
				const f32 height = (g.getGreen() / 200.0f) * (100.0f * S);
				blade.stiffness = height / 120.0f;
				blade.pos.Y = ground + height / 2.0f;
				Box.addInternalPoint(blade.pos);

				const f32 a = ((qel::random() % 3600) / 10.0f) * core::DEGTORAD;
				const f32 half = width / 2.0f;
				const core::vector3df side(half * std::cos(a), -height / 2.0f, -half * std::sin(a));
				blade.corner[0] = blade.pos + side;
				blade.corner[1] = blade.pos + core::vector3df(side.X, -side.Y, side.Z);
				blade.corner[2] = blade.pos - side;
				blade.corner[3] = blade.pos + core::vector3df(-side.X, side.Y, -side.Z);
				++i;
			}
		}

		void CGrassPatchSceneNode::findTerrainFrame(const IMeshBuffer* surface, s32 size)
		{
			const core::matrix4& t = Terrain->getAbsoluteTransformation();
			core::matrix4 turn;
			turn.setRotationDegrees(t.getRotationDegrees());
			core::vector3df origin = t.getTranslation();
			if (size >= 2)
			{
				// Terrains differ in which way they turn their vertices (the engine's turns them
				// backwards about its centre): take the turn whose up stands square to the drawn
				// grid, and the origin where the drawn grid's corner meets height 0.
				const core::vector3df v00 = surface->getPosition(0);
				core::vector3df ax = surface->getPosition((size - 1) * size) - v00;
				core::vector3df az = surface->getPosition(size - 1) - v00;
				ax.normalize();
				az.normalize();
				core::matrix4 back;
				turn.getTransposed(back);
				core::vector3df up(0, 1, 0), upBack(0, 1, 0);
				turn.rotateVect(up);
				back.rotateVect(upBack);
				if (std::fabs(upBack.dotProduct(ax)) + std::fabs(upBack.dotProduct(az)) <
				    std::fabs(up.dotProduct(ax)) + std::fabs(up.dotProduct(az)))
				{
					turn = back;
					up = upBack;
				}
				origin = v00 - up * (v00 - origin).dotProduct(up);
			}
			turn.setTranslation(origin);
			Frame = turn;
			t.getInverse(TerrainAtCreation);
			HasFrame = true;
		}

		void CGrassPatchSceneNode::updateAbsolutePosition()
		{
			if (!HasFrame || !Terrain)
			{
				ISceneNode::updateAbsolutePosition();
				return;
			}
			// The frame found at creation, carried along as the terrain has moved since.
			AbsoluteTransformation = Terrain->getAbsoluteTransformation() * TerrainAtCreation *
			                         Frame * getRelativeTransformation();
		}

		void CGrassPatchSceneNode::setWindRes(u32 res)
		{
			WindRes = res < 2 ? 2 : res;
			const u32 count = (WindRes + 1) * (WindRes + 1);
			const u32 old = WindGrid.size();
			WindGrid.set_used(count);
			for (u32 i = old; i < count; ++i)
				WindGrid[i] = core::vector2df(0, 0);
		}

		u32 CGrassPatchSceneNode::getWindRes() const
		{
			return WindRes;
		}

		void CGrassPatchSceneNode::setRefreshDelay(u32 ms)
		{
			RefreshDelay = ms;
		}

		u32 CGrassPatchSceneNode::getRefreshDelay() const
		{
			return RefreshDelay;
		}

		void CGrassPatchSceneNode::setDrawDistance(f32 distance)
		{
			DrawDistanceSq = distance * distance;
		}

		f32 CGrassPatchSceneNode::getDrawDistance() const
		{
			return std::sqrt(DrawDistanceSq);
		}

		void CGrassPatchSceneNode::setMaxDensity(u32 density)
		{
			MaxDensity = density;
		}

		u32 CGrassPatchSceneNode::getMaxDensity() const
		{
			return MaxDensity;
		}

		void CGrassPatchSceneNode::OnAnimate(u32 timeMs)
		{
			if (LastRefresh < timeMs - RefreshDelay)
			{
				WindUpdated = true;
				LastRefresh = timeMs;

				ICameraSceneNode* camera = SceneManager->getActiveCamera();
				// Without a camera nothing is drawn, so the wind may as well wait.
				if (camera && WindGen)
				{
					core::vector3df c = Box.getCenter();
					AbsoluteTransformation.transformVect(c);
					const f32 d2 = c.getDistanceFromSQ(camera->getPosition());
					if (d2 + 1 < 1.5f * DrawDistanceSq)
					{
						const u32 R = WindRes;
						const f32 P = static_cast<f32>(PatchSize);
						for (u32 gx = 0; gx <= R; ++gx)
							for (u32 gz = 0; gz <= R; ++gz)
							{
								const core::vector3df p(GridPos.X * P + gx * P / R - P / 2.0f, 0,
								                        GridPos.Z * P + gz * P / R - P / 2.0f);
								WindGrid[gx * (R + 1) + gz] = WindGen->getWind(p, timeMs);
							}
					}
				}
			}
			else
				WindUpdated = false;

			ISceneNode::OnAnimate(timeMs);
		}

		void CGrassPatchSceneNode::OnRegisterSceneNode()
		{
			if (!IsVisible || Particles.empty())
				return;
			ICameraSceneNode* camera = SceneManager->getActiveCamera();
			if (!camera)
				return;
			core::vector3df c = Box.getCenter();
			AbsoluteTransformation.transformVect(c);
			if (c.getDistanceFromSQ(camera->getPosition()) < 1.5f * DrawDistanceSq)
			{
				SceneManager->registerNodeForRendering(this, ESNRP_AUTOMATIC);
				ISceneNode::OnRegisterSceneNode();
			}
		}

		void CGrassPatchSceneNode::reallocateBuffers()
		{
			const u32 count = Particles.size();
			if (Vertices.size() >= 4 * count && Indices.size() >= 6 * count)
				return;

			const u32 oldVertices = Vertices.size();
			const u32 oldIndices = Indices.size();
			Vertices.set_used(4 * count);
			Indices.set_used(12 * count);
			for (u32 v = oldVertices; v < Vertices.size(); ++v)
				Vertices[v] = video::S3DVertex(0, 0, 0, 0, 1, 0, video::SColor(0), 0, 0);

			// Two triangles from the front and the same two from the back: seen from both sides.
			const u16 pattern[12] = {0, 2, 1, 0, 3, 2, 1, 2, 0, 2, 3, 0};
			u32 b = oldVertices;
			for (u32 k = oldIndices; k + 12 <= Indices.size(); k += 12, b += 4)
				for (u32 j = 0; j < 12; ++j)
					Indices[k + j] = static_cast<u16>(b + pattern[j]);
		}

		void CGrassPatchSceneNode::render()
		{
			video::IVideoDriver* driver = SceneManager->getVideoDriver();
			ICameraSceneNode* camera = SceneManager->getActiveCamera();
			if (!driver || !camera)
				return;

			if (!WindUpdated)
			{
				driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
				driver->setMaterial(Material);
				if (DrawCount)
					driver->drawIndexedTriangleList(Vertices.pointer(), DrawCount * 4,
					                                Indices.pointer(), DrawCount * 4);
			}
			else
			{
				reallocateBuffers();
				const core::vector3df campos = camera->getAbsolutePosition();
				const core::aabbox3d<f32> viewBox = camera->getViewFrustum()->getBoundingBox();
				// Distances and the view box are the world's; blades are in node space.
				const core::vector3df np = AbsoluteTransformation.getTranslation();
				const f32 P = static_cast<f32>(PatchSize);

				u32 n = core::min_(Particles.size(), MaxDensity);
				const f32 f = np.getDistanceFromSQ(campos) / (P * P);
				if (f > 1)
					n = static_cast<u32>(n / f);
				if (n > MaxDrawableBlades)
					n = MaxDrawableBlades;

				const u32 R = WindRes;
				const f32 step = P / R;
				u32 drawn = 0;
				for (u32 k = 0; k < n; ++k)
				{
					const SGrassParticle& blade = Particles[k];
					core::vector3df w = blade.pos;
					AbsoluteTransformation.transformVect(w);
					if (!viewBox.isPointInside(w))
						continue;
					const f32 d2 = campos.getDistanceFromSQ(w);
					if (d2 > DrawDistanceSq)
						continue;
					if (d2 > 0.5f * DrawDistanceSq && blade.imageY == 0 &&
					    static_cast<f32>(k) / n < 0.5f * d2 / DrawDistanceSq)
						continue;

					const f32 u = blade.pos.X / step + R / 2.0f;
					const f32 v = blade.pos.Z / step + R / 2.0f;
					const s32 cu = core::clamp(static_cast<s32>(u), 0, static_cast<s32>(R) - 1);
					const s32 cv = core::clamp(static_cast<s32>(v), 0, static_cast<s32>(R) - 1);
					const f32 fu = u - cu;
					const f32 fv = v - cv;
					const core::vector2df wind =
					    WindGrid[cu * (R + 1) + cv] * ((1 - fu) * (1 - fv)) +
					    WindGrid[(cu + 1) * (R + 1) + cv] * (fu * (1 - fv)) +
					    WindGrid[cu * (R + 1) + cv + 1] * ((1 - fu) * fv) +
					    WindGrid[(cu + 1) * (R + 1) + cv + 1] * (fu * fv);
					const core::vector2df bend = wind * blade.stiffness;
					const core::vector3df sway(bend.X, 0, bend.Y);

					const video::SColor& tip = blade.color;
					const video::SColor foot(tip.getAlpha(), static_cast<u32>(tip.getRed() * 0.8f),
					                         static_cast<u32>(tip.getGreen() * 0.8f),
					                         static_cast<u32>(tip.getBlue() * 0.8f));
					const s32 c = blade.imageY * ImageCount.Width + blade.imageX;

					video::S3DVertex* q = &Vertices[drawn * 4];
					q[0].Pos = blade.corner[0];
					q[0].Color = foot;
					q[0].TCoords.set(TexLeft[c], TexBottom[c]);
					q[1].Pos = blade.corner[1] + sway;
					q[1].Color = tip;
					q[1].TCoords.set(TexLeft[c], TexTop[c]);
					q[2].Pos = blade.corner[2] + sway;
					q[2].Color = tip;
					q[2].TCoords.set(TexRight[c], TexTop[c]);
					q[3].Pos = blade.corner[3];
					q[3].Color = foot;
					q[3].TCoords.set(TexRight[c], TexBottom[c]);
					++drawn;
				}

				driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
				driver->setMaterial(Material);
				if (drawn)
					driver->drawIndexedTriangleList(Vertices.pointer(), drawn * 4,
					                                Indices.pointer(), drawn * 4);
				DrawCount = drawn;
			}

			if (DebugDataVisible)
			{
				driver->setTransform(video::ETS_WORLD, AbsoluteTransformation);
				video::SMaterial debug;
				debug.Lighting = false;
				driver->setMaterial(debug);
				const video::SColor white(0, 255, 255, 255);
				driver->draw3DBox(Box, white);
				core::aabbox3d<f32> corner(0, 0, 0, 0, 0, 0);
				corner.addInternalPoint(Box.MaxEdge * 0.01f);
				driver->draw3DBox(corner, white);
			}
		}

		const core::aabbox3d<f32>& CGrassPatchSceneNode::getBoundingBox() const
		{
			return Box;
		}

		video::SMaterial& CGrassPatchSceneNode::getMaterial(u32 i)
		{
			(void)i;
			return Material;
		}

		u32 CGrassPatchSceneNode::getMaterialCount() const
		{
			return 1;
		}
	} // namespace scene
} // namespace irr
