/*
 * Builds a sky dome as one mesh of coloured vertices and draws it centred on the active camera.
 * The constructor lays the vertices out column by column, each column running from the zenith
 * down, and the painting methods rely on that order to find a vertex's row. paintGradient replaces
 * the colours, while paintBand and paintPoint blend into what is there through paintEach, so the
 * order of painting calls matters. Colours live only in the vertices, and render just draws them.
 */
#include "qelbind/CSkyDomeColorSceneNode.h"

#include <cmath>

namespace irr
{
	namespace scene
	{
		namespace
		{
			//! A rounded quarter turn: the colour falloffs use it rather than an exact pi / 2.
			const f32 QuarterTurn = 1.5708f;

			//! A channel computed in float, kept within a byte and truncated toward zero (a
			//! negative strength must not wrap a channel around).
			u32 channel(f32 value)
			{
				return static_cast<u32>(core::clamp(value, 0.f, 255.f));
			}

			//! Paints one vertex colour with weight |cos(f q)| * strength (at most 1).
			video::SColor paint(video::SColor old, video::SColor color, f32 f, f32 strength,
			                    bool additive)
			{
				// f = 0 gives the full strength and f = 1 almost none. With strength 0.5 at f = 0,
				// blending 200 into 100 gives 150, and adding gives 200. Only the upper end is
				// capped here; a negative weight passes on, and channel limits the result.
				const f32 w = core::min_(std::fabs(std::cos(f * QuarterTurn)) * strength, 1.f);
				const u32 oldc[3] = {old.getRed(), old.getGreen(), old.getBlue()};
				const u32 newc[3] = {color.getRed(), color.getGreen(), color.getBlue()};
				u32 out[3];
				for (int c = 0; c < 3; ++c)
					out[c] = additive ? channel(oldc[c] + newc[c] * w)
					                  : channel(oldc[c] * (1.f - w) + newc[c] * w);
				// Painted vertices become opaque, whatever alpha either colour had.
				return video::SColor(255, out[0], out[1], out[2]);
			}
		} // namespace

