// What the tile and the spherical terrain have in common: the terrain record and its full-
// resolution mesh, the camera step that chooses patch levels, the thresholds and their overrides,
// the attributes, the materials, the debug boxes, and the patch algorithms (normals, smoothing,
// border snapping, triangle lists, placement, the planar height query).
#ifndef C_TERRAIN_PATCH_GRID_H_INCLUDED
#define C_TERRAIN_PATCH_GRID_H_INCLUDED

#include "STerrainInfo.h"

#include <irrlicht.h>
#include <cstring>

namespace irr
{
	namespace scene
	{
		//! Held by both terrain nodes as a base: the state and steps they share. One grid of
		//! patches for a tile, one per cube face for the sphere (Terrain.Patches then holds
		//! them face after face).
		class CTerrainPatchGrid
		{
		public:
			//! The terrain record without samples, camera deltas 10 units and 1 degree.
			//! \param fileSystem Grabbed when not null, handed on to clones, dropped at the end.
			//! \param maxLOD Number of levels, clamped by the patch size at load.
			//! \param patchSize Samples per patch side.
			//! \param position, rotation, scale The terrain's placement in the world.
			CTerrainPatchGrid(io::IFileSystem* fileSystem, s32 maxLOD, s32 patchSize,
			                  const core::vector3df& position, const core::vector3df& rotation,
			                  const core::vector3df& scale);
			//! Virtual, so that the grid starts with its vtable pointer (see Terrain).
			virtual ~CTerrainPatchGrid();
			//! Not copied: it holds buffers and a file system reference.
			CTerrainPatchGrid(const CTerrainPatchGrid&) = delete;
			CTerrainPatchGrid& operator=(const CTerrainPatchGrid&) = delete;

			// ---- the patch algorithms ------------------------------------------------------

			//! The box every patch and terrain box starts from before samples extend it: its
			//! minimum edge at +999999.9, its maximum at -999999.9.
			//! \param box The box to reset.
			static void resetBox(core::aabbox3d<f32>& box);
			//! A patch of 2^n + 1 samples keeps at most n levels, as the engine's terrain does
			//! (steps 1 to 2^(n - 1)); other sizes are not limited.
			//! \param maxLOD The levels asked for. \param patchSize Samples per patch side.
			//! \return maxLOD, or the patch size's limit when that is lower.
			static s32 clampMaxLOD(s32 maxLOD, s32 patchSize);
			//! \param lod The level, clamped to [0, 30].
			//! \return The sample step of a level (levels past 30 would overflow the shift).
			static s32 lodStep(s32 lod) { return 1 << core::clamp(lod, 0, 30); }
			//! \param size Samples per side. \param largest The largest side allowed.
			//! \return True when a side of size samples has a quad and its indices reach every
			//! sample (largest 256 for 16 bits, MaxTileSize for a tile's 32-bit lists).
			static bool drawableSize(s32 size, s32 largest = 256)
			{
				return size >= 2 && size <= largest;
			}
			//! The largest tile side: 4097² samples with 32-bit indices.
			static const s32 MaxTileSize = 4097;

			//! Fits a patch's box around samples [firstX, firstX + count) × [firstZ, firstZ +
			//! count) of a grid of size samples per side; the patch is drawn finest again.
			//! \param patch The patch, its box, centre and level set.
			//! \param vertices The grid's samples, index x × size + z.
			//! \param size Samples per grid side.
			//! \param firstX, firstZ The patch's first sample.
			//! \param count Samples per patch side taken.
			static void boundPatch(SPatchInfo& patch, const video::S3DVertex2TCoords* vertices,
			                       s32 size, s32 firstX, s32 firstZ, s32 count);
			//! Links the patches of one grid of count × count to each other; the outer edges
			//! stay open.
			//! \param patches The grid's patches, index row × count + column.
			//! \param count Patches per side.
			static void linkInnerNeighbours(SPatchInfo* patches, s32 count);
			//! Moves a border sample of a patch onto the grid of a coarser neighbour (u along Z,
			//! v along X inside the patch), so that the shared edge has no cracks.
			//! \param patch The patch, its level and neighbours read.
			//! \param patchQuads Quads per patch side. \param patchSize Samples per patch side.
			//! \param u, v The sample, moved in place.
			static void snapToNeighbours(const SPatchInfo& patch, s32 patchQuads, s32 patchSize,
			                             s32& u, s32& v);

