// The patch and terrain records of the library's terrain nodes, and the patch machinery they
// share: LOD thresholds and choice, border snapping, triangle lists and grid normals. A flat
// tile uses it once; a node made of several square grids (the faces of a cube) uses it per grid.
#ifndef S_TERRAIN_INFO_H_INCLUDED
#define S_TERRAIN_INFO_H_INCLUDED

#include <irrlicht.h>

namespace irr
{
	namespace scene
	{
		//! One square patch of samples and its four neighbours.
		struct SPatchInfo
		{
			SPatchInfo()
			    : CurrentLOD(-1), Box(-1, -1, -1, 1, 1, 1), Center(0, 0, 0), Top(0), Bottom(0),
			      Right(0), Left(0)
			{
			}

			//! -1: not drawn; else drawn with a step of 2^CurrentLOD samples.
			s32 CurrentLOD;
			core::aabbox3d<f32> Box;
			core::vector3df Center;
			//! Neighbours on -X (previous row), +X, +Z (next column) and -Z; null at an open edge.
			SPatchInfo* Top;
			SPatchInfo* Bottom;
			SPatchInfo* Right;
			SPatchInfo* Left;
		};

		//! A square grid of samples cut into patches, with its placement and LOD thresholds.
		struct STerrainInfo
		{
			STerrainInfo(s32 patchSize, s32 maxLOD, const core::vector3df& position,
			             const core::vector3df& rotation, const core::vector3df& scale)
			    : Size(0), Position(position), Rotation(rotation), RotationPivot(0, 0, 0),
			      Scale(scale), Center(0, 0, 0), PatchSize(patchSize), PatchQuads(patchSize - 1),
			      PatchCount(0), MaxLOD(maxLOD),
			      Box(99999.9f, 99999.9f, 99999.9f, -99999.9f, -99999.9f, -99999.9f)
			{
			}

			s32 Size;
			core::vector3df Position;
			core::vector3df Rotation;
			core::vector3df RotationPivot;
			core::vector3df Scale;
			core::vector3df Center;
			s32 PatchSize;
			s32 PatchQuads;
			s32 PatchCount;
			s32 MaxLOD;
			core::aabbox3d<f32> Box;
			//! Squared camera distance from which LOD i applies, for i in [0, MaxLOD).
			core::array<f64> LODDistanceSq;
			//! PatchCount² patches per grid, by patch index row × PatchCount + column.
			core::array<SPatchInfo> Patches;
		};

		namespace terrain
		{
			//! The box every patch and terrain box starts from before samples extend it.
			inline void resetBox(core::aabbox3d<f32>& box)
			{
				box.MinEdge.set(999999.9f, 999999.9f, 999999.9f);
				box.MaxEdge.set(-999999.9f, -999999.9f, -999999.9f);
			}

			//! A patch of 2^n + 1 samples has n + 1 useful levels; other sizes are not limited.
			inline s32 clampMaxLOD(s32 maxLOD, s32 patchSize)
			{
				s32 limit = -1;
				switch (patchSize)
				{
				case 9:
					limit = 3;
					break;
				case 17:
					limit = 4;
					break;
				case 33:
					limit = 5;
					break;
				case 65:
					limit = 6;
					break;
				case 129:
					limit = 7;
					break;
				default:
					return maxLOD;
				}
				return maxLOD > limit ? limit : maxLOD;
			}

			//! Sample step of a level; levels past 30 would overflow the shift.
			inline s32 lodStep(s32 lod)
			{
				return 1 << core::clamp(lod, 0, 30);
			}

			//! Thresholds grow with the patch size and the ground scale: m = 1, 2, 4, 5, 7, ...
			inline void calculateDistanceThresholds(STerrainInfo& t)
			{
				t.LODDistanceSq.set_used(0);
				const f64 size = static_cast<f64>(t.PatchSize) * t.PatchSize *
				                 (static_cast<f64>(t.Scale.X) * t.Scale.Z);
				for (s32 i = 0; i < t.MaxLOD; ++i)
				{
					const s32 m = i + 1 + i / 2;
					t.LODDistanceSq.push_back(size * m * m);
				}
			}

