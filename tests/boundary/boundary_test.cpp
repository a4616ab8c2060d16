// Every exported function, called with 0 for each handle and NULL for each pointer (and plausible
// other arguments), before QelStart, after QelStop and on a running device: none may crash, each
// refusal returns the failure value and says why in one line naming the function. A second table
// sets one handle or pointer at a time to 0/NULL with the others valid, so each argument's mark
// (optional or required) is checked on its own; a third tries sizes and counts at their edges.
#include "qeltest.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include <unistd.h>

namespace
{
	//! What a call returned, whatever its type.
	struct Outcome
	{
		enum EKind
		{
			NONE,
			INTEGER,
			REAL,
			POINTER
		} Kind = NONE;
		long long Integer = 0;
		double Real = 0;
		const void* Pointer = nullptr;

		static Outcome none() { return {}; }
		static Outcome integer(long long v)
		{
			Outcome o;
			o.Kind = INTEGER;
			o.Integer = v;
			return o;
		}
		static Outcome real(double v)
		{
			Outcome o;
			o.Kind = REAL;
			o.Real = v;
			return o;
		}
		static Outcome pointer(const void* v)
		{
			Outcome o;
			o.Kind = POINTER;
			o.Pointer = v;
			return o;
		}
	};

	struct SCase
	{
		const char* Name;
		const char* Family;
		int Nulls;        // handle and pointer arguments
		bool AcceptsNone; // every one of them marked optional in the interface description
		Outcome (*Call)();
	};

	const SCase cases[] = {
#define QEL_CASE(name, family, nulls, acceptsNone, call) {name, family, nulls, acceptsNone, call},
#include "boundary_cases.inc"
#undef QEL_CASE
	};

	//! Calls for which 0 and NULL everywhere are the documented "none" (a parent, a texture, an
	//! out-pointer, a program), so the call goes ahead and says nothing: those whose handle and
	//! pointer parameters the interface description marks optional, all of them. The list
	//! below pins the marks: a change to them must show here too.
	const std::set<std::string> noneAccepted = {
	    "QelAddBillboardGroup", "QelAddClouds", "QelAddEmptySceneNode", "QelAddFPSCamera",
	    "QelAddHighLevelShaderMaterial", "QelAddHighLevelShaderMaterialFromFiles",
	    "QelAddLensFlare", "QelAddLight", "QelAddMayaCamera", "QelAddParticleSystemToScene",
	    "QelAddShaderMaterial", "QelAddShaderMaterialFromFiles", "QelAddSkyBoxToScene",
	    "QelAddSkyDomeToScene", "QelAddSphericalTerrain", "QelAddTerrainTile", "QelCreateTexture",
	    "QelGetRayFromScreenCoordinates", "QelGetScreenCoordinatesFrom3DPosition",
	    "QelRunOcclusionQuery", "QelSetActiveCamera",
	    "QelAddEngineSkyDome", // texture 0: none, parent 0: the root
	    // Widgets: parent 0 is the GUI root and NULL text is empty text.
	    "QelAddGUIButton", "QelAddGUICheckBox", "QelAddGUIComboBox", "QelAddGUIContextMenu",
	    "QelAddGUIEditBox", "QelAddGUIFileOpenDialog", "QelAddGUIListBox", "QelAddGUIMenuBar",
	    "QelAddGUIMessageBox", "QelAddGUIScrollBar", "QelAddGUISpinBox", "QelAddGUITabControl",
	    "QelAddGUITable", "QelAddGUIToolBar", "QelAddGUITreeView", "QelAddGUIWindow",
	    "QelAddGUIStaticText",
	    "QelGetGUIElementById", // start 0: the whole GUI
	    "QelSetGUIFocus",       // 0 takes the focus away
	    "QelSetGUIFont",        // 0 restores the built-in font
	    "QelSetLogCallback", "QelSetListenerNode", "QelStartSound", "QelUpdateOcclusionQuery",
	    "QelRunOcclusionQuery", // node 0: every query
	    "QelAddEmptySceneNode", // parent 0: the root
	};