			//! \param patch A patch, its level and neighbours read.
			//! \return True when a neighbour is drawn coarser, so that snapToNeighbours may move
			//! a border sample of the patch.
			static bool hasCoarserNeighbour(const SPatchInfo& patch)
			{
				const s32 lod = patch.CurrentLOD;
				return (patch.Top && patch.Top->CurrentLOD > lod) ||
				       (patch.Bottom && patch.Bottom->CurrentLOD > lod) ||
				       (patch.Left && patch.Left->CurrentLOD > lod) ||
				       (patch.Right && patch.Right->CurrentLOD > lod);
			}
			//! Emits two triangles per quad of a patch at a sample step.
			//! \param patchQuads Quads per patch side.
			//! \param step Samples between the corners of a quad.
			//! \param index index(u, v) gives a sample's vertex index.
			//! \param emit emit(i) takes one index.
			//! \param reversed Flips the winding of both triangles.
			//! \return The number of indices emitted.
			template <typename IndexFn, typename EmitFn>
			static u32 emitPatchTriangles(s32 patchQuads, s32 step, bool reversed, IndexFn index,
			                              EmitFn emit);
			//! The triangles of emitPatchTriangles written straight into out, each sample's
			//! index computed once per row instead of once per corner.
			//! \param out Room for the patch's indices at the step.
			//! \param patchQuads Quads per patch side.
			//! \param step Samples between the corners of a quad.
			//! \param reversed Flips the winding of both triangles.
			//! \param index index(u, v) gives a sample's vertex index.
			//! \return The number of indices written.
			template <typename Index, typename IndexFn>
			static u32 fillPatchTriangles(Index* out, s32 patchQuads, s32 step, bool reversed,
			                              IndexFn index);

			//! \param a, b, c The triangle's corners.
			//! \param reversed Takes the other winding.
			//! \return The unit normal of (b - a) × (c - a), or of (c - a) × (b - a) when
			//! reversed; a zero vector stays zero.
			static core::vector3df triangleNormal(const core::vector3df& a,
			                                      const core::vector3df& b,
			                                      const core::vector3df& c, bool reversed = false);
			//! Normals of a size × size grid (index x × size + z) from the two triangles of
			//! each of the four quadrants around a sample, taken upper left, upper right, lower
			//! right, lower left. A flat grid skips missing quadrants (a sample with none points
			//! up); a curved grid (positionAtBorder) restarts the sum from the sample's
			//! direction from borderOrigin at each missing quadrant.
			//! \param v The samples; their normals are written.
			//! \param size Samples per side.
			//! \param reversed Takes the other winding for every triangle.
			//! \param positionAtBorder The grid is curved (a sphere face).
			//! \param borderOrigin Centre of the curve, for positionAtBorder.
			static void
			calculateGridNormals(video::S3DVertex2TCoords* v, s32 size, bool reversed = false,
			                     bool positionAtBorder = false,
			                     const core::vector3df& borderOrigin = core::vector3df(0, 0, 0));
			//! Smoothing passes on the heights (Pos.Y) of a size × size grid, in index order:
			//! first along the vertex array (across column ends too), then across columns.
			//! \param v The samples, smoothed in place.
			//! \param size Samples per side.
			//! \param passes Passes in each direction.
			static void smoothHeights(video::S3DVertex2TCoords* v, s32 size, s32 passes);
			//! Grid-space sample to world: scaled, moved, then turned about the pivot.
			//! \param out The world position.
			//! \param gridSpace The sample's position in grid space.
			//! \param t The terrain whose scale, position and pivot place it.
			//! \param rotation The matrix of t.Rotation.
			static void placeSample(core::vector3df& out, const core::vector3df& gridSpace,
			                        const STerrainInfo& t, const core::matrix4& rotation);
			//! The height of the drawn surface of a grid whose samples hold (x, height, z) where
			//! a vertical line through the world point (x, z) meets it from above; the grid is
			//! placed as placeSample places it, turned about pivot.
			//! \param t The terrain: its size, position, rotation and scale.
			//! \param v Its samples in grid space, index x × t.Size + z.
			//! \param x, z The world point.
			//! \param pivot The world point the drawn samples were turned about.
			//! \return The world height, or -999999.9 off the grid.
			static f32 planarHeight(const STerrainInfo& t, const video::S3DVertex2TCoords* v, f32 x,
			                        f32 z, const core::vector3df& pivot);
			//! \param position The camera's position. \param target Its target.
			//! \return Pitch and yaw of the view from position to target. Every terrain asks
			//! each frame for the same camera: the last answer is kept, since the angles depend
			//! on nothing else and cost two arc tangents.
			static core::vector3df viewAngles(const core::vector3df& position,
			                                  const core::vector3df& target);

