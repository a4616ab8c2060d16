// The coloured sky dome: its vertex layout, the gradient, band and point painting, the
// diagnostics of the paint functions, and the dome as OpenGL draws it around the camera.
#include "qelbind/CSkyDomeColorSceneNode.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <cmath>
#include <string>

using namespace irr;
using qeltest::near;
using scene::CSkyDomeColorSceneNode;

namespace
{
	const f64 Pi = 3.14159265358979323846;

	CSkyDomeColorSceneNode* dome(QEL_HANDLE handle)
	{
		return static_cast<CSkyDomeColorSceneNode*>(qel::object<scene::ISceneNode>(handle));
	}

	video::S3DVertex* vertices(CSkyDomeColorSceneNode* node)
	{
		return static_cast<video::S3DVertex*>(node->getMeshBuffer()->getVertices());
	}

	//! A dome built directly, attached to the root (which keeps it).
	CSkyDomeColorSceneNode* makeDome(u32 h, u32 v, f64 texturePercentage = 1,
	                                 f64 spherePercentage = 1, f64 radius = 100)
	{
		auto* node =
		    new CSkyDomeColorSceneNode(nullptr, h, v, texturePercentage, spherePercentage, radius,
		                               qel::engine.smgr->getRootSceneNode(), qel::engine.smgr, -1);
		node->drop();
		return node;
	}

	//! The colour of every vertex of row j must be the same; returns it.
	video::SColor rowColour(CSkyDomeColorSceneNode* node, u32 j)
	{
		const u32 v = node->getVerticalRes();
		const video::SColor c = vertices(node)[j].Color;
		for (u32 k = 1; k <= node->getHorizontalRes(); ++k)
			EXPECT_EQ(c.color, vertices(node)[k * (v + 1) + j].Color.color) << "column " << k;
		return c;
	}

	void expectRgb(u32 red, u32 green, u32 blue, video::SColor c)
	{
		EXPECT_EQ(255u, c.getAlpha());
		EXPECT_EQ(red, c.getRed());
		EXPECT_EQ(green, c.getGreen());
		EXPECT_EQ(blue, c.getBlue());
	}

	class SkyDome : public qeltest::NullDeviceTest
	{
	};

	// ------------------------------------------------------------------ construction

	TEST_F(SkyDome, AddedUnderTheRootWithId666AndOnlyTheSceneGraphHoldingIt)
	{
		const QEL_HANDLE h = QelAddSkyDomeToScene(0, 8, 4, 1, 1, 100);
		ASSERT_NE(0u, h);
		CSkyDomeColorSceneNode* node = dome(h);
		EXPECT_EQ(qel::engine.smgr->getRootSceneNode(), node->getParent());
		EXPECT_EQ(666, node->getID());
		EXPECT_EQ(1, node->getReferenceCount());
		EXPECT_EQ(scene::ESNT_SKY_BOX, node->getType());
		EXPECT_EQ(scene::EAC_OFF, node->getAutomaticCulling());
		EXPECT_EQ(core::vector3df(0, 0, 0), node->getPosition());
		EXPECT_EQ(core::vector3df(1, 1, 1), node->getScale());
		EXPECT_EQ(8u, node->getHorizontalRes());
		EXPECT_EQ(4u, node->getVerticalRes());
	}

	TEST_F(SkyDome, MaterialIsUnlitWithoutDepthAndCarriesTheTexture)
	{
		video::IImage* image = qel::engine.driver->createImage(video::ECF_A8R8G8B8, {4, 4});
		video::ITexture* texture = qel::engine.driver->addTexture("sky", image);
		image->drop();
		CSkyDomeColorSceneNode* node =
		    dome(QelAddSkyDomeToScene(qel::handle(texture), 4, 2, 1, 1, 10));
		EXPECT_EQ(1u, node->getMaterialCount());
		video::SMaterial& m = node->getMaterial(0);
		EXPECT_EQ(&m, &node->getMaterial(7));
		EXPECT_EQ(&m, &node->getMeshBuffer()->getMaterial());
		EXPECT_FALSE(m.Lighting);
		EXPECT_FALSE(m.getFlag(video::EMF_ZBUFFER));
		EXPECT_FALSE(m.ZWriteEnable);
		EXPECT_EQ(texture, m.getTexture(0));
		EXPECT_TRUE(m.BackfaceCulling);
		EXPECT_EQ(video::EMT_SOLID, m.MaterialType);
		// The box stays a point: the dome is never culled or sized by it.
		EXPECT_EQ(core::aabbox3d<f32>(0, 0, 0, 0, 0, 0), node->getBoundingBox());
	}