	//! Calls whose failure value is -1, as 0 is a valid index or id.
	const std::set<std::string> minusOne = {"QelAddBillboardToGroup",
	                                        "QelAddAxisBillboardToGroup",
	                                        "QelGetGUIId",
	                                        "QelAddGUIItem",
	                                        "QelInsertGUIItem",
	                                        "QelGetGUISelected",
	                                        "QelAddGUIMenuItem",
	                                        "QelGetGUIActiveTab",
	                                        "QelAddGUITableColumn",
	                                        "QelAddGUITableRow",
	                                        "QelGetGUITableSelected",
	                                        "QelGetOcclusionQueryResult",
	                                        "QelGetJoystickPOV",
	                                        "QelGetTextureFormat",
	                                        "QelAddSpriteBankTexture",
	                                        "QelAddSpriteBankRectangle",
	                                        "QelAddSprite",
	                                        "QelAddSpriteFrame",
	                                        "QelAddCursorIcon",
	                                        "QelAddGUIIconItem"};

	//! Calls that return a GUI string: the empty UTF-16 text on failure, never NULL.
	const std::set<std::string> guiTexts = {"QelGetGUIText", "QelGetGUIItemText",
	                                        "QelGetGUITableCell", "QelGetGUITreeNodeText"};

	//! The sound calls open the audio device; OpenAL Soft's null output keeps a machine without
	//! a sound card from adding its own line about that.
	const int quietSound = setenv("ALSOFT_DRIVERS", "null", 0);

	//! The sky dome's painters keep their own message for a missing dome.
	const std::set<std::string> skyDomePainters = {"QelSetSkyDomeColor", "QelSetSkyDomeColorBand",
	                                               "QelSetSkyDomeColorPoint"};

	//! The lines that start with the prefix.
	int linesStartingWith(const std::string& text, const std::string& prefix)
	{
		int count = 0;
		for (size_t at = 0; at < text.size();)
		{
			const size_t end = text.find('\n', at);
			if (text.compare(at, prefix.size(), prefix) == 0)
				++count;
			at = end == std::string::npos ? text.size() : end + 1;
		}
		return count;
	}

	//! Checks the call's result against the function's failure value.
	void expectFailure(const SCase& c, const Outcome& o)
	{
		const std::string name = c.Name;
		switch (o.Kind)
		{
		case Outcome::NONE:
			break;
		case Outcome::REAL:
			EXPECT_EQ(0.0, o.Real);
			break;
		case Outcome::INTEGER:
			if (name == "QelBlendTextures")
				EXPECT_EQ(3, o.Integer) << "buffers refused";
			else if (minusOne.count(name))
				EXPECT_EQ(-1, o.Integer);
			else if (name == "QelIsNodeLastChild")
				EXPECT_EQ(1, o.Integer) << "a walk without a position is over";
			else
				EXPECT_EQ(0, o.Integer);
			break;
		case Outcome::POINTER:
			if (name == "QelGetNodeName" || name == "QelGetWorkingDirectory" ||
			    name == "QelGetGUIChosenFile" || name == "QelGetGUIChosenFolder" ||
			    name == "QelGetJoystickName" || name == "QelGetQuake3EntityClassName" ||
			    name == "QelGetQuake3EntityValue" || name == "QelGetTextureName")
			{
				ASSERT_NE(nullptr, o.Pointer) << "an empty text, not NULL";
				EXPECT_STREQ("", static_cast<const char*>(o.Pointer));
			}
			else if (guiTexts.count(name))
			{
				ASSERT_NE(nullptr, o.Pointer) << "an empty text, not NULL";
				EXPECT_EQ(0, *static_cast<const QEL_WCHAR*>(o.Pointer));
			}
			else if (name == "QelReadKeyEvent" || name == "QelReadMouseEvent" ||
			         name == "QelReadGUIEvent")
			{
				ASSERT_NE(nullptr, o.Pointer) << "the all-zero record";
				const unsigned char* bytes = static_cast<const unsigned char*>(o.Pointer);
				const size_t size = name == "QelReadKeyEvent"     ? sizeof(QEL_KEY_EVENT)
				                    : name == "QelReadMouseEvent" ? sizeof(QEL_MOUSE_EVENT)
				                                                  : sizeof(QEL_GUI_EVENT);
				for (size_t i = 0; i < size; ++i)
					EXPECT_EQ(0, bytes[i]) << i;
			}
			else
				EXPECT_EQ(nullptr, o.Pointer);
			break;
		}
	}

