// One square tile of a heightmap terrain with patch levels of detail, seams to neighbouring
// tiles, structure and colour maps and a rebuild in slices.
#ifndef C_TERRAIN_TILE_SCENE_NODE_H_INCLUDED
#define C_TERRAIN_TILE_SCENE_NODE_H_INCLUDED

#include "CTerrainPatchGrid.h"

#include <irrlicht.h>

namespace irr
{
	namespace scene
	{
		//! A heightmap tile: a full-resolution buffer in tile space (x and z the sample
		//! coordinates, y the raw height) held by the mesh, and a draw buffer of the same samples
		//! already placed in the world, drawn with an identity world matrix. Each frame every
		//! visible patch picks a level of detail by camera distance; when a level here or across
		//! a seam changed, one index list is refilled that draws them all, borders snapped onto
		//! coarser neighbours. Up to 256 samples a side the list has 16-bit indices, beyond
		//! (up to 4097) 32-bit ones.
		class CTerrainTileSceneNode : public ITerrainSceneNode, protected CTerrainPatchGrid
		{
		public:
			//! How the library names the class when it refuses a handle of another kind.
			static constexpr const char* KindName = "a terrain tile";

			//! An empty tile under parent; a heightmap load gives it geometry.
			//! \param parent The node the tile hangs under.
			//! \param mgr The scene manager.
			//! \param id The node's id.
			//! \param patchSize Samples per patch side.
			//! \param fs The file system handed on to clones (grabbed).
			//! \param maxLOD Number of levels, clamped by the patch size at load.
			//! \param position, rotation, scale Placement of the samples in the world.
			CTerrainTileSceneNode(ISceneNode* parent, ISceneManager* mgr, io::IFileSystem* fs,
			                      s32 id, s32 maxLOD, E_TERRAIN_PATCH_SIZE patchSize,
			                      const core::vector3df& position, const core::vector3df& rotation,
			                      const core::vector3df& scale);

			//! Writes the engine node's attributes and the heightmap name and texture scales.
			//! \param out The attributes to add to; nothing happens for null.
			//! \param options Handed on to the engine node.
			void serializeAttributes(io::IAttributes* out,
			                         io::SAttributeReadWriteOptions* options = 0) const override;
			//! Reads the texture scales (rescaling when they changed) and the node attributes.
			//! \param in The attributes to read; nothing happens for null.
			//! \param options Handed on to the engine node.
			void deserializeAttributes(io::IAttributes* in,
			                           io::SAttributeReadWriteOptions* options = 0) override;
			//! Releases the buffers and the file system.
			~CTerrainTileSceneNode() override;
			//! Forgets the drawing of the last frame, then animates as every node does.
			//! \param timeMs The scene time in milliseconds.
			void OnAnimate(u32 timeMs) override;
			//! Chooses levels and registers for drawing (or joins the drawing of an attached
			//! tile); the indices follow at render().
			void OnRegisterSceneNode() override;
			//! Draws the tile, and every attached tile that joined its drawing this frame:
			//! each refills its indices when the levels changed, draws from its hardware
			//! buffer, then the debug views that are on.
			void render() override;
			//! \return The engine's relative transformation, the same as ISceneNode builds it,
			//! built again only when the node's translation, rotation or scale changed.
			core::matrix4 getRelativeTransformation() const override
			{
				return relativeTransformation(RelativeTranslation, RelativeRotation, RelativeScale);
			}
			//! The parent's absolute transformation times the relative one, as every node has
			//! it, multiplied again only when either changed since: each frame asks for it.
			void updateAbsolutePosition() override;
			//! \return The world-space box of all patches.
			const core::aabbox3d<f32>& getBoundingBox() const override;
			//! \param i Index of the mesh buffer.
			//! \return The material of mesh buffer i (the tile draws with buffer 0's), or the
			//! engine node's fallback material past the last buffer.
			video::SMaterial& getMaterial(u32 i) override;
			//! \return The number of mesh buffers: 0 before the first load, 1 after.
			u32 getMaterialCount() const override;
			//! \return The scale of the samples.
			const core::vector3df& getScale() const override { return Terrain.Scale; }
			//! Rescales the drawn samples; the next frame chooses levels afresh.
			//! \param scale Scale of the sample coordinates (x, raw height, z).
			void setScale(const core::vector3df& scale) override { rescale(scale); }
			//! \return The rotation in degrees about the pivot.
			const core::vector3df& getRotation() const override { return Terrain.Rotation; }
			//! Turns the drawn samples about the pivot; the next frame chooses levels afresh.
			//! \param rotation Degrees about the pivot.
			void setRotation(const core::vector3df& rotation) override { turn(rotation); }
			//! \return The world offset of the samples.
			const core::vector3df& getPosition() const override { return Terrain.Position; }
			//! Moves the drawn samples; the next frame chooses levels afresh.
			//! \param position World offset of the scaled samples.
			void setPosition(const core::vector3df& position) override { place(position); }
			//! \return ESNT_TERRAIN, so that the engine's terrain facilities take the tile.
			ESCENE_NODE_TYPE getType() const override { return ESNT_TERRAIN; }
			//! A tile with the same placement and materials but no height data.
			//! \param newParent Parent of the clone; null for this tile's parent.
			//! \param newManager Scene manager of the clone; null for this tile's.
			//! \return The clone, held by its parent (by the caller when there is none).
			ISceneNode* clone(ISceneNode* newParent = 0, ISceneManager* newManager = 0) override;

