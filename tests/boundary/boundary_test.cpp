// Every exported function, called with 0 for each handle and NULL for each pointer (and plausible
// other arguments), before QelStart, after QelStop and on a running device: none may crash, each
// refusal returns the failure value and says why in one line naming the function.
#include "qeltest.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <string>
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
		int Nulls; // handle and pointer arguments
		Outcome (*Call)();
	};

	const SCase cases[] = {
#define QEL_CASE(name, family, nulls, call) {name, family, nulls, call},
#include "boundary_cases.inc"
#undef QEL_CASE
	};

	//! Calls for which 0 and NULL everywhere are the documented "none" (a parent, a texture, an
	//! out-pointer, a program), so the call goes ahead and says nothing.
	const std::set<std::string> noneAccepted = {
	    "QelAddBillboardGroup",
	    "QelAddClouds",
	    "QelAddEmptySceneNode",
	    "QelAddFPSCamera",
	    "QelAddHighLevelShaderMaterial",
	    "QelAddHighLevelShaderMaterialFromFiles",
	    "QelAddLensFlare",
	    "QelAddLight",
	    "QelAddMayaCamera",
	    "QelAddParticleSystemToScene",
	    "QelAddShaderMaterial",
	    "QelAddShaderMaterialFromFiles",
	    "QelAddSkyBoxToScene",
	    "QelAddSkyDomeToScene",
	    "QelAddSphericalTerrain",
	    "QelAddTerrainTile",
	    "QelCreateTexture",
	    "QelGetRayFromScreenCoordinates",
	    "QelGetScreenCoordinatesFrom3DPosition",
	    "QelRunOcclusionQuery",
	    "QelSetActiveCamera",
	    "QelUpdateOcclusionQuery",
	};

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
			else if (name == "QelAddBillboardToGroup" || name == "QelAddAxisBillboardToGroup" ||
			         name == "QelGetOcclusionQueryResult" || name == "QelGetJoystickPOV" ||
			         name == "QelGetTextureFormat")
				EXPECT_EQ(-1, o.Integer);
			else if (name == "QelIsNodeLastChild")
				EXPECT_EQ(1, o.Integer) << "a walk without a position is over";
			else
				EXPECT_EQ(0, o.Integer);
			break;
		case Outcome::POINTER:
			if (name == "QelGetNodeName" || name == "QelGetWorkingDirectory" ||
			    name == "QelGetJoystickName" || name == "QelGetQuake3EntityClassName" ||
			    name == "QelGetQuake3EntityValue")
			{
				ASSERT_NE(nullptr, o.Pointer) << "an empty text, not NULL";
				EXPECT_STREQ("", static_cast<const char*>(o.Pointer));
			}
			else if (name == "QelReadKeyEvent" || name == "QelReadMouseEvent")
			{
				ASSERT_NE(nullptr, o.Pointer) << "the all-zero record";
				const unsigned char* bytes = static_cast<const unsigned char*>(o.Pointer);
				const size_t size =
				    name == "QelReadKeyEvent" ? sizeof(QEL_KEY_EVENT) : sizeof(QEL_MOUSE_EVENT);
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
		if (noneAccepted.count(name))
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