	//! The call with every handle 0 and every pointer NULL on a running device.
	void expectRefusedOrNone(const SCase& c)
	{
		Outcome o;
		const std::string printed = qeltest::captureOutput([&] { o = c.Call(); });
		const std::string name = c.Name;
		EXPECT_EQ(noneAccepted.count(name) != 0, c.AcceptsNone) << "the description's marks";
		if (c.AcceptsNone &&
		    printed.find("sound is not available in this build") == std::string::npos)
		{
			EXPECT_EQ(0, linesStartingWith(printed, name + ": ")) << printed;
			return;
		}
		if (skyDomePainters.count(name))
			EXPECT_EQ(1, linesStartingWith(printed, "Skydome: No node")) << printed;
		else
			EXPECT_EQ(1, linesStartingWith(printed, name + ": ")) << printed;
		expectFailure(c, o);
	}

	//! Without a device every call is refused with one line and its failure value; the release
	//! number alone is compiled in and needs none.
	void expectNoDevice(const SCase& c)
	{
		if (std::string(c.Name) == "QelGetVersion")
		{
			EXPECT_EQ(QEL_VERSION, QelGetVersion());
			return;
		}
		Outcome o;
		// The error channel is read and set without a device, and says nothing itself.
		if (std::string(c.Family) == "errors")
		{
			EXPECT_EQ("", qeltest::captureOutput([&] { o = c.Call(); }));
			return;
		}
		const std::string printed = qeltest::captureOutput([&] { o = c.Call(); });
		EXPECT_EQ(1, linesStartingWith(printed, std::string(c.Name) + ": ")) << printed;
		expectFailure(c, o);
	}

	std::vector<SCase> withNulls(const std::set<std::string>& families = {})
	{
		std::vector<SCase> chosen;
		for (const SCase& c : cases)
			if (c.Nulls > 0 && (families.empty() || families.count(c.Family)))
				chosen.push_back(c);
		return chosen;
	}

	std::string caseName(const ::testing::TestParamInfo<SCase>& info)
	{
		return info.param.Name;
	}

	class NullArguments : public qeltest::NullDeviceTest,
	                      public ::testing::WithParamInterface<SCase>
	{
	};

	TEST_P(NullArguments, RefusedWithOneLineOrTakenAsNone)
	{
		expectRefusedOrNone(GetParam());
	}

	INSTANTIATE_TEST_SUITE_P(Table, NullArguments, ::testing::ValuesIn(withNulls()), caseName);

	class NullArgumentsDrawn : public qeltest::SoftwareDeviceTest,
	                           public ::testing::WithParamInterface<SCase>
	{
	};

	TEST_P(NullArgumentsDrawn, RefusedWithOneLineOrTakenAsNone)
	{
		expectRefusedOrNone(GetParam());
		// The device still draws.
		qeltest::frames(1);
	}

	INSTANTIATE_TEST_SUITE_P(Sample, NullArgumentsDrawn,
	                         ::testing::ValuesIn(withNulls({"2d", "system", "gui", "skydome",
	                                                        "lensflare", "clouds", "grass"})),
	                         caseName);

	class BeforeStart : public ::testing::TestWithParam<SCase>
	{
	};

	TEST_P(BeforeStart, RefusedWithOneLine)
	{
		expectNoDevice(GetParam());
	}

	std::vector<SCase> everyCase()
	{
		return std::vector<SCase>(std::begin(cases), std::end(cases));
	}

	INSTANTIATE_TEST_SUITE_P(Table, BeforeStart, ::testing::ValuesIn(everyCase()), caseName);

