// Shader materials, their constants and presets, and the material colour setters.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace irr;
using qeltest::grabWindow;
using qeltest::near;

// Follows shader materials from source text to pixels. Each successful creation puts a record at
// the front of the global linked list shader_list. Constants attached to a record are sent by its
// callback, and sendConstants() runs that callback against a recorder instead of the driver, so
// order, names, registers and floats can be checked without drawing. The picture tests then render
// a cube with the material and read pixels, and a lifetime test starts and stops the device twice
// while counting references. The last tests cover the setters that write colours into an SMaterial
// through its handle.
extern QEL_SHADER* shader_list;

namespace
{
	//! The OpenGL device of every fixture here.
	class OpenGLTest : public qeltest::OpenGLDeviceTest
	{
	};

	// ------------------------------------------------------------------ programs

	const char* const colourVertex = "void main() { gl_Position = ftransform(); }\n";
	// The uniform's name is the key that the tests pass to the named constant functions, so both
	// must be spelled the same.
	const char* const colourPixel = "uniform vec4 colour;\n"
	                                "void main() { gl_FragColor = colour; }\n";
	// The position depends on mWVP alone and not on the engine's matrix state, so the cube lands
	// in the right place only if the constant arrives correctly.
	const char* const wvpVertex = "uniform mat4 mWVP;\n"
	                              "void main() { gl_Position = mWVP * gl_Vertex; }\n";
	const char* const whitePixel = "void main() { gl_FragColor = vec4(1.0); }\n";
	const char* const brokenGlsl = "void main() { this is not glsl }\n";

	// Red from register 0, green from the first and blue from the last float of register 1.
	const char* const twoRegisterPixel = "!!ARBfp1.0\n"
	                                     "PARAM c0 = program.local[0];\n"
	                                     "PARAM c1 = program.local[1];\n"
	                                     "TEMP t;\n"
	                                     "MOV t, c0;\n"
	                                     "MOV t.y, c1.x;\n"
	                                     "MOV t.z, c1.w;\n"
	                                     "MOV result.color, t;\n"
	                                     "END\n";
	// This program reads the matrix from the OpenGL state, so it needs no constants of its own.
	const char* const arbVertex = "!!ARBvp1.0\n"
	                              "PARAM mvp[4] = { state.matrix.mvp };\n"
	                              "DP4 result.position.x, mvp[0], vertex.position;\n"
	                              "DP4 result.position.y, mvp[1], vertex.position;\n"
	                              "DP4 result.position.z, mvp[2], vertex.position;\n"
	                              "DP4 result.position.w, mvp[3], vertex.position;\n"
	                              "END\n";
	// The header line is valid, so the failure comes from the program's body.
	const char* const brokenArb = "!!ARBfp1.0\nNOT AN INSTRUCTION;\nEND\n";

	// Walks the next pointers from the newest record to the null that ends the list. An empty list
	// gives 0.
	int listLength()
	{
		int n = 0;
		for (QEL_SHADER* s = shader_list; s; s = s->next)
			++n;
		return n;
	}

	// Puts a program text into the scratch directory for the functions that load from files. Mode
	// "wb" replaces a file from an earlier run and keeps the line ends as written.
	std::string writeFile(const std::string& name, const char* text)
	{
		const std::string path = qeltest::scratchPath(name);
		FILE* f = std::fopen(path.c_str(), "wb");
		if (f)
		{
			std::fputs(text, f);
			std::fclose(f);
		}
		return path;
	}

	// Builds a GLSL material with the entry point main in both programs. The result is null when
	// the build fails, which the failure tests rely on.
	QEL_SHADER* glsl(const char* vertex, const char* pixel)
	{
		return QelAddHighLevelShaderMaterial(vertex, "main", EVST_VS_1_1, pixel, "main",
		                                     EPST_PS_1_1, video::EMT_SOLID);
	}

	// ------------------------------------------------------------------ recording services

	//! Stands in for the driver's material services: records what the callback sends.
	struct Sent
	{
		// True for the vertex program, false for the pixel program.
		bool vertex;
		std::string name; // empty for register sends
		// The first register written, or -1 when the constant was sent by name.
		int reg;
		// The number of registers of four floats each, or 0 when the constant was sent by name.
		int registers;
		std::vector<float> floats;
	};

	// Keeps every float constant in the order of arrival. The overloads for bool and integer data
	// return false and record nothing.
	class RecordingServices : public video::IMaterialRendererServices
	{
	public:
		std::vector<Sent> sent;