			// The engine's terrain interface.
			//! \param patchX Row of the patch, along X. \param patchZ Column, along Z.
			//! \return The world-space box of patch patchX × PatchCount + patchZ (not checked).
			const core::aabbox3d<f32>& getBoundingBox(s32 patchX, s32 patchZ) const override;
			//! \return The number of indices drawn, the list filled first when the levels
			//! changed since.
			u32 getIndexCount() const override;
			//! \return The mesh holding the full-resolution buffer.
			IMesh* getMesh() override;
			//! \return The world-space draw buffer, its index list filled first when the levels
			//! changed since: the engine's terrain selector reads its vertices.
			IMeshBuffer* getRenderBuffer() override;
			//! Appends the whole tile at one level, tile-space vertices, to any kind of buffer
			//! (its indices become 32-bit when they must reach past 65536 vertices).
			//! \param mb The buffer appended to; nothing before the first load.
			//! \param LOD The level, clamped to [0, MaxLOD - 1].
			void getMeshBufferForLOD(IDynamicMeshBuffer& mb, s32 LOD = 0) const override;
			//! The same into the tile's own kind of buffer; nothing when its 16-bit indices
			//! cannot reach every sample.
			//! \param mb The buffer appended to.
			//! \param LOD The level, clamped to [0, MaxLOD - 1].
			void getMeshBufferForLOD(CMeshBuffer<video::S3DVertex2TCoords>& mb, s32 LOD = 0) const;
			//! \param indices Receives the patch's indices into the draw buffer.
			//! \param patchX Row of the patch, along X. \param patchZ Column, along Z.
			//! \param LOD The level for every patch meanwhile, or -1 for the levels in use.
			//! \return The number of indices of one patch at a level (-1: its own) written to
			//! indices, -1 for a patch or level out of range, -2 for a patch not drawn.
			s32 getIndicesForPatch(core::array<u32>& indices, s32 patchX, s32 patchZ,
			                       s32 LOD = 0) override;
			//! \param LODs Receives the patches' levels (-1: not drawn) in index order.
			//! \return The number of patches, their levels written to LODs in index order.
			s32 getCurrentLODOfPatches(core::array<s32>& LODs) const override
			{
				return getAllLODs(LODs);
			}
			//! Sets a patch's level until the next level update.
			//! \param patchX Row of the patch, along X. \param patchZ Column, along Z.
			//! \param LOD The level; -1 hides the patch.
			void setLODOfPatch(s32 patchX, s32 patchZ, s32 LOD = 0) override;
			//! \return The centre of the bounding box.
			const core::vector3df& getTerrainCenter() const override;
			//! \param x, z A world point on the ground plane.
			//! \return The height of the drawn surface under the world point (x, z), or
			//! -999999.9 off the tile (0 before a load).
			f32 getHeight(f32 x, f32 z) const override;
			//! Sets the camera movement that triggers a level update.
			//! \param delta World units along any axis (default 10).
			void setCameraMovementDelta(f32 delta) override { CameraMovementDelta = delta; }
			//! Sets the camera turn in degrees that triggers a level update.
			//! \param delta Degrees of pitch or yaw (default 1).
			void setCameraRotationDelta(f32 delta) override { CameraRotationDelta = delta; }
			//! Accepted and without effect.
			void setDynamicSelectorUpdate(bool) override {}
			//! Sets the distance of a level and stops recomputation of the thresholds.
			//! \param LOD The level, 0 to MaxLOD - 1.
			//! \param newDistance Camera distance to a patch centre from which the level applies.
			//! \return False for a level the tile does not have.
			bool overrideLODDistance(s32 LOD, f64 newDistance) override
			{
				return overrideDistance(LOD, newDistance);
			}
			//! Repeats texture layer 1 scale times across the tile, layer 2 scale2 times (0:
			//! as layer 1).
			//! \param scale Repeats of the first texture layer. \param scale2 Of the second.
			void scaleTexture(f32 scale = 1.0f, f32 scale2 = 0.0f) override;
			//! A whole heightmap image from a file, as many samples a side as it is wide.
			//! \param file The image file.
			//! \param vertexColor Colour of every sample.
			//! \param smoothFactor Smoothing passes over the heights; 0 for none.
			//! \return False without a file or an image.
			bool loadHeightMap(io::IReadFile* file,
			                   video::SColor vertexColor = video::SColor(255, 255, 255, 255),
			                   s32 smoothFactor = 0) override;
			//! Integer or float samples of the given width (0: from the file's length).
			//! \param file Little-endian samples, z varying fastest.
			//! \param bitsPerPixel 8, 16 or 32 bits a sample.
			//! \param signedData Integer samples are signed.
			//! \param floatVals 32-bit float samples.
			//! \param width Samples per side; 0 takes the square root of the sample count.
			//! \param vertexColor Colour of every sample.
			//! \param smoothFactor Smoothing passes over the heights; 0 for none.
			//! \return False for a file that is missing, short or of another sample width.
			bool loadHeightMapRAW(io::IReadFile* file, s32 bitsPerPixel = 16,
			                      bool signedData = false, bool floatVals = false, s32 width = 0,
			                      video::SColor vertexColor = video::SColor(255, 255, 255, 255),
			                      s32 smoothFactor = 0) override;