	//! Valid handles for the per-argument table, made on the running device.
	[[maybe_unused]] QEL_HANDLE makeNode()
	{
		return QelAddCubeSceneNode(10);
	}
	[[maybe_unused]] QEL_HANDLE makeMesh()
	{
		const QEL_VERT vertices[3] = {};
		const uint16_t indices[3] = {0, 1, 2};
		return QelCreateMesh("boundary-triangle", 3, vertices, 3, indices);
	}
	[[maybe_unused]] QEL_HANDLE makeTexture()
	{
		static int made = 0;
		const std::string name = "boundary-texture-" + std::to_string(++made);
		return QelCreateTexture(name.c_str(), 8, 8, 0);
	}
	[[maybe_unused]] QEL_HANDLE makeElement()
	{
		static const QEL_WCHAR text[] = {'q', 0};
		return QelAddStaticText(text, 0, 0, 20, 20, 0, 0);
	}
	[[maybe_unused]] QEL_HANDLE makePS()
	{
		return QelAddParticleSystemToScene(0, 0, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1);
	}
	[[maybe_unused]] QEL_HANDLE makeCamera()
	{
		return QelAddCamera(0, 0, -10, 0, 0, 0);
	}
	[[maybe_unused]] QEL_HANDLE makeLight()
	{
		return QelAddLight(0, 0, 0, 0, 1, 1, 1, 10);
	}
	[[maybe_unused]] QEL_HANDLE makeImage()
	{
		return QelCreateImage(8, 8, 0);
	}
	//! The caller holds a collision group's creation reference, and no call releases it: the
	//! groups the cases make are let go at exit, after QelStop has emptied them.
	struct SHeldGroups
	{
		std::vector<QEL_HANDLE> Groups;
		QEL_HANDLE hold(QEL_HANDLE group)
		{
			if (group)
				Groups.push_back(group);
			return group;
		}
		~SHeldGroups()
		{
			for (QEL_HANDLE group : Groups)
				reinterpret_cast<irr::scene::ITriangleSelector*>(group)->drop();
		}
	};
	SHeldGroups heldGroups;

	[[maybe_unused]] QEL_HANDLE makeGroup()
	{
		return heldGroups.hold(QelGetCollisionGroupFromBox(makeNode()));
	}
	[[maybe_unused]] QEL_HANDLE makeCombined()
	{
		return heldGroups.hold(QelCreateCombinedCollisionGroup());
	}
	[[maybe_unused]] QEL_HANDLE makeGUIImage()
	{
		return QelAddGUIImage(makeTexture(), 0, 0, 0, 0, 0);
	}
	[[maybe_unused]] QEL_HANDLE makeDome()
	{
		return QelAddSkyDomeToScene(0, 8u, 4u, 1, 1, 100);
	}
	[[maybe_unused]] QEL_HANDLE makeTile()
	{
		return QelAddTerrainTile(QelCreateImage(32, 32, 0), 17, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0,
		                         1, 17);
	}
	//! One node, for the calls that take an array of them (count 1).
	[[maybe_unused]] const QEL_HANDLE* nodeList()
	{
		static QEL_HANDLE list[1];
		list[0] = makeNode();
		return list;
	}
	[[maybe_unused]] QEL_HANDLE makeZone()
	{
		return QelAddZoneManager(0, 100);
	}