		void setBasicRenderStates(const video::SMaterial&, const video::SMaterial&, bool) override
		{
		}
		bool setVertexShaderConstant(const c8* name, const f32* floats, int count) override
		{
			// The floats are copied, so a later change to the caller's array does not alter what
			// has been recorded.
			sent.push_back({true, name, -1, 0, std::vector<float>(floats, floats + count)});
			return true;
		}
		bool setVertexShaderConstant(const c8*, const bool*, int) override { return false; }
		bool setVertexShaderConstant(const c8*, const s32*, int) override { return false; }
		void setVertexShaderConstant(const f32* data, s32 reg, s32 amount) override
		{
			// The amount counts registers, not floats, so 4 * amount values are read. For two
			// registers the data must hold eight floats.
			sent.push_back({true, "", reg, amount, std::vector<float>(data, data + 4 * amount)});
		}
		bool setPixelShaderConstant(const c8* name, const f32* floats, int count) override
		{
			sent.push_back({false, name, -1, 0, std::vector<float>(floats, floats + count)});
			return true;
		}
		bool setPixelShaderConstant(const c8*, const bool*, int) override { return false; }
		bool setPixelShaderConstant(const c8*, const s32*, int) override { return false; }
		void setPixelShaderConstant(const f32* data, s32 reg, s32 amount) override
		{
			sent.push_back({false, "", reg, amount, std::vector<float>(data, data + 4 * amount)});
		}
		// A callback that asks for the driver gets the real one, so it can read the transforms
		// that a test has set there.
		video::IVideoDriver* getVideoDriver() override { return qel::engine.driver; }
	};

	// Plays the part of one material use: the callback sends its constants once, to a fresh
	// recorder. The shader must not be null.
	std::vector<Sent> sendConstants(QEL_SHADER* shader)
	{
		RecordingServices services;
		static_cast<video::IShaderConstantSetCallBack*>(shader->callback)
		    ->OnSetConstants(&services, 0);
		return services.sent;
	}

	// Copies the 16 floats in the matrix's own memory order, so a transposed matrix compares as
	// different.
	std::vector<float> floatsOf(const core::matrix4& m)
	{
		return {m.pointer(), m.pointer() + 16};
	}

	// The size is asserted first because the loop indexes both vectors. A failed ASSERT leaves
	// only this helper, and the calling test goes on.
	void expectFloats(const std::vector<float>& expected, const std::vector<float>& actual)
	{
		ASSERT_EQ(expected.size(), actual.size());
		for (size_t i = 0; i < expected.size(); ++i)
			EXPECT_NEAR(expected[i], actual[i], 1e-4f) << "float " << i;
	}

	// ------------------------------------------------------------------ adding materials

	class ShaderMaterials : public OpenGLTest
	{
	};

	TEST_F(ShaderMaterials, EachFormAddsARecordAtTheFrontOfTheList)
	{
		const std::string glslVertexFile = writeFile("shader_colour.vert", colourVertex);
		const std::string glslPixelFile = writeFile("shader_colour.frag", colourPixel);
		const std::string arbVertexFile = writeFile("shader_mvp.vp", arbVertex);
		const std::string arbPixelFile = writeFile("shader_two.fp", twoRegisterPixel);
		// The lambdas capture nothing, so they convert to plain function pointers. The two text
		// forms ignore the paths they are given.
		struct
		{
			const char* form;
			QEL_SHADER* (*add)(const std::string&, const std::string&);
		} forms[] = {
		    {"assembly text",
		     [](const std::string&, const std::string&) {
			     return QelAddShaderMaterial(arbVertex, twoRegisterPixel, video::EMT_SOLID);
		     }},
		    {"assembly files",
		     [](const std::string& v, const std::string& p) {
			     return QelAddShaderMaterialFromFiles(v.c_str(), p.c_str(), video::EMT_SOLID);
		     }},
		    {"high-level text", [](const std::string&,
		                           const std::string&) { return glsl(colourVertex, colourPixel); }},
		    {"high-level files",
		     [](const std::string& v, const std::string& p) {
			     return QelAddHighLevelShaderMaterialFromFiles(v.c_str(), "main", EVST_VS_1_1,
			                                                   p.c_str(), "main", EPST_PS_1_1,
			                                                   video::EMT_SOLID);
		     }},
		};
		int expected = 0;
		// This is the last of the engine's built-in material types, so a type above it must be
		// newly registered. Each later form must in turn get a higher number than the one before.
		s32 lastType = video::EMT_ONETEXTURE_BLEND;
		for (const auto& f : forms)
		{
			// The first letter of the form's name selects the files: the GLSL pair for
			// "high-level", the ARB pair for "assembly".
			const bool highLevel = f.form[0] == 'h';
			QEL_SHADER* shader = highLevel ? f.add(glslVertexFile, glslPixelFile)
			                               : f.add(arbVertexFile, arbPixelFile);
			ASSERT_NE(nullptr, shader) << f.form;
			++expected;
			EXPECT_EQ(shader, shader_list) << f.form;
			EXPECT_EQ(expected, listLength()) << f.form;
			EXPECT_NE(nullptr, shader->callback) << f.form;
			EXPECT_GT(shader->material_type, lastType) << f.form;
			lastType = shader->material_type;
			EXPECT_NE(nullptr, qel::engine.driver->getMaterialRenderer(shader->material_type))
			    << f.form;
		}
	}