			//! Fresh patches for grids of (Size - 1) / PatchQuads patches per side (or the given
			//! count); a patch size below 2 leaves none.
			inline void createPatches(STerrainInfo& t, s32 patchCount, u32 grids = 1)
			{
				t.PatchCount = (t.PatchQuads > 0 && patchCount > 0) ? patchCount : 0;
				t.Patches.clear();
				t.Patches.set_used(t.PatchCount * t.PatchCount * grids);
				for (u32 i = 0; i < t.Patches.size(); ++i)
					t.Patches[i] = SPatchInfo();
			}

			//! Fits a patch's box around samples [firstX, firstX + count) × [firstZ, firstZ +
			//! count) of a grid of size samples per side; the patch is drawn finest again.
			inline void boundPatch(SPatchInfo& patch, const video::S3DVertex2TCoords* vertices,
			                       s32 size, s32 firstX, s32 firstZ, s32 count)
			{
				patch.CurrentLOD = 0;
				resetBox(patch.Box);
				for (s32 x = firstX; x < firstX + count; ++x)
					for (s32 z = firstZ; z < firstZ + count; ++z)
						patch.Box.addInternalPoint(vertices[x * size + z].Pos);
				patch.Center = patch.Box.getCenter();
			}

			//! Links the patches of one grid to each other; the grid's outer edges stay open.
			inline void linkInnerNeighbours(SPatchInfo* patches, s32 count)
			{
				for (s32 r = 0; r < count; ++r)
					for (s32 c = 0; c < count; ++c)
					{
						SPatchInfo& p = patches[r * count + c];
						p.Top = r > 0 ? &patches[(r - 1) * count + c] : 0;
						p.Bottom = r < count - 1 ? &patches[(r + 1) * count + c] : 0;
						p.Left = c > 0 ? &patches[r * count + c - 1] : 0;
						p.Right = c < count - 1 ? &patches[r * count + c + 1] : 0;
					}
			}

			//! True while the camera stayed within both deltas (strictly) of the last update.
			inline bool cameraStill(const core::vector3df& lastPosition,
			                        const core::vector3df& lastAngles,
			                        const core::vector3df& position, const core::vector3df& angles,
			                        f32 movementDelta, f32 rotationDelta)
			{
				return fabsf(angles.X - lastAngles.X) < rotationDelta &&
				       fabsf(angles.Y - lastAngles.Y) < rotationDelta &&
				       fabsf(position.X - lastPosition.X) < movementDelta &&
				       fabsf(position.Y - lastPosition.Y) < movementDelta &&
				       fabsf(position.Z - lastPosition.Z) < movementDelta;
			}

			//! The coarsest level whose threshold the squared distance reaches, else 0.
			inline s32 lodForDistance(const STerrainInfo& t, f64 distanceSq)
			{
				s32 lod = 0;
				for (s32 i = 0; i < t.MaxLOD && i < static_cast<s32>(t.LODDistanceSq.size()); ++i)
					if (distanceSq >= t.LODDistanceSq[i])
						lod = i;
				return lod;
			}

			//! Patches outside the view's box are hidden (-1); the others get a level by distance.
			//! True when any patch's level changed.
			inline bool choosePatchLODs(const STerrainInfo& t, SPatchInfo* patches, u32 count,
			                            const core::vector3df& camera,
			                            const core::aabbox3d<f32>& view)
			{
				bool changed = false;
				for (u32 i = 0; i < count; ++i)
				{
					SPatchInfo& p = patches[i];
					const bool seen =
					    view.MinEdge.X <= p.Box.MaxEdge.X && view.MinEdge.Y <= p.Box.MaxEdge.Y &&
					    view.MinEdge.Z <= p.Box.MaxEdge.Z && view.MaxEdge.X >= p.Box.MinEdge.X &&
					    view.MaxEdge.Y >= p.Box.MinEdge.Y && view.MaxEdge.Z >= p.Box.MinEdge.Z;
					const s32 lod =
					    seen ? lodForDistance(t, camera.getDistanceFromSQ(p.Center)) : -1;
					changed = changed || lod != p.CurrentLOD;
					p.CurrentLOD = lod;
				}
				return changed;
			}

			//! Pitch and yaw of the view from position to target. Every terrain asks each frame
			//! for the same camera: the last answer is kept, since the angles depend on nothing
			//! else and cost two arc tangents.
			inline core::vector3df viewAngles(const core::vector3df& position,
			                                  const core::vector3df& target)
			{
				static core::vector3df lastPosition(0, 0, 0), lastTarget(0, 0, 0);
				static core::vector3df lastAngles = core::vector3df(0, 0, 0).getHorizontalAngle();
				// Exact comparison: the engine's operator== allows a tolerance.
				const auto same = [](const core::vector3df& a, const core::vector3df& b) {
					return a.X == b.X && a.Y == b.Y && a.Z == b.Z;
				};
				if (!same(position, lastPosition) || !same(target, lastTarget))
				{
					lastPosition = position;
					lastTarget = target;
					lastAngles = (target - position).getHorizontalAngle();
				}
				return lastAngles;
			}

