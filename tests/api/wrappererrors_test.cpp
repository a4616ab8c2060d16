// The error channel: one refusal of each kind is read back through QelGetLastError and through
// the log callback, with the engine's polling receiver in place and without it; the engine's own
// lines reach the callback in both modes too.
#include "qelbind.h"
#include "qeltest.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{
	// Holds its own copy of the text, so a line stays readable after the callback that brought it
	// has returned.
	struct SLine
	{
		int Level;
		std::string Text;
	};

	// user is the vector given to QelSetLogCallback. It must live for as long as the callback is
	// set, as each line is appended to it.
	void QEL_CALL collect(int level, const char* message, void* user)
	{
		static_cast<std::vector<SLine>*>(user)->push_back({level, message});
	}

	struct SCase
	{
		const char* Name;
		std::function<void()> Call;
		//! The whole refusal line, or its start when Prefix.
		std::string Expected;
		bool Prefix;
	};

	std::string md2Path()
	{
		return qeltest::buildDir() + "/media/zumlin.md2";
	}

	// Writes the MD2 magic and little more, far short of the 68 bytes of a full header. The
	// temporary stream closes at the end of its statement, so the file is complete when the path
	// is returned.
	std::string shortMd2()
	{
		const std::string path = qeltest::scratchPath("bad.md2");
		std::ofstream(path, std::ios::binary) << "IDP2\x08\0\0\0";
		return path;
	}

	std::vector<SCase> cases()
	{
		// Static because the lambdas run after this function has returned, and they use the
		// strings without capturing them. Each call sets them anew before the table is built.
		static std::string bad, missing, unknown;
		bad = shortMd2();
		missing = qeltest::scratchPath("no-such-folder") + "/shot.png";
		unknown = qeltest::scratchPath("shot.xyz");
		// Rows that need a node make it inside their own call, since the table is built before any
		// row runs and handles belong to the running device. A cube has a single material, hence
		// "0 to 0" for material 5.
		return {
		    {"handle 0", [] { QelSetNodePosition(0, 1, 2, 3); },
		     "QelSetNodePosition: node handle 0", false},
		    {"mesh format", [] { QelWriteMesh(0, 7, "x.irrmesh"); },
		     "QelWriteMesh: mesh file format (QEL_MESH_FILE_FORMAT) 7 is out of range (0 to 2)",
		     false},
		    {"creation flag", [] { QelSetTextureCreationFlag(99, 1); },
		     "QelSetTextureCreationFlag: texture creation flag (QEL_TEXTURE_CREATION_FLAG) 99 is "
		     "out of range (0 to 5)",
		     false},
		    {"material flag", [] { QelSetNodeMaterialFlag(QelAddCubeSceneNode(10), 99, 1); },
		     "QelSetNodeMaterialFlag: material flag (QEL_MATERIAL_FLAGS) 99 is out of range (0 to "
		     "11)",
		     false},
		    {"feature", [] { QelQueryFeature(999); },
		     "QelQueryFeature: feature (QEL_VIDEO_FEATURE_QUERY) 999 is out of range (0 to 21)",
		     false},
		    {"MD2 sequence",
		     [] { QelPlayNodeMD2Animation(QelAddMeshToScene(QelGetMesh(md2Path().c_str())), 99); },
		     "QelPlayNodeMD2Animation: MD2 sequence (QEL_MD2_ANIM_SEQUENCES) 99 is out of range "
		     "(0 to 20)",
		     false},
		    {"material index", [] { QelGetMaterial(QelAddCubeSceneNode(10), 5); },
		     "QelGetMaterial: material 5 is out of range (0 to 0)", false},
		    {"file check", [] { QelGetMesh(bad.c_str()); },
		     "QelGetMesh: " + bad + ": shorter than an MD2 header", false},
		    {"screenshot folder", [] { QelSaveScreenShot(missing.c_str()); },
		     "QelSaveScreenShot: folder \"", true},
		    {"screenshot extension", [] { QelSaveScreenShot(unknown.c_str()); },
		     "QelSaveScreenShot: no image writer for \"" + unknown + "\"", true},
		};
	}

	// The parameter is the captureEvents argument of QelStart, so every test runs with and without
	// the polling receiver.
	class ErrorChannel : public ::testing::TestWithParam<int>
	{
	protected:
		void SetUp() override
		{
			// A fatal failure in SetUp keeps gtest from running the test body, so no test works
			// without a device.
			ASSERT_EQ(1, QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, GetParam(), 0));
		}
		void TearDown() override
		{
			// The callback goes first: the vector it writes to is local to the test body and is
			// already gone here, while QelStop may still log. Callback and level are not tied to
			// the device, so both are put back for the tests that follow.
			QelSetLogCallback(nullptr, nullptr);
			QelSetLogLevel(QEL_LOG_INFORMATION);
			QelStop();
		}
	};

	::testing::AssertionResult matches(const SCase& c, const std::string& text)
	{
		// rfind with position 0 can match only at the very start, which makes it a test for a
		// prefix.
		const bool ok = c.Prefix ? text.rfind(c.Expected, 0) == 0 : text == c.Expected;
		if (ok)
			return ::testing::AssertionSuccess();
		return ::testing::AssertionFailure()
		       << c.Name << ": got \"" << text << "\", expected \"" << c.Expected << "\"";
	}

	TEST_P(ErrorChannel, EachRefusalIsTheLastErrorAndOneCallbackLine)
	{
		std::vector<SLine> lines;
		QelSetLogCallback(collect, &lines);
		for (const SCase& c : cases())
		{
			// Error and lines are emptied before each row, so what the previous row left cannot
			// satisfy this one.
			QelClearError();
			EXPECT_STREQ("", QelGetLastError());
			lines.clear();
			// Taken after QelClearError and compared as a difference, so the check holds whatever
			// the count was before.
			const unsigned int before = QelGetErrorCount();
			c.Call();
			EXPECT_EQ(before + 1, QelGetErrorCount()) << c.Name;
			EXPECT_TRUE(matches(c, QelGetLastError()));
			// Only error lines are counted, because a call may also log information, as loading a
			// model can.
			std::vector<SLine> errors;
			for (const SLine& line : lines)
				if (line.Level == QEL_LOG_ERROR)
					errors.push_back(line);
			// Fatal, because errors[0] is read next.
			ASSERT_EQ(1u, errors.size()) << c.Name;
			EXPECT_TRUE(matches(c, errors[0].Text));
		}
		EXPECT_FALSE(std::filesystem::exists(qeltest::scratchPath("shot.xyz")))
		    << "an unknown extension leaves no file";
	}

	TEST_P(ErrorChannel, WithoutCallbackTheLinesArePrinted)
	{
		for (const SCase& c : cases())
		{
			// The output is captured first and then searched for the text QelGetLastError gives,
			// so the printed line and the stored error must agree.
			const std::string out = qeltest::captureOutput(c.Call);
			EXPECT_NE(std::string::npos, out.find(QelGetLastError())) << c.Name << ": " << out;
		}
	}

	TEST_P(ErrorChannel, EngineLinesReachTheCallbackAndTheLevelFilters)
	{
		std::vector<SLine> lines;
		QelSetLogCallback(collect, &lines);
		// The engine's own line for a file it cannot open.
		EXPECT_EQ(0u, QelGetTexture(qeltest::scratchPath("absent.bmp").c_str()));
		bool engineLine = false;
		// A line counts as the engine's own when it names the file but does not begin with
		// QelGetTexture, the start of the wrapper's own refusals.
		for (const SLine& line : lines)
			engineLine |= line.Text.find("absent.bmp") != std::string::npos &&
			              line.Text.rfind("QelGetTexture", 0) != 0;
		EXPECT_TRUE(engineLine) << "lines: " << lines.size();

		// The level holds back lines only; the refusal is still stored as the last error.
		QelSetLogLevel(QEL_LOG_NONE);
		lines.clear();
		QelQueryFeature(999);
		EXPECT_TRUE(lines.empty()) << "filtered out";
		EXPECT_NE(std::string::npos, std::string(QelGetLastError()).find("999"))
		    << "still the last error";

		// The level is raised again as well, so the empty vector below can only be due to the
		// removed callback and not to the filter.
		QelSetLogLevel(QEL_LOG_INFORMATION);
		QelSetLogCallback(nullptr, nullptr);
		lines.clear();
		const std::string out = qeltest::captureOutput([] { QelQueryFeature(998); });
		EXPECT_TRUE(lines.empty()) << "NULL restores the default output";
		EXPECT_NE(std::string::npos, out.find("QelQueryFeature: feature")) << out;
	}

	INSTANTIATE_TEST_SUITE_P(CaptureEvents, ErrorChannel, ::testing::Values(0, 1),
	                         [](const ::testing::TestParamInfo<int>& info) {
		                         return info.param ? std::string("Polling")
		                                           : std::string("EngineRouting");
	                         });

	TEST(ErrorChannelWithoutDevice, RefusalsAndStartLinesAreKept)
	{
		std::vector<SLine> lines;
		// Set before any QelStart, so the start-up lines of both runs below reach it.
		QelSetLogCallback(collect, &lines);
		QelClearError();
		QelSetNodePosition(0, 1, 2, 3);
		EXPECT_STREQ("QelSetNodePosition: no device (QelStart has not succeeded)",
		             QelGetLastError());
		ASSERT_EQ(1u, lines.size());
		EXPECT_EQ(QEL_LOG_ERROR, lines[0].Level);

		// The engine's start-up lines arrive at information level, polling or not.
		for (int capture : {0, 1})
		{
			// Emptied for each run, so the version line found must come from this start.
			lines.clear();
			ASSERT_EQ(1, QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, capture, 0));
			QelStop();
			bool version = false;
			for (const SLine& line : lines)
				version |= line.Level == QEL_LOG_INFORMATION &&
				           line.Text.find("Irrlicht Engine version") != std::string::npos;
			EXPECT_TRUE(version) << "captureEvents " << capture;
		}
		// The count read in place is the one QelGetErrorCount returns.
		const volatile unsigned int* count = QelGetErrorCountAddress();
		ASSERT_NE(nullptr, count);
		EXPECT_EQ(QelGetErrorCount(), *count);
		// The count is read through a pointer to volatile, so every *count reads memory again and
		// sees the change. With no device even feature 1, a valid number, is refused and adds one.
		const unsigned int before = *count;
		QelQueryFeature(1);
		EXPECT_EQ(before + 1, *count);
		QelSetLogLevel(7);
		EXPECT_EQ("QelSetLogLevel: log level 7 is out of range (0 to 3)",
		          std::string(QelGetLastError()));
		// No fixture cleans up here, so the callback must be taken off before lines goes out of
		// scope.
		QelSetLogCallback(nullptr, nullptr);
	}

	TEST(ErrorChannelWithoutDevice, EachThreadKeepsItsOwnLastError)
	{
		QelClearError();
		// Keeps the thread's refusal from being printed; it is recorded all the same.
		QelSetLogLevel(QEL_LOG_NONE);
		std::string other;
		// The text is copied inside the thread, as the last error is kept per thread. join() comes
		// before other is read, so the two threads do not touch it at the same time.
		std::thread([&] {
			QelQueryFeature(1);
			other = QelGetLastError();
		}).join();
		QelSetLogLevel(QEL_LOG_INFORMATION);
		EXPECT_EQ("QelQueryFeature: no device (QelStart has not succeeded)", other);
		// This thread cleared its own error and has had no refusal since, so the other thread's
		// must not appear here.
		EXPECT_STREQ("", QelGetLastError());
	}
} // namespace

namespace
{
	using ScreenshotRefusals = qeltest::SoftwareDeviceTest;

	TEST_F(ScreenshotRefusals, UnwritableFileIsRefusedAndAGoodOneStillWritten)
	{
		qeltest::frames(1);
		// The folder exists, the file cannot be made in it.
		QelClearError();
		// Linux lets nobody create files in /proc, not even root, so the failure does not depend
		// on the rights of the user running the test.
		const std::string out =
		    qeltest::captureOutput([] { QelSaveScreenShot("/proc/qel-shot.png"); });
		EXPECT_STREQ("QelSaveScreenShot: /proc/qel-shot.png: cannot be opened for writing",
		             QelGetLastError());
		EXPECT_NE(std::string::npos, out.find("cannot be opened for writing")) << out;
		EXPECT_FALSE(std::filesystem::exists("/proc/qel-shot.png"));

		const std::string good = qeltest::scratchPath("shot.png");
		// Cleared again, so the empty text below means that the good save raised no error.
		QelClearError();
		QelSaveScreenShot(good.c_str());
		EXPECT_STREQ("", QelGetLastError());
		// file_size throws when the file is missing, which fails the test as well.
		EXPECT_GT(std::filesystem::file_size(good), 0u);
	}
} // namespace