	TEST_F(ShaderMaterials, FailuresReturnZeroAndLeaveTheListAsItWas)
	{
		// One good record comes first, so the test can see that failures leave a filled list
		// alone, not just an empty one.
		ASSERT_NE(nullptr, glsl(colourVertex, colourPixel));
		QEL_SHADER* const before = shader_list;
		const std::string brokenGlslFile = writeFile("shader_broken.frag", brokenGlsl);
		const std::string brokenArbFile = writeFile("shader_broken.fp", brokenArb);
		const std::string missing = qeltest::scratchPath("no_such_shader.txt");
		const std::string colourVertexFile = writeFile("shader_colour2.vert", colourVertex);
		// All six attempts run while the table is initialised. The list is checked once
		// afterwards, for all of them together.
		struct
		{
			const char* what;
			QEL_SHADER* shader;
		} cases[] = {
		    {"high-level text that does not compile", glsl(colourVertex, brokenGlsl)},
		    {"assembly text that does not compile",
		     QelAddShaderMaterial(nullptr, brokenArb, video::EMT_SOLID)},
		    {"high-level file that does not compile",
		     QelAddHighLevelShaderMaterialFromFiles(colourVertexFile.c_str(), "main", EVST_VS_1_1,
		                                            brokenGlslFile.c_str(), "main", EPST_PS_1_1,
		                                            video::EMT_SOLID)},
		    {"assembly file that does not compile",
		     QelAddShaderMaterialFromFiles(nullptr, brokenArbFile.c_str(), video::EMT_SOLID)},
		    {"missing assembly file",
		     QelAddShaderMaterialFromFiles(missing.c_str(), nullptr, video::EMT_SOLID)},
		    // The engine alone would build this one without its pixel program and report success.
		    {"missing high-level file",
		     QelAddHighLevelShaderMaterialFromFiles(colourVertexFile.c_str(), "main", EVST_VS_1_1,
		                                            missing.c_str(), "main", EPST_PS_1_1,
		                                            video::EMT_SOLID)},
		};
		for (const auto& c : cases)
			EXPECT_EQ(nullptr, c.shader) << c.what;
		// The same head and a length of 1 together show that no record was added, neither in front
		// nor behind.
		EXPECT_EQ(before, shader_list);
		EXPECT_EQ(1, listLength());
	}

	class SoftwareShaders : public qeltest::SoftwareDeviceTest
	{
	};

	TEST_F(SoftwareShaders, ADriverWithoutShadersAddsNothing)
	{
		EXPECT_EQ(nullptr, glsl(colourVertex, colourPixel));
		EXPECT_EQ(nullptr, QelAddShaderMaterial(nullptr, twoRegisterPixel, video::EMT_SOLID));
		EXPECT_EQ(nullptr, shader_list);
	}

	// ------------------------------------------------------------------ constants as sent

	class ShaderConstants : public OpenGLTest
	{
	protected:
		// The base class goes first because compiling needs a running OpenGL device. If an ASSERT
		// fails here, GoogleTest skips the test body, so the tests can use both pointers without
		// checking them.
		void SetUp() override
		{
			OpenGLTest::SetUp();
			high = glsl(colourVertex, colourPixel);
			low = QelAddShaderMaterial(arbVertex, twoRegisterPixel, video::EMT_SOLID);
			ASSERT_NE(nullptr, high);
			ASSERT_NE(nullptr, low);
		}
		// A GLSL material, which takes its constants by name.
		QEL_SHADER* high = nullptr;
		// An assembly material, which takes its constants by register number.
		QEL_SHADER* low = nullptr;
	};

