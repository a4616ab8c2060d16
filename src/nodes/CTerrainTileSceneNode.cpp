/*
 * Draws one square terrain tile that can be stitched to neighbours on four sides. Loaders build
 * unplaced samples in buffer 0 of Mesh; finishLoad copies them, placed, into DrawBuffer and lays
 * the patches over them, so later operations must know which of the two copies they change. In a
 * frame, OnAnimate ends the last queue, OnRegisterSceneNode queues the tile and chooses levels,
 * and render refills outdated indices and draws. Attached tiles share patch links, level
 * generations and a queue in which one registered tile, the Drawer, draws the others.
 */
#include "qelbind/CTerrainTileSceneNode.h"
#include "qelbind/CLightManager.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <functional>

namespace irr
{
	namespace scene
	{
		// The drawn buffer starts with 16-bit indices and finishLoad picks the final width. A null
		// AbsoluteParent makes the first updateAbsolutePosition under a parent compute its matrix.
		// The assertion below ties the layout down: a member or base that moves Terrain stops the
		// build, so new members belong after it.
		CTerrainTileSceneNode::CTerrainTileSceneNode(ISceneNode* parent, ISceneManager* mgr,
		                                             io::IFileSystem* fs, s32 id, s32 maxLOD,
		                                             E_TERRAIN_PATCH_SIZE patchSize,
		                                             const core::vector3df& position,
		                                             const core::vector3df& rotation,
		                                             const core::vector3df& scale)
		    : ITerrainSceneNode(parent, mgr, id, position, rotation, scale),
		      CTerrainPatchGrid(fs, maxLOD, patchSize, position, rotation, scale),
		      DrawBuffer(video::EVT_2TCOORDS, video::EIT_16BIT), DrawIndexCount(0), Drawer(0),
		      DrawsSolid(true), AbsoluteParent(0)
		{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
			// 0x140 with 64-bit pointers, 0x100 with 32-bit ones (the engine's own layout).
			static_assert(offsetof(CTerrainTileSceneNode, Terrain) +
			                      offsetof(STerrainInfo, PatchCount) ==
			                  (sizeof(void*) == 8 ? 0x140 : 0x100),
			              "the engine's terrain selector reads the patch count where its own "
			              "terrain node keeps it");
#pragma GCC diagnostic pop
#ifdef _DEBUG
			setDebugName("CTerrainTileSceneNode");
#endif
			// attachTile drops whatever pointer it finds in a side, so the sides must be null
			// before the first attach.
			for (u32 i = 0; i < 4; ++i)
			{
				AttachedTiles[i] = 0;
				BuiltAttachedGeneration[i] = 0;
			}
			// Samples move only with the tile; the index list changes with the levels.
			DrawBuffer.setHardwareMappingHint(EHM_STATIC, EBT_VERTEX);
			DrawBuffer.setHardwareMappingHint(EHM_DYNAMIC, EBT_INDEX);
			// With engine culling off the tile can join another tile's queue, which mayJoin
			// requires; patches with a negative level are left out when the indices are filled.
			setAutomaticCulling(EAC_OFF);
		}

		CTerrainTileSceneNode::~CTerrainTileSceneNode()
		{
			// The drawn buffer is a member: the driver's link to it must go with it, not when
			// the driver clears its links later.
			if (SceneManager && SceneManager->getVideoDriver())
				SceneManager->getVideoDriver()->removeHardwareBuffer(&DrawBuffer);
			// Queue entries are plain pointers without a reference, so the tile has to take itself
			// out of its drawer's list, or release the tiles it was to draw, before it is gone.
			leaveDrawing();
			for (CTerrainTileSceneNode* neighbour : AttachedTiles)
				if (neighbour)
					neighbour->drop();
		}

		// Two tiles attached to each other hold references both ways, so neither is destroyed
		// until at least one of them lets go here. Passing null to attachTile also clears the
		// patch links into the old neighbour and marks the indices dirty.
		void CTerrainTileSceneNode::detachAll()
		{
			leaveDrawing();
			for (u32 side = 0; side < 4; ++side)
				if (AttachedTiles[side])
					attachTile(0, side);
		}

		// The cast holds because the constructor creates the buffer as EVT_2TCOORDS. Fetch the
		// pointer again after the vertex buffer is resized, as its storage may have moved.
		video::S3DVertex2TCoords* CTerrainTileSceneNode::drawnVertices() const
		{
			return static_cast<video::S3DVertex2TCoords*>(DrawBuffer.getVertexBuffer().pointer());
		}

		// Returns null until a heightmap is loaded, which the other methods use as their test for
		// a loaded tile. finishLoad stores buffers of exactly this vertex type, so the cast fits.
		CMeshBuffer<video::S3DVertex2TCoords>* CTerrainTileSceneNode::fullBuffer() const
		{
			if (!Mesh.getMeshBufferCount())
				return 0;
			return static_cast<CMeshBuffer<video::S3DVertex2TCoords>*>(Mesh.getMeshBuffer(0));
		}

		// ---- loading --------------------------------------------------------------------

		bool CTerrainTileSceneNode::loadHeightMap(video::IImage* image,
		                                          const core::position2d<s32>& origin, s32 tileSize,
		                                          video::SColor vertexColor, s32 smoothFactor)
		{
			if (!image)
			{
				std::printf("No Heightmap supplied\n");
				return false;
			}
			// The size is refused before any state changes, so a tile that is already loaded stays
			// as it was.
			if (!drawableSize(tileSize, MaxTileSize))
				return false;

			// finishLoad reads the sample count per side from Terrain.Size, so it must be set
			// before that call.
			Terrain.Size = tileSize;
			Terrain.MaxLOD = clampMaxLOD(Terrain.MaxLOD, Terrain.PatchSize);

			CMeshBuffer<video::S3DVertex2TCoords>* mb = new CMeshBuffer<video::S3DVertex2TCoords>();
			mb->Vertices.reallocate(Terrain.Size * Terrain.Size);
			// Dividing by Size - 1 puts the last sample exactly on 1: with 257 samples the step is
			// 1/256 and sample 256 gets 1.0.
			const f32 t = 1.0f / (Terrain.Size - 1);
			for (s32 x = 0; x < Terrain.Size; ++x)
				for (s32 z = 0; z < Terrain.Size; ++z)
				{
					// Samples are stored with z running fastest, so sample (x, z) lies at x * Size
					// + z; the rest of the class relies on that order. The origin lets several
					// tiles be cut from one image.
					const video::SColor p = image->getPixel(origin.X + x, origin.Y + z);
					// The weights add up to 1, so heights stay within 0 to 255. A pixel of red
					// 100, green 200 and blue 50 gives 30 + 118 + 5.5 = 153.5.
					const f32 height =
					    0.3f * p.getRed() + 0.59f * p.getGreen() + 0.11f * p.getBlue();
					mb->Vertices.push_back(video::S3DVertex2TCoords(
					    core::vector3df(static_cast<f32>(x), height, static_cast<f32>(z)),
					    core::vector3df(0, 1, 0), vertexColor, core::vector2df(x * t, z * t),
					    core::vector2df(x * t, z * t)));
				}
			VertexColor = vertexColor;
			return finishLoad(mb, smoothFactor);
		}