		protected:
			// ---- placement -----------------------------------------------------------------

			//! Places the drawn samples anew from Terrain's position, rotation and scale.
			virtual void applyTransformation() = 0;
			//! Stores a position, re-places the samples, and has the next frame choose levels.
			//! \param position World offset of the scaled samples.
			void place(const core::vector3df& position);
			//! Stores a rotation, re-places the samples, and has the next frame choose levels.
			//! \param rotation Degrees about the pivot.
			void turn(const core::vector3df& rotation);
			//! Stores a scale, re-places the samples, and has the next frame choose levels.
			//! \param scale Scale of the sample coordinates (x, raw height, z).
			void rescale(const core::vector3df& scale);
			//! Turns about pivot from the next placement on, instead of the box's centre.
			//! \param pivot A world point.
			void setPivot(const core::vector3df& pivot);
			//! The engine's relative transformation of a node with this translation, rotation
			//! and scale, kept until one of them changes: the scene manager asks for it every
			//! frame, and the terrain's own placement never goes through it.
			//! \param translation, rotation, scale The node's relative placement.
			//! \return The matrix, valid until the next call.
			const core::matrix4& relativeTransformation(const core::vector3df& translation,
			                                            const core::vector3df& rotation,
			                                            const core::vector3df& scale) const;
			//! Appends grid-space samples to a buffer of any vertex type, each as that type.
			//! \param out The buffer appended to.
			//! \param vertices The samples.
			static void appendVertices(IVertexBuffer& out,
			                           const core::array<video::S3DVertex2TCoords>& vertices);
			//! Fills indices with one patch's triangles at a level (-1: the patch's own), the
			//! other patches set to that level meanwhile, as the borders snap to them.
			//! \param indices Sized for a whole patch and filled from the start.
			//! \param patch The patch's index in Terrain.Patches.
			//! \param lod The level, or -1 for the patch's own.
			//! \param fill fill(step, out) writes the patch's indices at a step to out and
			//! returns their count.
			//! \return The count, or -2 when the level in use hides the patch.
			template <typename FillFn>
			s32 indicesForPatch(core::array<u32>& indices, u32 patch, s32 lod, FillFn fill);

			// ---- levels of detail ----------------------------------------------------------

