/*
 * Does the terrain work that does not depend on the ground's shape: patch boxes and neighbours,
 * normals, smoothing, height queries, levels of detail and placement values. CTerrainSphereNode
 * builds on it and supplies applyTransformation, which place, turn and rescale call after storing
 * their value in Terrain. On each frame updatePatchLODs compares the camera with the last one it
 * acted on and gives the patches their CurrentLOD. Level changes are reported through
 * levelsChanged; the index lists are then refilled, with patchRecordFits called before the fill
 * and indicesFilled after it. Vertices lie in square grids indexed x * size + z, and the patches
 * of several grids share one array.
 */
#include "qelbind/CTerrainPatchGrid.h"

#include <cmath>
#include <cstring>

namespace irr
{
	namespace scene
	{
		// The far-off camera values make the first updatePatchLODs see a move larger than any
		// delta, so levels are worked out without a forced update. RelativeKnown starts false
		// because RelativeOf holds nothing to compare with yet.
		CTerrainPatchGrid::CTerrainPatchGrid(io::IFileSystem* fileSystem, s32 maxLOD, s32 patchSize,
		                                     const core::vector3df& position,
		                                     const core::vector3df& rotation,
		                                     const core::vector3df& scale)
		    : Terrain(patchSize, maxLOD, position, rotation, scale), LODDistanceOverridden(false),
		      PivotIsCenter(true), ForceLODUpdate(false),
		      LastCameraPosition(-99999.9f, -99999.9f, -99999.9f),
		      LastCameraAngles(-99999.9f, -99999.9f, -99999.9f), LastCameraFOV(-99999.9f),
		      CameraMovementDelta(10.0f), CameraRotationDelta(1.0f), TextureScale1(1.0f),
		      TextureScale2(1.0f), FileSystem(fileSystem), LODGeneration(0), BuiltGeneration(0),
		      IndicesDirty(true), PlacementPivot(0, 0, 0), RelativeKnown(false)
		{
			// The reference taken here is given back in the destructor, so the file system lives
			// at least as long as the grid.
			if (FileSystem)
				FileSystem->grab();
		}

		CTerrainPatchGrid::~CTerrainPatchGrid()
		{
			if (FileSystem)
				FileSystem->drop();
		}

		// ---- the patch algorithms ----------------------------------------------------------

		void CTerrainPatchGrid::resetBox(core::aabbox3d<f32>& box)
		{
			// The box starts inside out, so the first point added becomes both its least and its
			// greatest corner. A box that receives no point stays inverted.
			box.MinEdge.set(999999.9f, 999999.9f, 999999.9f);
			box.MaxEdge.set(-999999.9f, -999999.9f, -999999.9f);
		}

		// The limit is the power of two in patchSize - 1: a patch of 17 samples has 16 = 2^4 quads
		// a side, so a maxLOD of 6 becomes 4 while 3 stays 3. Sizes not listed pass maxLOD through
		// unchanged.
		s32 CTerrainPatchGrid::clampMaxLOD(s32 maxLOD, s32 patchSize)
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

		// Covers count × count samples from (firstX, firstZ), the far end excluded; the caller
		// must keep that square inside the grid. The box is in the space of the vertices handed
		// in, so placed vertices give the world boxes and centres that updatePatchLODs needs. The
		// level goes back to 0 as well, which the caller has to report through levelsChanged.
		void CTerrainPatchGrid::boundPatch(SPatchInfo& patch,
		                                   const video::S3DVertex2TCoords* vertices, s32 size,
		                                   s32 firstX, s32 firstZ, s32 count)
		{
			patch.CurrentLOD = 0;
			resetBox(patch.Box);
			for (s32 x = firstX; x < firstX + count; ++x)
				for (s32 z = firstZ; z < firstZ + count; ++z)
					patch.Box.addInternalPoint(vertices[x * size + z].Pos);
			patch.Center = patch.Box.getCenter();
		}

		// In a 3 × 3 grid the middle patch, number 4, gets 1 above, 7 below, 3 left and 5 right.
		// Patches on the rim get null there, which a caller may replace, as the sphere does with
		// patches of the adjoining face. The links point into the array itself, so they must be
		// made again whenever it is reallocated.
		void CTerrainPatchGrid::linkInnerNeighbours(SPatchInfo* patches, s32 count)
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