		bool CTerrainTileSceneNode::loadHeightMapRAW(io::IReadFile* file, s32 bitsPerPixel,
		                                             video::SColor vertexColor, s32 smoothFactor)
		{
			if (!file)
				return false;
			// Narrower than a byte would divide by zero, wider than a float would write past it.
			const s32 bytes = bitsPerPixel / 8;
			if (bytes < 1 || bytes > 4)
				return false;
			// The side is the largest square that fits the file: 131072 bytes at 2 bytes a sample
			// are 65536 samples, so 256 a side. Bytes left over after the square are not read.
			const s32 size = static_cast<s32>(
			    floor(sqrt(static_cast<f64>(file->getSize()) / static_cast<f64>(bytes))));
			if (!drawableSize(size, MaxTileSize))
				return false;

			// Size and level count change before the samples are read, so the old values are kept
			// for a read that fails halfway.
			const s32 oldSize = Terrain.Size, oldMaxLOD = Terrain.MaxLOD;
			Terrain.Size = size;
			Terrain.MaxLOD = clampMaxLOD(Terrain.MaxLOD, Terrain.PatchSize);

			CMeshBuffer<video::S3DVertex2TCoords>* mb = new CMeshBuffer<video::S3DVertex2TCoords>();
			mb->Vertices.reallocate(size * size);
			const f32 t = 1.0f / (size - 1);
			// Each sample fills the low bytes of the height; the rest keep the previous sample's.
			f32 height = 0;
			for (s32 x = 0; x < size; ++x)
				for (s32 z = 0; z < size; ++z)
				{
					if (file->read(&height, bytes) != bytes)
					{
						// The new buffer has not reached the mesh yet, so this drop frees it.
						mb->drop();
						// A loaded tile keeps matching its buffer; a fresh one shows the new size.
						if (fullBuffer())
						{
							Terrain.Size = oldSize;
							Terrain.MaxLOD = oldMaxLOD;
						}
						return false;
					}
					mb->Vertices.push_back(video::S3DVertex2TCoords(
					    core::vector3df(static_cast<f32>(x), height, static_cast<f32>(z)),
					    core::vector3df(0, 1, 0), vertexColor, core::vector2df(x * t, z * t),
					    core::vector2df(x * t, z * t)));
				}
			VertexColor = vertexColor;
			return finishLoad(mb, smoothFactor);
		}

		bool CTerrainTileSceneNode::loadHeightMap(io::IReadFile* file, video::SColor vertexColor,
		                                          s32 smoothFactor)
		{
			if (!file)
				return false;
			video::IImage* image = SceneManager->getVideoDriver()->createImageFromFile(file);
			if (!image)
				return false;
			// The image's width alone sets the tile size; its height is not looked at here.
			const bool loaded =
			    loadHeightMap(image, core::position2d<s32>(0, 0), image->getDimension().Width,
			                  vertexColor, smoothFactor);
			// createImageFromFile hands over a reference. The samples have been copied by now, so
			// it is given up whether or not the load succeeded.
			image->drop();
			return loaded;
		}

		bool CTerrainTileSceneNode::loadHeightMapRAW(io::IReadFile* file, s32 bitsPerPixel,
		                                             bool signedData, bool floatVals, s32 width,
		                                             video::SColor vertexColor, s32 smoothFactor)
		{
			if (!file)
				return false;
			if (bitsPerPixel != 8 && bitsPerPixel != 16 && bitsPerPixel != 32)
				return false;
			if (floatVals && bitsPerPixel != 32)
				return false;
			const s32 bytes = bitsPerPixel / 8;
			// A positive width overrides the side worked out from the file length. If the file is
			// too short for it, the read loop fails and the load returns false.
			const s32 size =
			    width > 0
			        ? width
			        : static_cast<s32>(floor(sqrt(static_cast<f64>(file->getSize()) / bytes)));
			if (!drawableSize(size, MaxTileSize))
				return false;

			CMeshBuffer<video::S3DVertex2TCoords>* mb = new CMeshBuffer<video::S3DVertex2TCoords>();
			mb->Vertices.reallocate(size * size);
			const f32 t = 1.0f / (size - 1);
			for (s32 x = 0; x < size; ++x)
				for (s32 z = 0; z < size; ++z)
				{
					// Zeroed for each sample, so that the bytes a narrow format does not fill add
					// nothing to the value assembled below.
					u8 raw[4] = {0, 0, 0, 0};
					if (file->read(raw, bytes) != bytes)
					{
						// Terrain is untouched up to this point, so nothing has to be restored:
						// the tile keeps its old size and samples.
						mb->drop();
						return false;
					}
					f32 height;
					if (floatVals)
						memcpy(&height, raw, 4);
					else
					{
						// The low byte comes first in the file, whatever the host's byte order:
						// bytes 0x34, 0x12 give 0x1234 = 4660. Bytes 0xFE, 0xFF give 65534 when
						// unsigned, while the s16 cast below turns them into -2. Floats skip this
						// step and are copied as they lie.
						const u32 u = raw[0] | (raw[1] << 8) | (raw[2] << 16) | (u32(raw[3]) << 24);
						if (!signedData)
							height = static_cast<f32>(u);
						else if (bytes == 1)
							height = static_cast<s8>(u);
						else if (bytes == 2)
							height = static_cast<s16>(u);
						else
							height = static_cast<f32>(static_cast<s32>(u));
					}
					mb->Vertices.push_back(video::S3DVertex2TCoords(
					    core::vector3df(static_cast<f32>(x), height, static_cast<f32>(z)),
					    core::vector3df(0, 1, 0), vertexColor, core::vector2df(x * t, z * t),
					    core::vector2df(x * t, z * t)));
				}
			// Set only once every sample has been read, and before finishLoad, which depends on
			// both values.
			Terrain.Size = size;
			Terrain.MaxLOD = clampMaxLOD(Terrain.MaxLOD, Terrain.PatchSize);
			VertexColor = vertexColor;
			return finishLoad(mb, smoothFactor);
		}