			//! Fresh patches, grids × patchCount² of them (none for a patch size below 2).
			//! \param patchCount Patches per grid side. \param grids Number of grids.
			void createPatches(s32 patchCount, u32 grids = 1);
			//! The squared distances from which each level applies, unless overridden.
			void calculateDistanceThresholds();
			//! The camera step: levels are chosen again only when the active camera moved or
			//! turned past its deltas, or its field of view changed by 0.1 radians or more since
			//! the last update, or when forced.
			//! \param manager The scene manager whose active camera counts; none changes nothing.
			//! \return True when any patch's level changed.
			bool updatePatchLODs(ISceneManager* manager);
			//! Sets one level's distance and stops recomputation of the thresholds.
			//! \param lod The level, 0 to MaxLOD - 1.
			//! \param distance Camera distance to a patch centre from which the level applies.
			//! \return False for a level the terrain does not have (still overridden then).
			bool overrideDistance(s32 lod, f64 distance);
			//! Sets the level of the patch at an index of Terrain.Patches.
			//! \param index The patch's index. \param lod The level; -1 hides it.
			void setPatchLOD(u32 index, s32 lod);
			//! Sets every patch to one level. \param lod The level; -1 hides them.
			void setAllLODs(s32 lod);
			//! Sets the patches' levels in index order from the array.
			//! \param lods One level per patch; patches past its end keep theirs.
			void setAllLODs(const core::array<s32>& lods);
			//! \param lods Emptied, then given the patches' levels.
			//! \return The patches' levels in index order, written to lods, and their count.
			s32 getAllLODs(core::array<s32>& lods) const;
			//! Marks that the levels changed outside the camera step.
			void levelsChanged() { ++LODGeneration; }
			//! \return True when the index lists are older than the levels or were forced.
			bool indicesOutdated() const
			{
				return IndicesDirty || BuiltGeneration != LODGeneration;
			}
			//! Records that the index lists now follow the current levels.
			void indicesFilled();
			//! Makes the per-patch record of the last fill (FilledLODs, PatchFirst,
			//! PatchFilled) fit the patches; a fill writes every patch's record it visits and
			//! leaves only patches whose levels stayed unvisited.
			//! \return True when it already fitted, so that unchanged patches may be copied.
			bool patchRecordFits();
			//! Copies a patch's indices of the last fill, kept in Scratch, when neither its level
			//! nor a neighbour's changed since.
			//! \param out Where the patch's indices go.
			//! \param patch The patch's index in Terrain.Patches.
			//! \param offset Where the list the patch belonged to starts in Scratch.
			//! \param changed changed(p) tells whether a neighbour's level changed; null counts
			//! as unchanged.
			//! \param written Receives the number of indices copied.
			//! \return False when the patch must be filled afresh.
			template <typename Index, typename ChangedFn>
			bool copyUnchangedPatch(Index* out, u32 patch, u32 offset, ChangedFn changed,
			                        u32& written) const;

			// ---- attributes, materials, debug boxes ----------------------------------------

			//! Writes "Heightmap", "TextureScale1" and "TextureScale2".
			//! \param out The attributes to add to.
			void writeAttributes(io::IAttributes* out) const;
			//! Reads the texture scales (0 counts as 1); the heightmap name is read for the
			//! format's sake only.
			//! \param in The attributes to read.
			//! \param scale1, scale2 Receive the scales read.
			//! \return True when they differ from the current scales, so the caller rescales.
			bool readTextureScales(io::IAttributes* in, f32& scale1, f32& scale2) const;
			//! \param i Index of the mesh buffer.
			//! \return The material of mesh buffer i, or null past the last buffer.
			video::SMaterial* bufferMaterial(u32 i);
			//! Draws the terrain box (EDS_BBOX) and every patch box (EDS_BBOX_BUFFERS) with a
			//! plain material.
			//! \param driver The driver drawing. \param flags The node's debug flags.
			void drawDebugBoxes(video::IVideoDriver* driver, u32 flags) const;

