// A planet-like terrain: six heightmaps on the faces of a cube, pushed out onto a sphere, each
// face cut into patches with the tile's levels of detail and stitched to its neighbours.
#ifndef C_TERRAIN_SPHERE_NODE_H_INCLUDED
#define C_TERRAIN_SPHERE_NODE_H_INCLUDED

#include "CTerrainPatchGrid.h"
#include "ITerrainSphereNode.h"

#include <irrlicht.h>

namespace irr
{
	namespace scene
	{
		//! Six full-resolution face buffers in sphere space (centre at the origin, radius
		//! Size - 1, heights pushing out by height / 40) held by the mesh, and six draw buffers
		//! of the same samples placed in the world, drawn with an identity world matrix. The
		//! patches of all faces choose levels together and snap across the cube's edges.
		class CTerrainSphereNode : public ITerrainSphereNode, protected CTerrainPatchGrid
		{
		public:
			//! How the library names the class when it refuses a handle of another kind.
			static constexpr const char* KindName = "a spherical terrain";

			//! The node always hangs under the manager's root node, whatever parent is given;
			//! position, rotation and scale place the terrain, not the node.
			//! \param parent Used only without a scene manager.
			//! \param mgr The scene manager.
			//! \param fs The file system handed on to clones (grabbed).
			//! \param id The node's id.
			//! \param maxLOD Number of levels, clamped by the patch size at load.
			//! \param patchSize Samples per patch side.
			//! \param position The planet's centre in the world.
			//! \param rotation Degrees about the pivot. \param scale Scale of the planet.
			CTerrainSphereNode(ISceneNode* parent, ISceneManager* mgr, io::IFileSystem* fs, s32 id,
			                   s32 maxLOD, E_TERRAIN_PATCH_SIZE patchSize,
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
			//! Releases the face buffers and the file system.
			~CTerrainSphereNode() override;
			//! Chooses levels, refills the faces' indices when they changed, registers for drawing.
			void OnRegisterSceneNode() override;
			//! Draws the six faces from their hardware buffers, then the debug boxes that are on.
			void render() override;
			//! \return The engine's relative transformation, the same as ISceneNode builds it,
			//! built again only when the node's translation, rotation or scale changed.
			core::matrix4 getRelativeTransformation() const override
			{
				return relativeTransformation(RelativeTranslation, RelativeRotation, RelativeScale);
			}
			//! \return The world-space box of all patches of all faces.
			const core::aabbox3d<f32>& getBoundingBox() const override;
			//! \param i The face, 0 to 5.
			//! \return The material of face i, or the engine node's fallback material for
			//! another index or before a load.
			video::SMaterial& getMaterial(u32 i) override;
			//! \return The number of face buffers: 6 after a load, else 0.
			u32 getMaterialCount() const override;
			//! \return The scale of the planet.
			const core::vector3df& getScale() const override { return Terrain.Scale; }
			//! Rescales the drawn faces; the next frame chooses levels afresh.
			//! \param scale Scale of the sphere-space samples.
			void setScale(const core::vector3df& scale) override { rescale(scale); }
			//! \return The rotation in degrees about the pivot.
			const core::vector3df& getRotation() const override { return Terrain.Rotation; }
			//! Turns the drawn faces about the pivot; the next frame chooses levels afresh.
			//! \param rotation Degrees about the pivot.
			void setRotation(const core::vector3df& rotation) override { turn(rotation); }
			//! \return The planet's centre in the world.
			const core::vector3df& getPosition() const override { return Terrain.Position; }
			//! Moves the drawn faces; the next frame chooses levels afresh.
			//! \param position The planet's centre in the world.
			void setPosition(const core::vector3df& position) override { place(position); }
			//! \return ESNT_TERRAIN (the node is not the engine's ITerrainSceneNode).
			ESCENE_NODE_TYPE getType() const override { return ESNT_TERRAIN; }
			//! A planet with the same placement and materials but no height data.
			//! \param newParent Ignored: the clone hangs under its manager's root node.
			//! \param newManager Scene manager of the clone; null for this planet's.
			//! \return The clone, held by the root node.
			ISceneNode* clone(ISceneNode* newParent = 0, ISceneManager* newManager = 0) override;

			//! \param patchX Row of the patch. \param patchZ Its column.
			//! \param face The face, 0 to 5 (not checked).
			//! \return The world-space box of a patch of a face.
			const core::aabbox3d<f32>& getBoundingBox(s32 patchX, s32 patchZ,
			                                          s32 face) const override;
			//! \param face The face, 0 to 5.
			//! \return The number of indices a face draws (0 for another face).
			u32 getIndexCount(s32 face) const override;
			//! The world-space draw buffer of a face (0 to 5), or null for another face.
			//! \param face The face whose drawn samples and index list are wanted.
			//! \return The buffer; its first getIndexCount(face) indices are drawn.
			IMeshBuffer* getRenderBuffer(s32 face);
			//! \return The mesh holding the six full-resolution face buffers.
			IMesh* getMesh() override;
			//! Appends every face at one level, sphere-space vertices, face after face (indices
			//! become 32-bit when they must reach past 65536 vertices).
			//! \param mb The buffer appended to; nothing before the first load.
			//! \param LOD The level, clamped to [0, MaxLOD - 1].
			void getMeshBufferForLOD(IDynamicMeshBuffer& mb, s32 LOD = 0) const override;
			//! \param indices Receives the patch's indices into its face's samples.
			//! \param patchX Row of the patch. \param patchZ Its column. \param face 0 to 5.
			//! \param LOD The level for every patch meanwhile, or -1 for the levels in use.
			//! \return The number of indices of one patch of a face written to indices, -1 for a
			//! patch, face or level out of range, -2 for a patch not drawn.
			s32 getIndicesForPatch(core::array<u32>& indices, s32 patchX, s32 patchZ, s32 face,
			                       s32 LOD = 0) override;
			//! \param LODs Receives the patches' levels (-1: not drawn).
			//! \return The number of patches, their levels written to LODs face after face.
			s32 getCurrentLODOfPatches(core::array<s32>& LODs) const override
			{
				return getAllLODs(LODs);
			}
			//! Sets a patch's level until the next level update.
			//! \param patchX Row of the patch. \param patchZ Its column.
			//! \param face The face, 0 to 5 (not checked). \param LOD The level; -1 hides it.
			void setLODOfPatch(s32 patchX, s32 patchZ, s32 face, s32 LOD = 0) override;
			//! \return The centre of the bounding box.
			const core::vector3df& getTerrainCenter() const override;
			//! \param x, z A world point on the ground plane.
			//! \return The tile's height query on face 0's samples (0 before a load).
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
			//! \return False for a level the planet does not have.
			bool overrideLODDistance(s32 LOD, f64 newDistance) override
			{
				return overrideDistance(LOD, newDistance);
			}
			//! Repeats texture layer 1 scale times across each face, layer 2 scale2 times (0: as
			//! layer 1).
			//! \param scale Repeats of the first texture layer. \param scale2 Of the second.
			void scaleTexture(f32 scale = 1.0f, f32 scale2 = 0.0f) override;

			//! All six faces from six image files, faces 0 to 5; false (nothing changed) when
			//! the array is null or a face is missing or not an image.
			//! \param files One image file per face, all of one size, 2 to 256 pixels a side;
			//! the height of a pixel is its luminance.
			//! \param vertexColor Colour of every sample.
			//! \param smoothFactor Smoothing passes over each face's heights; 0 for none.
			//! \return True when the six faces were built.
			virtual bool loadHeightMap(io::IReadFile* files[6],
			                           video::SColor vertexColor = video::SColor(255, 255, 255,
			                                                                     255),
			                           s32 smoothFactor = 0);
			//! Six faces of raw samples one after another in one file, each face a outer, b
			//! inner, each sample read into the low bytes of its float height.
			//! \param file The samples, as many a side as the square root of a sixth of their
			//! count (2 to 256).
			//! \param bitsPerPixel Bits a sample: bitsPerPixel / 8 bytes (1 to 4) are read.
			//! \param vertexColor Colour of every sample.
			//! \param smoothFactor Smoothing passes over each face's heights; 0 for none.
			//! \return False without a file, for another sample width or size, or on a short
			//! read.
			virtual bool loadHeightMapRAW(io::IReadFile* file, s32 bitsPerPixel,
			                              video::SColor vertexColor, s32 smoothFactor);
			//! One texture layer (0 to 3) of every face; larger layers do nothing.
			//! \param face0, face1, face2, face3, face4, face5 The textures, null to clear.
			//! \param layer The texture layer.
			virtual void setTextures(video::ITexture* face0, video::ITexture* face1,
			                         video::ITexture* face2, video::ITexture* face3,
			                         video::ITexture* face4, video::ITexture* face5, u32 layer);
			//! The drawn colour of every sample from its face's image (null images skipped).
			//! \param images One colour map per face; nothing for null or before a load.
			virtual void loadVertexColor(video::IImage* images[6]);
			//! Turns the planet about pivot from the next transformation on.
			//! \param pivot A world point.
			virtual void setRotationPivot(const core::vector3df& pivot) { setPivot(pivot); }
			//! World position of map position (x, z) of a face, without the terrain's rotation.
			//! \param face The face, 0 to 5.
			//! \param x, z Image position on the face, 0 to Size - 1.
			//! \param out Receives the position; (0, 0, 0) for a face not loaded, unchanged off
			//! the face.
			virtual void getSurfacePosition(s32 face, f32 x, f32 z, core::vector3df& out) const;
			//! The surface position and the pitch and yaw (roll 0) of its direction from the
			//! terrain's centre, so that an object stands upright there.
			//! \param face The face, 0 to 5.
			//! \param x, z Image position on the face, 0 to Size - 1.
			//! \param position Receives the world position, as getSurfacePosition.
			//! \param angles Receives the angles in degrees.
			void getSurfacePositionAndAngle(s32 face, f32 x, f32 z, core::vector3df& position,
			                                core::vector3df& angles) const;
			//! The face and map position (fractions of the face) under a world point's
			//! direction from the terrain's centre, by central projection onto the cube.
			//! \param point A world point; the centre itself answers the middle of face 4.
			//! \param face Receives the face. \param u, v Receive the image position, 0 to 1.
			void getLogicalSurfacePosition(const core::vector3df& point, s32& face, f32& u,
			                               f32& v) const;
			//! Registers for drawing and chooses patch levels when the camera moved enough.
			virtual void preRenderLODCalculations();
			//! Refills the index list of every face whose levels, or whose neighbours' levels
			//! across its edges, changed since the last fill (every face after a load or a
			//! placement).
			virtual void preRenderIndicesCalculations();

			//! Moves a face sample (a, height, b) of a grid of extent size onto the sphere.
			//! \param p The sample, replaced by its point at radius size + height / 40.
			//! \param size The last sample's coordinate, Size - 1.
			//! \param face The face, 0 to 5; others are taken as face 5.
			//! \param reserved1, reserved2 Not used.
			static void distort(core::vector3df& p, f32 size, s32 face, bool reserved1 = false,
			                    bool reserved2 = false);
			//! Sets every patch's level. \param lod The level; -1 hides every patch.
			void setCurrentLODOfPatches(s32 lod) { setAllLODs(lod); }
			//! Sets the patches' levels in index order.
			//! \param lodarray One level per patch; patches past its end keep theirs.
			void setCurrentLODOfPatches(const core::array<s32>& lodarray) { setAllLODs(lodarray); }

		protected:
			//! The patch of the neighbouring face across a side of a face at position n.
			//! \param face The face, 0 to 5.
			//! \param side 0 first row, 1 last row, 2 first column, 3 last column.
			//! \param n Position of the patch along that side.
			//! \return The neighbouring patch; patch 0 of face 0 for arguments out of range,
			//! null without patches.
			SPatchInfo* cubePatch(s32 face, s32 side, s32 n);
			//! Sphere normals of a face's samples, borders measured from the given centre.
			//! \param mb A buffer of Size² samples of the face.
			//! \param face The face, for its winding.
			//! \param centre Border normals point away from it.
			void calculateNormals(CMeshBuffer<video::S3DVertex2TCoords>* mb, s32 face,
			                      const core::vector3df& centre = core::vector3df(0, 0, 0));
			//! Vertex index of (u, v) in a patch of a face, snapped onto coarser neighbours.
			//! \param patchColumn Column of the patch. \param patchRow Its row.
			//! \param patchIndex Its index in Terrain.Patches.
			//! \param u, v Sample in the patch, 0 to PatchQuads each; clamped to the face.
			//! \return The index into the face's samples.
			s32 getIndex(s32 patchColumn, s32 patchRow, s32 patchIndex, s32 u, s32 v) const;
			//! Fresh patches for the loaded size: Size / PatchQuads a face side, six faces.
			void createPatches();
			//! Fits each patch's box to its drawn samples, links the neighbours (across the
			//! cube's edges too) and sets the terrain box and centre; every patch is drawn
			//! finest again.
			void calculatePatchData();
			//! Places every drawn sample from the full-resolution one, normals afresh, then
			//! refits the patches.
			void applyTransformation() override;
			//! Builds size² samples per face from height(face, a, b); false leaves the node as it
			//! was.
			//! \param size Samples per face side, 2 to 256.
			//! \param height height(face, a, b) gives a sample's raw height.
			//! \param vertexColor Colour of every sample.
			//! \param smoothFactor Smoothing passes over each face's heights; 0 for none.
			//! \return False for a size outside that range.
			template <typename HeightFn>
			bool buildFaces(s32 size, HeightFn height, video::SColor vertexColor, s32 smoothFactor);
			//! \param face The face, 0 to 5.
			//! \return A face's full-resolution buffer, or null before the first load.
			CMeshBuffer<video::S3DVertex2TCoords>* fullBuffer(s32 face) const;
			//! \return Where the sphere's centre lies among the drawn samples, in the world.
			core::vector3df drawnCentre() const;
			//! \param patch A patch of Terrain.Patches, or null.
			//! \return True when its level differs from the last fill's (false for null).
			bool levelChanged(const SPatchInfo* patch) const;
			//! Marks the faces whose list is out of date: each face with a changed patch, and
			//! the faces across that patch's edges.
			//! \param reuse False when nothing of the last fill can be reused: every face.
			//! \param refill One flag per face, written.
			void markFacesToRefill(bool reuse, bool* refill) const;
			//! Refills one face's index list.
			//! \param face The face, 0 to 5.
			//! \param reuse True to keep unchanged patches of the last fill: in place while
			//! the patches before them kept their lengths, moved otherwise.
			void fillFace(s32 face, bool reuse);
			//! Writes one patch's indices at its level (none for a hidden patch).
			//! \param out Where they go. \param face The face. \param row, column The patch.
			//! \return How many it wrote.
			u32 fillPatch(u16* out, s32 face, s32 row, s32 column);

			//! Triangles of one patch of a face at a step, in the face's winding.
			//! \param face The face. \param row, column The patch.
			//! \param step Samples between the corners of a quad.
			//! \param emit emit(i) takes one index into the face's samples.
			//! \return The number of indices emitted.
			template <typename EmitFn>
			u32 emitPatch(s32 face, s32 row, s32 column, s32 step, EmitFn emit) const;

			//! Each face's samples placed in the world and the index list drawn.
			CMeshBuffer<video::S3DVertex2TCoords> DrawBuffers[6];
			//! Indices each face draws, from the last fill.
			u32 DrawIndexCounts[6];
		};
	} // namespace scene
} // namespace irr

#endif