		// Takes over the caller's reference to mb, whose samples must number Size * Size. The
		// order matters: smoothing changes the heights the normals come from, placed samples must
		// exist before patches are bounded, and the pivot needs the centre those bounds give.
		bool CTerrainTileSceneNode::finishLoad(CMeshBuffer<video::S3DVertex2TCoords>* mb,
		                                       s32 smoothFactor)
		{
			if (smoothFactor > 0)
				smoothHeights(mb->Vertices.pointer(), Terrain.Size, smoothFactor);
			calculateNormals(mb);
			mb->recalculateBoundingBox();

			// A reload replaces the first buffer (every operation reads buffer 0) and keeps
			// the material the caller gave the tile.
			if (Mesh.getMeshBufferCount())
			{
				// Copied before the old buffer is dropped below, as that may free the material
				// with it.
				mb->Material = Mesh.getMeshBuffer(0)->getMaterial();
				for (u32 i = 0; i < Mesh.getMeshBufferCount(); ++i)
					Mesh.getMeshBuffer(i)->drop();
				Mesh.MeshBuffers.clear();
			}
			Mesh.addMeshBuffer(mb);
			Mesh.recalculateBoundingBox();

			const u32 count = mb->Vertices.size();
			IVertexBuffer& drawnBuffer = DrawBuffer.getVertexBuffer();
			// Resized before the pointer is fetched, since growing can move the storage.
			drawnBuffer.set_used(count);
			video::S3DVertex2TCoords* drawn = drawnVertices();
			for (u32 i = 0; i < count; ++i)
			{
				drawn[i] = mb->Vertices[i];
				// Only scale and position are applied here. The rotation needs a pivot, which is
				// not known until calculatePatchData has found the centre, so setRotation follows
				// later.
				drawn[i].Pos = drawn[i].Pos * Terrain.Scale + Terrain.Position;
			}
			// The mesh took its own reference in addMeshBuffer, so this gives up the one from new.
			// Mesh keeps the buffer alive from here on.
			mb->drop();
			// 16 bits address 65536 samples; larger tiles draw with 32-bit indices.
			DrawBuffer.getIndexBuffer().setType(count > 65536 ? video::EIT_32BIT
			                                                  : video::EIT_16BIT);

			calculateDistanceThresholds();
			createPatches();
			calculatePatchData();
			Terrain.RotationPivot = Terrain.Center;
			setRotation(Terrain.Rotation);

			// Room for every patch at its finest, so that refills never allocate.
			IIndexBuffer& indices = DrawBuffer.getIndexBuffer();
			// Six indices make the two triangles of a quad. With 15 patches a side of 16 quads
			// each that is 15 * 15 * 16 * 16 * 6 = 345600. fillIndices writes through a raw
			// pointer with no bounds check, so this room must cover the finest case.
			indices.set_used(0);
			indices.reallocate(Terrain.PatchCount * Terrain.PatchCount * Terrain.PatchQuads *
			                   Terrain.PatchQuads * 6);
			// fillIndices saves this many old indices for reuse, so zero keeps those of the
			// previous heightmap out of the next fill.
			DrawIndexCount = 0;
			IndicesDirty = true;
			DrawBuffer.setDirty(EBT_VERTEX_AND_INDEX);
			return true;
		}

		void CTerrainTileSceneNode::calculateNormals(CMeshBuffer<video::S3DVertex2TCoords>* mb)
		{
			calculateGridNormals(mb->Vertices.pointer(), Terrain.Size);
		}

		// ---- maps and slices ------------------------------------------------------------

		void CTerrainTileSceneNode::loadStructure(video::IImage* image,
		                                          const core::position2d<s32>& origin, s32 first,
		                                          s32 end)
		{
			// Rewrites rows first to end - 1, so a map can be taken over in slices across several
			// calls. Colour and height go to the unplaced samples, but only the second texture
			// coordinates go to the drawn ones. The new heights show after loadPosition has run
			// over the same rows, and the boxes follow with loadPatches.
			CMeshBuffer<video::S3DVertex2TCoords>* mb = fullBuffer();
			// Without a heightmap there are no samples to write into.
			if (!image || !mb)
				return;
			// Coordinates span the whole image and not just the tile: in an image 1024 wide, a
			// tile with origin 256 starts at 0.25.
			const f32 w = 1.0f / image->getDimension().Width;
			if (end > Terrain.Size)
				end = Terrain.Size;
			video::S3DVertex2TCoords* drawn = drawnVertices();
			for (s32 x = first; x < end; ++x)
				for (s32 z = 0; z < Terrain.Size; ++z)
				{
					const s32 i = x * Terrain.Size + z;
					const video::SColor p = image->getPixel(origin.X + x, origin.Y + z);
					mb->Vertices[i].Color = p;
					mb->Vertices[i].Pos.Y = static_cast<f32>(p.getAlpha());
					drawn[i].TCoords2.set((origin.X + x) * w, (origin.Y + z) * w);
				}
			DrawBuffer.setDirty(EBT_VERTEX);
		}

		void CTerrainTileSceneNode::loadColor(video::IImage* image,
		                                      const core::position2d<s32>& origin)
		{
			if (!image || !fullBuffer())
				return;
			// Only the drawn copy is coloured; the samples in Mesh keep their own colours.
			video::S3DVertex2TCoords* drawn = drawnVertices();
			for (s32 x = 0; x < Terrain.Size; ++x)
				for (s32 z = 0; z < Terrain.Size; ++z)
					drawn[x * Terrain.Size + z].Color = image->getPixel(origin.X + x, origin.Y + z);
			DrawBuffer.setDirty(EBT_VERTEX);
		}

		void CTerrainTileSceneNode::setVertexColor(video::SColor color)
		{
			// Remembered even when no heightmap is loaded yet.
			VertexColor = color;
			CMeshBuffer<video::S3DVertex2TCoords>* mb = fullBuffer();
			if (!mb)
				return;
			video::S3DVertex2TCoords* drawn = drawnVertices();
			for (u32 i = 0; i < mb->Vertices.size(); ++i)
				mb->Vertices[i].Color = drawn[i].Color = color;
			DrawBuffer.setDirty(EBT_VERTEX);
		}