		CSkyDomeColorSceneNode::CSkyDomeColorSceneNode(video::ITexture* texture, u32 horizontalRes,
		                                               u32 verticalRes, f64 texturePercentage,
		                                               f64 spherePercentage, f64 radius,
		                                               ISceneNode* parent, ISceneManager* mgr,
		                                               s32 id)
		    : ISceneNode(parent, mgr, id, core::vector3df(0, 0, 0), core::vector3df(0, 0, 0),
		                 core::vector3df(1, 1, 1)),
		      HorizontalRes(horizontalRes), VerticalRes(verticalRes), Radius(radius)
		{
#ifdef _DEBUG
			setDebugName("CSkyDomeColorSceneNode");
#endif
			// The dome follows the camera, so where the node stands says nothing about its
			// visibility. The bounding box is accordingly left as a point.
			setAutomaticCulling(EAC_OFF);

			video::SMaterial& material = Buffer.Material;
			material.Lighting = false;
			// 1.8's z-buffer flag is a comparison function; "never" is its off state.
			material.ZBuffer = video::ECFN_NEVER;
			// Without depth writes, whatever is drawn later covers the dome, however small its
			// radius.
			material.ZWriteEnable = false;
			material.setTexture(0, texture);
			Buffer.BoundingBox.reset(0, 0, 0);

			const u32 h = HorizontalRes;
			const u32 v = VerticalRes;
			const f64 azimuthStep = 2.0 * core::PI64 / h;
			f64 sphere = std::fabs(spherePercentage);
			if (static_cast<f32>(sphere) > 2.f)
				sphere = 2.0;
			// The vertical extent counts in quarter turns from the zenith: 1 ends level with the
			// dome's centre, 2 at the opposite pole. With 1 and 8 rows, each step is 11.25
			// degrees.
			const f64 elevationStep = sphere * core::PI64 / 2.0 / v;
			// The last row thus gets texturePercentage as its vertical coordinate: 0.9 over 8 rows
			// steps by 0.1125.
			const f32 tv = static_cast<f32>(texturePercentage) / v;

			video::S3DVertex vertex;
			vertex.Normal.set(0, 0, 0);
			vertex.Color.set(255, 255, 255, 255);
			// One more column and row than there are faces: 16 by 8 needs 17 * 9 = 153 vertices.
			// Column h repeats the positions of column 0 but has u = 1, so that the texture closes
			// without running backwards.
			Buffer.Vertices.reallocate((h + 1) * (v + 1));
			f64 azimuth = 0.0;
			for (u32 k = 0; k <= h; ++k)
			{
				f64 elevation = core::PI64 / 2.0;
				const f32 u = static_cast<f32>(k) / h;
				for (u32 j = 0; j <= v; ++j)
				{
					vertex.Pos.set(
					    static_cast<f32>(Radius * std::cos(elevation) * std::sin(azimuth)),
					    static_cast<f32>(Radius * std::sin(elevation) + 50.0),
					    static_cast<f32>(Radius * std::cos(elevation) * std::cos(azimuth)));
					vertex.TCoords.set(u, j * tv);
					Buffer.Vertices.push_back(vertex);
					elevation -= elevationStep;
				}
				azimuth += azimuthStep;
			}

			// Each column has one triangle at the pole and two for each of the other v - 1 rows:
			// 16 by 8 gives 16 * 15 = 240 triangles, 720 indices. They are stored in 16 bits,
			// which limits the mesh to 65536 vertices.
			Buffer.Indices.reallocate(3 * h * (2 * v - 1));
			for (u32 k = 0; k < h; ++k)
			{
				const u32 b = k * (v + 1);
				// The top vertices of all columns coincide at the pole, so a second triangle here
				// would have no area. Vertex b is the pole, b + 1 the row below it and b + v + 2
				// that same row in the next column.
				Buffer.Indices.push_back(static_cast<u16>(b + v + 2));
				Buffer.Indices.push_back(static_cast<u16>(b + 1));
				Buffer.Indices.push_back(static_cast<u16>(b));
				for (u32 j = 1; j < v; ++j)
				{
					Buffer.Indices.push_back(static_cast<u16>(b + v + 2 + j));
					Buffer.Indices.push_back(static_cast<u16>(b + 1 + j));
					Buffer.Indices.push_back(static_cast<u16>(b + j));

					Buffer.Indices.push_back(static_cast<u16>(b + v + 1 + j));
					Buffer.Indices.push_back(static_cast<u16>(b + v + 2 + j));
					Buffer.Indices.push_back(static_cast<u16>(b + j));
				}
			}
		}

		CSkyDomeColorSceneNode::~CSkyDomeColorSceneNode() = default;

		void CSkyDomeColorSceneNode::OnRegisterSceneNode()
		{
			if (IsVisible)
				SceneManager->registerNodeForRendering(this, ESNRP_SKY_BOX);
			ISceneNode::OnRegisterSceneNode();
		}

		void CSkyDomeColorSceneNode::render()
		{
			video::IVideoDriver* drv = SceneManager->getVideoDriver();
			ICameraSceneNode* camera = SceneManager->getActiveCamera();
			if (!drv || !camera || camera->isOrthogonal())
				return;

			// Keep rotation and scale, but always centre the dome on the camera.
			core::matrix4 mat(AbsoluteTransformation);
			// Replaces only the translation, so the node's own position has no effect on the
			// picture.
			mat.setTranslation(camera->getAbsolutePosition());

			drv->setTransform(video::ETS_WORLD, mat);
			drv->setMaterial(Buffer.Material);
			drv->drawMeshBuffer(&Buffer);
		}

		const core::aabbox3d<f32>& CSkyDomeColorSceneNode::getBoundingBox() const
		{
			return Buffer.BoundingBox;
		}

		video::SMaterial& CSkyDomeColorSceneNode::getMaterial(u32)
		{
			return Buffer.Material;
		}

		u32 CSkyDomeColorSceneNode::getMaterialCount() const
		{
			return 1;
		}

		ESCENE_NODE_TYPE CSkyDomeColorSceneNode::getType() const
		{
			return ESNT_SKY_BOX;
		}