			//! The camera step of both terrains: levels are chosen again only when the active
			//! camera moved or turned past its deltas since the last update, or when forced.
			//! True when any patch's level changed.
			inline bool updatePatchLODs(STerrainInfo& t, ISceneManager* manager, bool force,
			                            core::vector3df& lastPosition, core::vector3df& lastAngles,
			                            f32 movementDelta, f32 rotationDelta)
			{
				ICameraSceneNode* camera = manager->getActiveCamera();
				if (!camera)
					return false;
				// The camera's place in the world, also when it rides on another node: the
				// patch centres it is measured against are world positions.
				const core::vector3df position = camera->getAbsolutePosition();
				const core::vector3df angles = viewAngles(position, camera->getTarget());
				if (!force && cameraStill(lastPosition, lastAngles, position, angles, movementDelta,
				                          rotationDelta))
					return false;
				lastPosition = position;
				lastAngles = angles;
				return choosePatchLODs(t, t.Patches.pointer(), t.Patches.size(), position,
				                       camera->getViewFrustum()->getBoundingBox());
			}

			//! Sets one level's distance and stops its recomputation; before the first load the
			//! computed thresholds are made first. False for a level the terrain does not have.
			inline bool overrideLODDistance(STerrainInfo& t, bool& overridden, s32 lod,
			                                f64 distance)
			{
				if (static_cast<s32>(t.LODDistanceSq.size()) < t.MaxLOD && !overridden)
					calculateDistanceThresholds(t);
				overridden = true;
				if (lod < 0 || lod > t.MaxLOD - 1)
					return false;
				t.LODDistanceSq[lod] = distance * distance;
				return true;
			}

			inline void setCurrentLODs(STerrainInfo& t, s32 lod)
			{
				for (u32 i = 0; i < t.Patches.size(); ++i)
					t.Patches[i].CurrentLOD = lod;
			}

			inline void setCurrentLODs(STerrainInfo& t, const core::array<s32>& lods)
			{
				for (u32 i = 0; i < t.Patches.size() && i < lods.size(); ++i)
					t.Patches[i].CurrentLOD = lods[i];
			}

			//! Reads "TextureScale1" and "TextureScale2" (0 counts as 1); true when they differ
			//! from the current scales, so the caller rescales. The heightmap name is read for
			//! the format's sake only: the node keeps its geometry.
			inline bool readTextureScales(io::IAttributes* in, f32 current1, f32 current2,
			                              f32& scale1, f32& scale2)
			{
				const core::stringc heightmap = in->getAttributeAsString("Heightmap");
				(void)heightmap;
				scale1 = in->getAttributeAsFloat("TextureScale1");
				scale2 = in->getAttributeAsFloat("TextureScale2");
				if (core::equals(scale1, 0.0f, 0.000001f))
					scale1 = 1.0f;
				if (core::equals(scale2, 0.0f, 0.000001f))
					scale2 = 1.0f;
				return fabsf(scale1 - current1) > 0.000001f || fabsf(scale2 - current2) > 0.000001f;
			}

			//! Moves a border sample of a patch onto the grid of a coarser neighbour (u along Z,
			//! v along X inside the patch), so that the shared edge has no cracks.
			inline void snapToNeighbours(const SPatchInfo& patch, s32 patchQuads, s32 patchSize,
			                             s32& u, s32& v)
			{
				const s32 lod = patch.CurrentLOD;
				if (v == 0 && patch.Top && patch.Top->CurrentLOD > lod)
					u -= u % lodStep(patch.Top->CurrentLOD);
				else if (v == patchQuads && patch.Bottom && patch.Bottom->CurrentLOD > lod)
					u -= u % lodStep(patch.Bottom->CurrentLOD);

				if (u == 0 && patch.Left && patch.Left->CurrentLOD > lod)
					v -= v % lodStep(patch.Left->CurrentLOD);
				else if (u == patchQuads && patch.Right && patch.Right->CurrentLOD > lod)
					v -= v % lodStep(patch.Right->CurrentLOD);

				if (v >= patchSize)
					v = patchQuads;
				if (u >= patchSize)
					u = patchQuads;
			}