		// Places rows first to end - 1 of the drawn copy from the unplaced samples. Boxes, centre
		// and thresholds are left alone, so loadPatches should follow the last slice; rows outside
		// the slice keep their former place.
		void CTerrainTileSceneNode::loadPosition(const core::vector3df& position, s32 first,
		                                         s32 end)
		{
			Terrain.Position = position;
			CMeshBuffer<video::S3DVertex2TCoords>* mb = fullBuffer();
			if (!mb)
				return;
			core::matrix4 rotation;
			rotation.setRotationDegrees(Terrain.Rotation);
			// Rows become sample numbers: with 256 a side, first 64 and end 128 cover samples
			// 16384 to 32767. The vertex count caps an end that lies beyond the tile.
			const s32 last = core::min_(end * Terrain.Size, static_cast<s32>(mb->getVertexCount()));
			video::S3DVertex2TCoords* drawn = drawnVertices();
			for (s32 i = first * Terrain.Size; i < last; ++i)
				placeSample(drawn[i].Pos, mb->Vertices[i].Pos, Terrain, rotation);
			// Records the pivot the drawn samples were turned about. RotationPivot can move
			// afterwards, in calculatePatchData for one, and getHeight has to undo the placement
			// really used.
			PlacementPivot = Terrain.RotationPivot;
			DrawBuffer.setDirty(EBT_VERTEX);
		}

		// Finishes a sliced update: bounds, links and thresholds are worked out from the samples
		// as now placed. The forced update holds until the next OnRegisterSceneNode that gets past
		// its visibility and camera checks.
		void CTerrainTileSceneNode::loadPatches()
		{
			calculateDistanceThresholds();
			calculatePatchData();
			ForceLODUpdate = true;
		}

		// ---- placement --------------------------------------------------------------------

		void CTerrainTileSceneNode::applyTransformation()
		{
			CMeshBuffer<video::S3DVertex2TCoords>* mb = fullBuffer();
			if (!mb)
				return;
			core::matrix4 rotation;
			rotation.setRotationDegrees(Terrain.Rotation);
			video::S3DVertex2TCoords* drawn = drawnVertices();
			for (u32 i = 0; i < mb->getVertexCount(); ++i)
				placeSample(drawn[i].Pos, mb->Vertices[i].Pos, Terrain, rotation);
			// Saved before calculatePatchData, which may set RotationPivot to the new centre.
			PlacementPivot = Terrain.RotationPivot;
			DrawBuffer.setDirty(EBT_VERTEX);
			calculateDistanceThresholds();
			calculatePatchData();
		}

		// ---- patches and levels of detail -------------------------------------------------

		void CTerrainTileSceneNode::createPatches()
		{
			// Only whole patches count. With 257 samples and 16 quads there are 256 / 16 = 16 a
			// side; with 256 samples there are 255 / 16 = 15, which reach sample 240 and leave the
			// last 15 rows and columns in no patch.
			CTerrainPatchGrid::createPatches(
			    Terrain.PatchQuads > 0 ? (Terrain.Size - 1) / Terrain.PatchQuads : 0);
		}

		// Returns the neighbour's patch facing patch n of this tile's edge, or null. Side 0 meets
		// the neighbour's last row, 1 its first row, 2 its last column and 3 its first column:
		// with p = 15 and n = 2 these are patches 212, 2, 44 and 30. The pointer leads into the
		// neighbour's own array, so links must be made anew once that array is rebuilt.
		SPatchInfo* CTerrainTileSceneNode::attachedPatch(u32 side, s32 n) const
		{
			CTerrainTileSceneNode* other = AttachedTiles[side];
			if (!other)
				return 0;
			const s32 p = other->Terrain.PatchCount;
			// A neighbour with fewer patches has none along this part of the seam.
			if (n < 0 || n >= p)
				return 0;
			core::array<SPatchInfo>& patches = other->Terrain.Patches;
			switch (side)
			{
			case 0:
				return &patches[(p - 1) * p + n];
			case 1:
				return &patches[n];
			case 2:
				return &patches[n * p + p - 1];
			default:
				return &patches[n * p];
			}
		}

		// Reads the drawn samples, so the boxes hold placed coordinates and the samples must be
		// placed first. It also resets the levels and renews the links, which makes it the step to
		// repeat after anything that moves samples.
		void CTerrainTileSceneNode::calculatePatchData()
		{
			resetBox(Terrain.Box);
			const s32 count = Terrain.PatchCount, quads = Terrain.PatchQuads;
			const video::S3DVertex2TCoords* vertices = drawnVertices();
			// Every patch starts again at the finest level.
			levelsChanged();
			for (s32 r = 0; r < count; ++r)
				for (s32 c = 0; c < count; ++c)
				{
					SPatchInfo& patch = Terrain.Patches[r * count + c];
					// One sample more than the quads, because adjoining patches share their
					// border: with 16 quads, patch 0 covers samples 0 to 16 and patch 1 covers 16
					// to 32.
					boundPatch(patch, vertices, Terrain.Size, r * quads, c * quads, quads + 1);
					Terrain.Box.addInternalBox(patch.Box);
				}
			if (count > 0)
			{
				linkInnerNeighbours(Terrain.Patches.pointer(), count);
				for (s32 n = 0; n < count; ++n)
				{
					// Border patches link into the attached tiles, and a side without a neighbour
					// gets null.
					Terrain.Patches[n].Top = attachedPatch(0, n);
					Terrain.Patches[(count - 1) * count + n].Bottom = attachedPatch(1, n);
					Terrain.Patches[n * count].Left = attachedPatch(2, n);
					Terrain.Patches[n * count + count - 1].Right = attachedPatch(3, n);
				}
			}
			Terrain.Center = Terrain.Box.getCenter();
			if (PivotIsCenter)
				Terrain.RotationPivot = Terrain.Center;
			DrawBuffer.setBoundingBox(Terrain.Box);
		}