	[[maybe_unused]] QEL_HANDLE makeMaterial()
	{
		return QelGetMaterial(makeNode(), 0);
	}
	[[maybe_unused]] QEL_HANDLE makeFont()
	{
		return QelGetBuiltInFont();
	}
	[[maybe_unused]] QEL_HANDLE makeEmitter()
	{
		QEL_PARTICLE_EMITTER box{};
		box.max_box_x = box.max_box_y = box.max_box_z = 1;
		box.min_particles_per_second = box.max_particles_per_second = 10;
		box.min_lifetime = box.max_lifetime = 100;
		return QelAddParticleEmitter(makePS(), box);
	}
	[[maybe_unused]] QEL_HANDLE makeAnimator()
	{
		return QelAddRotationAnimator(makeNode(), 0, 1, 0);
	}
	[[maybe_unused]] QEL_HANDLE makeFlare()
	{
		return QelAddLensFlare(makeTexture());
	}
	//! A flat heightmap on disk, written once per test process.
	[[maybe_unused]] const char* heightmapFile()
	{
		static const std::string path =
		    qeltest::writeHeightmap("boundary-heightmap.bmp", 33, [](int, int) { return 40; });
		return path.c_str();
	}
	[[maybe_unused]] QEL_HANDLE makeTerrain()
	{
		return QelAddTerrain(heightmapFile(), 0, 0, 0, 0, 0, 0, 1, 1, 1, 255, 255, 255, 255, 0, 5,
		                     17);
	}
	[[maybe_unused]] QEL_HANDLE makeSphericalTerrain()
	{
		const char* map = heightmapFile();
		return QelAddSphericalTerrain(map, map, map, map, map, map, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0,
		                              0, 0, 0, 0, 5, 17);
	}
	[[maybe_unused]] QEL_HANDLE makeGrass()
	{
		return QelAddGrass(makeTerrain(), 0, 0, 16, 1, 10, 0, 0, makeImage(), makeImage(),
		                   makeImage(), makeTexture());
	}
	enum EAffector
	{
		FADE,
		GRAVITY,
		ATTRACTION,
		ROTATION,
		PUSH,
		MORPH,
		SPLINE
	};
	[[maybe_unused]] QEL_HANDLE makeAffector(EAffector kind)
	{
		static const uint32_t colors[2] = {0xffffffff, 0xff000000}, times[2] = {0, 100};
		static const QEL_VERT points[2] = {};
		const QEL_HANDLE ps = makePS();
		switch (kind)
		{
		case FADE:
			return QelAddFadeOutParticleAffector(ps, 100, 0, 0, 0);
		case GRAVITY:
			return QelAddGravityParticleAffector(ps, 0, -1, 0, 100);
		case ATTRACTION:
			return QelAddParticleAttractionAffector(ps, 0, 0, 0, 1, 1, 1, 1, 1);
		case ROTATION:
			return QelAddRotationAffector(ps, 0, 1, 0, 0, 0, 0);
		case PUSH:
			return QelAddParticlePushAffector(ps, 0, 0, 0, 1, 1, 1, 10, 0, 0, 0);
		case MORPH:
			return QelAddColorMorphAffector(ps, 2, colors, times, 0);
		case SPLINE:
			return QelAddSplineAffector(ps, 2, points, 1, 0.5f, 1, 0);
		}
		return 0;
	}

	enum EWidget
	{
		LIST,
		TABLE,
		MENU,
		SCROLLBAR,
		TREE,
		TABS,
		WINDOW,
		TOOLBAR,
		BUTTON,
		CHECKBOX,
		EDITBOX,
		SPINBOX,
		COMBOBOX
	};
	[[maybe_unused]] QEL_HANDLE makeWidget(EWidget kind)
	{
		switch (kind)
		{
		case LIST:
			return QelAddGUIListBox(0, 0, 50, 50, 0, -1, 0);
		case TABLE:
			return QelAddGUITable(0, 0, 50, 50, 0, -1, 0);
		case MENU:
			return QelAddGUIContextMenu(0, 0, 50, 50, 0, -1);
		case SCROLLBAR:
			return QelAddGUIScrollBar(1, 0, 0, 50, 10, 0, -1);
		case TREE:
			return QelAddGUITreeView(0, 0, 50, 50, 0, -1, 0);
		case TABS:
			return QelAddGUITabControl(0, 0, 50, 50, 0, 0, 0, -1);
		case WINDOW:
			return QelAddGUIWindow(0, 0, 50, 50, 0, nullptr, 0, -1);
		case TOOLBAR:
			return QelAddGUIToolBar(0, -1);
		case BUTTON:
			return QelAddGUIButton(0, 0, 50, 50, 0, -1, nullptr, nullptr);
		case CHECKBOX:
			return QelAddGUICheckBox(0, 0, 0, 50, 50, 0, -1, nullptr);
		case EDITBOX:
			return QelAddGUIEditBox(nullptr, 0, 0, 50, 50, 0, 0, -1);
		case SPINBOX:
			return QelAddGUISpinBox(0, 0, 0, 50, 50, 0, 0, -1);
		case COMBOBOX:
			return QelAddGUIComboBox(0, 0, 50, 50, 0, -1);
		}
		return 0;
	}
	[[maybe_unused]] QEL_HANDLE makeTreeNode()
	{
		static const QEL_WCHAR text[] = {'n', 0};
		return QelAddGUITreeNode(makeWidget(TREE), 0, text);
	}