			//! Emits two triangles per quad of a patch at a sample step. index(u, v) gives a
			//! vertex index, emit(i) takes one; reversed flips the winding of both triangles.
			//! Returns the number of indices emitted.
			template <typename IndexFn, typename EmitFn>
			u32 emitPatchTriangles(s32 patchQuads, s32 step, bool reversed, IndexFn index,
			                       EmitFn emit)
			{
				u32 emitted = 0;
				s32 u = 0, v = 0;
				while (v < patchQuads)
				{
					const u32 i11 = index(u, v);
					const u32 i21 = index(u + step, v);
					const u32 i12 = index(u, v + step);
					const u32 i22 = index(u + step, v + step);
					if (!reversed)
					{
						emit(i12), emit(i11), emit(i22), emit(i22), emit(i11), emit(i21);
					}
					else
					{
						emit(i22), emit(i11), emit(i12), emit(i21), emit(i11), emit(i22);
					}
					emitted += 6;
					u += step;
					if (u >= patchQuads)
					{
						u = 0;
						v += step;
					}
				}
				return emitted;
			}

			//! The triangles of emitPatchTriangles written straight into out, each sample's index
			//! computed once per row instead of once per corner. Returns the indices written.
			template <typename Index, typename IndexFn>
			u32 fillPatchTriangles(Index* out, s32 patchQuads, s32 step, bool reversed,
			                       IndexFn index)
			{
				const s32 nodes = (patchQuads + step - 1) / step + 1;
				Index rows[2][130];
				if (nodes > 130)
				{
					u32 n = 0;
					return emitPatchTriangles(patchQuads, step, reversed, index,
					                          [&](u32 i) { out[n++] = static_cast<Index>(i); });
				}
				Index* a = rows[0];
				Index* b = rows[1];
				for (s32 k = 0; k < nodes; ++k)
					a[k] = static_cast<Index>(index(k * step, 0));
				Index* o = out;
				for (s32 v = 0; v < patchQuads; v += step)
				{
					for (s32 k = 0; k < nodes; ++k)
						b[k] = static_cast<Index>(index(k * step, v + step));
					for (s32 k = 0; k + 1 < nodes; ++k)
					{
						const Index i11 = a[k], i21 = a[k + 1], i12 = b[k], i22 = b[k + 1];
						if (!reversed)
						{
							o[0] = i12, o[1] = i11, o[2] = i22, o[3] = i22, o[4] = i11, o[5] = i21;
						}
						else
						{
							o[0] = i22, o[1] = i11, o[2] = i12, o[3] = i21, o[4] = i11, o[5] = i22;
						}
						o += 6;
					}
					Index* t = a;
					a = b;
					b = t;
				}
				return static_cast<u32>(o - out);
			}

			//! Unit normal of (b - a) × (c - a), or of (c - a) × (b - a) when reversed; a zero
			//! vector stays zero.
			inline core::vector3df triangleNormal(const core::vector3df& a,
			                                      const core::vector3df& b,
			                                      const core::vector3df& c, bool reversed = false)
			{
				core::vector3df n =
				    reversed ? (c - a).crossProduct(b - a) : (b - a).crossProduct(c - a);
				return n.normalize();
			}