		// Moves a border sample onto the grid of a coarser neighbour, so that both patches use the
		// same vertices along their shared edge and no crack opens. Rounding is downwards: with a
		// neighbour's step of 4, u = 6 becomes 4. A hidden neighbour has level -1 and so never
		// counts as coarser.
		void CTerrainPatchGrid::snapToNeighbours(const SPatchInfo& patch, s32 patchQuads,
		                                         s32 patchSize, s32& u, s32& v)
		{
			const s32 lod = patch.CurrentLOD;
			if (v == 0 && patch.Top && patch.Top->CurrentLOD > lod)
				u -= u % lodStep(patch.Top->CurrentLOD);
			else if (v == patchQuads && patch.Bottom && patch.Bottom->CurrentLOD > lod)
				u -= u % lodStep(patch.Bottom->CurrentLOD);

			// These tests see the u left by the first pair. A sample at v = 0, u = 3 that a top
			// step of 4 moved to u = 0 is now on the left border too, and may snap there as well.
			// fillPatch in CTerrainSphereNode repeats this order and must stay in step with it.
			if (u == 0 && patch.Left && patch.Left->CurrentLOD > lod)
				v -= v % lodStep(patch.Left->CurrentLOD);
			else if (u == patchQuads && patch.Right && patch.Right->CurrentLOD > lod)
				v -= v % lodStep(patch.Right->CurrentLOD);

			// A step that does not divide the patch can carry a sample beyond it; such a sample is
			// drawn at the patch's far border.
			if (v >= patchSize)
				v = patchQuads;
			if (u >= patchSize)
				u = patchQuads;
		}

		// Swapping the operands of the cross product flips the normal, which matches faces whose
		// triangles are wound the other way. Each result has unit length, so large and small
		// triangles weigh the same when summed.
		core::vector3df CTerrainPatchGrid::triangleNormal(const core::vector3df& a,
		                                                  const core::vector3df& b,
		                                                  const core::vector3df& c, bool reversed)
		{
			core::vector3df n =
			    reversed ? (c - a).crossProduct(b - a) : (b - a).crossProduct(c - a);
			return n.normalize();
		}

		// Sums the normals of two triangles in each of the up to four cells around a vertex, so an
		// inner vertex averages eight. It reads only positions and writes only normals, so working
		// in place does not disturb later vertices. borderOrigin matters only with
		// positionAtBorder, and must be in the same space as the positions.
		void CTerrainPatchGrid::calculateGridNormals(video::S3DVertex2TCoords* v, s32 size,
		                                             bool reversed, bool positionAtBorder,
		                                             const core::vector3df& borderOrigin)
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
					// The entries follow the case numbers of the switch below. They keep P from
					// reaching outside the grid: a corner vertex has one cell, an edge vertex two.
					const bool has[4] = {x > 0 && z > 0, x > 0 && z < size - 1,
					                     x < size - 1 && z < size - 1, x < size - 1 && z > 0};
					for (s32 q = 0; q < 4; ++q)
					{
						if (!has[q])
						{
							// The direction from borderOrigin is assigned, not added: it replaces
							// what earlier cells gave, and cells that follow still add to it. The
							// order of q therefore affects border normals.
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
					// Without any cell, which happens only in a grid of one sample, there is
					// nothing to average and the normal points straight up.
					if (count > 0 || positionAtBorder)
						v[x * size + z].Normal = n.normalize();
					else
						v[x * size + z].Normal.set(0, 1, 0);
				}
		}

