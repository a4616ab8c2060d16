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
			//! How the library names the class when it refuses a handle of another kind.
			static constexpr const char* KindName = "a grass patch";

			//! Makes the patch's blades at once.
			/** \param terrain The terrain it grows on, also its parent (engine terrain or tile).
			\param mgr Scene manager.
			\param id Not used (the node's id is -1).
			\param gridPos Cell of the grid of patches (y is not read).
			\param patchSize Edge of the patch in world units, at least 1.
			\param grassScale Scale of every blade's width and height.
			\param maxDensity Blades attempted and drawn at most (at most 65,536 are made).
			\param imageOffset Offset of the colour and grass maps' pixels.
			\param name Not used.
			\param heightMap Its size bounds the blades; read only while constructing.
			\param colorMap Blade colours; read only while constructing.
			\param grassMap Alpha: density, green: height (200 = 100 x grassScale).
			\param windGen Wind source, held while the patch lives. */
			CGrassPatchSceneNode(ITerrainSceneNode* terrain, ISceneManager* mgr, s32 id,
			                     core::vector3d<s32> gridPos, s32 patchSize, f32 grassScale,
			                     u32 maxDensity, core::position2d<s32> imageOffset,
			                     const char* name, video::IImage* heightMap,
			                     video::IImage* colorMap, video::IImage* grassMap,
			                     IWindGenerator* windGen);
			//! Lets go of its wind; terrain and maps stay the caller's.
			~CGrassPatchSceneNode() override;

			//! Before a terrain leaves the scene: every patch grown on it forgets it, wherever the
			//! patch stands, and keeps the blades and place it had.
			/** \param terrain The terrain leaving, or null for every terrain. */
			static void terrainLeaving(const ISceneNode* terrain);

			//! \return The terrain the patch grows on, null once it has left.
			ITerrainSceneNode* getTerrain() const { return Terrain; }

			//! Registers the patch (and its children) while it has blades within reach.
			void OnRegisterSceneNode() override;
			//! Samples the wind grid once per refresh delay, for a patch within reach.
			/** \param timeMs Engine time in milliseconds. */
			void OnAnimate(u32 timeMs) override;
			//! Places the node in the terrain's own frame as drawn (no scale), following the
			//! terrain when it moves.
			void updateAbsolutePosition() override;
			//! Rebuilds the blades after a wind update, then draws them in one call.
			void render() override;
			//! \return The blades' box in node space.
			const core::aabbox3d<f32>& getBoundingBox() const override;
			//! \param i Ignored: the patch has one material. \return The patch's material.
			video::SMaterial& getMaterial(u32 i) override;
			//! \return 1.
			u32 getMaterialCount() const override;

			//! Makes the blades; reseeds the library's random sequence from the grid position.
			/** \param imageOffset Offset of the colour and grass maps' pixels. */
			void Create(core::position2d<s32> imageOffset);

			//! Sets the texture atlas's layout.
			/** \param count Columns and rows of blade pictures. */
			void setImageCount(core::dimension2d<s32> count);
			//! \return Columns and rows of the texture atlas.
			core::dimension2d<s32> getImageCount() const;

			//! Sets the wind grid's resolution.
			/** \param res Cells per patch edge; below 2 counts as 2. */
			void setWindRes(u32 res);
			//! \return Wind grid cells per patch edge.
			u32 getWindRes() const;

			//! Sets the time between two rebuilds.
			/** \param ms Minimum milliseconds between two rebuilds. */
			void setRefreshDelay(u32 ms);
			//! \return The refresh delay in milliseconds.
			u32 getRefreshDelay() const;

			//! Sets how far from the camera blades are drawn.
			/** \param distance World units. */
			void setDrawDistance(f32 distance);
			//! \return The draw distance in world units.
			f32 getDrawDistance() const;

			//! Bounds the blades drawn; blades are not added beyond those made at creation.
			/** \param density Blades drawn at most. */
			void setMaxDensity(u32 density);
			//! \return The density last set.
			u32 getMaxDensity() const;

			//! Grows the vertex and index arrays to hold every blade.
			void reallocateBuffers();

			//! \return The blades in node space.
			const core::array<SGrassParticle>& getParticles() const { return Particles; }
			//! \return The blades drawn by the last rebuild.
			u32 getDrawCount() const { return DrawCount; }
			//! \return The wind source.
			IWindGenerator* getWindGenerator() const { return WindGen; }
			//! \return The wind samples, (WindRes + 1) squared.
			const core::array<core::vector2df>& getWindGrid() const { return WindGrid; }
			//! \return The vertex array, four per blade.
			const core::array<video::S3DVertex>& getVertices() const { return Vertices; }
			//! \return The index array, twelve per blade.
			const core::array<u16>& getIndices() const { return Indices; }

		private:
			//! Lets go of the terrain and leaves the index of patches by terrain.
			void forgetTerrain();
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