	TEST_F(ShaderConstants, NewestIsSentFirstAndVertexBeforePixel)
	{
		float a[4] = {1, 2, 3, 4}, b[4] = {5, 6, 7, 8}, c[1] = {9};
		EXPECT_EQ(0, QelCreateNamedPixelShaderConstant(high, "A", QEL_NO_PRESET, a, 4));
		EXPECT_EQ(0, QelCreateNamedPixelShaderConstant(high, "B", QEL_NO_PRESET, b, 4));
		EXPECT_EQ(0, QelCreateNamedVertexShaderConstant(high, "C", QEL_NO_PRESET, c, 1));
		// Created in the order A, B, C, they arrive as C, B, A: the vertex constant first, then
		// the pixel constants from newest to oldest.
		const std::vector<Sent> sent = sendConstants(high);
		ASSERT_EQ(3u, sent.size());
		EXPECT_TRUE(sent[0].vertex);
		EXPECT_EQ("C", sent[0].name);
		EXPECT_FALSE(sent[1].vertex);
		EXPECT_EQ("B", sent[1].name);
		expectFloats({5, 6, 7, 8}, sent[1].floats);
		EXPECT_EQ("A", sent[2].name);
		expectFloats({1, 2, 3, 4}, sent[2].floats);

		// The caller's floats are read afresh at every send.
		a[0] = 42;
		expectFloats({42, 2, 3, 4}, sendConstants(high)[2].floats);
	}

	TEST_F(ShaderConstants, WrongKindOrNoShaderAddsNothing)
	{
		float data[4] = {1, 1, 1, 1};
		// The result is 0 here just as it is for a constant that was added, so only the empty
		// sends at the end prove that nothing was attached.
		EXPECT_EQ(0, QelCreateNamedVertexShaderConstant(low, "v", QEL_NO_PRESET, data, 4));
		EXPECT_EQ(0, QelCreateNamedPixelShaderConstant(low, "p", QEL_NO_PRESET, data, 4));
		EXPECT_EQ(0, QelCreateAddressedVertexShaderConstant(high, 0, QEL_NO_PRESET, data, 4));
		EXPECT_EQ(0, QelCreateAddressedPixelShaderConstant(high, 0, QEL_NO_PRESET, data, 4));
		EXPECT_EQ(0, QelCreateNamedPixelShaderConstant(nullptr, "p", QEL_NO_PRESET, data, 4));
		EXPECT_EQ(0, QelCreateAddressedPixelShaderConstant(nullptr, 0, QEL_NO_PRESET, data, 4));
		EXPECT_TRUE(sendConstants(high).empty());
		EXPECT_TRUE(sendConstants(low).empty());
	}

	TEST_F(ShaderConstants, ANamedConstantKeepsItsOwnCopyOfTheName)
	{
		float data[4] = {0, 0, 0, 0};
		char name[16];
		std::strcpy(name, "colour");
		QelCreateNamedPixelShaderConstant(high, name, QEL_NO_PRESET, data, 4);
		// Overwriting the buffer would change the name that is sent if the constant had kept only
		// the pointer.
		std::strcpy(name, "garbage");
		const std::vector<Sent> sent = sendConstants(high);
		ASSERT_EQ(1u, sent.size());
		EXPECT_EQ("colour", sent[0].name);
	}

	TEST_F(ShaderConstants, AddressedConstantsSendWholeRegisters)
	{
		// Eight floats fill two registers, so a count of 5 that is rounded up to whole registers
		// still reads inside the array.
		float data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
		// The count is rounded up to full registers of four floats: 3 and 4 give one register, 5
		// and 8 give two.
		const struct
		{
			int count;
			int registers;
		} cases[] = {{3, 1}, {4, 1}, {5, 2}, {8, 2}};
		for (const auto& c : cases)
		{
			// Constants stay attached to their shader, so each row takes a new one and exactly one
			// send is expected.
			QEL_SHADER* shader = QelAddShaderMaterial(nullptr, twoRegisterPixel, video::EMT_SOLID);
			ASSERT_NE(nullptr, shader);
			QelCreateAddressedVertexShaderConstant(shader, 7, QEL_NO_PRESET, data, c.count);
			const std::vector<Sent> sent = sendConstants(shader);
			ASSERT_EQ(1u, sent.size()) << c.count;
			EXPECT_TRUE(sent[0].vertex);
			EXPECT_EQ(7, sent[0].reg);
			EXPECT_EQ(c.registers, sent[0].registers) << "count " << c.count;
		}
	}

