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
			ITerrainSphereNode(ISceneNode* parent, ISceneManager* mgr, s32 id,
			                   const core::vector3df& position = core::vector3df(0, 0, 0),
			                   const core::vector3df& rotation = core::vector3df(0, 0, 0),
			                   const core::vector3df& scale = core::vector3df(1, 1, 1))
			    : ISceneNode(parent, mgr, id, position, rotation, scale)
			{
			}

			//! World-space box of one patch of a face.
			virtual const core::aabbox3d<f32>& getBoundingBox(s32 patchX, s32 patchZ,
			                                                  s32 face) const = 0;
			using ISceneNode::getBoundingBox;
			//! Indices of a face's current draw list.
			virtual u32 getIndexCount(s32 face) const = 0;
			//! The six full-resolution face buffers, in sphere space.
			virtual IMesh* getMesh() = 0;
			//! Appends every face at one level: sphere-space vertices, face after face, and
			//! indices numbered into them.
			virtual void getMeshBufferForLOD(IDynamicMeshBuffer& mb, s32 LOD = 0) const = 0;
			//! Indices of one patch of a face within that face (LOD -1: the patch's own), or
			//! -1 for a patch, face or level out of range and -2 for a patch not drawn.
			virtual s32 getIndicesForPatch(core::array<u32>& indices, s32 patchX, s32 patchZ,
			                               s32 face, s32 LOD = 0) = 0;
			//! Every patch's level, face after face; returns the count.
			virtual s32 getCurrentLODOfPatches(core::array<s32>& LODs) const = 0;
			virtual void setLODOfPatch(s32 patchX, s32 patchZ, s32 face, s32 LOD = 0) = 0;
			virtual const core::vector3df& getTerrainCenter() const = 0;
			//! The flat height query on face 0's samples.
			virtual f32 getHeight(f32 x, f32 z) const = 0;
			virtual void setCameraMovementDelta(f32 delta) = 0;
			virtual void setCameraRotationDelta(f32 delta) = 0;
			virtual void setDynamicSelectorUpdate(bool bVal) = 0;
			virtual bool overrideLODDistance(s32 LOD, f64 newDistance) = 0;
			virtual void scaleTexture(f32 scale = 1.0f, f32 scale2 = 0.0f) = 0;
		};
	} // namespace scene
} // namespace irr

#endif