		public:
			//! Follows the grid's vtable pointer, where the engine's own terrain node keeps a
			//! pointer in front of its terrain record: so a tile's Terrain.PatchCount lies where
			//! the engine's terrain triangle selector reads it (the tile checks this).
			STerrainInfo Terrain;
			//! The full-resolution buffers (one per grid) in grid space.
			SMesh Mesh;
			//! A level's distance was set by hand: the thresholds are no longer recomputed.
			bool LODDistanceOverridden;
			//! The pivot follows the terrain's centre; false once a pivot was set.
			bool PivotIsCenter;
			//! The next camera step chooses levels even when the camera stood still.
			bool ForceLODUpdate;
			//! Where the camera was at the last level update, in world space.
			core::vector3df LastCameraPosition;
			//! Pitch and yaw of the view at the last level update, in degrees.
			core::vector3df LastCameraAngles;
			//! The camera's field of view at the last level update, in radians: zooming shows
			//! or hides patches at the edges even when the camera stands still.
			f32 LastCameraFOV;
			//! Camera movement along any axis that triggers a level update (default 10).
			f32 CameraMovementDelta;
			//! Camera turn in degrees that triggers a level update (default 1).
			f32 CameraRotationDelta;
			//! Repeats of texture layer 1 across the terrain.
			f32 TextureScale1;
			//! Repeats of texture layer 2 across the terrain.
			f32 TextureScale2;
			//! The first face's file name after a sphere's image load (empty for a tile),
			//! written with the attributes.
			core::stringc Heightmap;
			//! The file system handed on to clones; grabbed, or null.
			io::IFileSystem* FileSystem;
			//! Counts changes of the patch levels; index lists are refilled when it moved on
			//! since the last fill (BuiltGeneration), or IndicesDirty is set.
			u32 LODGeneration;
			//! LODGeneration when the index lists were last filled.
			u32 BuiltGeneration;
			//! The index lists must be refilled whatever the levels (a load, an attach).
			bool IndicesDirty;
			//! The pivot the drawn samples were last turned about: the pivot itself follows the
			//! centre of the turned box, which need not stay where it was.
			core::vector3df PlacementPivot;
			//! Every patch's level at the last fill: a patch whose level and neighbours' levels
			//! stayed keeps its indices (copied, not computed again).
			core::array<s32> FilledLODs;
			//! Where each patch's indices started in its list at the last fill.
			core::array<u32> PatchFirst;
			//! How many indices each patch had at the last fill.
			core::array<u32> PatchFilled;
			//! The last fill's lists while the next one is written.
			core::array<u8> Scratch;

		private:
			mutable core::matrix4 Relative;
			mutable core::vector3df RelativeOf[3];
			mutable bool RelativeKnown;
		};

		template <typename FillFn>
		s32 CTerrainPatchGrid::indicesForPatch(core::array<u32>& indices, u32 patch, s32 lod,
		                                       FillFn fill)
		{
			core::array<s32> saved;
			if (lod != -1)
			{
				getAllLODs(saved);
				setAllLODs(lod);
			}
			const s32 own = Terrain.Patches[patch].CurrentLOD;
			s32 written = -2;
			if (own >= 0)
			{
				indices.set_used(Terrain.PatchSize * Terrain.PatchSize * 6);
				written = static_cast<s32>(fill(lodStep(own), indices.pointer()));
			}
			if (lod != -1)
				setAllLODs(saved);
			return written;
		}

		template <typename Index, typename ChangedFn>
		bool CTerrainPatchGrid::copyUnchangedPatch(Index* out, u32 patch, u32 offset,
		                                           ChangedFn changed, u32& written) const
		{
			const SPatchInfo& p = Terrain.Patches[patch];
			if (p.CurrentLOD != FilledLODs[patch] || changed(p.Top) || changed(p.Bottom) ||
			    changed(p.Left) || changed(p.Right))
				return false;
			written = PatchFilled[patch];
			const Index* old = reinterpret_cast<const Index*>(Scratch.const_pointer()) + offset;
			memcpy(out, old + PatchFirst[patch], written * sizeof(Index));
			return true;
		}

		template <typename IndexFn, typename EmitFn>
		u32 CTerrainPatchGrid::emitPatchTriangles(s32 patchQuads, s32 step, bool reversed,
		                                          IndexFn index, EmitFn emit)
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

		template <typename Index, typename IndexFn>
		u32 CTerrainPatchGrid::fillPatchTriangles(Index* out, s32 patchQuads, s32 step,
		                                          bool reversed, IndexFn index)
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
	} // namespace scene
} // namespace irr

#endif