		// Links one direction only: for both tiles to follow each other's levels, the other one
		// must attach this tile on its opposite side. Null detaches the side. The links are set
		// here when patches already exist; otherwise calculatePatchData sets them on loading.
		void CTerrainTileSceneNode::attachTile(CTerrainTileSceneNode* other, u32 side)
		{
			if (side > 3)
				return;
			// Held while attached: the edges read the neighbour's patches at every fill.
			if (other)
				other->grab();
			if (AttachedTiles[side])
				AttachedTiles[side]->drop();
			AttachedTiles[side] = other;
			IndicesDirty = true;
			const s32 count = Terrain.PatchCount;
			for (s32 n = 0; n < count; ++n)
			{
				switch (side)
				{
				case 0:
					Terrain.Patches[n].Top = attachedPatch(0, n);
					break;
				case 1:
					Terrain.Patches[(count - 1) * count + n].Bottom = attachedPatch(1, n);
					break;
				case 2:
					Terrain.Patches[n * count].Left = attachedPatch(2, n);
					break;
				default:
					Terrain.Patches[n * count + count - 1].Right = attachedPatch(3, n);
					break;
				}
			}

			// The seam's first row (or column) shades like the neighbour's last drawn one.
			if (!other || (side != 0 && side != 2) || !fullBuffer() || !other->fullBuffer())
				return;
			const s32 s = other->Terrain.Size;
			// With 256 samples and 16 quads this is 240, the last row or column its 15 patches
			// reach.
			const s32 k = s - other->Terrain.PatchQuads;
			if (k < 0 || k >= s)
				return;
			// Tiles of different sizes share only as many seam samples as the smaller one has.
			const s32 n = core::min_(Terrain.Size, s);
			video::S3DVertex2TCoords* drawn = drawnVertices();
			const video::S3DVertex2TCoords* theirs = other->drawnVertices();
			for (s32 i = 0; i < n; ++i)
			{
				if (side == 0)
					drawn[i].Normal = theirs[k * s + i].Normal;
				else
					drawn[i * Terrain.Size].Normal = theirs[i * s + k].Normal;
			}
			DrawBuffer.setDirty(EBT_VERTEX);
		}

		void CTerrainTileSceneNode::preRenderLODCalculations()
		{
			queueForDrawing();
			updatePatchLODs(SceneManager);
		}

		// A joined tile is never registered itself, so the engine would not run its culling test;
		// a tile with culling switched on must therefore register on its own.
		bool CTerrainTileSceneNode::mayJoin(const CTerrainTileSceneNode* drawer) const
		{
			// The drawer's registration decided its pass by its material, and the lights are
			// chosen once for the drawer: only a tile that would be registered alike and lit
			// alike is drawn with it. Transparent tiles are sorted one by one by the engine.
			return drawer->DrawsSolid && drawer->SceneManager == SceneManager &&
			       AutomaticCullingState == EAC_OFF && !CLightManager::choosesPerNode() &&
			       fullBuffer() && drawer->fullBuffer() &&
			       fullBuffer()->Material.MaterialType ==
			           drawer->fullBuffer()->Material.MaterialType;
		}

		void CTerrainTileSceneNode::queueForDrawing()
		{
			// Queued already: a second registration before the frame is drawn would draw twice.
			if (Drawer)
				return;
			// One registration for a grid: the scene manager's work per node (culling test,
			// materials, sorting, the render call) is paid once.
			for (CTerrainTileSceneNode* neighbour : AttachedTiles)
				if (neighbour && neighbour->Drawer && mayJoin(neighbour->Drawer))
				{
					Drawer = neighbour->Drawer;
					Drawer->Drawing.push_back(this);
					return;
				}
			// Zero means the engine took the node into no pass. Drawer then stays null, so no
			// neighbour queues behind a tile that will not be rendered.
			if (!SceneManager->registerNodeForRendering(this))
				return;
			const video::IMaterialRenderer* renderer =
			    fullBuffer() ? SceneManager->getVideoDriver()->getMaterialRenderer(
			                       fullBuffer()->Material.MaterialType)
			                 : 0;
			DrawsSolid = !renderer || !renderer->isTransparent();
			Drawer = this;
			// The drawer puts itself first in its own list, so render needs no separate case for
			// it.
			Drawing.set_used(0);
			Drawing.push_back(this);
		}

		// Breaks the queue from either end. A drawer releases every tile listed, itself included;
		// a queued tile removes just its own entry and leaves the others in order.
		void CTerrainTileSceneNode::leaveDrawing()
		{
			if (Drawer == this)
			{
				for (u32 i = 0; i < Drawing.size(); ++i)
					Drawing[i]->Drawer = 0;
				Drawing.set_used(0);
			}
			else if (Drawer)
			{
				core::array<CTerrainTileSceneNode*>& list = Drawer->Drawing;
				for (u32 i = 0; i < list.size(); ++i)
					if (list[i] == this)
					{
						list.erase(i);
						break;
					}
			}
			Drawer = 0;
		}

		// Turns a sample of a patch into its index in the tile, after moving border samples onto a
		// coarser neighbour's grid to avoid cracks. Rows run along x and columns along z: with
		// Size 256 and 16 quads, row 1, column 2, u = 3 and v = 1 give (16 + 1) * 256 + 32 + 3 =
		// 4387 if nothing snaps.
		s32 CTerrainTileSceneNode::getIndex(s32 patchColumn, s32 patchRow, s32 patchIndex, s32 u,
		                                    s32 v) const
		{
			snapToNeighbours(Terrain.Patches[patchIndex], Terrain.PatchQuads, Terrain.PatchSize, u,
			                 v);
			return (patchRow * Terrain.PatchQuads + v) * Terrain.Size +
			       patchColumn * Terrain.PatchQuads + u;
		}

		// Adds the seams to the grid's own check: a neighbour's change of level alters this tile's
		// border triangles even if no level here moved.
		bool CTerrainTileSceneNode::indicesOutdated() const
		{
			if (CTerrainPatchGrid::indicesOutdated())
				return true;
			for (u32 side = 0; side < 4; ++side)
				if (AttachedTiles[side] &&
				    AttachedTiles[side]->LODGeneration != BuiltAttachedGeneration[side])
					return true;
			return false;
		}

		void CTerrainTileSceneNode::preRenderIndicesCalculations()
		{
			IIndexBuffer& buffer = DrawBuffer.getIndexBuffer();
			// Opens all the reserved room for writing through the pointer; the count is cut back
			// to what was filled afterwards. The old indices at the front must survive this, as
			// fillIndices copies them for reuse.
			buffer.set_used(buffer.allocated_size());
			if (buffer.getType() == video::EIT_32BIT)
				fillIndices(static_cast<u32*>(buffer.pointer()));
			else
				fillIndices(static_cast<u16*>(buffer.pointer()));
			buffer.set_used(DrawIndexCount);
			DrawBuffer.setDirty(EBT_INDEX);
			indicesFilled();
			// Stored after the fill, since fillIndices compares against the old generations to see
			// whether a seam moved.
			for (u32 side = 0; side < 4; ++side)
				BuiltAttachedGeneration[side] =
				    AttachedTiles[side] ? AttachedTiles[side]->LODGeneration : 0;
		}