	TEST_F(ShaderConstants, PresetsAreComputedAtEverySend)
	{
		core::matrix4 world, view, projection;
		// A rotation together with a translation makes the matrix differ from both its transpose
		// and its inverse, so the presets cannot be mistaken for one another.
		world.setRotationDegrees(core::vector3df(10, 20, 30));
		world.setTranslation(core::vector3df(1, 2, 3));
		view.buildCameraLookAtMatrixLH(core::vector3df(0, 5, -20), core::vector3df(0, 0, 0),
		                               core::vector3df(0, 1, 0));
		projection.buildProjectionMatrixPerspectiveFovLH(1.f, 4.f / 3.f, 1.f, 100.f);
		qel::engine.driver->setTransform(video::ETS_WORLD, world);
		qel::engine.driver->setTransform(video::ETS_VIEW, view);
		qel::engine.driver->setTransform(video::ETS_PROJECTION, projection);

		// A preset ignores the data address given with it.
		float ignored[4] = {-1, -1, -1, -1};
		QelCreateNamedVertexShaderConstant(high, "transposed", QEL_TRANSPOSED_WORLD, ignored, 4);
		QelCreateNamedVertexShaderConstant(high, "wvp", QEL_WORLD_VIEW_PROJECTION, ignored, 4);
		// A preset supplies its own values, so a null address and a count of 0 are accepted. All
		// 16 floats of the matrix are still sent.
		QelCreateNamedVertexShaderConstant(high, "inverse", QEL_INVERSE_WORLD, nullptr, 0);
		std::vector<Sent> sent = sendConstants(high);
		ASSERT_EQ(3u, sent.size());
		// The newest constant is sent first, so index 0 is the inverse, 1 the combined matrix and
		// 2 the transposed one.
		EXPECT_EQ("inverse", sent[0].name);
		core::matrix4 inverse;
		ASSERT_TRUE(world.getInverse(inverse));
		expectFloats(floatsOf(inverse), sent[0].floats);
		EXPECT_EQ("wvp", sent[1].name);
		// The engine multiplies from right to left here: world first, then view, then projection.
		expectFloats(floatsOf(projection * view * world), sent[1].floats);
		EXPECT_EQ("transposed", sent[2].name);
		expectFloats(floatsOf(world.getTransposed()), sent[2].floats);

		// A world that cannot be inverted goes out unchanged; a new world is picked up.
		core::matrix4 flat;
		// A scale of 0 on the y axis makes the determinant 0, so this matrix has no inverse.
		flat.setScale(core::vector3df(1, 0, 1));
		qel::engine.driver->setTransform(video::ETS_WORLD, flat);
		sent = sendConstants(high);
		expectFloats(floatsOf(flat), sent[0].floats);
		expectFloats(floatsOf(projection * view * flat), sent[1].floats);
	}

	TEST_F(ShaderConstants, CameraPresetNeedsAnActiveCamera)
	{
		// No camera exists yet. The constants are attached all the same, and the callback leaves
		// them out until there is a position to send.
		QelCreateNamedPixelShaderConstant(high, "eye", QEL_CAMERA_POSITION, nullptr, 0);
		QelCreateAddressedVertexShaderConstant(low, 2, QEL_CAMERA_POSITION, nullptr, 0);
		EXPECT_TRUE(sendConstants(high).empty());
		EXPECT_TRUE(sendConstants(low).empty());

		scene::ICameraSceneNode* camera = qel::engine.smgr->addCameraSceneNode(
		    nullptr, core::vector3df(3, 4, 5), core::vector3df(0, 0, 0));
		// No frame is drawn in this test, so the absolute position is brought up to date by hand
		// instead of by the scene's own animation step.
		camera->updateAbsolutePosition();
		std::vector<Sent> sent = sendConstants(high);
		ASSERT_EQ(1u, sent.size());
		expectFloats({3, 4, 5}, sent[0].floats);
		sent = sendConstants(low);
		ASSERT_EQ(1u, sent.size());
		EXPECT_EQ(2, sent[0].reg);
		// The count given was 0, yet the position takes up one whole register.
		EXPECT_EQ(1, sent[0].registers);
		// A register has four floats, but only the three coordinates are compared. The fourth is
		// left open.
		expectFloats({3, 4, 5}, {sent[0].floats.begin(), sent[0].floats.begin() + 3});
	}

	// ------------------------------------------------------------------ on screen

	class ShaderPictures : public OpenGLTest
	{
	protected:
		// The camera looks from z = -40 at the origin, so a cube placed there covers the centre
		// pixel that the tests read.
		void SetUp() override
		{
			OpenGLTest::SetUp();
			qel::engine.smgr->addCameraSceneNode(nullptr, core::vector3df(0, 0, -40),
			                                     core::vector3df(0, 0, 0));
		}

