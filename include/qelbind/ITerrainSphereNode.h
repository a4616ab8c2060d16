// A terrain wrapped around a sphere from the six faces of a cube: the terrain operations of a
// heightmap tile with a face where a patch is meant.
#ifndef I_TERRAIN_SPHERE_NODE_H_INCLUDED
#define I_TERRAIN_SPHERE_NODE_H_INCLUDED

#include <irrlicht.h>

namespace irr
{
	namespace scene
	{
		//! Faces 0 to 5 face +Y, +Z, -Z, +X, -X and -Y. The node reports the terrain type but is
		//! not the engine's ITerrainSceneNode: users of that interface must tell it apart.
		class ITerrainSphereNode : public ISceneNode
		{
		public:
			//! The scene node base with the given placement (the sphere passes its own).
			//! \param parent,mgr,id,position,rotation,scale As for any scene node.
			ITerrainSphereNode(ISceneNode* parent, ISceneManager* mgr, s32 id,
			                   const core::vector3df& position = core::vector3df(0, 0, 0),
			                   const core::vector3df& rotation = core::vector3df(0, 0, 0),
			                   const core::vector3df& scale = core::vector3df(1, 1, 1))
			    : ISceneNode(parent, mgr, id, position, rotation, scale)
			{
			}

			//! \param patchX Row of the patch. \param patchZ Its column. \param face 0 to 5.
			//! \return The world-space box of one patch of a face.
			virtual const core::aabbox3d<f32>& getBoundingBox(s32 patchX, s32 patchZ,
			                                                  s32 face) const = 0;
			using ISceneNode::getBoundingBox;
			//! \param face The face, 0 to 5.
			//! \return The number of indices of a face's current draw list.
			virtual u32 getIndexCount(s32 face) const = 0;
			//! \return The mesh of the six full-resolution face buffers, in sphere space.
			virtual IMesh* getMesh() = 0;
			//! Appends every face at one level: sphere-space vertices, face after face, and
			//! indices numbered into them.
			//! \param mb The buffer appended to. \param LOD The level.
			virtual void getMeshBufferForLOD(IDynamicMeshBuffer& mb, s32 LOD = 0) const = 0;
			//! Indices of one patch of a face within that face (LOD -1: the patch's own).
			//! \param indices Receives the indices.
			//! \param patchX Row of the patch. \param patchZ Its column. \param face 0 to 5.
			//! \param LOD The level, or -1 for the level in use.
			//! \return Their count, -1 for a patch, face or level out of range, -2 for a
			//! patch not drawn.
			virtual s32 getIndicesForPatch(core::array<u32>& indices, s32 patchX, s32 patchZ,
			                               s32 face, s32 LOD = 0) = 0;
			//! Every patch's level, face after face, into LODs.
			//! \param LODs Receives the levels (-1: not drawn).
			//! \return The number of patches.
			virtual s32 getCurrentLODOfPatches(core::array<s32>& LODs) const = 0;
			//! Sets one patch's level until the next level update.
			//! \param patchX Row of the patch. \param patchZ Its column. \param face 0 to 5.
			//! \param LOD The level; -1 hides the patch.
			virtual void setLODOfPatch(s32 patchX, s32 patchZ, s32 face, s32 LOD = 0) = 0;
			//! \return The centre of the terrain's bounding box.
			virtual const core::vector3df& getTerrainCenter() const = 0;
			//! \param x, z A world point on the ground plane.
			//! \return The flat height query on face 0's samples.
			virtual f32 getHeight(f32 x, f32 z) const = 0;
			//! Sets the camera movement that triggers a level update.
			//! \param delta World units along any axis.
			virtual void setCameraMovementDelta(f32 delta) = 0;
			//! Sets the camera turn in degrees that triggers a level update.
			//! \param delta Degrees of pitch or yaw.
			virtual void setCameraRotationDelta(f32 delta) = 0;
			//! Accepted for the terrain interface's sake.
			//! \param bVal Whether the selector follows the levels; not used.
			virtual void setDynamicSelectorUpdate(bool bVal) = 0;
			//! Sets the distance of a level and stops recomputation of the thresholds.
			//! \param LOD The level, 0 to MaxLOD - 1.
			//! \param newDistance Camera distance to a patch centre from which the level applies.
			//! \return False for a level the terrain does not have.
			virtual bool overrideLODDistance(s32 LOD, f64 newDistance) = 0;
			//! Repeats texture layer 1 scale times across each face, layer 2 scale2 times.
			//! \param scale Repeats of the first texture layer. \param scale2 Of the second.
			virtual void scaleTexture(f32 scale = 1.0f, f32 scale2 = 0.0f) = 0;
		};
	} // namespace scene
} // namespace irr

#endif