		// Rewrites the list in place, patch after patch without gaps, so a patch's indices can
		// land elsewhere than last time. That is why the old list is first copied to Scratch.
		template <typename Index> void CTerrainTileSceneNode::fillIndices(Index* indices)
		{
			const s32 count = Terrain.PatchCount, quads = Terrain.PatchQuads, size = Terrain.Size;
			// A patch whose level and neighbours' levels stayed gets last fill's indices back:
			// moving cameras change the levels of a few rings and edges of patches only.
			// The copy of the last fill is bounded (16M indices, 64 MB): a large tile drawn
			// mostly finest is filled afresh instead of holding its list twice.
			const bool reuse = patchRecordFits() && DrawIndexCount <= (1u << 24);
			if (reuse)
			{
				Scratch.set_used(DrawIndexCount * sizeof(Index));
				// An empty list may have no storage at all: memcpy takes no null address.
				if (Scratch.size())
					memcpy(Scratch.pointer(), indices, Scratch.size());
			}
			// One flag serves all four sides, so a change in one neighbour makes the patches along
			// every attached seam count as changed.
			bool seamsMoved = false;
			for (u32 side = 0; side < 4; ++side)
				seamsMoved = seamsMoved ||
				             (AttachedTiles[side] &&
				              AttachedTiles[side]->LODGeneration != BuiltAttachedGeneration[side]);
			const SPatchInfo* first = Terrain.Patches.const_pointer();
			const SPatchInfo* end = first + Terrain.Patches.size();
			// Levels across a seam are not recorded here: any change of the tile there counts.
			const auto changed = [&](const SPatchInfo* p) {
				if (!p)
					return false;
				// Neighbour patches live in another array, and the built-in < on unrelated
				// pointers has no defined order, whereas std::less has one. The subtraction below
				// is reached only for patches of this tile.
				const std::less<const SPatchInfo*> before;
				if (before(p, first) || !before(p, end))
					return seamsMoved;
				return p->CurrentLOD != FilledLODs[static_cast<u32>(p - first)];
			};
			DrawIndexCount = 0;
			for (s32 r = 0; r < count; ++r)
				for (s32 c = 0; c < count; ++c)
				{
					const s32 index = r * count + c;
					const s32 lod = Terrain.Patches[index].CurrentLOD;
					Index* out = indices + DrawIndexCount;
					u32 written = 0;
					// A negative level marks a patch that is not drawn: it writes nothing and the
					// next patch starts at the same place. Otherwise the old indices are tried
					// before any are generated.
					if (lod < 0 || (reuse && copyUnchangedPatch(out, index, 0, changed, written)))
					{
					}
					// Only border samples can snap, and only onto a coarser neighbour's grid:
					// most patches have none and take every sample straight.
					else if (!hasCoarserNeighbour(Terrain.Patches[index]))
					{
						// The same sum as in getIndex without the snapping: r = 1, c = 2, 16 quads
						// and 256 samples a side give 4096 + 32 = 4128.
						const s32 base = r * quads * size + c * quads;
						// A step that divides the patch never reaches past its last sample.
						if (quads % lodStep(lod) == 0)
							written = fillPatchTriangles(
							    out, quads, lodStep(lod), false,
							    [&](s32 u, s32 v) { return base + v * size + u; });
						else
							written = fillPatchTriangles(
							    out, quads, lodStep(lod), false, [&](s32 u, s32 v) {
								    return u <= quads && v <= quads ? base + v * size + u
								                                    : getIndex(c, r, index, u, v);
							    });
					}
					else
					{
						const s32 base = r * quads * size + c * quads;
						written =
						    fillPatchTriangles(out, quads, lodStep(lod), false, [&](s32 u, s32 v) {
							    return u > 0 && u < quads && v > 0 && v < quads
							               ? base + v * size + u
							               : getIndex(c, r, index, u, v);
						    });
					}
					// Where this patch now starts and how many indices it has, for the next fill
					// to find it. They are overwritten only after the reuse attempt above.
					PatchFirst[index] = DrawIndexCount;
					PatchFilled[index] = written;
					DrawIndexCount += written;
				}
			// Recorded after the fill, which compares neighbours with their levels before it.
			getAllLODs(FilledLODs);
		}

		// Emits every patch at the one level given, including those whose current level is
		// negative, so the result covers the whole patch area whatever the camera sees.
		template <typename EmitFn>
		void CTerrainTileSceneNode::emitLODTriangles(s32 lod, EmitFn emit) const
		{
			const s32 step = lodStep(lod);
			const s32 count = Terrain.PatchCount;
			for (s32 r = 0; r < count; ++r)
				for (s32 c = 0; c < count; ++c)
				{
					const s32 index = r * count + c;
					emitPatchTriangles(
					    Terrain.PatchQuads, step, false,
					    [&](s32 u, s32 v) { return getIndex(c, r, index, u, v); }, emit);
				}
		}

		// Appends the unplaced samples of Mesh, not the drawn ones, so position, rotation and
		// scale are not in the result. What mb already holds is kept, and the new indices are
		// offset past it.
		void CTerrainTileSceneNode::getMeshBufferForLOD(IDynamicMeshBuffer& mb, s32 LOD) const
		{
			const CMeshBuffer<video::S3DVertex2TCoords>* full = fullBuffer();
			if (!full)
				return;
			// With MaxLOD 4 the levels run from 0 to 3; the inner maximum keeps the range valid
			// when MaxLOD is 0.
			LOD = core::clamp(LOD, 0, core::max_(Terrain.MaxLOD - 1, 0));

			IVertexBuffer& vertices = mb.getVertexBuffer();
			IIndexBuffer& indices = mb.getIndexBuffer();
			if (vertices.size() + full->Vertices.size() > 65536 &&
			    indices.getType() == video::EIT_16BIT)
				indices.setType(video::EIT_32BIT);
			appendVertices(vertices, full->Vertices);
			// Taken after the append, so subtracting the tile's samples gives the count mb held
			// before: the index of this tile's first vertex.
			const u32 base = vertices.size() - full->Vertices.size();
			emitLODTriangles(LOD, [&](u32 i) { indices.push_back(base + i); });
		}