		// Works in place, so each sample already sees the smoothed values of those before it. With
		// heights starting 0, 0, 8, 4, 0, sample 2 becomes (0 + 0 + 4 + 0) / 4 = 1, and sample 3
		// then reads 1 instead of 8. The second loop averages across rows and leaves the first and
		// last row alone, as they lack a neighbour on one side.
		void CTerrainPatchGrid::smoothHeights(video::S3DVertex2TCoords* v, s32 size, s32 passes)
		{
			const s32 count = size * size;
			for (s32 pass = 0; pass < passes; ++pass)
				for (s32 i = 2; i < count - 2; ++i)
					v[i].Pos.Y =
					    (v[i - 1].Pos.Y + v[i - 2].Pos.Y + v[i + 1].Pos.Y + v[i + 2].Pos.Y) * 0.25f;
			for (s32 pass = 0; pass < passes; ++pass)
				for (s32 i = size; i < size * (size - 1); ++i)
					v[i].Pos.Y = (v[i + size].Pos.Y + v[i - size].Pos.Y) * 0.5f;
		}

		// The pivot is taken off after scaling and moving, so it is a point in placed coordinates
		// and not a grid position. planarHeight undoes these steps in reverse, with rotateVect
		// against inverseRotateVect; a change here needs the matching change there.
		void CTerrainPatchGrid::placeSample(core::vector3df& out, const core::vector3df& gridSpace,
		                                    const STerrainInfo& t, const core::matrix4& rotation)
		{
			out = gridSpace * t.Scale + t.Position;
			out -= t.RotationPivot;
			rotation.inverseRotateVect(out);
			out += t.RotationPivot;
		}

		namespace
		{
			//! The height at grid point (q.X, q.Z) from the cell's two triangles, in grid units,
			//! or false off the grid.
			bool gridHeight(const STerrainInfo& t, const video::S3DVertex2TCoords* v, f32 qx,
			                f32 qz, f32& height)
			{
				const s32 X = core::floor32(qx);
				const s32 Z = core::floor32(qz);
				const s32 size = t.Size;
				// The last cell starts at size - 2, since its far corners are read at X + 1 and Z
				// + 1. A point exactly on the far edge, at size - 1, therefore counts as off the
				// grid, and height is left unset.
				if (X < 0 || X > size - 2 || Z < 0 || Z > size - 2)
					return false;
				const f32 a = v[X * size + Z].Pos.Y;
				const f32 b = v[(X + 1) * size + Z].Pos.Y;
				const f32 c = v[X * size + Z + 1].Pos.Y;
				const f32 d = v[(X + 1) * size + Z + 1].Pos.Y;
				const f32 dx = qx - X;
				const f32 dz = qz - Z;
				// The cell is split along the diagonal from a to d, where both formulas agree.
				// With a = 0, b = 4, c = 0, d = 8, dx = 0.5 and dz = 0.25 the first one gives 0 +
				// 4 * 0.25 + 4 * 0.5 = 3.
				height =
				    dx > dz ? a + (d - b) * dz + (b - a) * dx : a + (d - c) * dx + (c - a) * dz;
				return true;
			}

			//! Where the line origin + s × direction meets triangle (a, b, c), edges included.
			bool lineMeetsTriangle(const core::vector3df& origin, const core::vector3df& direction,
			                       const core::vector3df& a, const core::vector3df& b,
			                       const core::vector3df& c, f32& s)
			{
				const core::vector3df e1 = b - a, e2 = c - a;
				const core::vector3df p = direction.crossProduct(e2);
				const f32 det = e1.dotProduct(p);
				// A determinant near zero means that the line runs parallel to the triangle or the
				// triangle has no area; dividing by it would give a meaningless s.
				if (fabsf(det) < 1e-12f)
					return false;
				const core::vector3df o = origin - a;
				const f32 u = o.dotProduct(p) / det;
				const core::vector3df q = o.crossProduct(e1);
				const f32 w = direction.dotProduct(q) / det;
				// The small margin keeps rounding from making both triangles beside a shared edge
				// miss the line. s may be negative, since this is a line and not a ray.
				const f32 tolerance = 1e-5f;
				if (u < -tolerance || w < -tolerance || u + w > 1 + tolerance)
					return false;
				s = e2.dotProduct(q) / det;
				return true;
			}