		// Lighting is switched off because these scenes have no light, and a lit cube could not be
		// told from the black background.
		scene::ISceneNode* cube(float size = 20)
		{
			scene::ISceneNode* node = qel::engine.smgr->addCubeSceneNode(size);
			node->setMaterialFlag(video::EMF_LIGHTING, false);
			return node;
		}

		// Renders the current scene and returns the picture. Each call draws anew, so changes to
		// nodes or constants since the last call show up in it.
		xwin::Image draw(const std::string& name)
		{
			qeltest::frames(2, [] { QelDrawScene(); });
			return grabWindow(name);
		}

		// Takes the middle by the window's size, so the shot must not be empty.
		uint32_t centre(const xwin::Image& shot) { return shot.at(Width / 2, Height / 2); }
	};

	TEST_F(ShaderPictures, NamedCallerDataColoursTheFragmentsAndIsReadEveryFrame)
	{
		QEL_SHADER* shader = glsl(colourVertex, colourPixel);
		ASSERT_NE(nullptr, shader);
		float colour[4] = {1.f, 0.5f, 0.f, 1.f};
		QelCreateNamedPixelShaderConstant(shader, "colour", QEL_NO_PRESET, colour, 4);
		cube()->setMaterialType(static_cast<video::E_MATERIAL_TYPE>(shader->material_type));

		xwin::Image shot = draw("shader_named_orange.png");
		ASSERT_FALSE(shot.empty());
		// Red 1, green 0.5 and blue 0 become 0xff, about 0x80 and 0x00. near() absorbs the
		// rounding of 0.5 * 255 = 127.5.
		EXPECT_TRUE(near(centre(shot), 0xff8000)) << std::hex << centre(shot);
		// A corner pixel outside the cube must stay black, which shows that the material colours
		// only the cube.
		EXPECT_TRUE(near(shot.at(2, 2), 0x000000)) << std::hex << shot.at(2, 2);

		// Only the caller's array changes here. No Qel function is told about it, so the new
		// colour can come only from reading the array again.
		colour[0] = 0.f;
		colour[2] = 1.f;
		shot = draw("shader_named_teal.png");
		EXPECT_TRUE(near(centre(shot), 0x0080ff)) << std::hex << centre(shot);
	}

	TEST_F(ShaderPictures, OfTwoConstantsForOneVariableTheOlderIsSentLastAndWins)
	{
		QEL_SHADER* shader = glsl(colourVertex, colourPixel);
		ASSERT_NE(nullptr, shader);
		float red[4] = {1, 0, 0, 1}, green[4] = {0, 1, 0, 1};
		// Red is attached first and is therefore the older one. Green is sent first, red then
		// overwrites it, and the cube ends up red.
		QelCreateNamedPixelShaderConstant(shader, "colour", QEL_NO_PRESET, red, 4);
		QelCreateNamedPixelShaderConstant(shader, "colour", QEL_NO_PRESET, green, 4);
		cube()->setMaterialType(static_cast<video::E_MATERIAL_TYPE>(shader->material_type));
		const xwin::Image shot = draw("shader_order.png");
		EXPECT_TRUE(near(centre(shot), 0xff0000)) << std::hex << centre(shot);
	}

	//! The set of pixels that are not black.
	std::vector<bool> coverage(const xwin::Image& shot)
	{
		std::vector<bool> mask(shot.pixels.size());
		// The alpha byte is masked off and the rest compared as one number, so 0xffffff counts as
		// covered and 0x101010 does not.
		for (size_t i = 0; i < mask.size(); ++i)
			mask[i] = (shot.pixels[i] & 0xffffff) > 0x202020;
		return mask;
	}

	TEST_F(ShaderPictures, WorldViewProjectionPresetPlacesVerticesAsTheEngineDoes)
	{
		scene::ISceneNode* node = cube(10);
		// The offset and the rotation about all three axes give an outline that a wrong or
		// transposed matrix would not reproduce.
		node->setPosition(core::vector3df(8, 4, 5));
		node->setRotation(core::vector3df(25, 40, 10));
		// The engine's own rendering of the cube is taken first, as the reference, before the node
		// gets the shader material.
		const std::vector<bool> engine = coverage(draw("shader_wvp_engine.png"));

		QEL_SHADER* shader = glsl(wvpVertex, whitePixel);
		ASSERT_NE(nullptr, shader);
		QelCreateNamedVertexShaderConstant(shader, "mWVP", QEL_WORLD_VIEW_PROJECTION, nullptr, 0);
		node->setMaterialType(static_cast<video::E_MATERIAL_TYPE>(shader->material_type));
		const std::vector<bool> ours = coverage(draw("shader_wvp_preset.png"));

		int covered = 0, differing = 0;
		for (size_t i = 0; i < engine.size(); ++i)
		{
			covered += engine[i];
			differing += engine[i] != ours[i];
		}
		// Without this minimum, two black pictures would leave the test with nothing to compare.
		EXPECT_GT(covered, 1000);
		// At most about two in a hundred covered pixels may differ: with 5000 covered, fewer than
		// 100. This leaves room for differences along the edges.
		EXPECT_LT(differing, covered / 50) << differing << " of " << covered;
		// The cube sits right of the centre and above it.
		EXPECT_FALSE(ours[static_cast<size_t>(Height / 2) * Width + Width / 4]);
	}