	TEST_F(SkyDome, FourByTwoHasFifteenVerticesAndThirtySixIndices)
	{
		CSkyDomeColorSceneNode* node = makeDome(4, 2, 1, 1, 100);
		scene::IMeshBuffer* mb = node->getMeshBuffer();
		ASSERT_EQ(15u, mb->getVertexCount());
		ASSERT_EQ(36u, mb->getIndexCount());
		EXPECT_EQ(video::EIT_16BIT, mb->getIndexType());
		const video::S3DVertex* v = vertices(node);
		EXPECT_TRUE(qeltest::nearVector({0, 150, 0}, v[0].Pos, 1e-3f));
		EXPECT_EQ(core::vector2df(0, 0), v[0].TCoords);
		EXPECT_EQ(video::SColor(255, 255, 255, 255), v[0].Color);
		EXPECT_EQ(core::vector3df(0, 0, 0), v[0].Normal);

		// Zenith triangle then two per ring below it, column by column.
		const u16 expected[] = {4, 1, 0, 5, 2, 1, 4, 5, 1, 7, 4, 3, 8, 5, 4, 7, 8, 4};
		const u16* idx = mb->getIndices();
		for (u32 i = 0; i < sizeof(expected) / sizeof(expected[0]); ++i)
			EXPECT_EQ(expected[i], idx[i]) << "index " << i;
		for (u32 i = 0; i < mb->getIndexCount(); ++i)
			EXPECT_LT(idx[i], 15u);
	}

	TEST_F(SkyDome, VerticesRunColumnByColumnFromTheZenith)
	{
		const u32 h = 6, v = 5;
		const f64 r = 80, tex = 0.5;
		CSkyDomeColorSceneNode* node = makeDome(h, v, tex, 1, r);
		const video::S3DVertex* vx = vertices(node);
		ASSERT_EQ((h + 1) * (v + 1), node->getMeshBuffer()->getVertexCount());
		for (u32 k = 0; k <= h; ++k)
			for (u32 j = 0; j <= v; ++j)
			{
				SCOPED_TRACE("column " + std::to_string(k) + " row " + std::to_string(j));
				const f64 a = 2 * Pi * k / h;
				const f64 e = Pi / 2 - j * (Pi / 2 / v);
				const video::S3DVertex& p = vx[k * (v + 1) + j];
				EXPECT_TRUE(qeltest::nearVector({f32(r * std::cos(e) * std::sin(a)),
				                                 f32(r * std::sin(e) + 50),
				                                 f32(r * std::cos(e) * std::cos(a))},
				                                p.Pos, 1e-3f));
				EXPECT_FLOAT_EQ(f32(k) / h, p.TCoords.X);
				EXPECT_NEAR(j * f32(tex) / v, p.TCoords.Y, 1e-6f);
			}
		// The last row of a half dome lies on the plane 50 above the origin; the last column
		// repeats the first at u = 1.
		for (u32 k = 0; k <= h; ++k)
			EXPECT_NEAR(50.f, vx[k * (v + 1) + v].Pos.Y, 1e-3f);
		for (u32 j = 0; j <= v; ++j)
		{
			EXPECT_TRUE(qeltest::nearVector(vx[j].Pos, vx[h * (v + 1) + j].Pos, 1e-3f));
			EXPECT_FLOAT_EQ(1.f, vx[h * (v + 1) + j].TCoords.X);
		}
	}