			//! The part [s0, s1] of the line p + s × up that lies over the grid (in grid space).
			bool lineOverGrid(const STerrainInfo& t, const core::vector3df& p,
			                  const core::vector3df& up, f32& s0, f32& s1)
			{
				const s32 size = t.Size;
				const f32 last = static_cast<f32>(size - 1);
				s0 = -1e30f, s1 = 1e30f;
				const f32 start[2] = {p.X, p.Z}, step[2] = {up.X, up.Z};
				for (s32 axis = 0; axis < 2; ++axis)
				{
					// The line does not move along this axis, so it is over the grid here for
					// every s or for none.
					if (fabsf(step[axis]) < 1e-12f)
					{
						if (start[axis] < 0 || start[axis] > last)
							return false;
						continue;
					}
					// With last = 4, a start of 1 and a step of 0.5, the line is over the grid
					// from s = -2 to s = 6. A negative step yields the ends in reverse order,
					// hence the swap. The result is the overlap of both axes' ranges, empty when
					// s0 ends above s1.
					f32 a = (0 - start[axis]) / step[axis], b = (last - start[axis]) / step[axis];
					if (a > b)
						core::swap(a, b);
					s0 = core::max_(s0, a);
					s1 = core::min_(s1, b);
				}
				return s0 <= s1;
			}

			//! The highest crossing of the tilted line with the grid's cells, from s0 to s1.
			bool highestCrossing(const STerrainInfo& t, const video::S3DVertex2TCoords* v,
			                     const core::vector3df& p, const core::vector3df& up, f32 s0,
			                     f32 s1, f32& best)
			{
				const s32 size = t.Size;
				bool hit = false;
				best = 0;
				const auto tryCell = [&](s32 X, s32 Z) {
					// Cells outside the grid are ignored, so the walk can offer all four
					// neighbours without testing them first.
					if (X < 0 || X > size - 2 || Z < 0 || Z > size - 2)
						return;
					const auto point = [&](s32 dx, s32 dz) {
						return core::vector3df(static_cast<f32>(X + dx),
						                       v[(X + dx) * size + Z + dz].Pos.Y,
						                       static_cast<f32>(Z + dz));
					};
					const core::vector3df a = point(0, 0), b = point(1, 0), c = point(0, 1),
					                      d = point(1, 1);
					f32 s;
					// The hit flag is needed besides best: crossings may have a negative s, which
					// would never beat the initial 0.
					if (lineMeetsTriangle(p, up, a, b, d, s) && (!hit || s > best))
						best = s, hit = true;
					if (lineMeetsTriangle(p, up, a, c, d, s) && (!hit || s > best))
						best = s, hit = true;
				};
				// Cells along the line's shadow on the grid, from s0 to s1 (Amanatides-Woo).
				const f32 x0 = p.X + up.X * s0, z0 = p.Z + up.Z * s0;
				// A start on the far edge rounds to size - 1, one past the last cell, and rounding
				// can also put it just outside; clamping begins the walk in a real cell.
				s32 X = core::clamp(core::floor32(x0), 0, size - 2);
				s32 Z = core::clamp(core::floor32(z0), 0, size - 2);
				const s32 stepX = up.X > 0 ? 1 : -1, stepZ = up.Z > 0 ? 1 : -1;
				const f32 inf = 1e30f;
				// nextX is the s at which the line reaches the next grid line in X, and deltaX the
				// s between two such lines. From X = 2 with p.X = 2.5 and up.X = 0.5 they are (3 -
				// 2.5) / 0.5 = 1 and 2. An axis without movement gets a value so large that the
				// other axis is stepped first.
				f32 nextX = fabsf(up.X) < 1e-12f ? inf : ((X + (stepX > 0)) - p.X) / up.X;
				f32 nextZ = fabsf(up.Z) < 1e-12f ? inf : ((Z + (stepZ > 0)) - p.Z) / up.Z;
				const f32 deltaX = fabsf(up.X) < 1e-12f ? inf : 1 / fabsf(up.X);
				const f32 deltaZ = fabsf(up.Z) < 1e-12f ? inf : 1 / fabsf(up.Z);
				// s grows along up; the walk runs in the direction of growing s.
				for (s32 guard = 0; guard < 4 * size; ++guard)
				{
					tryCell(X, Z);
					// Neighbours too: a crossing on a shared edge may be found in either cell.
					tryCell(X - 1, Z), tryCell(X + 1, Z), tryCell(X, Z - 1), tryCell(X, Z + 1);
					// The nearer grid line decides which cell comes next. The walk ends once that
					// line lies beyond s1, not at the first hit, because a later crossing has a
					// larger s and is the one wanted.
					if (nextX < nextZ)
					{
						if (nextX > s1)
							break;
						X += stepX;
						nextX += deltaX;
					}
					else
					{
						if (nextZ > s1)
							break;
						Z += stepZ;
						nextZ += deltaZ;
					}
					// One cell outside is still allowed, since its neighbour may be a cell of the
					// grid.
					if (X < -1 || X > size - 1 || Z < -1 || Z > size - 1)
						break;
				}
				return hit;
			}
		} // namespace