			// The tile's own operations.
			//! The tile cut from the image at origin, tileSize samples per side (2 to 4097).
			//! \param image The heightmap; the height of a pixel is its luminance.
			//! \param origin The pixel of the tile's first sample.
			//! \param tileSize Samples per side.
			//! \param vertexColor Colour of every sample.
			//! \param smoothFactor Smoothing passes over the heights; 0 for none.
			//! \return False without an image or for a size outside that range.
			virtual bool loadHeightMap(video::IImage* image, const core::position2d<s32>& origin,
			                           s32 tileSize, video::SColor vertexColor, s32 smoothFactor);
			//! Raw samples read straight into the bytes of each float height.
			//! \param file The samples, z varying fastest; as many a side as the square root of
			//! their count.
			//! \param bitsPerPixel Bits a sample: bitsPerPixel / 8 bytes (1 to 4) go into the low
			//! bytes of the float.
			//! \param vertexColor Colour of every sample.
			//! \param smoothFactor Smoothing passes over the heights; 0 for none.
			//! \return False without a file, for under 8 or over 39 bits a sample (under one or
			//! over four bytes), for a side outside 2 to 4097, or on a short read.
			virtual bool loadHeightMapRAW(io::IReadFile* file, s32 bitsPerPixel,
			                              video::SColor vertexColor, s32 smoothFactor);
			//! The drawn colour of every sample from the image at origin; nothing before a load.
			//! \param image The colour map. \param origin The pixel of the first sample.
			virtual void loadColor(video::IImage* image, const core::position2d<s32>& origin);
			//! One colour for every sample, drawn and full-resolution, as the engine's terrain
			//! takes one at its load; it replaces a colour map's. Before a load it is kept for
			//! getVertexColor only: each load takes the colour it is given.
			//! \param color The samples' colour.
			virtual void setVertexColor(video::SColor color);
			//! \return The colour the last load or setVertexColor gave every sample.
			video::SColor getVertexColor() const { return VertexColor; }
			//! Heights (alpha) and colours of the full-resolution samples of columns [first, end)
			//! from the image, and the drawn samples' second texture coordinates (the map
			//! position over its width); the drawn shape follows at the next transformation or
			//! loadPosition, and the drawn colours stay (loadColor sets those).
			//! \param image The structure map. \param origin The pixel of the first sample.
			//! \param first The first x index. \param end The x index after the last.
			virtual void loadStructure(video::IImage* image, const core::position2d<s32>& origin,
			                           s32 first, s32 end);
			//! Turns the tile about pivot from the next transformation on, instead of its centre.
			//! \param pivot A world point.
			virtual void setRotationPivot(const core::vector3df& pivot) { setPivot(pivot); }
			//! Registers for drawing and chooses patch levels when the camera moved enough; the
			//! index list follows when drawn (refreshIndices). An attached tile that is drawn
			//! this frame draws this one too, when they share the kind of material and neither
			//! culls itself nor has lights chosen per node: a grid is then one registration.
			virtual void preRenderLODCalculations();
			//! Refills the index list from the current levels.
			virtual void preRenderIndicesCalculations();
			//! Refills the index list when the levels here or across a seam changed since the
			//! last fill: at drawing, and when the list is asked for.
			void refreshIndices();

