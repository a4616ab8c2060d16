// The patch and terrain records of the library's terrain nodes; the machinery that works on
// them is CTerrainPatchGrid.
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
			//! A patch not drawn yet, with a unit box and no neighbours.
			SPatchInfo()
			    : CurrentLOD(-1), Box(-1, -1, -1, 1, 1, 1), Center(0, 0, 0), Top(0), Bottom(0),
			      Right(0), Left(0)
			{
			}

			//! -1: not drawn; else drawn with a step of 2^CurrentLOD samples.
			s32 CurrentLOD;
			//! Box of the patch's samples as drawn, in world space; the patch is hidden when it
			//! misses the box of the camera's view.
			core::aabbox3d<f32> Box;
			//! Centre of Box: the camera's distance to it chooses the level.
			core::vector3df Center;
			//! Neighbour on -X (previous row); null at an open edge.
			SPatchInfo* Top;
			//! Neighbour on +X (next row); null at an open edge.
			SPatchInfo* Bottom;
			//! Neighbour on +Z (next column); null at an open edge.
			SPatchInfo* Right;
			//! Neighbour on -Z (previous column); null at an open edge.
			SPatchInfo* Left;
		};

		//! A square grid of samples cut into patches, with its placement and LOD thresholds.
		struct STerrainInfo
		{
			//! An empty terrain (no samples, no patches) with its placement and patch size.
			//! \param patchSize Samples per patch side (PatchQuads = patchSize - 1).
			//! \param maxLOD Number of levels before the patch size clamps it.
			//! \param position World offset added to the scaled samples.
			//! \param rotation Degrees of the turn about RotationPivot.
			//! \param scale Scale of the sample coordinates (x, raw height, z).
			STerrainInfo(s32 patchSize, s32 maxLOD, const core::vector3df& position,
			             const core::vector3df& rotation, const core::vector3df& scale)
			    : Size(0), Position(position), Rotation(rotation), RotationPivot(0, 0, 0),
			      Scale(scale), Center(0, 0, 0), PatchSize(patchSize), PatchQuads(patchSize - 1),
			      PatchCount(0), MaxLOD(maxLOD),
			      Box(99999.9f, 99999.9f, 99999.9f, -99999.9f, -99999.9f, -99999.9f)
			{
			}

			//! Samples per side of a grid; 0 until a heightmap is loaded.
			s32 Size;
			//! World offset added to the scaled samples.
			core::vector3df Position;
			//! Turn of the terrain in degrees, about RotationPivot.
			core::vector3df Rotation;
			//! World point the terrain turns about; follows Center unless set on its own.
			core::vector3df RotationPivot;
			//! Scale of the sample coordinates (x, raw height, z) before Position is added.
			core::vector3df Scale;
			//! Centre of Box.
			core::vector3df Center;
			//! Samples per patch side.
			s32 PatchSize;
			//! Quads per patch side, PatchSize - 1.
			s32 PatchQuads;
			//! Patches per side of a grid; 0 before a load.
			s32 PatchCount;
			//! Number of levels of detail; level i draws every 2^i-th sample.
			s32 MaxLOD;
			//! The union of the patch boxes, in world space as drawn.
			core::aabbox3d<f32> Box;
			//! Squared camera distance from which LOD i applies, for i in [0, MaxLOD).
			core::array<f64> LODDistanceSq;
			//! PatchCount² patches per grid, by patch index row × PatchCount + column.
			core::array<SPatchInfo> Patches;
		};
	} // namespace scene
} // namespace irr

#endif
