#include "qelbind/CZoneSceneNode.h"
#include "qelbind/CTerrainTileSceneNode.h"

namespace irr
{
	namespace scene
	{
		CZoneSceneNode::CZoneSceneNode(f32 nearDistance, f32 farDistance, ISceneNode* parent,
		                               ISceneManager* mgr, s32 id)
		    : ISceneNode(parent, mgr, id), GrowBox(true), BoxEmpty(true),
		      FarDrawDistance(farDistance), NearDrawDistance(nearDistance),
		      Box(-1, -1, -1, 1, 1, 1), Tile(0), LoadCursor(0), LoadStep(0), HasTextureFile1(false),
		      HasTextureFile2(false), StructureImage(0), Texture1(0), Texture2(0), MapOrigin(0, 0),
		      LoadStage(0)
		{
#ifdef _DEBUG
			setDebugName("CZoneSceneNode");
#endif
		}

		CZoneSceneNode::~CZoneSceneNode()
		{
			// The map of a load under way or finished is still held: it is the zone's to release.
			if (StructureImage)
				StructureImage->drop();
			if (Tile)
				Tile->drop();
		}

		void CZoneSceneNode::addChild(ISceneNode* child)
		{
			// A node created with the zone as its parent arrives from inside its own base
			// constructor, before it can answer for its box: it is adopted without growing.
			if (GrowBox && child && child->getParent())
			{
				core::aabbox3d<f32> b = child->getBoundingBox();
				const core::vector3df offset = child->getPosition();
				b.MinEdge += offset;
				b.MaxEdge += offset;
				if (BoxEmpty)
				{
					Box = b;
					BoxEmpty = false;
				}
				else
					Box.addInternalBox(b);
			}
			ISceneNode::addChild(child);
		}

		void CZoneSceneNode::OnRegisterSceneNode()
		{
			if (!IsVisible)
				return;

			// Without a camera there is no distance to judge by: nothing is shown or loaded.
			const ICameraSceneNode* camera = SceneManager->getActiveCamera();
			if (!camera)
				return;

			const core::vector3df zonePos = getPosition();
			const core::vector3df camPos = camera->getPosition();

			if (Tile)
			{
				const f32 half = FarDrawDistance * 0.5f;
				const bool inside = core::abs_(zonePos.X + half - camPos.X) <= FarDrawDistance &&
				                    core::abs_(zonePos.Z + half - camPos.Z) <= FarDrawDistance;
				if (inside)
					loadStep();
				else if (LoadStage != 0)
					abandonLoad();
			}

			const f32 d = zonePos.getDistanceFrom(camPos);
			if (NearDrawDistance <= d && d <= FarDrawDistance)
			{
				SceneManager->registerNodeForRendering(this, ESNRP_AUTOMATIC);
				ISceneNodeList::Iterator it = Children.begin();
				for (; it != Children.end(); ++it)
					(*it)->OnRegisterSceneNode();
			}
		}

		void CZoneSceneNode::render()
		{
			if (!(DebugDataVisible & EDS_BBOX))
				return;
			video::IVideoDriver* driver = SceneManager->getVideoDriver();
			video::SMaterial material;
			material.Lighting = false;
			driver->setMaterial(material);
			driver->setTransform(video::ETS_WORLD, core::IdentityMatrix);
			driver->draw3DBox(getTransformedBoundingBox(), video::SColor(0, 255, 255, 128));
		}

		void CZoneSceneNode::SetDrawProperties(f32 nearDistance, f32 farDistance, bool growBox)
		{
			NearDrawDistance = nearDistance;
			FarDrawDistance = farDistance;
			GrowBox = growBox;
		}

		void CZoneSceneNode::SetBoundingBox(f32 x, f32 y, f32 z, f32 width, f32 height, f32 depth)
		{
			Box.MinEdge.set(x, y, z);
			Box.MaxEdge.set(x + width, y + height, z + depth);
		}

		void CZoneSceneNode::attachTerrain(CTerrainTileSceneNode* tile, const c8* structureFile,
		                                   const c8* textureFile1, const c8* textureFile2,
		                                   core::position2d<s32> origin, s32 step)
		{
			if (tile != Tile)
			{
				// A tile left mid-load was hidden by its first stage: it is shown as it stands.
				if (Tile && LoadStage > 0 && LoadStage < 6)
					Tile->setVisible(true);
				if (LoadStage != 0)
					abandonLoad();
				LoadCursor = 0;
				if (tile)
					tile->grab();
				if (Tile)
					Tile->drop();
				Tile = tile;
			}
			StructureFile = structureFile ? structureFile : "";
			HasTextureFile1 = textureFile1 != 0;
			TextureFile1 = HasTextureFile1 ? textureFile1 : "";
			HasTextureFile2 = textureFile2 != 0;
			TextureFile2 = HasTextureFile2 ? textureFile2 : "";
			MapOrigin = origin;
			LoadStep = step;
		}

		void CZoneSceneNode::loadStep()
		{
			video::IVideoDriver* driver = SceneManager->getVideoDriver();
			switch (LoadStage)
			{
			case 0:
				Tile->setVisible(false);
				if (StructureImage)
					StructureImage->drop();
				StructureImage = driver->createImageFromFile(StructureFile);
				LoadCursor = 0;
				LoadStage = HasTextureFile1 ? 1 : HasTextureFile2 ? 2 : 3;
				break;
			case 1:
				Texture1 = driver->getTexture(TextureFile1);
				for (u32 i = 0; i < Tile->getMaterialCount(); ++i)
					Tile->getMaterial(i).setTexture(1, Texture1);
				LoadStage = HasTextureFile2 ? 2 : 3;
				break;
			case 2:
				Texture2 = driver->getTexture(TextureFile2);
				for (u32 i = 0; i < Tile->getMaterialCount(); ++i)
					Tile->getMaterial(i).setTexture(0, Texture2);
				LoadStage = 3;
				break;
			case 3:
				// An unreadable structure map leaves the heights as they are: the slices are
				// skipped rather than waited for, so the tile still comes back.
				if (!StructureImage)
				{
					LoadCursor = 0;
					LoadStage = 4;
					break;
				}
				Tile->loadStructure(StructureImage, MapOrigin, LoadCursor, LoadCursor + LoadStep);
				LoadCursor += LoadStep;
				if (LoadCursor >= Tile->getTileSize())
				{
					LoadCursor = 0;
					LoadStage = 4;
				}
				break;
			case 4:
				Tile->loadPosition(getPosition(), LoadCursor, LoadCursor + LoadStep);
				LoadCursor += LoadStep;
				if (LoadCursor >= Tile->getTileSize())
					LoadStage = 5;
				break;
			case 5:
				Tile->loadPatches();
				Tile->setVisible(true);
				LoadStage = 6;
				break;
			default:
				break;
			}
		}

		void CZoneSceneNode::abandonLoad()
		{
			if (StructureImage)
				StructureImage->drop();
			StructureImage = 0;
			// Borrowed from the driver's cache: forgotten, not released.
			Texture1 = 0;
			Texture2 = 0;
			LoadStage = 0;
		}
	} // namespace scene
} // namespace irr