	//! Valid pointers: buffers larger than any call writes, a short text.
	float floats[64];
	int ints[64];
	QEL_VECTOR vector;
	QEL_VERT vertices[64];
	uint16_t indices[64];
	const uint32_t words[64] = {};
	const SKeyMap keys[1] = {};
	const char text[] = "qel";
	const QEL_WCHAR wide[] = {'q', 'e', 'l', 0};

	std::string capture(const std::function<void()>& call)
	{
		return qeltest::captureOutput(call);
	}

	struct SArgumentCase
	{
		const char* Name;
		const char* Argument;
		bool Optional;
		std::string (*Call)();
	};

	const SArgumentCase argumentCases[] = {
#define QEL_ARG_CASE(name, argument, optional, call) {name, argument, optional, call},
#include "boundary_arguments.inc"
#undef QEL_ARG_CASE
	};

	class OneArgumentZero : public qeltest::NullDeviceTest,
	                        public ::testing::WithParamInterface<SArgumentCase>
	{
	};

	//! One handle or pointer 0 or NULL, the others valid: an optional one is taken as "none"
	//! without a line, a required one is refused with exactly one.
	TEST_P(OneArgumentZero, OptionalTakenRequiredRefused)
	{
		const SArgumentCase& c = GetParam();
		const std::string printed = c.Call();
		const std::string prefix =
		    skyDomePainters.count(c.Name) ? "Skydome: No node" : std::string(c.Name) + ": ";
		if (c.Optional)
			EXPECT_EQ(0, linesStartingWith(printed, prefix)) << c.Argument << " optional\n"
			                                                 << printed;
		else
			EXPECT_EQ(1, linesStartingWith(printed, prefix)) << c.Argument << " required\n"
			                                                 << printed;
	}

	INSTANTIATE_TEST_SUITE_P(Table, OneArgumentZero, ::testing::ValuesIn(argumentCases),
	                         [](const ::testing::TestParamInfo<SArgumentCase>& info) {
		                         return std::string(info.param.Name) + "_" + info.param.Argument;
	                         });

	struct SEdgeCase
	{
		const char* Name;
		const char* Argument;
		const char* Value;
		void (*Call)();
	};

	const SEdgeCase edgeCases[] = {
#define QEL_EDGE_CASE(name, argument, value, call) {name, argument, value, call},
#include "boundary_edges.inc"
#undef QEL_EDGE_CASE
	};

	class SizeAtItsEdge : public qeltest::NullDeviceTest,
	                      public ::testing::WithParamInterface<SEdgeCase>
	{
	};

	//! A size or count of 2^31 - 1, 2^32 - 1 or -1 is refused or bounded: the call returns, in
	//! bounded time and memory, and the device goes on.
	TEST_P(SizeAtItsEdge, RefusedOrBounded)
	{
		const SEdgeCase& c = GetParam();
		capture(c.Call);
		qeltest::frames(1);
	}

	INSTANTIATE_TEST_SUITE_P(Table, SizeAtItsEdge, ::testing::ValuesIn(edgeCases),
	                         [](const ::testing::TestParamInfo<SEdgeCase>& info) {
		                         std::string value = info.param.Value;
		                         for (char& ch : value)
			                         if (ch == '-')
				                         ch = 'm';
		                         return std::string(info.param.Name) + "_" + info.param.Argument +
		                                "_" + value;
	                         });

	TEST(AfterStop, EveryCallIsRefusedWithOneLine)
	{
		ASSERT_EQ(1, QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0));
		QelAddCubeSceneNode(10);
		QelStop();
		for (const SCase& c : cases)
		{
			SCOPED_TRACE(c.Name);
			expectNoDevice(c);
		}
	}
} // namespace