	TEST_F(SkyDome, SpherePercentageIsTakenByMagnitudeAndCappedAtAFullSphere)
	{
		const struct
		{
			f64 given;
			f64 meaning;
		} cases[] = {{-1, 1}, {3, 2}, {-5, 2}, {0.5, 0.5}, {2, 2}};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.given);
			const video::S3DVertex* given = vertices(makeDome(4, 3, 1, c.given, 100));
			const video::S3DVertex* meaning = vertices(makeDome(4, 3, 1, c.meaning, 100));
			for (u32 i = 0; i < 20; ++i)
				EXPECT_TRUE(qeltest::nearVector(meaning[i].Pos, given[i].Pos, 1e-3f));
		}
		// A full sphere ends at its bottom, 50 - r.
		EXPECT_TRUE(
		    qeltest::nearVector({0, -50, 0}, vertices(makeDome(4, 3, 1, 2, 100))[3].Pos, 1e-3f));
	}

	// ------------------------------------------------------------------ painting

	TEST_F(SkyDome, GradientRunsFromZenithToHorizonAlongACosine)
	{
		CSkyDomeColorSceneNode* node = makeDome(4, 4);
		QelSetSkyDomeColor(qel::handle<scene::ISceneNode>(node), 255, 0, 0, 0, 0, 255);
		// t = 1 - cos(j / V * 1.5708); channel = zenith (1 - t) + horizon t, truncated.
		const struct
		{
			u32 row, red, blue;
		} rows[] = {{0, 0, 255}, {1, 19, 235}, {2, 74, 180}, {3, 157, 97}, {4, 255, 0}};
		for (const auto& r : rows)
		{
			SCOPED_TRACE(r.row);
			expectRgb(r.red, 0, r.blue, rowColour(node, r.row));
		}
		// Components read their low byte only.
		QelSetSkyDomeColor(qel::handle<scene::ISceneNode>(node), 0x1ff, 0x100, 0x100, 0x100, 0x180,
		                   0x100);
		expectRgb(0, 0x80, 0, rowColour(node, 0));
		expectRgb(255, 0, 0, rowColour(node, 4));
	}

	TEST_F(SkyDome, BandAndPointWeighByCosineOfTheirDistance)
	{
		const struct
		{
			const char* what;
			bool point;
			s32 row;
			f32 strength;
			bool additive;
			u32 before;    // grey level of every vertex before painting
			u32 paint[3];  // the band's or spot's colour
			u32 target;    // row whose colour is checked
			u32 expect[3]; // its colour afterwards
		} cases[] = {
		    {"full weight at the row", false, 2, 1, false, 255, {10, 20, 30}, 2, {10, 20, 30}},
		    {"half way: cos(0.5 q)", false, 0, 1, false, 255, {0, 0, 0}, 2, {74, 74, 74}},
		    {"strength scales", false, 2, 0.5f, false, 200, {0, 100, 255}, 2, {100, 150, 227}},
		    {"strength above one is one", false, 2, 7, false, 200, {1, 2, 3}, 2, {1, 2, 3}},
		    {"V rows away: practically nothing",
		     false,
		     0,
		     1,
		     false,
		     200,
		     {0, 0, 0},
		     4,
		     {199, 199, 199}},
		    {"strength 0 blends nothing", false, 2, 0, false, 90, {255, 0, 7}, 2, {90, 90, 90}},
		    {"strength 0 adds nothing", false, 2, 0, true, 90, {255, 0, 7}, 2, {90, 90, 90}},
		    {"adding stops at 255", false, 2, 1, true, 200, {100, 55, 0}, 2, {255, 255, 200}},
		    {"adding half way", false, 0, 1, true, 10, {100, 0, 0}, 2, {80, 10, 10}},
		    {"negative strength does not wrap when blending",
		     false,
		     2,
		     -1,
		     false,
		     255,
		     {0, 0, 0},
		     2,
		     {255, 255, 255}},
		    {"negative strength does not wrap when adding",
		     false,
		     2,
		     -1,
		     true,
		     100,
		     {255, 0, 50},
		     2,
		     {0, 100, 50}},
		    {"point on the zenith", true, 0, 1, false, 255, {0, 0, 0}, 0, {0, 0, 0}},
		    {"point far away: practically nothing",
		     true,
		     0,
		     1,
		     false,
		     200,
		     {0, 0, 0},
		     2,
		     {199, 199, 199}},
		};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.what);
			CSkyDomeColorSceneNode* node = makeDome(4, 4, 1, 1, 100);
			const QEL_HANDLE h = qel::handle<scene::ISceneNode>(node);
			QelSetSkyDomeColor(h, c.before, c.before, c.before, c.before, c.before, c.before);
			if (c.point)
				// Radius 10 around the zenith (0, 150, 0): row 2 lies over 100 units away.
				QelSetSkyDomeColorPoint(h, c.paint[0], c.paint[1], c.paint[2], 0, 150, 0, 10,
				                        c.strength, c.additive ? 1 : 256);
			else
				QelSetSkyDomeColorBand(h, c.paint[0], c.paint[1], c.paint[2], c.row, c.strength,
				                       c.additive ? 257 : 0);
			expectRgb(c.expect[0], c.expect[1], c.expect[2], rowColour(node, c.target));
		}
	}

	TEST_F(SkyDome, PointFadesWithDistanceOverItsRadius)
	{
		CSkyDomeColorSceneNode* node = makeDome(4, 2, 1, 1, 100);
		const QEL_HANDLE h = qel::handle<scene::ISceneNode>(node);
		// Vertex 2 (column 0, horizon) sits at (0, 50, 100); a spot 50 units from it with
		// radius 100 gives f = 0.5 there, and the column's other horizon vertices (over 100
		// units away) keep their colour but for |cos(q)|.
		QelSetSkyDomeColorPoint(h, 0, 0, 0, 0, 50, 150, 100, 1, 0);
		expectRgb(74, 74, 74, vertices(node)[2].Color);
		expectRgb(254, 254, 254, vertices(node)[5].Color); // (100, 50, 0): f = 1
		expectRgb(254, 254, 254, vertices(node)[0].Color);
		// A zero radius gives f = 1 everywhere, also on the point itself (0 / 0).
		QelSetSkyDomeColorPoint(h, 0, 0, 0, 0, 150, 0, 0, 1, 0);
		expectRgb(253, 253, 253, vertices(node)[0].Color);
	}

	TEST_F(SkyDome, PaintingComposesAndLeavesGeometryAlone)
	{
		CSkyDomeColorSceneNode* node = makeDome(5, 3);
		const QEL_HANDLE h = qel::handle<scene::ISceneNode>(node);
		const core::vector3df before = vertices(node)[7].Pos;
		QelSetSkyDomeColor(h, 0, 0, 0, 0, 0, 0);
		QelSetSkyDomeColorBand(h, 100, 0, 0, 3, 1, 1);
		QelSetSkyDomeColorBand(h, 100, 0, 0, 3, 1, 1);
		expectRgb(200, 0, 0, rowColour(node, 3));
		EXPECT_EQ(before, vertices(node)[7].Pos);
	}

	// ------------------------------------------------------------------ diagnostics

	//! A vertex buffer that claims vertices but has no data.
	struct NoDataBuffer : public scene::SMeshBuffer
	{
		u32 getVertexCount() const override { return 5; }
		void* getVertices() override { return nullptr; }
		const void* getVertices() const override { return nullptr; }
	};

	//! A dome whose mesh buffer is replaced for the checks of the paint functions.
	class BrokenDome : public CSkyDomeColorSceneNode
	{
	public:
		BrokenDome(scene::IMeshBuffer* buffer)
		    : CSkyDomeColorSceneNode(nullptr, 4, 2, 1, 1, 10, nullptr, qel::engine.smgr, -1),
		      Replaced(buffer)
		{
		}
		scene::IMeshBuffer* getMeshBuffer() override { return Replaced; }
		scene::IMeshBuffer* Replaced;
	};

	TEST_F(SkyDome, PaintFunctionsTellWhyTheyCannotPaint)
	{
		scene::SMeshBuffer empty;
		NoDataBuffer noData;
		BrokenDome noMesh(nullptr), noVerts(&empty), noVertData(&noData);
		const struct
		{
			QEL_HANDLE dome;
			const char* message;
		} cases[] = {{0, "Skydome: No node\n"},
		             {qel::handle<scene::ISceneNode>(&noMesh), "Skydome: No mesh\n"},
		             {qel::handle<scene::ISceneNode>(&noVerts), "Skydome: No verts\n"},
		             {qel::handle<scene::ISceneNode>(&noVertData), "Skydome: No vert data\n"}};
		for (const auto& c : cases)
		{
			SCOPED_TRACE(c.message);
			testing::internal::CaptureStdout();
			QelSetSkyDomeColor(c.dome, 1, 2, 3, 4, 5, 6);
			QelSetSkyDomeColorBand(c.dome, 1, 2, 3, 0, 1, 0);
			QelSetSkyDomeColorPoint(c.dome, 1, 2, 3, 0, 0, 0, 1, 1, 0);
			const std::string m = c.message;
			EXPECT_EQ(m + m + m, testing::internal::GetCapturedStdout());
		}
		// A sound dome paints silently.
		testing::internal::CaptureStdout();
		QelSetSkyDomeColor(qel::handle<scene::ISceneNode>(makeDome(4, 2)), 1, 2, 3, 4, 5, 6);
		EXPECT_EQ("", testing::internal::GetCapturedStdout());
	}

	// ------------------------------------------------------------------ rendering

	class SkyDomeDrawing : public qeltest::OpenGLDeviceTest
	{
	protected:
		SkyDomeDrawing()
		{
			Width = 320;
			Height = 240;
		}

		//! A white texture, so that the picture shows the vertex colours.
		QEL_HANDLE white()
		{
			video::IImage* image = qel::engine.driver->createImage(video::ECF_A8R8G8B8, {8, 8});
			image->fill(video::SColor(255, 255, 255, 255));
			video::ITexture* texture = qel::engine.driver->addTexture("white", image);
			image->drop();
			return qel::handle(texture);
		}
	};

	TEST_F(SkyDomeDrawing, PaintedDomeSurroundsTheCameraBehindAllGeometry)
	{
		// A full sphere of 16 x 8, zenith blue to nadir red, around a camera far from the
		// origin looking along +z.
		const QEL_HANDLE h = QelAddSkyDomeToScene(white(), 16, 8, 1, 2, 100);
		QelSetSkyDomeColor(h, 255, 0, 0, 0, 0, 255);
		const core::vector3df eye(300, 40, -200);
		scene::ICameraSceneNode* camera =
		    qel::engine.smgr->addCameraSceneNode(nullptr, eye, eye + core::vector3df(0, 0, 100));
		// A solid green cube well inside the dome's radius, left of the centre.
		scene::ISceneNode* cube =
		    qel::engine.smgr->addCubeSceneNode(10, nullptr, -1, eye + core::vector3df(-15, -8, 40));
		cube->setMaterialFlag(video::EMF_LIGHTING, false);
		cube->getMaterial(0).EmissiveColor.set(255, 0, 255, 0);
		qel::engine.smgr->getMeshManipulator()->setVertexColors(
		    static_cast<scene::IMeshSceneNode*>(cube)->getMesh(), video::SColor(255, 0, 255, 0));

		qeltest::frames(
		    3, [] { QelDrawScene(); }, 40, 40, 40);
		const xwin::Image shot = qeltest::grabWindow("skydome.png");
		ASSERT_EQ(320, shot.width);

		// Column 0 faces +z; rows 4 to 6 lie within the view. Their painted colours show where
		// they project, relative to the camera (t = 1 - cos(j / 8 q)).
		const struct
		{
			u32 row;
			u32 rgb;
		} rows[] = {{4, 0x4a00b4}, {5, 0x71008d}, {6, 0x9d0061}};
		const video::S3DVertex* vx = vertices(dome(h));
		for (const auto& r : rows)
		{
			SCOPED_TRACE(r.row);
			const core::position2di p =
			    qel::engine.smgr->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
			        eye + vx[r.row].Pos, camera, false);
			ASSERT_TRUE(p.X >= 0 && p.X < 320 && p.Y >= 0 && p.Y < 240) << p.X << "," << p.Y;
			EXPECT_TRUE(near(shot.at(p.X, p.Y), r.rgb, 12)) << std::hex << shot.at(p.X, p.Y);
		}
		// The top of the picture is bluer than the bottom, and no clear colour shows.
		EXPECT_GT(shot.blue(160, 2), shot.blue(40, 237));
		EXPECT_LT(shot.red(160, 2), shot.red(40, 237));
		for (int y = 0; y < 240; y += 8)
			EXPECT_FALSE(near(shot.at(5, y), 0x282828, 4)) << "row " << y;
		// The cube, drawn after the sky, is not covered by it.
		const core::position2di c =
		    qel::engine.smgr->getSceneCollisionManager()->getScreenCoordinatesFrom3DPosition(
		        cube->getAbsolutePosition(), camera, false);
		EXPECT_TRUE(near(shot.at(c.X, c.Y), 0x00ff00, 12)) << std::hex << shot.at(c.X, c.Y);
	}

	TEST_F(SkyDomeDrawing, NothingIsDrawnForAnOrthogonalCamera)
	{
		const QEL_HANDLE h = QelAddSkyDomeToScene(white(), 16, 8, 1, 2, 100);
		QelSetSkyDomeColor(h, 255, 255, 255, 255, 255, 255);
		scene::ICameraSceneNode* camera =
		    qel::engine.smgr->addCameraSceneNode(nullptr, {0, 0, 0}, {0, 0, 100});
		core::matrix4 ortho;
		ortho.buildProjectionMatrixOrthoLH(320, 240, 1, 1000);
		camera->setProjectionMatrix(ortho, true);

		qeltest::frames(
		    3, [] { QelDrawScene(); }, 40, 40, 40);
		const xwin::Image shot = qeltest::grabWindow("skydome_ortho.png");
		for (int y = 0; y < 240; y += 20)
			for (int x = 0; x < 320; x += 20)
				EXPECT_TRUE(near(shot.at(x, y), 0x282828, 2)) << x << "," << y;

		// The same dome shows as soon as the camera has a perspective again.
		camera->setProjectionMatrix(
		    core::matrix4().buildProjectionMatrixPerspectiveFovLH(1.2f, 4.f / 3, 1, 1000), false);
		qeltest::frames(
		    3, [] { QelDrawScene(); }, 40, 40, 40);
		EXPECT_TRUE(near(qeltest::grabWindow().at(160, 120), 0xffffff, 4));
	}
} // namespace