		// Answers the world height at (x, z), or -999999.9 when no ground is found there. The
		// pivot is passed separately because setPivot changes Terrain.RotationPivot without moving
		// the vertices; the caller gives the pivot they were last placed with.
		f32 CTerrainPatchGrid::planarHeight(const STerrainInfo& t,
		                                    const video::S3DVertex2TCoords* v, f32 x, f32 z,
		                                    const core::vector3df& pivot)
		{
			const f32 off = -999999.9f;
			f32 height;
			// Unturned: straight into grid space.
			if (t.Rotation.X == 0 && t.Rotation.Y == 0 && t.Rotation.Z == 0)
			{
				const core::vector3df q = (core::vector3df(x, 0, z) - t.Position) / t.Scale;
				return gridHeight(t, v, q.X, q.Z, height) ? height * t.Scale.Y + t.Position.Y : off;
			}
			// The drawing turns the placed grid about the pivot (placeSample): undo that for
			// the vertical line through (x, z), whose points are p + s × up in grid space, s
			// being the world height.
			core::matrix4 rotation;
			rotation.setRotationDegrees(t.Rotation);
			core::vector3df p(x, 0, z), up(0, 1, 0);
			p -= pivot;
			rotation.rotateVect(p);
			p += pivot - t.Position;
			p /= t.Scale;
			// up is a direction, so it is turned and scaled but not shifted by the pivot. It must
			// not be normalized: its length is what keeps s equal to the world height.
			rotation.rotateVect(up);
			up /= t.Scale;
			// Turned about the vertical only: the line stays a vertical one.
			const f32 slant = core::max_(fabsf(up.X), fabsf(up.Z));
			// A grid turned upside down also has an upright line, but with up.Y below zero, and
			// goes through the cell walk instead.
			if (slant <= 1e-6f * fabsf(up.Y) && up.Y > 0)
				return gridHeight(t, v, p.X, p.Z, height) ? height * t.Scale.Y + t.Position.Y : off;

			// Tilted: the line crosses cells; walk them and keep the highest crossing, whose s
			// is the world height: the line's points are (x, s, z).
			f32 s0, s1, best;
			if (!lineOverGrid(t, p, up, s0, s1) || !highestCrossing(t, v, p, up, s0, s1, best))
				return off;
			return best;
		}