			//! Normals of a size × size grid (index x × size + z) from the two triangles of each
			//! of the four quadrants around a sample, taken upper left, upper right, lower right,
			//! lower left. A flat grid skips missing quadrants (a sample with none points up);
			//! a curved grid (positionAtBorder) restarts the sum from the sample's direction
			//! from borderOrigin at each missing quadrant. reversed flips every triangle's winding.
			inline void
			calculateGridNormals(video::S3DVertex2TCoords* v, s32 size, bool reversed = false,
			                     bool positionAtBorder = false,
			                     const core::vector3df& borderOrigin = core::vector3df(0, 0, 0))
			{
				for (s32 x = 0; x < size; ++x)
					for (s32 z = 0; z < size; ++z)
					{
						auto P = [&](s32 dx, s32 dz) -> const core::vector3df& {
							return v[(x + dx) * size + z + dz].Pos;
						};
						const core::vector3df& self = P(0, 0);
						core::vector3df n(0, 0, 0);
						s32 count = 0;
						const bool has[4] = {x > 0 && z > 0, x > 0 && z < size - 1,
						                     x < size - 1 && z < size - 1, x < size - 1 && z > 0};
						for (s32 q = 0; q < 4; ++q)
						{
							if (!has[q])
							{
								if (positionAtBorder)
									n = self - borderOrigin;
								continue;
							}
							switch (q)
							{
							case 0:
								n += triangleNormal(P(-1, -1), P(-1, 0), self, reversed);
								n += triangleNormal(P(-1, -1), P(0, -1), self, reversed);
								break;
							case 1:
								n += triangleNormal(P(-1, 0), P(-1, 1), P(0, 1), reversed);
								n += triangleNormal(P(-1, 0), P(0, 1), self, reversed);
								break;
							case 2:
								n += triangleNormal(P(0, 1), self, P(1, 1), reversed);
								n += triangleNormal(P(0, 1), P(1, 1), P(1, 0), reversed);
								break;
							default:
								n += triangleNormal(P(0, -1), self, P(1, 0), reversed);
								n += triangleNormal(P(0, -1), P(1, 0), P(1, -1), reversed);
								break;
							}
							count += 2;
						}
						if (count > 0 || positionAtBorder)
							v[x * size + z].Normal = n.normalize();
						else
							v[x * size + z].Normal.set(0, 1, 0);
					}
			}

			//! Grid-space sample to world: scaled, moved, then turned about the pivot.
			inline void placeSample(core::vector3df& out, const core::vector3df& gridSpace,
			                        const STerrainInfo& t, const core::matrix4& rotation)
			{
				out = gridSpace * t.Scale + t.Position;
				out -= t.RotationPivot;
				rotation.inverseRotateVect(out);
				out += t.RotationPivot;
			}

			//! Below 2 × 2 there is no quad; above the largest side the caller's indices would
			//! not reach every sample (256 for 16 bits, 4097 for a tile's 32-bit lists).
			inline bool drawableSize(s32 size, s32 largest = 256)
			{
				return size >= 2 && size <= largest;
			}

			//! The largest tile side: 4097² samples with 32-bit indices.
			const s32 MaxTileSize = 4097;

			//! Height of a grid whose samples hold (x, height, z) under the world point (x, z):
			//! the point is turned back, moved and scaled into grid space and the height taken
			//! from the cell's two triangles; -999999.9 off the grid.
			inline f32 planarHeight(const STerrainInfo& t, const video::S3DVertex2TCoords* v, f32 x,
			                        f32 z)
			{
				core::matrix4 rotation;
				rotation.setRotationDegrees(t.Rotation);
				core::vector3df q(x, 0, z);
				rotation.rotateVect(q);
				q -= t.Position;
				q /= t.Scale;
				const s32 X = core::floor32(q.X);
				const s32 Z = core::floor32(q.Z);
				const s32 size = t.Size;
				if (X < 0 || X > size - 2 || Z < 0 || Z > size - 2)
					return -999999.9f;
				const f32 a = v[X * size + Z].Pos.Y;
				const f32 b = v[(X + 1) * size + Z].Pos.Y;
				const f32 c = v[X * size + Z + 1].Pos.Y;
				const f32 d = v[(X + 1) * size + Z + 1].Pos.Y;
				const f32 dx = q.X - X;
				const f32 dz = q.Z - Z;
				const f32 height =
				    dx > dz ? a + (d - b) * dz + (b - a) * dx : a + (d - c) * dx + (c - a) * dz;
				return height * t.Scale.Y + t.Position.Y;
			}

			//! Smoothing passes on the heights (Pos.Y) of a size × size grid, in index order:
			//! first along the vertex array (across column ends too), then across columns.
			inline void smoothHeights(video::S3DVertex2TCoords* v, s32 size, s32 passes)
			{
				const s32 count = size * size;
				for (s32 pass = 0; pass < passes; ++pass)
					for (s32 i = 2; i < count - 2; ++i)
						v[i].Pos.Y =
						    (v[i - 1].Pos.Y + v[i - 2].Pos.Y + v[i + 1].Pos.Y + v[i + 2].Pos.Y) *
						    0.25f;
				for (s32 pass = 0; pass < passes; ++pass)
					for (s32 i = size; i < size * (size - 1); ++i)
						v[i].Pos.Y = (v[i + size].Pos.Y + v[i - size].Pos.Y) * 0.5f;
			}
		} // namespace terrain
	}     // namespace scene
} // namespace irr

#endif