			//! Links this tile's edge on a side (0 -X, 1 +X, 2 -Z, 3 +Z) to the other tile.
			//! \param other The neighbour, held while attached; null unlinks the side.
			//! \param side 0 to 3; others are ignored.
			void attachTile(CTerrainTileSceneNode* other, u32 side);
			//! Unlinks every side, letting go of the neighbours (the tile leaves the scene: two
			//! tiles attached to each other would otherwise hold each other for ever).
			void detachAll();
			//! Stores the position and places the drawn samples of columns [first, end).
			//! \param position World offset of the scaled samples.
			//! \param first The first x index. \param end The x index after the last.
			void loadPosition(const core::vector3df& position, s32 first, s32 end);
			//! Thresholds and patch data afresh; levels are chosen again next frame.
			void loadPatches();
			//! Sets every patch's level. \param lod The level; -1 hides every patch.
			void setCurrentLODOfPatches(s32 lod) { setAllLODs(lod); }
			//! Sets the patches' levels in index order.
			//! \param lodarray One level per patch; patches past its end keep theirs.
			void setCurrentLODOfPatches(const core::array<s32>& lodarray) { setAllLODs(lodarray); }
			//! \return The samples per tile side (0 before the first load): the end of a
			//! staged rebuild.
			s32 getTileSize() const { return Terrain.Size; }

