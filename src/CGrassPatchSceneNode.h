// One square patch of wind-bent grass blades growing on a heightmap terrain.
#ifndef C_GRASS_PATCH_SCENE_NODE_H_INCLUDED
#define C_GRASS_PATCH_SCENE_NODE_H_INCLUDED

#include "IWindGenerator.h"
#include <irrlicht.h>

namespace irr
{
	namespace scene
	{
		//! One blade: a textured quad standing on the ground.
		struct SGrassParticle
		{
			video::SColor color;  //!< at the tip; 80 % of it at the foot
			video::SColor color2; //!< the same colour again
			core::vector3df pos;  //!< centre of the blade in node space
			s32 imageX;           //!< atlas column
			s32 imageY;           //!< atlas row
			//! Foot of side A, tip of side A, tip of side B, foot of side B, in node space.
			core::vector3df corner[4];
			f32 stiffness; //!< how far the tip follows the wind: height / 120
		};

		//! A child of the terrain it covers: one cell of a grid of patches. The blades are made
		//! once, from the maps, with a layout fixed by the grid position; the geometry is rebuilt
		//! at most once per refresh delay with the tips bent by the wind, and thinned out with the
		//! distance to the camera. The terrain, the maps and the wind source stay the caller's.
		class CGrassPatchSceneNode : public ISceneNode
		{
		public:
			//! The id and the name are not used; the images are read only while constructing.
			CGrassPatchSceneNode(ITerrainSceneNode* terrain, ISceneManager* mgr, s32 id,
			                     core::vector3d<s32> gridPos, s32 patchSize, f32 grassScale,
			                     u32 maxDensity, core::position2d<s32> imageOffset,
			                     const char* name, video::IImage* heightMap,
			                     video::IImage* colorMap, video::IImage* grassMap,
			                     IWindGenerator* windGen);
			~CGrassPatchSceneNode() override;

			void OnRegisterSceneNode() override;
			void OnAnimate(u32 timeMs) override;
			void updateAbsolutePosition() override;
			void render() override;
			const core::aabbox3d<f32>& getBoundingBox() const override;
			video::SMaterial& getMaterial(u32 i) override;
			u32 getMaterialCount() const override;

			//! Makes the blades; reseeds the C library's random numbers from the grid position.
			void Create(core::position2d<s32> imageOffset);

			//! Columns and rows of the texture atlas.
			void setImageCount(core::dimension2d<s32> count);
			core::dimension2d<s32> getImageCount() const;

			//! Wind grid cells per patch edge, at least 2.
			void setWindRes(u32 res);
			u32 getWindRes() const;

			//! Minimum milliseconds between two rebuilds.
			void setRefreshDelay(u32 ms);
			u32 getRefreshDelay() const;

			void setDrawDistance(f32 distance);
			f32 getDrawDistance() const;

			//! Bounds the blades drawn; blades are not added beyond those made at creation.
			void setMaxDensity(u32 density);
			u32 getMaxDensity() const;

			//! Grows the vertex and index arrays to hold every blade.
			void reallocateBuffers();

			// Read-outs for the library and its tests.
			const core::array<SGrassParticle>& getParticles() const { return Particles; }
			u32 getDrawCount() const { return DrawCount; }
			IWindGenerator* getWindGenerator() const { return WindGen; }
			const core::array<core::vector2df>& getWindGrid() const { return WindGrid; }
			const core::array<video::S3DVertex>& getVertices() const { return Vertices; }
			const core::array<u16>& getIndices() const { return Indices; }

		private:
			//! The terrain's frame as drawn (axes, height 0, no scale) into Frame.
			void findTerrainFrame(const IMeshBuffer* surface, s32 size);

			s32 PatchSize;
			f32 GrassScale;
			core::array<SGrassParticle> Particles;
			core::vector3d<s32> GridPos;
			f32 DrawDistanceSq;
			u32 MaxDensity;
			core::dimension2d<s32> ImageCount;
			core::dimension2d<f32> ImageStep;
			ITerrainSceneNode* Terrain;
			video::IImage* HeightMap;
			video::IImage* ColorMap;
			video::IImage* GrassMap;
			IWindGenerator* WindGen;
			core::array<core::vector2df> WindGrid;
			u32 WindRes;
			u32 RefreshDelay;
			u32 LastRefresh;
			bool WindUpdated;
			u32 DrawCount;
			video::SMaterial Material;
			core::array<video::S3DVertex> Vertices;
			core::array<u16> Indices;
			core::aabbox3d<f32> Box;
			core::array<f32> TexLeft;
			core::array<f32> TexBottom;
			core::array<f32> TexTop;
			core::array<f32> TexRight;
			//! Node space of grid cell (0, 0) in the world at creation, and the terrain's
			//! transformation then (inverted), to follow it when it moves.
			core::matrix4 Frame;
			core::matrix4 TerrainAtCreation;
			bool HasFrame;
		};
	} // namespace scene
} // namespace irr

#endif