	TEST_F(ShaderPictures, AddressedConstantOfFiveFloatsFillsTwoRegisters)
	{
		QEL_SHADER* shader = QelAddShaderMaterial(nullptr, twoRegisterPixel, video::EMT_SOLID);
		ASSERT_NE(nullptr, shader);
		// Register 1 holds the fifth float and three more that the driver reads with it.
		float data[8] = {1.f, 0.f, 0.f, 1.f, 0.5f, 0.f, 0.f, 0.25f};
		// Five floats are rounded up to registers 0 and 1. The program takes red from data[0] = 1,
		// green from data[4] = 0.5 and blue from data[7] = 0.25, which gives about 0xff8040.
		QelCreateAddressedPixelShaderConstant(shader, 0, QEL_NO_PRESET, data, 5);
		cube()->setMaterialType(static_cast<video::E_MATERIAL_TYPE>(shader->material_type));
		const xwin::Image shot = draw("shader_arb_two_registers.png");
		EXPECT_TRUE(near(centre(shot), 0xff8040)) << std::hex << centre(shot);
	}

	// ------------------------------------------------------------------ lifetime

	TEST(ShaderLifetime, EachStopFreesOnlyTheRecordsOfItsOwnDevice)
	{
		// This test has no fixture because it starts and stops the device itself, so it must make
		// sure of a display before QelStart.
		ASSERT_TRUE(qeltest::ensureDisplay());
		for (int cycle = 0; cycle < 2; ++cycle)
		{
			ASSERT_EQ(1, QelStart(QEL_EDT_OPENGL, 160, 120, 32, 0, 0, 0, 0));
			EXPECT_EQ(nullptr, shader_list) << "cycle " << cycle;
			std::vector<video::IShaderConstantSetCallBack*> callbacks;
			// The first cycle makes one record and the second two, so a record left over from the
			// first would spoil the count of the second.
			for (int i = 0; i <= cycle; ++i)
			{
				QEL_SHADER* shader = glsl(colourVertex, colourPixel);
				ASSERT_NE(nullptr, shader);
				// A constant is attached so that each stop has more to release than the bare
				// record.
				QelCreateNamedPixelShaderConstant(shader, "colour", QEL_WORLD_VIEW_PROJECTION,
				                                  nullptr, 0);
				auto* callback = static_cast<video::IShaderConstantSetCallBack*>(shader->callback);
				// This extra reference keeps the callback alive through QelStop, so its count can
				// still be read afterwards.
				callback->grab();
				callbacks.push_back(callback);
			}
			EXPECT_EQ(cycle + 1, listLength());
			QelStop();
			EXPECT_EQ(nullptr, shader_list);
			// The engine has let go, the library has dropped its own: ours is the last.
			for (video::IShaderConstantSetCallBack* callback : callbacks)
			{
				EXPECT_EQ(1, callback->getReferenceCount());
				// drop() returns true when it deletes the object, which confirms that no other
				// holder was left.
				EXPECT_TRUE(callback->drop());
			}
		}
	}

	// ------------------------------------------------------------------ material colours

	class MaterialColours : public qeltest::NullDeviceTest
	{
	};

	TEST_F(MaterialColours, EachSetterWritesItsField)
	{
		// The reference points into the cube's own material, so what is written through the handle
		// can be read back here directly.
		video::SMaterial& m = qel::engine.smgr->addCubeSceneNode()->getMaterial(0);
		const QEL_HANDLE h = qel::handle(&m);
		QelMaterialSetDiffuseColor(h, 255, 255, 0, 0);
		EXPECT_EQ(0xffff0000u, m.DiffuseColor.color);
		// The arguments come in the order alpha, red, green, blue: 0x80, 1, 2, 3 pack into
		// 0x80010203.
		QelMaterialSetAmbientColor(h, 0x80, 1, 2, 3);
		EXPECT_EQ(0x80010203u, m.AmbientColor.color);
		QelMaterialSetSpecularColor(h, 0x1ff, 0x110, 0x220, 0x330); // low bytes only
		EXPECT_EQ(0xff102030u, m.SpecularColor.color);
		QelMaterialSetEmissiveColor(h, 1, 0, 0, 255);
		EXPECT_EQ(0x010000ffu, m.EmissiveColor.color);
		QelMaterialSetShininess(h, 12.5f);
		// 12.5 and 0.25 have exact float values, so they can be compared without a tolerance.
		EXPECT_EQ(12.5f, m.Shininess);
		QelMaterialSetMaterialTypeParam(h, 0.25f);
		EXPECT_EQ(0.25f, m.MaterialTypeParam);
	}

