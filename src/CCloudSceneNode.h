// Procedural volumetric clouds: random cloud templates expanded into camera-facing billboards,
// with more detail for clouds near the camera.
#ifndef C_CLOUD_SCENE_NODE_H_INCLUDED
#define C_CLOUD_SCENE_NODE_H_INCLUDED

#include <irrlicht.h>

namespace irr
{
	namespace scene
	{
		//! One cloud template, or one billboard generated from a template for the current frame.
		struct SCloudParticle
		{
			//! Camera distance times 10000, truncated; compared as unsigned.
			s32 sortKey;
			//! Template: offset in node space. Generated particle: world position.
			core::vector3df pos;
			core::dimension2d<f32> size;
			video::SColor color;
			//! Number of child clouds, using the templates from firstChild on.
			s16 childCount;
			//! Index in the template list of the first child's template.
			s16 firstChild;
			//! Scale handed down to the children of this cloud.
			f32 childScale;
		};

		//! A field of clouds rebuilt from its templates every frame it is registered: root clouds
		//! near the camera (relative to their width) expand into children and grandchildren, the
		//! result is sorted back to front and drawn as one alpha-blended billboard batch.
		class CCloudSceneNode : public ISceneNode
		{
		public:
			//! Builds the vertex and index buffers for 2000 billboards; the field is empty until
			//! makeRandomCloud.
			//! \param parent Parent node. \param mgr The scene manager. \param timer The engine
			//! timer, kept but not read. \param id Node id. \param position,rotation,scale The
			//! node's relative transformation.
			CCloudSceneNode(ISceneNode* parent, ISceneManager* mgr, ITimer* timer, s32 id,
			                const core::vector3df& position = core::vector3df(0, 0, 0),
			                const core::vector3df& rotation = core::vector3df(0, 0, 0),
			                const core::vector3df& scale = core::vector3df(1.0f, 1.0f, 1.0f));

			//! Releases the affectors still listed.
			~CCloudSceneNode() override;

			//! Registers the node and rebuilds this frame's particles, sorted far to near.
			void OnRegisterSceneNode() override;
			//! Draws the particles (at most the nearest 2000) as camera-facing billboards.
			void render() override;
			//! \return The box of the particles made last, in node space.
			const core::aabbox3d<f32>& getBoundingBox() const override;
			//! \param i Ignored: the node has one material. \return The node's material.
			video::SMaterial& getMaterial(u32 i) override;
			//! \return 1.
			u32 getMaterialCount() const override;

			//! Keeps a reference on the affector. The list is only held, never applied.
			//! \param affector The affector to list.
			virtual void addAffector(IParticleAffector* affector);
			//! Releases every listed affector and empties the list.
			virtual void removeAllAffectors();
			//! \return The number of particles generated in the last frame.
			virtual s16 getCurrentCloudCount();
			//! Draws count root templates and 25 child templates from rand().
			//! \param count Number of root clouds, 0 to 32767.
			virtual void makeRandomCloud(s16 count);
			//! \param zOrdering Sort the particles far to near every frame.
			virtual void setZOrdering(bool zOrdering);
			//! \param ignore Give children their parent's colour instead of their own.
			virtual void setIgnoreChildColor(bool ignore);
			//! \param maxDepth Child generations below a root; 0 makes roots only.
			virtual void setMaxDepth(s16 maxDepth);
			//! \param lod Distance in cloud widths within which clouds expand into children.
			virtual void setLOD(f32 lod);
			//! In sky mode the field follows the camera by (1 - factor) of its movement.
			//! \param sky Sky mode on. \param factor Share of the camera's movement not followed.
			virtual void setSkyClouds(bool sky, f32 factor);
			//! \param ms Time budget per frame; kept, not used.
			virtual void setMaxTimePerFrame(u32 ms);

		protected:
			void reallocateBuffers();
			void makeParticles();
			//! Writes the children of parent (and their descendants, depth first) from start on;
			//! returns how many it wrote. The parent is a copy: the list may grow meanwhile.
			s16 makeChildClouds(SCloudParticle parent, s16 start, const core::matrix4& rotation,
			                    const core::vector3df& camPos);
			//! Back to front, farthest first; equal keys keep the order of a shell sort with the
			//! gaps 3 and 1.
			void sortParticles();
			//! Sorts entries ascending by their upper 32 bits, stably.
			static void sortKeys(u64* keys, u64* scratch, u32 count);

			core::array<SCloudParticle> Particles;
			core::array<video::S3DVertex> Vertices;
			core::array<u16> Indices;
			core::list<IParticleAffector*> AffectorList;
			core::array<SCloudParticle> CloudTemplates;
			s32 RootCloudCount;
			u32 ParticleCount;
			u32 CurrentDepth;
			bool ZOrdering;
			bool SkyClouds;
			f32 SkyCloudFactor;
			bool IgnoreChildColor;
			s16 MaxDepth;
			f32 LOD;
			ITimer* Timer;
			u32 MaxTimePerFrame;
			video::SMaterial Material;
			core::aabbox3d<f32> Box;
			core::array<SCloudParticle*> SortPointers;
			core::array<SCloudParticle> SortBuffer;
			//! Work arrays of the sort: key and index packed in one word.
			core::array<u64> SortKeys;
			core::array<u64> SortScratch;
		};
	} // namespace scene
} // namespace irr

#endif
