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
			//! The node always hangs under the manager's root node, whatever parent is given;
			//! position, rotation and scale place the terrain, not the node.
			CTerrainSphereNode(ISceneNode* parent, ISceneManager* mgr, io::IFileSystem* fs, s32 id,
			                   s32 maxLOD, E_TERRAIN_PATCH_SIZE patchSize,
			                   const core::vector3df& position, const core::vector3df& rotation,
			                   const core::vector3df& scale);

			//! Writes the engine node's attributes and the heightmap name and texture scales.
			void serializeAttributes(io::IAttributes* out,
			                         io::SAttributeReadWriteOptions* options = 0) const override;
			//! Reads the texture scales (rescaling when they changed) and the node attributes.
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
			//! \return The material of face i.
			video::SMaterial& getMaterial(u32 i) override;
			//! \return The number of face buffers: 6 after a load, else 0.
			u32 getMaterialCount() const override;
			//! \return The scale of the planet.
			const core::vector3df& getScale() const override { return Terrain.Scale; }
			//! Rescales the drawn faces; the next frame chooses levels afresh.
			void setScale(const core::vector3df& scale) override { rescale(scale); }
			//! \return The rotation in degrees about the pivot.
			const core::vector3df& getRotation() const override { return Terrain.Rotation; }
			//! Turns the drawn faces about the pivot; the next frame chooses levels afresh.
			void setRotation(const core::vector3df& rotation) override { turn(rotation); }
			//! \return The planet's centre in the world.
			const core::vector3df& getPosition() const override { return Terrain.Position; }
			//! Moves the drawn faces; the next frame chooses levels afresh.
			void setPosition(const core::vector3df& position) override { place(position); }
			//! \return ESNT_TERRAIN (the node is not the engine's ITerrainSceneNode).
			ESCENE_NODE_TYPE getType() const override { return ESNT_TERRAIN; }
			//! A planet with the same placement and materials but no height data.
			//! \return The clone, held by the root node.
			ISceneNode* clone(ISceneNode* newParent = 0, ISceneManager* newManager = 0) override;

			//! \return The world-space box of a patch of a face.
			const core::aabbox3d<f32>& getBoundingBox(s32 patchX, s32 patchZ,
			                                          s32 face) const override;
			//! \return The number of indices a face draws (0 for another face).
			u32 getIndexCount(s32 face) const override;
			//! The world-space draw buffer of a face (0 to 5), or null for another face.
			//! \param face The face whose drawn samples and index list are wanted.
			//! \return The buffer; its first getIndexCount(face) indices are drawn.
			IMeshBuffer* getRenderBuffer(s32 face);
			//! \return The mesh holding the six full-resolution face buffers.
			IMesh* getMesh() override;
			//! Appends every face at one level, sphere-space vertices, face after face.
			void getMeshBufferForLOD(IDynamicMeshBuffer& mb, s32 LOD = 0) const override;
			//! \return The number of indices of one patch of a face written to indices, -1 for a
			//! patch, face or level out of range, -2 for a patch not drawn.
			s32 getIndicesForPatch(core::array<u32>& indices, s32 patchX, s32 patchZ, s32 face,
			                       s32 LOD = 0) override;
			//! \return The number of patches, their levels written to LODs face after face.
			s32 getCurrentLODOfPatches(core::array<s32>& LODs) const override
			{
				return getAllLODs(LODs);
			}
			//! Sets a patch's level until the next level update.
			void setLODOfPatch(s32 patchX, s32 patchZ, s32 face, s32 LOD = 0) override;
			//! \return The centre of the bounding box.
			const core::vector3df& getTerrainCenter() const override;
			//! \return The tile's height query on face 0's samples.
			f32 getHeight(f32 x, f32 z) const override;
			//! Sets the camera movement that triggers a level update.
			void setCameraMovementDelta(f32 delta) override { CameraMovementDelta = delta; }
			//! Sets the camera turn in degrees that triggers a level update.
			void setCameraRotationDelta(f32 delta) override { CameraRotationDelta = delta; }
			//! Accepted and without effect.
			void setDynamicSelectorUpdate(bool) override {}
			//! Sets the distance of a level and stops recomputation of the thresholds.
			//! \return False for a level the planet does not have.
			bool overrideLODDistance(s32 LOD, f64 newDistance) override
			{
				return overrideDistance(LOD, newDistance);
			}
			//! Repeats texture layer 1 scale times across each face, layer 2 scale2 times (0: as
			//! layer 1).
			void scaleTexture(f32 scale = 1.0f, f32 scale2 = 0.0f) override;

			//! All six faces from six image files, faces 0 to 5; false (nothing changed) when
			//! the array is null or a face is missing or not an image.
			virtual bool loadHeightMap(io::IReadFile* files[6],
			                           video::SColor vertexColor = video::SColor(255, 255, 255,
			                                                                     255),
			                           s32 smoothFactor = 0);
			//! Six faces of raw samples one after another in one file, each face a outer, b
			//! inner, each sample read into the low bytes of its float height.
			virtual bool loadHeightMapRAW(io::IReadFile* file, s32 bitsPerPixel,
			                              video::SColor vertexColor, s32 smoothFactor);
			//! One texture layer (0 to 3) of every face; larger layers do nothing.
			virtual void setTextures(video::ITexture* face0, video::ITexture* face1,
			                         video::ITexture* face2, video::ITexture* face3,
			                         video::ITexture* face4, video::ITexture* face5, u32 layer);
			//! The drawn colour of every sample from its face's image (null images skipped).
			virtual void loadVertexColor(video::IImage* images[6]);
			//! Turns the planet about pivot from the next transformation on.
			virtual void setRotationPivot(const core::vector3df& pivot) { setPivot(pivot); }
			//! World position of map position (x, z) of a face, without the terrain's rotation.
			virtual void getSurfacePosition(s32 face, f32 x, f32 z, core::vector3df& out) const;
			//! The surface position and the pitch and yaw (roll 0) of its direction from the
			//! terrain's centre, so that an object stands upright there.
			void getSurfacePositionAndAngle(s32 face, f32 x, f32 z, core::vector3df& position,
			                                core::vector3df& angles) const;
			//! The face and map position (fractions of the face) under a world point's
			//! direction from the terrain's centre, by central projection onto the cube.
			void getLogicalSurfacePosition(const core::vector3df& point, s32& face, f32& u,
			                               f32& v) const;
			//! Registers for drawing and chooses patch levels when the camera moved enough.
			virtual void preRenderLODCalculations();
			//! Refills every face's index list from the current levels.
			virtual void preRenderIndicesCalculations();

			//! Moves a face sample (a, height, b) of a grid of extent size onto the sphere.
			static void distort(core::vector3df& p, f32 size, s32 face, bool reserved1 = false,
			                    bool reserved2 = false);
			//! Sets every patch's level.
			void setCurrentLODOfPatches(s32 lod) { setAllLODs(lod); }
			//! Sets the patches' levels in index order.
			void setCurrentLODOfPatches(const core::array<s32>& lodarray) { setAllLODs(lodarray); }

		protected:
			//! The patch of the neighbouring face across a side of a face at position n.
			SPatchInfo* cubePatch(s32 face, s32 side, s32 n);
			//! Sphere normals of a face's samples, borders measured from the given centre.
			void calculateNormals(CMeshBuffer<video::S3DVertex2TCoords>* mb, s32 face,
			                      const core::vector3df& centre = core::vector3df(0, 0, 0));
			//! Vertex index of (u, v) in a patch of a face, snapped onto coarser neighbours.
			s32 getIndex(s32 patchColumn, s32 patchRow, s32 patchIndex, s32 u, s32 v) const;
			void createPatches();
			void calculatePatchData();
			void applyTransformation() override;
			//! Builds size² samples per face from height(face, a, b); false leaves the node as it
			//! was.
			template <typename HeightFn>
			bool buildFaces(s32 size, HeightFn height, video::SColor vertexColor, s32 smoothFactor);
			//! A face's full-resolution buffer, or null before the first load.
			CMeshBuffer<video::S3DVertex2TCoords>* fullBuffer(s32 face) const;
			//! Where the sphere's centre lies among the drawn samples.
			core::vector3df drawnCentre() const;
			//! Triangles of one patch of a face at a step, in the face's winding.
			template <typename EmitFn>
			u32 emitPatch(s32 face, s32 row, s32 column, s32 step, EmitFn emit) const;

			CMeshBuffer<video::S3DVertex2TCoords> DrawBuffers[6];
			u32 DrawIndexCounts[6];
		};
	} // namespace scene
} // namespace irr

#endif