		void CTerrainTileSceneNode::getMeshBufferForLOD(CMeshBuffer<video::S3DVertex2TCoords>& mb,
		                                                s32 LOD) const
		{
			const CMeshBuffer<video::S3DVertex2TCoords>* full = fullBuffer();
			// Its 16-bit indices cannot reach past 65536 samples.
			if (!full || mb.Vertices.size() + full->Vertices.size() > 65536)
				return;
			LOD = core::clamp(LOD, 0, core::max_(Terrain.MaxLOD - 1, 0));
			const u32 base = mb.Vertices.size();
			mb.Vertices.reallocate(mb.Vertices.size() + full->Vertices.size());
			for (u32 i = 0; i < full->Vertices.size(); ++i)
				mb.Vertices.push_back(full->Vertices[i]);
			emitLODTriangles(LOD, [&](u32 i) { mb.Indices.push_back(static_cast<u16>(base + i)); });
		}

		// Returns -1 for a patch outside the tile or a level out of range. LOD -1 is accepted and
		// passed on to indicesForPatch.
		s32 CTerrainTileSceneNode::getIndicesForPatch(core::array<u32>& indices, s32 patchX,
		                                              s32 patchZ, s32 LOD)
		{
			const s32 count = Terrain.PatchCount;
			if (patchX < 0 || patchX >= count || patchZ < 0 || patchZ >= count || LOD < -1 ||
			    LOD > Terrain.MaxLOD - 1)
				return -1;

			const s32 index = patchX * count + patchZ;
			return indicesForPatch(indices, index, LOD, [&](s32 step, u32* out) {
				// patchX is the row and patchZ the column, while getIndex takes the column first,
				// hence the swapped order.
				return fillPatchTriangles(out, Terrain.PatchQuads, step, false, [&](s32 u, s32 v) {
					return getIndex(patchZ, patchX, index, u, v);
				});
			});
		}

		void CTerrainTileSceneNode::setLODOfPatch(s32 patchX, s32 patchZ, s32 LOD)
		{
			// Patches are numbered row by row: with 15 a side, patch (2, 3) is 2 * 15 + 3 = 33.
			setPatchLOD(patchX * Terrain.PatchCount + patchZ, LOD);
		}

		// ---- queries ----------------------------------------------------------------------

		const core::aabbox3d<f32>& CTerrainTileSceneNode::getBoundingBox() const
		{
			return Terrain.Box;
		}

		// Both numbers must lie within 0 to PatchCount - 1. The box is in placed coordinates, like
		// the samples it was taken from.
		const core::aabbox3d<f32>& CTerrainTileSceneNode::getBoundingBox(s32 patchX,
		                                                                 s32 patchZ) const
		{
			return Terrain.Patches[patchX * Terrain.PatchCount + patchZ].Box;
		}

		u32 CTerrainTileSceneNode::getIndexCount() const
		{
			// The count is right only for an up-to-date list, so a const query may have to refill
			// the indices first.
			const_cast<CTerrainTileSceneNode*>(this)->refreshIndices();
			return DrawIndexCount;
		}

		void CTerrainTileSceneNode::refreshIndices()
		{
			// Unless a level here or across a seam changed, the list drawn last is still the
			// right one.
			if (indicesOutdated())
				preRenderIndicesCalculations();
		}

		IMesh* CTerrainTileSceneNode::getMesh()
		{
			// These are the unplaced samples; the placed ones come from getRenderBuffer.
			return &Mesh;
		}

		IMeshBuffer* CTerrainTileSceneNode::getRenderBuffer()
		{
			// Callers read the buffer directly, so its indices are brought up to date before it is
			// handed out.
			refreshIndices();
			return &DrawBuffer;
		}

		const core::vector3df& CTerrainTileSceneNode::getTerrainCenter() const
		{
			return Terrain.Center;
		}

		video::SMaterial& CTerrainTileSceneNode::getMaterial(u32 i)
		{
			video::SMaterial* material = bufferMaterial(i);
			// Falls back to the base class when there is no such buffer, as before the first load,
			// so that a reference can be returned in any case.
			return material ? *material : ISceneNode::getMaterial(i);
		}

		u32 CTerrainTileSceneNode::getMaterialCount() const
		{
			return Mesh.getMeshBufferCount();
		}

		f32 CTerrainTileSceneNode::getHeight(f32 x, f32 z) const
		{
			const CMeshBuffer<video::S3DVertex2TCoords>* mb = fullBuffer();
			// Without a heightmap the answer is 0, which a caller cannot tell from real ground at
			// height 0.
			if (!mb)
				return 0;
			return planarHeight(Terrain, mb->Vertices.const_pointer(), x, z, PlacementPivot);
		}

		// Rewrites the drawn texture coordinates only. The scales are kept even when there are no
		// samples yet, so clone can pass them on.
		void CTerrainTileSceneNode::scaleTexture(f32 scale, f32 scale2)
		{
			TextureScale1 = scale;
			TextureScale2 = scale2;
			const s32 size = Terrain.Size;
			// The loop goes by Terrain.Size, so the drawn buffer must hold exactly that many
			// samples.
			if (!fullBuffer() || DrawBuffer.getVertexCount() != static_cast<u32>(size * size))
				return;
			video::S3DVertex2TCoords* drawn = drawnVertices();
			// The scale is the coordinate reached at the far edge: with 257 samples and scale 4
			// the step is 4 / 256, and sample 256 gets 4.0, which repeats a wrapping texture four
			// times.
			const f32 k1 = scale / (size - 1);
			const f32 k2 = scale2 / (size - 1);
			for (s32 x = 0; x < size; ++x)
				for (s32 z = 0; z < size; ++z)
				{
					video::S3DVertex2TCoords& v = drawn[x * size + z];
					v.TCoords.set(x * k1, z * k1);
					if (scale2 == 0.0f)
						v.TCoords2 = v.TCoords;
					else
						v.TCoords2.set(x * k2, z * k2);
				}
			DrawBuffer.setDirty(EBT_VERTEX);
		}

		// ---- frame ------------------------------------------------------------------------

