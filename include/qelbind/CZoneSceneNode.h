// An invisible grouping node that shows its children by camera distance and streams one
// terrain tile into shape while the camera is near.
#ifndef C_ZONE_SCENE_NODE_H_INCLUDED
#define C_ZONE_SCENE_NODE_H_INCLUDED

#include <irrlicht.h>

namespace irr
{
	namespace scene
	{
		class CTerrainTileSceneNode;

		//! Registers its children only while the active camera is between the near and far
		//! distances from the zone. With a tile attached, every frame the camera spends inside
		//! the square loading region runs one step of a staged rebuild of the tile (textures,
		//! structure slices, placement slices, patches); leaving the region abandons it.
		class CZoneSceneNode : public ISceneNode
		{
		public:
			//! How the library names the class when it refuses a handle of another kind.
			static constexpr const char* KindName = "a zone manager";

			//! Makes an empty zone whose box grows with its children.
			/** \param nearDistance Camera distance from which the children show.
			\param farDistance Camera distance up to which they show.
			\param parent,mgr,id As for any scene node. */
			CZoneSceneNode(f32 nearDistance, f32 farDistance, ISceneNode* parent,
			               ISceneManager* mgr, s32 id);
			//! Releases the structure map it still holds.
			~CZoneSceneNode() override;

			//! Registers the children while the camera is within the distances, and runs one
			//! step of the tile's load while it is near.
			void OnRegisterSceneNode() override;
			//! Draws nothing but its box, when debug data asks for it.
			void render() override;
			//! \return The zone's box in node space.
			const core::aabbox3d<f32>& getBoundingBox() const override { return Box; }
			//! Grows the box by the child's box at its relative position, then adopts it.
			/** \param child The node to adopt. */
			void addChild(ISceneNode* child) override;

			//! Sets the show distances; the box is left as it is.
			/** \param nearDistance Camera distance from which the children show.
			\param farDistance Camera distance up to which they show.
			\param growBox Whether children added later grow the box. */
			virtual void SetDrawProperties(f32 nearDistance, f32 farDistance, bool growBox);
			//! Sets the box; the corners are taken as given, not reordered.
			/** \param x,y,z Minimum corner.
			\param width,height,depth Extent along x, y and z. */
			virtual void SetBoundingBox(f32 x, f32 y, f32 z, f32 width, f32 height, f32 depth);
			//! Streams a tile into shape while the camera is near. The zone keeps its own
			//! copies of the file names; the load continues from where it stands.
			/** \param tile The tile, held by the zone while attached; null detaches the tile
			the zone has (a tile left mid-load is shown as it stands).
			\param structureFile Height map to cut the tile from.
			\param textureFile1 Texture of layer 1, or null for none.
			\param textureFile2 Texture of layer 0, or null for none.
			\param origin Pixel of the map at the tile's first sample.
			\param step Columns loaded per frame. */
			virtual void attachTerrain(CTerrainTileSceneNode* tile, const c8* structureFile,
			                           const c8* textureFile1, const c8* textureFile2,
			                           core::position2d<s32> origin, s32 step);

			//! \return The near show distance.
			f32 getNearDrawDistance() const { return NearDrawDistance; }
			//! \return The far show distance.
			f32 getFarDrawDistance() const { return FarDrawDistance; }
			//! \return Whether new children grow the box.
			bool getGrowBox() const { return GrowBox; }
			//! \return The stage the tile's load has reached.
			s32 getLoadStage() const { return LoadStage; }
			//! \return The column the current load stage has reached.
			s32 getLoadCursor() const { return LoadCursor; }
			//! \return The attached tile, or null.
			CTerrainTileSceneNode* getTile() const { return Tile; }
			//! \return The structure map the zone holds, or null.
			const video::IImage* getStructureImage() const { return StructureImage; }

		private:
			//! One step of the staged tile load.
			void loadStep();
			//! Leaves the load: the structure map is released, the textures forgotten.
			void abandonLoad();

			bool GrowBox;
			bool BoxEmpty;
			f32 FarDrawDistance;
			f32 NearDrawDistance;
			core::aabbox3d<f32> Box;
			CTerrainTileSceneNode* Tile;
			s32 LoadCursor;
			s32 LoadStep;
			core::stringc StructureFile;
			core::stringc TextureFile1;
			core::stringc TextureFile2;
			bool HasTextureFile1;
			bool HasTextureFile2;
			video::IImage* StructureImage;
			video::ITexture* Texture1;
			video::ITexture* Texture2;
			core::position2d<s32> MapOrigin;
			s32 LoadStage;
		};
	} // namespace scene
} // namespace irr

#endif