		protected:
			//! Flat-grid normals of the full-resolution samples.
			//! \param mb A buffer of Size² samples.
			void calculateNormals(CMeshBuffer<video::S3DVertex2TCoords>* mb);
			//! Vertex index of (u, v) in a patch, snapped onto coarser neighbours.
			//! \param patchColumn Column of the patch, along Z. \param patchRow Row, along X.
			//! \param patchIndex Its index in Terrain.Patches.
			//! \param u, v Sample in the patch, 0 to PatchQuads each.
			//! \return The index into the draw buffer.
			s32 getIndex(s32 patchColumn, s32 patchRow, s32 patchIndex, s32 u, s32 v) const;
			//! Fresh patches for the loaded size: (Size - 1) / PatchQuads a side.
			void createPatches();
			//! Fits each patch's box to its drawn samples, links the neighbours (attached tiles
			//! across the seams) and sets the terrain box and centre; every patch is drawn
			//! finest again.
			void calculatePatchData();
			//! Places every drawn sample from the full-resolution one, then refits the patches.
			void applyTransformation() override;
			//! The end every loader shares: smoothing, normals, the drawn copy in the world,
			//! the index width, thresholds, patches and placement.
			//! \param mb The new full-resolution buffer of Size² samples; consumed.
			//! \param smoothFactor Smoothing passes over the heights; 0 for none.
			//! \return True.
			bool finishLoad(CMeshBuffer<video::S3DVertex2TCoords>* mb, s32 smoothFactor);
			//! \return The full-resolution buffer, or null before the first load.
			CMeshBuffer<video::S3DVertex2TCoords>* fullBuffer() const;
			//! \param side 0 -X, 1 +X, 2 -Z, 3 +Z, as for attachTile.
			//! \param n Position of this tile's patch along that edge.
			//! \return The patch of the tile on a side that borders this tile's patch at
			//! position n, or null without a tile there or past its patch count.
			SPatchInfo* attachedPatch(u32 side, s32 n) const;
			//! Emits every patch at one level, snapped onto its neighbours' levels in use.
			//! \param lod The level. \param emit emit(i) takes one index into the samples.
			template <typename EmitFn> void emitLODTriangles(s32 lod, EmitFn emit) const;
			//! \return True when the levels of this tile or a tile across a seam changed since
			//! the last fill, or something forced a refill.
			bool indicesOutdated() const;
			//! Writes the index list of every drawn patch into indices, in the draw width.
			//! \param indices Room for every patch at its finest.
			template <typename Index> void fillIndices(Index* indices);
			//! \return The draw buffer's samples (Size² after a load).
			video::S3DVertex2TCoords* drawnVertices() const;
			//! Registers with the scene manager, or joins the drawing of an attached tile
			//! registered this frame; nothing when already queued since the last frame began.
			void queueForDrawing();
			//! \param drawer A tile that registered this frame.
			//! \return True when this tile may be drawn by drawer (see preRenderLODCalculations).
			bool mayJoin(const CTerrainTileSceneNode* drawer) const;
			//! Leaves the drawing of this frame: out of the drawer's list, or, for a drawer,
			//! letting its list go (the tile leaves the scene or is destroyed).
			void leaveDrawing();
			//! Draws this tile alone, when visible and loaded.
			//! \param driver The scene's driver.
			void drawTile(video::IVideoDriver* driver);

			// The engine's terrain triangle selector (1.8) reads the patch count straight from
			// the engine terrain's layout, at 0x140: the grid base, which starts with its vtable
			// pointer where 1.8's own node keeps a pointer the 1.4.2 layout had not, puts
			// Terrain.PatchCount there. Fields of the tile follow the grid's.

			//! World-space samples and the index list drawn, 16 or 32 bits by the tile's size.
			CDynamicMeshBuffer DrawBuffer;
			//! Indices in the list drawn, from the last fill.
			u32 DrawIndexCount;
			//! The neighbours on the sides -X, +X, -Z, +Z (held), or null.
			CTerrainTileSceneNode* AttachedTiles[4];
			//! The attached tiles' level counts at the last fill.
			u32 BuiltAttachedGeneration[4];
			//! The tile that draws this one this frame (this one itself when it registered),
			//! or null before it is queued.
			CTerrainTileSceneNode* Drawer;
			//! The tiles a drawer draws this frame, itself first.
			core::array<CTerrainTileSceneNode*> Drawing;
			//! A drawer's material is not transparent: only then may others join it.
			bool DrawsSolid;
			//! The parent the absolute transformation was last built with (null: none yet).
			const ISceneNode* AbsoluteParent;
			//! The parent's absolute transformation it was last built from.
			core::matrix4 AbsoluteParentMatrix;
			//! The relative transformation it was last built from.
			core::matrix4 AbsoluteRelativeMatrix;
			//! The colour every sample got from the last load or setVertexColor.
			video::SColor VertexColor = video::SColor(255, 255, 255, 255);
		};
	} // namespace scene
} // namespace irr

#endif