		void CTerrainTileSceneNode::updateAbsolutePosition()
		{
			const core::matrix4& relative =
			    relativeTransformation(RelativeTranslation, RelativeRotation, RelativeScale);
			if (!Parent)
			{
				AbsoluteTransformation = relative;
				// AbsoluteTransformation no longer includes a parent here. Forgetting the cached
				// one makes the product be worked out again even if the node returns to the same
				// parent with equal matrices.
				AbsoluteParent = 0;
				return;
			}
			const core::matrix4& parent = Parent->getAbsoluteTransformation();
			// Bitwise: the engine's matrix comparison allows a tolerance.
			if (AbsoluteParent == Parent &&
			    !memcmp(&parent, &AbsoluteParentMatrix, sizeof(core::matrix4)) &&
			    !memcmp(&relative, &AbsoluteRelativeMatrix, sizeof(core::matrix4)))
				return;
			// Multiplied only when the parent or either matrix differs from last time, which
			// spares a resting tile the work in each frame.
			AbsoluteTransformation = parent * relative;
			AbsoluteParent = Parent;
			AbsoluteParentMatrix = parent;
			AbsoluteRelativeMatrix = relative;
		}

		void CTerrainTileSceneNode::OnAnimate(u32 timeMs)
		{
			// A frame begins with the scene's animation: the queue of the last one is over,
			// drawn or not (its drawer may have left the scene before it was drawn).
			if (Drawer)
				leaveDrawing();
			ISceneNode::OnAnimate(timeMs);
		}

		void CTerrainTileSceneNode::OnRegisterSceneNode()
		{
			if (!IsVisible || !SceneManager->getActiveCamera())
				return;
			// Levels only: the indices are filled when drawn, once every tile of the frame
			// has chosen its levels, so that a seam follows its neighbour's levels of this
			// frame and not of the last.
			preRenderLODCalculations();
			ISceneNode::OnRegisterSceneNode();
			// Cleared only after the levels were chosen. A tile that is hidden or has no active
			// camera returns earlier and keeps the request for a later frame.
			ForceLODUpdate = false;
		}

		void CTerrainTileSceneNode::render()
		{
			if (!SceneManager->getActiveCamera())
				return;
			video::IVideoDriver* driver = SceneManager->getVideoDriver();
			if (Drawer == this)
			{
				// Drawn in the order queued; each leaves the queue as it is drawn.
				for (u32 i = 0; i < Drawing.size(); ++i)
				{
					// Cleared before drawing, this entry's link no longer points at the drawer, so
					// the tile can be queued afresh.
					Drawing[i]->Drawer = 0;
					Drawing[i]->drawTile(driver);
				}
				Drawing.set_used(0);
			}
			// A tile queued with another is drawn by it.
			else if (!Drawer)
				drawTile(driver);
		}

		void CTerrainTileSceneNode::drawTile(video::IVideoDriver* driver)
		{
			if (!IsVisible || !fullBuffer())
				return;
			refreshIndices();
			// Position, rotation and scale are already in the drawn vertices, so any other world
			// matrix would apply them twice.
			driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
			driver->setMaterial(Mesh.getMeshBuffer(0)->getMaterial());
			driver->drawMeshBuffer(&DrawBuffer);
			if (!DebugDataVisible)
				return;

			drawDebugBoxes(driver, DebugDataVisible);
			const s32 count = Terrain.PatchCount;
			if (DebugDataVisible & EDS_SKELETON)
				for (s32 r = 0; r < count; ++r)
					for (s32 c = 0; c < count; ++c)
					{
						const SPatchInfo& p = Terrain.Patches[r * count + c];
						// Patches on a side with an attached tile get a red box, provided they are
						// drawn at all.
						const bool seam = (r == 0 && AttachedTiles[0]) ||
						                  (c == 0 && AttachedTiles[2]) ||
						                  (r == count - 1 && AttachedTiles[1]) ||
						                  (c == count - 1 && AttachedTiles[3]);
						if (p.CurrentLOD >= 0 && seam)
							driver->draw3DBox(p.Box, video::SColor(0, 255, 0, 0));
					}
			// Every eighth sample gets a line of 40 times its normal, enough to judge the shading
			// without covering the tile.
			if (DebugDataVisible & EDS_NORMALS)
				for (u32 i = 0; i < DrawBuffer.getVertexCount(); i += 8)
				{
					const video::S3DVertex2TCoords& v = drawnVertices()[i];
					driver->draw3DLine(v.Pos, v.Pos + v.Normal * 40.0f,
					                   video::SColor(255, 128, 0, 0));
				}
		}

		// ---- attributes and clone ---------------------------------------------------------

		void
		CTerrainTileSceneNode::serializeAttributes(io::IAttributes* out,
		                                           io::SAttributeReadWriteOptions* options) const
		{
			if (!out)
				return;
			ISceneNode::serializeAttributes(out, options);
			writeAttributes(out);
		}

		void CTerrainTileSceneNode::deserializeAttributes(io::IAttributes* in,
		                                                  io::SAttributeReadWriteOptions* options)
		{
			if (!in)
				return;
			f32 scale1, scale2;
			// The two scales have values only if the read succeeded, so they are not used
			// otherwise.
			if (readTextureScales(in, scale1, scale2))
				scaleTexture(scale1, scale2);
			ISceneNode::deserializeAttributes(in, options);
		}

		ISceneNode* CTerrainTileSceneNode::clone(ISceneNode* newParent, ISceneManager* newManager)
		{
			if (!newParent)
				newParent = Parent;
			if (!newManager)
				newManager = SceneManager;
			CTerrainTileSceneNode* copy =
			    new CTerrainTileSceneNode(newParent, newManager, FileSystem, ID, 4, ETPS_17,
			                              getPosition(), getRotation(), getScale());
			// The members come first: scaleTexture and the material loop need the samples and
			// buffers of the copy.
			copy->cloneMembers(this, newManager);
			copy->scaleTexture(TextureScale1, TextureScale2);
			// Both counts bound the loop, as the copy may have fewer buffers than this tile.
			for (u32 i = 0; i < Mesh.getMeshBufferCount() && i < copy->Mesh.getMeshBufferCount();
			     ++i)
				copy->Mesh.getMeshBuffer(i)->getMaterial() = Mesh.getMeshBuffer(i)->getMaterial();
			copy->DrawBuffer.getMaterial() = DrawBuffer.getMaterial();
			// Without a parent the creator's reference is the only one.
			if (newParent)
				copy->drop();
			// With a parent, the child list holds the reference that keeps the copy alive and the
			// caller owns none; without one, the caller has to drop it.
			return copy;
		}
	} // namespace scene
} // namespace irr
