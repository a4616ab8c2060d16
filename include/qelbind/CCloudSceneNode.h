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
			//! Width and height of the billboard, in world units.
			core::dimension2d<f32> size;
			//! Vertex colour of the billboard.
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
			//! How the library names the class when it refuses a handle of another kind.
			static constexpr const char* KindName = "a cloud node";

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
			//! Draws count root templates and 25 child templates from the library's random sequence
			//! (glibc's rand() algorithm on every platform).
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
			//! Grows the vertex and index arrays to ParticleCount billboards; they never shrink,
			//! and only the added quads get their texture coordinates and indices.
			void reallocateBuffers();
			//! Places the root clouds for the active camera and expands the near ones into
			//! children; keeps last frame's particles when there is no camera. Roots beyond
			//! 5 * LOD widths or the far plane are left out.
			void makeParticles();
			//! Writes the children of parent (and their descendants, depth first) from start on.
			//! \param parent The cloud to expand; a copy, since Particles may grow meanwhile.
			//! \param start Index in Particles of the first child to write.
			//! \param rotation The node's rotation, applied to the template offsets.
			//! \param camPos The camera's absolute position, for the distance keys and the LOD.
			//! \return How many particles it wrote; 0 past MaxDepth or the 2000 drawn.
			s16 makeChildClouds(SCloudParticle parent, s16 start, const core::matrix4& rotation,
			                    const core::vector3df& camPos);
			//! Back to front, farthest first; equal keys keep the order of a shell sort with the
			//! gaps 3 and 1.
			void sortParticles();
			//! Sorts entries ascending by their upper 32 bits, stably.
			//! \param keys The entries, sorted in place.
			//! \param scratch Room for count entries, overwritten.
			//! \param count Number of entries.
			static void sortKeys(u64* keys, u64* scratch, u32 count);

			//! This frame's particles, far to near once sorted; may hold more than ParticleCount.
			core::array<SCloudParticle> Particles;
			//! Four corners per drawn billboard, rewritten each render.
			core::array<video::S3DVertex> Vertices;
			//! Two triangles per billboard, written once as the array grows.
			core::array<u16> Indices;
			//! Affectors held for the caller; never applied to the clouds.
			core::list<IParticleAffector*> AffectorList;
			//! The roots first (RootCloudCount of them), then 25 child templates.
			core::array<SCloudParticle> CloudTemplates;
			//! Number of root templates from makeRandomCloud.
			s32 RootCloudCount;
			//! Number of particles made in the last frame.
			u32 ParticleCount;
			//! Generation of the children being written, during makeChildClouds.
			u32 CurrentDepth;
			//! Sort the particles far to near every frame (default true).
			bool ZOrdering;
			//! The field follows the camera (default false).
			bool SkyClouds;
			//! Share of the camera's movement the sky field does not follow (default 1).
			f32 SkyCloudFactor;
			//! Children take their parent's colour (default false).
			bool IgnoreChildColor;
			//! Child generations below a root (default 2); 0 or less makes roots only.
			s16 MaxDepth;
			//! Distance in cloud widths within which clouds expand into children (default 10).
			f32 LOD;
			//! The engine timer, kept but not read.
			ITimer* Timer;
			//! Time budget per frame in milliseconds; kept, not used.
			u32 MaxTimePerFrame;
			//! The billboards' material: no depth writes, alpha threshold 0.01.
			video::SMaterial Material;
			//! The particles made last, in node space.
			core::aabbox3d<f32> Box;
			//! The particles in sorted order, before they are copied back.
			core::array<SCloudParticle*> SortPointers;
			//! Copy of the sorted particles, so that none is overwritten before it is read.
			core::array<SCloudParticle> SortBuffer;
			//! The sort's entries: inverted key above, particle index below.
			core::array<u64> SortKeys;
			//! Scratch room of the radix passes in sortKeys.
			core::array<u64> SortScratch;
		};
	} // namespace scene
} // namespace irr

#endif
