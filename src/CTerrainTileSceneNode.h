// One square tile of a heightmap terrain with patch levels of detail, seams to neighbouring
// tiles, structure and colour maps and a rebuild in slices.
#ifndef C_TERRAIN_TILE_SCENE_NODE_H_INCLUDED
#define C_TERRAIN_TILE_SCENE_NODE_H_INCLUDED

#include "STerrainInfo.h"

#include <irrlicht.h>

namespace irr
{
	namespace scene
	{
		//! A heightmap tile: a full-resolution buffer in tile space (x and z the sample
		//! coordinates, y the raw height) held by the mesh, and a draw buffer of the same samples
		//! already placed in the world, drawn with an identity world matrix. Each frame every
		//! visible patch picks a level of detail by camera distance and one index list draws
		//! them all, borders snapped onto coarser neighbours, across attached tiles too.
		class CTerrainTileSceneNode : public ITerrainSceneNode
		{
		public:
			CTerrainTileSceneNode(ISceneNode* parent, ISceneManager* mgr, io::IFileSystem* fs,
			                      s32 id, s32 maxLOD, E_TERRAIN_PATCH_SIZE patchSize,
			                      const core::vector3df& position, const core::vector3df& rotation,
			                      const core::vector3df& scale);

			void serializeAttributes(io::IAttributes* out,
			                         io::SAttributeReadWriteOptions* options = 0) const override;
			void deserializeAttributes(io::IAttributes* in,
			                           io::SAttributeReadWriteOptions* options = 0) override;
			~CTerrainTileSceneNode() override;
			void OnRegisterSceneNode() override;
			void render() override;
			const core::aabbox3d<f32>& getBoundingBox() const override;
			video::SMaterial& getMaterial(u32 i) override;
			u32 getMaterialCount() const override;
			const core::vector3df& getScale() const override;
			void setScale(const core::vector3df& scale) override;
			const core::vector3df& getRotation() const override;
			void setRotation(const core::vector3df& rotation) override;
			const core::vector3df& getPosition() const override;
			void setPosition(const core::vector3df& position) override;
			ESCENE_NODE_TYPE getType() const override { return ESNT_TERRAIN; }
			ISceneNode* clone(ISceneNode* newParent = 0, ISceneManager* newManager = 0) override;

			// The engine's terrain interface.
			const core::aabbox3d<f32>& getBoundingBox(s32 patchX, s32 patchZ) const override;
			u32 getIndexCount() const override;
			IMesh* getMesh() override;
			//! The world-space draw buffer: the engine's terrain selector reads its vertices.
			IMeshBuffer* getRenderBuffer() override;
			//! The whole tile at one level, tile-space vertices, into any kind of buffer.
			void getMeshBufferForLOD(IDynamicMeshBuffer& mb, s32 LOD = 0) const override;
			//! The same into the tile's own kind of buffer.
			void getMeshBufferForLOD(CMeshBuffer<video::S3DVertex2TCoords>& mb, s32 LOD = 0) const;
			s32 getIndicesForPatch(core::array<u32>& indices, s32 patchX, s32 patchZ,
			                       s32 LOD = 0) override;
			s32 getCurrentLODOfPatches(core::array<s32>& LODs) const override;
			void setLODOfPatch(s32 patchX, s32 patchZ, s32 LOD = 0) override;
			const core::vector3df& getTerrainCenter() const override;
			f32 getHeight(f32 x, f32 z) const override;
			void setCameraMovementDelta(f32 delta) override;
			void setCameraRotationDelta(f32 delta) override;
			void setDynamicSelectorUpdate(bool bVal) override;
			bool overrideLODDistance(s32 LOD, f64 newDistance) override;
			void scaleTexture(f32 scale = 1.0f, f32 scale2 = 0.0f) override;
			//! A whole heightmap image from a file.
			bool loadHeightMap(io::IReadFile* file,
			                   video::SColor vertexColor = video::SColor(255, 255, 255, 255),
			                   s32 smoothFactor = 0) override;
			//! Integer or float samples of the given width (0: from the file's length).
			bool loadHeightMapRAW(io::IReadFile* file, s32 bitsPerPixel = 16,
			                      bool signedData = false, bool floatVals = false, s32 width = 0,
			                      video::SColor vertexColor = video::SColor(255, 255, 255, 255),
			                      s32 smoothFactor = 0) override;