		// Remembers the angles of the last position and target only. The statics are shared by all
		// grids, so several terrains under one camera compute them once; the starting angles
		// belong to the starting pair of zero vectors.
		core::vector3df CTerrainPatchGrid::viewAngles(const core::vector3df& position,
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

		// ---- placement ---------------------------------------------------------------------

		void CTerrainPatchGrid::place(const core::vector3df& position)
		{
			// The value must be stored first, as applyTransformation reads it from Terrain. The
			// sphere's version also puts every patch back to level 0, so the update is forced:
			// with a still camera updatePatchLODs would otherwise return early and leave them
			// there.
			Terrain.Position = position;
			applyTransformation();
			ForceLODUpdate = true;
		}

		void CTerrainPatchGrid::turn(const core::vector3df& rotation)
		{
			Terrain.Rotation = rotation;
			applyTransformation();
			ForceLODUpdate = true;
		}

		void CTerrainPatchGrid::rescale(const core::vector3df& scale)
		{
			Terrain.Scale = scale;
			applyTransformation();
			ForceLODUpdate = true;
		}

		// Only stores the pivot; the vertices follow at the next applyTransformation. Clearing
		// PivotIsCenter stops calculatePatchData from putting the terrain's centre back.
		void CTerrainPatchGrid::setPivot(const core::vector3df& pivot)
		{
			PivotIsCenter = false;
			Terrain.RotationPivot = pivot;
		}

		// Returns a reference to the cached matrix, so a later call with other values changes what
		// an earlier caller still holds.
		const core::matrix4&
		CTerrainPatchGrid::relativeTransformation(const core::vector3df& translation,
		                                          const core::vector3df& rotation,
		                                          const core::vector3df& scale) const
		{
			const core::vector3df now[3] = {translation, rotation, scale};
			// Bitwise: a zero of the other sign or a NaN only builds the same matrix again.
			if (!RelativeKnown || memcmp(now, RelativeOf, sizeof(now)))
			{
				// As ISceneNode::getRelativeTransformation builds it.
				Relative.makeIdentity();
				Relative.setRotationDegrees(rotation);
				Relative.setTranslation(translation);
				// Multiplied on the right, the scaling acts on points before the rotation and
				// translation do.
				if (scale != core::vector3df(1.f, 1.f, 1.f))
				{
					core::matrix4 scaling;
					scaling.setScale(scale);
					Relative *= scaling;
				}
				for (u32 i = 0; i < 3; ++i)
					RelativeOf[i] = now[i];
				RelativeKnown = true;
			}
			return Relative;
		}

		// Adds after whatever the buffer already holds, exactly one vertex for each input and in
		// the same order. getMeshBufferForLOD relies on this when it offsets its indices by the
		// earlier size.
		void
		CTerrainPatchGrid::appendVertices(IVertexBuffer& out,
		                                  const core::array<video::S3DVertex2TCoords>& vertices)
		{
			// 1.8 hands in a buffer of any vertex type.
			out.reallocate(out.size() + vertices.size());
			for (u32 i = 0; i < vertices.size(); ++i)
			{
				const video::S3DVertex2TCoords& v = vertices[i];
				switch (out.getType())
				{
				case video::EVT_2TCOORDS:
					out.push_back(v);
					break;
				case video::EVT_TANGENTS:
					// Tangent and plain vertices have a single set of texture coordinates, so
					// TCoords2 is not carried over.
					out.push_back(video::S3DVertexTangents(v.Pos, v.Normal, v.Color, v.TCoords));
					break;
				default:
					out.push_back(video::S3DVertex(v.Pos, v.Normal, v.Color, v.TCoords));
					break;
				}
			}
		}

		// ---- levels of detail --------------------------------------------------------------

		void CTerrainPatchGrid::createPatches(s32 patchCount, u32 grids)
		{
			// grids is the number of square grids that share the array, six for the sphere.
			// Clearing it ends every neighbour link, so boxes and links have to be filled in again
			// afterwards.
			Terrain.PatchCount = (Terrain.PatchQuads > 0 && patchCount > 0) ? patchCount : 0;
			Terrain.Patches.clear();
			Terrain.Patches.set_used(Terrain.PatchCount * Terrain.PatchCount * grids);
			for (u32 i = 0; i < Terrain.Patches.size(); ++i)
				Terrain.Patches[i] = SPatchInfo();
			levelsChanged();
			IndicesDirty = true;
		}

		void CTerrainPatchGrid::calculateDistanceThresholds()
		{
			if (LODDistanceOverridden)
				return;
			// m = 1, 2, 4, 5, 7, ...: thresholds grow with the patch size and the ground scale.
			Terrain.LODDistanceSq.set_used(0);
			// The thresholds are squared distances, which spares a square root per patch. For 17
			// samples a side and a scale of 1 they are 289, 1156, 4624 and 7225, that is 289 times
			// 1, 4, 16 and 25.
			const f64 size = static_cast<f64>(Terrain.PatchSize) * Terrain.PatchSize *
			                 (static_cast<f64>(Terrain.Scale.X) * Terrain.Scale.Z);
			for (s32 i = 0; i < Terrain.MaxLOD; ++i)
			{
				const s32 m = i + 1 + i / 2;
				Terrain.LODDistanceSq.push_back(size * m * m);
			}
		}

		// Returns true only when some patch really changed its level, not whenever the camera
		// moved.
		bool CTerrainPatchGrid::updatePatchLODs(ISceneManager* manager)
		{
			ICameraSceneNode* camera = manager->getActiveCamera();
			if (!camera)
				return false;
			// The camera's place in the world, also when it rides on another node: the patch
			// centres it is measured against are world positions.
			const core::vector3df position = camera->getAbsolutePosition();
			const core::vector3df angles = viewAngles(position, camera->getTarget());
			const f32 fov = camera->getFOV();
			// The engine's terrain takes a zoom of 0.1 radians as it takes a move or a turn.
			const f32 fovDelta = 0.1f;
			if (!ForceLODUpdate && fabsf(angles.X - LastCameraAngles.X) < CameraRotationDelta &&
			    fabsf(angles.Y - LastCameraAngles.Y) < CameraRotationDelta &&
			    fabsf(position.X - LastCameraPosition.X) < CameraMovementDelta &&
			    fabsf(position.Y - LastCameraPosition.Y) < CameraMovementDelta &&
			    fabsf(position.Z - LastCameraPosition.Z) < CameraMovementDelta &&
			    fabsf(fov - LastCameraFOV) < fovDelta)
				return false;
			// Stored only when an update goes ahead, so slow movements add up against the last
			// accepted view until they pass a delta.
			LastCameraPosition = position;
			LastCameraAngles = angles;
			LastCameraFOV = fov;

			// Patches outside the view's box are hidden (-1); the others get the coarsest level
			// whose threshold their squared distance reaches.
			const core::aabbox3d<f32> view = camera->getViewFrustum()->getBoundingBox();
			const s32 levels =
			    core::min_(Terrain.MaxLOD, static_cast<s32>(Terrain.LODDistanceSq.size()));
			bool changed = false;
			for (u32 i = 0; i < Terrain.Patches.size(); ++i)
			{
				SPatchInfo& p = Terrain.Patches[i];
				const bool seen =
				    view.MinEdge.X <= p.Box.MaxEdge.X && view.MinEdge.Y <= p.Box.MaxEdge.Y &&
				    view.MinEdge.Z <= p.Box.MaxEdge.Z && view.MaxEdge.X >= p.Box.MinEdge.X &&
				    view.MaxEdge.Y >= p.Box.MinEdge.Y && view.MaxEdge.Z >= p.Box.MinEdge.Z;
				s32 lod = -1;
				if (seen)
				{
					const f64 distanceSq = position.getDistanceFromSQ(p.Center);
					lod = 0;
					// The last threshold reached wins: with 289, 1156, 4624 and 7225 a squared
					// distance of 5000 gives level 2. Anything nearer than the first threshold is
					// level 0 too.
					for (s32 l = 0; l < levels; ++l)
						if (distanceSq >= Terrain.LODDistanceSq[l])
							lod = l;
				}
				changed = changed || lod != p.CurrentLOD;
				p.CurrentLOD = lod;
			}
			if (changed)
				levelsChanged();
			return changed;
		}

		bool CTerrainPatchGrid::overrideDistance(s32 lod, f64 distance)
		{
			// Before the first load the computed thresholds are made first.
			if (static_cast<s32>(Terrain.LODDistanceSq.size()) < Terrain.MaxLOD &&
			    !LODDistanceOverridden)
				calculateDistanceThresholds();
			// Set after the computed values are made, because calculateDistanceThresholds does
			// nothing once it is true. From then on the thresholds no longer follow the scale,
			// even if lod was out of range and false is returned.
			LODDistanceOverridden = true;
			if (lod < 0 || lod > Terrain.MaxLOD - 1)
				return false;
			Terrain.LODDistanceSq[lod] = distance * distance;
			return true;
		}

		// The index is not checked here, so the caller must pass one below the patch count. The
		// level lasts until updatePatchLODs next gets past its camera test.
		void CTerrainPatchGrid::setPatchLOD(u32 index, s32 lod)
		{
			Terrain.Patches[index].CurrentLOD = lod;
			levelsChanged();
		}

		void CTerrainPatchGrid::setAllLODs(s32 lod)
		{
			for (u32 i = 0; i < Terrain.Patches.size(); ++i)
				Terrain.Patches[i].CurrentLOD = lod;
			levelsChanged();
		}

		// A shorter list leaves the remaining patches as they are, and surplus entries are
		// ignored.
		void CTerrainPatchGrid::setAllLODs(const core::array<s32>& lods)
		{
			for (u32 i = 0; i < Terrain.Patches.size() && i < lods.size(); ++i)
				Terrain.Patches[i].CurrentLOD = lods[i];
			levelsChanged();
		}

		s32 CTerrainPatchGrid::getAllLODs(core::array<s32>& lods) const
		{
			lods.set_used(Terrain.Patches.size());
			for (u32 i = 0; i < Terrain.Patches.size(); ++i)
				lods[i] = Terrain.Patches[i].CurrentLOD;
			return static_cast<s32>(lods.size());
		}

		// To be called once the lists match the current levels; a level change between the fill
		// and this call would be taken as already drawn.
		void CTerrainPatchGrid::indicesFilled()
		{
			IndicesDirty = false;
			BuiltGeneration = LODGeneration;
		}

		// True means that the records of the last fill can be reused. On false they are only
		// resized and their contents mean nothing, so the caller must refill every patch before
		// reading them.
		bool CTerrainPatchGrid::patchRecordFits()
		{
			const u32 count = Terrain.Patches.size();
			if (!IndicesDirty && FilledLODs.size() == count && PatchFirst.size() == count &&
			    PatchFilled.size() == count)
				return true;
			FilledLODs.set_used(count);
			PatchFirst.set_used(count);
			PatchFilled.set_used(count);
			return false;
		}

		// ---- attributes, materials, debug boxes --------------------------------------------

		void CTerrainPatchGrid::writeAttributes(io::IAttributes* out) const
		{
			out->addString("Heightmap", Heightmap.c_str());
			out->addFloat("TextureScale1", TextureScale1);
			out->addFloat("TextureScale2", TextureScale2);
		}

		// A scale of zero is read as 1. Both outputs are set in either case; the result only tells
		// whether they differ from the current scales, so that unchanged texture coordinates need
		// not be rewritten.
		bool CTerrainPatchGrid::readTextureScales(io::IAttributes* in, f32& scale1,
		                                          f32& scale2) const
		{
			const core::stringc heightmap = in->getAttributeAsString("Heightmap");
			(void)heightmap;
			scale1 = in->getAttributeAsFloat("TextureScale1");
			scale2 = in->getAttributeAsFloat("TextureScale2");
			if (core::equals(scale1, 0.0f, 0.000001f))
				scale1 = 1.0f;
			if (core::equals(scale2, 0.0f, 0.000001f))
				scale2 = 1.0f;
			return fabsf(scale1 - TextureScale1) > 0.000001f ||
			       fabsf(scale2 - TextureScale2) > 0.000001f;
		}

		// Null past the last buffer, which also covers a terrain not loaded yet; getMaterial in
		// the sphere node then falls back to the base class.
		video::SMaterial* CTerrainPatchGrid::bufferMaterial(u32 i)
		{
			return i < Mesh.getMeshBufferCount() ? &Mesh.getMeshBuffer(i)->getMaterial() : 0;
		}

		// The boxes are already in world coordinates, so the world transform must be the identity,
		// as render sets it before calling this.
		void CTerrainPatchGrid::drawDebugBoxes(video::IVideoDriver* driver, u32 flags) const
		{
			video::SMaterial debug;
			debug.Lighting = false;
			driver->setMaterial(debug);
			if (flags & EDS_BBOX)
				driver->draw3DBox(Terrain.Box, video::SColor(0, 255, 255, 255));
			if (flags & EDS_BBOX_BUFFERS)
				for (u32 i = 0; i < Terrain.Patches.size(); ++i)
					driver->draw3DBox(Terrain.Patches[i].Box, video::SColor(0, 255, 0, 0));
		}
	} // namespace scene
} // namespace irr
