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
	} // namespace scene
} // namespace irr

#endif
