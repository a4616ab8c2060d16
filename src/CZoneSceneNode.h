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
			CZoneSceneNode(f32 nearDistance, f32 farDistance, ISceneNode* parent,
			               ISceneManager* mgr, s32 id);
			~CZoneSceneNode() override;

			void OnRegisterSceneNode() override;
			void render() override;
			const core::aabbox3d<f32>& getBoundingBox() const override { return Box; }
			//! Grows the box by the child's box at its relative position, then adopts it.
			void addChild(ISceneNode* child) override;

			//! The box is left as it is.
			virtual void SetDrawProperties(f32 nearDistance, f32 farDistance, bool growBox);
			//! The corners are taken as given, not reordered.
			virtual void SetBoundingBox(f32 x, f32 y, f32 z, f32 width, f32 height, f32 depth);
			//! The zone keeps its own copies of the file names; a null texture name means none.
			//! The tile is borrowed and must outlive the attachment. The load continues from
			//! where it stands.
			virtual void attachTerrain(CTerrainTileSceneNode* tile, const c8* structureFile,
			                           const c8* textureFile1, const c8* textureFile2,
			                           core::position2d<s32> origin, s32 step);

			//! Read access for the zone's owner and its tests.
			f32 getNearDrawDistance() const { return NearDrawDistance; }
			f32 getFarDrawDistance() const { return FarDrawDistance; }
			bool getGrowBox() const { return GrowBox; }
			s32 getLoadStage() const { return LoadStage; }
			s32 getLoadCursor() const { return LoadCursor; }
			CTerrainTileSceneNode* getTile() const { return Tile; }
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