	TEST_F(MaterialColours, ASetColourIsNoLongerTakenFromTheVertices)
	{
		using SetFn = void (*)(QEL_HANDLE, int, int, int, int);
		// A setter takes only its own colour away from the vertices. With diffuse and ambient both
		// taken from them, setting diffuse leaves ambient and setting ambient leaves diffuse,
		// while a mode for some other colour stays as it is.
		const struct
		{
			video::E_COLOR_MATERIAL before;
			SetFn set;
			video::E_COLOR_MATERIAL after;
		} cases[] = {
		    {video::ECM_DIFFUSE, QelMaterialSetDiffuseColor, video::ECM_NONE},
		    {video::ECM_DIFFUSE, QelMaterialSetAmbientColor, video::ECM_DIFFUSE},
		    {video::ECM_DIFFUSE, QelMaterialSetEmissiveColor, video::ECM_DIFFUSE},
		    {video::ECM_DIFFUSE, QelMaterialSetSpecularColor, video::ECM_DIFFUSE},
		    {video::ECM_AMBIENT, QelMaterialSetAmbientColor, video::ECM_NONE},
		    {video::ECM_EMISSIVE, QelMaterialSetEmissiveColor, video::ECM_NONE},
		    {video::ECM_SPECULAR, QelMaterialSetSpecularColor, video::ECM_NONE},
		    {video::ECM_DIFFUSE_AND_AMBIENT, QelMaterialSetDiffuseColor, video::ECM_AMBIENT},
		    {video::ECM_DIFFUSE_AND_AMBIENT, QelMaterialSetAmbientColor, video::ECM_DIFFUSE},
		    {video::ECM_NONE, QelMaterialSetDiffuseColor, video::ECM_NONE},
		};
		for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i)
		{
			// The handle stands for the material's address, so a material on the stack works as
			// well as one in a node, as long as it outlives the call.
			video::SMaterial m;
			m.ColorMaterial = cases[i].before;
			cases[i].set(qel::handle(&m), 255, 10, 20, 30);
			EXPECT_EQ(cases[i].after, m.ColorMaterial) << "case " << i;
		}
	}

	class LitMaterialColours : public OpenGLTest
	{
	};

	TEST_F(LitMaterialColours, DiffuseRedShowsOnAWhiteLitCube)
	{
		// Camera and light share one position, so the face of the cube seen in the picture is also
		// the one facing the light.
		qel::engine.smgr->addCameraSceneNode(nullptr, core::vector3df(0, 0, -40),
		                                     core::vector3df(0, 0, 0));
		qel::engine.smgr->addLightSceneNode(nullptr, core::vector3df(0, 0, -40),
		                                    video::SColorf(1, 1, 1), 200);
		scene::IMeshSceneNode* node = qel::engine.smgr->addCubeSceneNode(20);
		video::SMaterial& m = node->getMaterial(0);
		// The diffuse colour matters only on a lit material, so the pixel checks would mean
		// nothing without this.
		ASSERT_TRUE(m.Lighting);
		// A new material takes its diffuse colour from the vertices, which are white on this cube.
		// The setter also ends that, and without it the red would not show.
		QelMaterialSetDiffuseColor(qel::handle(&m), 255, 255, 0, 0);
		EXPECT_EQ(0xffff0000u, m.DiffuseColor.color);
		qeltest::frames(2, [] { QelDrawScene(); });
		const xwin::Image shot = grabWindow("material_diffuse_red.png");
		ASSERT_FALSE(shot.empty());
		const uint32_t pixel = shot.at(Width / 2, Height / 2);
		// The channels are tested against wide limits because the exact shade depends on the angle
		// and distance of the light.
		EXPECT_GT((pixel >> 16) & 0xff, 200u) << std::hex << pixel;
		EXPECT_LT((pixel >> 8) & 0xff, 30u) << std::hex << pixel;
		EXPECT_LT(pixel & 0xff, 30u) << std::hex << pixel;
	}
} // namespace