			// The tile's own operations.
			//! The tile cut from the image at origin, tileSize samples per side.
			virtual bool loadHeightMap(video::IImage* image, const core::position2d<s32>& origin,
			                           s32 tileSize, video::SColor vertexColor, s32 smoothFactor);
			//! Raw samples read straight into the bytes of each float height.
			virtual bool loadHeightMapRAW(io::IReadFile* file, s32 bitsPerPixel,
			                              video::SColor vertexColor, s32 smoothFactor);
			//! The drawn colour of every sample from the image at origin.
			virtual void loadColor(video::IImage* image, const core::position2d<s32>& origin);
			//! Heights (alpha) and colours of sample columns [first, end) from the image; the
			//! drawn shape follows at the next transformation or loadPosition.
			virtual void loadStructure(video::IImage* image, const core::position2d<s32>& origin,
			                           s32 first, s32 end);
			virtual void setRotationPivot(const core::vector3df& pivot);
			virtual void preRenderLODCalculations();
			virtual void preRenderIndicesCalculations();

			//! Links this tile's edge on a side (0 -X, 1 +X, 2 -Z, 3 +Z) to the other tile.
			void attachTile(CTerrainTileSceneNode* other, u32 side);
			//! Stores the position and places the drawn samples of columns [first, end).
			void loadPosition(const core::vector3df& position, s32 first, s32 end);
			//! Thresholds and patch data afresh; LODs are chosen again next frame.
			void loadPatches();
			void setCurrentLODOfPatches(s32 lod);
			void setCurrentLODOfPatches(const core::array<s32>& lodarray);
			//! Samples per tile side (0 before the first load): the end of a staged rebuild.
			s32 getTileSize() const { return Terrain.Size; }

		protected:
			void calculateNormals(CMeshBuffer<video::S3DVertex2TCoords>* mb);
			//! Vertex index of (u, v) in a patch, snapped onto coarser neighbours.
			s32 getIndex(s32 patchColumn, s32 patchRow, s32 patchIndex, s32 u, s32 v) const;
			void calculateDistanceThresholds();
			void createPatches();
			void calculatePatchData();
			void applyTransformation();
			//! Steps 5 to 14 of a load, shared by the loaders, for a buffer of Size² samples.
			bool finishLoad(CMeshBuffer<video::S3DVertex2TCoords>* mb, s32 smoothFactor);
			//! The full-resolution buffer, or null before the first load.
			CMeshBuffer<video::S3DVertex2TCoords>* fullBuffer() const;
			//! The patch of the tile on a side that borders this tile's patch at position n.
			SPatchInfo* attachedPatch(u32 side, s32 n) const;
			template <typename EmitFn> void emitLODTriangles(s32 lod, EmitFn emit) const;
			//! True when the levels of this tile or a tile across a seam changed since the
			//! last fill, or something forced a refill.
			bool indicesOutdated() const;
			//! Writes the index list of every drawn patch into indices, in the draw width.
			template <typename Index> void fillIndices(Index* indices);
			//! The draw buffer's samples (Size² after a load).
			video::S3DVertex2TCoords* drawnVertices() const;

			//! The engine's terrain triangle selector (1.8) reads the patch count straight
			//! from the engine terrain's layout, at 0x140: this reserve puts Terrain.PatchCount
			//! there, since 1.8's own record starts with a pointer the 1.4.2 layout had not.
			void* EngineLayoutReserve;

			STerrainInfo Terrain;
			SMesh Mesh;
			//! World-space samples and the index list drawn, 16 or 32 bits by the tile's size.
			CDynamicMeshBuffer DrawBuffer;
			u32 DrawIndexCount;
			bool LODDistanceOverridden;
			bool PivotIsCenter;
			bool ForceLODUpdate;
			core::vector3df LastCameraPosition;
			core::vector3df LastCameraAngles;
			f32 CameraMovementDelta;
			f32 CameraRotationDelta;
			CTerrainTileSceneNode* AttachedTiles[4];
			f32 TextureScale1;
			f32 TextureScale2;
			core::stringc Heightmap;
			io::IFileSystem* FileSystem;
			//! Counts changes of this tile's patch levels; the index list is refilled when it,
			//! or an attached tile's, moved on since the last fill, or IndicesDirty is set.
			u32 LODGeneration;
			u32 BuiltGeneration;
			u32 BuiltAttachedGeneration[4];
			bool IndicesDirty;
		};
	} // namespace scene
} // namespace irr

#endif