		IMeshBuffer* CSkyDomeColorSceneNode::getMeshBuffer()
		{
			// Points into the node itself, so it is valid only as long as the node lives.
			return &Buffer;
		}

		u32 CSkyDomeColorSceneNode::getHorizontalRes() const
		{
			return HorizontalRes;
		}

		u32 CSkyDomeColorSceneNode::getVerticalRes() const
		{
			return VerticalRes;
		}

		void CSkyDomeColorSceneNode::paintGradient(video::SColor horizon, video::SColor zenith)
		{
			IMeshBuffer* mb = getMeshBuffer();
			video::S3DVertex* vertices = static_cast<video::S3DVertex*>(mb->getVertices());
			const u32 count = mb->getVertexCount();
			const u32 v = getVerticalRes();
			const u32 hc[3] = {horizon.getRed(), horizon.getGreen(), horizon.getBlue()};
			const u32 zc[3] = {zenith.getRed(), zenith.getGreen(), zenith.getBlue()};
			for (u32 k = 0; k <= getHorizontalRes(); ++k)
				for (u32 j = 0; j <= v; ++j)
				{
					// Must match the constructor's layout: with v = 8, row 3 of column 2 is 2 * 9
					// + 3 = 21.
					const u32 index = k * (v + 1) + j;
					if (index >= count)
						continue;
					// t runs from 0 at the zenith to about 1 in the last row, slowly at first:
					// halfway down it is about 0.29, so a channel going from 0 to 200 has only
					// reached 58 there.
					const f32 t = 1.f - std::cos(static_cast<f32>(j) / v * QuarterTurn);
					u32 out[3];
					for (int c = 0; c < 3; ++c)
						out[c] = channel(zc[c] * (1.f - t) + hc[c] * t);
					vertices[index].Color.set(255, out[0], out[1], out[2]);
				}
		}

		//! Paints every vertex towards the colour by the weight f(row, vertex): 0 is the
		//! full colour, 1 none.
		template <typename Weight>
		static void paintEach(CSkyDomeColorSceneNode& dome, video::SColor color, f32 strength,
		                      bool additive, Weight weight)
		{
			IMeshBuffer* mb = dome.getMeshBuffer();
			video::S3DVertex* vertices = static_cast<video::S3DVertex*>(mb->getVertices());
			const u32 count = mb->getVertexCount();
			const u32 v = dome.getVerticalRes();
			for (u32 k = 0; k <= dome.getHorizontalRes(); ++k)
				for (u32 j = 0; j <= v; ++j)
				{
					const u32 index = k * (v + 1) + j;
					if (index >= count)
						continue;
					const f32 f = weight(j, vertices[index]);
					// The result builds on the current colour, so repeating a call paints more
					// strongly.
					vertices[index].Color =
					    paint(vertices[index].Color, color, f, strength, additive);
				}
		}

		void CSkyDomeColorSceneNode::paintBand(video::SColor color, s32 row, f32 strength,
		                                       bool additive)
		{
			const u32 v = getVerticalRes();
			paintEach(*this, color, strength, additive, [&](u32 j, const video::S3DVertex&) {
				// In 64 bits: any row the caller names, however far, is a distance.
				const f32 rows = static_cast<f32>(static_cast<s64>(j) - row);
				// The band fades out over v rows to either side. With v = 8 and row 8, row 8 gets
				// the full strength, row 4 about 0.71 of it and row 0 almost none. A row outside
				// the dome still tints those within reach.
				return core::min_(std::fabs(rows / v), 1.f);
			});
		}

		void CSkyDomeColorSceneNode::paintPoint(video::SColor color, const core::vector3df& point,
		                                        f32 radius, f32 strength, bool additive)
		{
			// min_ also turns 0 / 0 (a zero radius on the point itself) into 1.
			paintEach(*this, color, strength, additive, [&](u32, const video::S3DVertex& vertex) {
				// Distances are taken in the dome's own space, before the node's rotation and
				// scale, and include the 50 units by which the constructor raises the vertices. At
				// half the radius about 0.71 of the strength remains.
				return core::min_(vertex.Pos.getDistanceFrom(point) / radius, 1.f);
			});
		}
	} // namespace scene
} // namespace irr
