// Textures' formats, sizes and pitches as each driver makes them, and textures from images,
// drawn and read back.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

using namespace irr;
using qeltest::near;

namespace
{
	// Compares what the flat texture calls report with the engine texture behind each handle, once
	// on the software and once on the OpenGL driver, the test parameter choosing the device. An
	// image is also turned into a texture, drawn to the window and read back. A second fixture on
	// the null device checks the order and bounds of the texture list. Refused calls are checked
	// twice: by their return value and by the line they print.
	class TextureInfo : public qeltest::DeviceTest, public ::testing::WithParamInterface<int>
	{
	protected:
		TextureInfo() : DeviceTest(GetParam()) {}
	};

	TEST_P(TextureInfo, FormatSizeAndPitchAreWhatTheDriverMade)
	{
		// 30 is no power of two, so a driver may make the texture wider. The width is therefore
		// compared with the engine's, and with 30 only as a lower bound.
		const QEL_HANDLE t = QelCreateTexture("info", 30, 16, ECF_A8R8G8B8);
		ASSERT_NE(0u, t);
		auto* engine = qel::object<video::ITexture>(t);
		EXPECT_EQ(int(engine->getColorFormat()), QelGetTextureFormat(t));
		int w = 0, h = 0;
		ASSERT_EQ(1, QelGetTextureSize(t, &w, &h));
		EXPECT_EQ(int(engine->getSize().Width), w);
		EXPECT_EQ(int(engine->getSize().Height), h);
		EXPECT_GE(w, 30);
		EXPECT_EQ(int(engine->getPitch()), QelGetTexturePitch(t));
		// A format other than A8R8G8B8 counts as two bytes a pixel, so a width of 32 needs a pitch
		// of at least 128 or 64 bytes.
		const int bytes = QelGetTextureFormat(t) == ECF_A8R8G8B8 ? 4 : 2;
		EXPECT_GE(QelGetTexturePitch(t), w * bytes);
		// The marker value shows that a null height leaves the width unwritten too.
		int untouched = -5;
		const std::string out = qeltest::captureOutput(
		    [&] { EXPECT_EQ(0, QelGetTextureSize(t, &untouched, nullptr)); });
		EXPECT_NE(std::string::npos, out.find("QelGetTextureSize: height is NULL")) << out;
		EXPECT_EQ(-5, untouched);
		EXPECT_EQ(-1, QelGetTextureFormat(0));
		EXPECT_EQ(0, QelGetTexturePitch(0));
	}

	TEST_P(TextureInfo, ATextureFromAnImageShowsItsPixels)
	{
		const QEL_HANDLE image = QelCreateImage(8, 8, ECF_A8R8G8B8);
		ASSERT_NE(0u, image);
		auto* pixels = static_cast<u32*>(QelLockImage(image));
		for (int i = 0; i < 64; ++i)
			pixels[i] = i < 32 ? 0xff00ff00 : 0xffff00ff; // green above, magenta below
		QelUnlockImage(image);
		const QEL_HANDLE t = QelCreateTextureFromImage("from image", image);
		ASSERT_NE(0u, t);
		int w = 0, h = 0;
		QelGetTextureSize(t, &w, &h);
		EXPECT_EQ(8, w);
		EXPECT_EQ(8, h);
		qeltest::frames(2, [&] { QelDraw2DImage(t, 20, 20); });
		const xwin::Image shot =
		    qeltest::grabWindow(std::string("texture_from_image") +
		                        (GetParam() == QEL_EDT_OPENGL ? "_opengl" : "_software") + ".png");
		// The image's corner lies at (20, 20), so (23, 21) shows its pixel (3, 1) in the green
		// rows 0 to 3, and (23, 26) its pixel (3, 6) in the magenta ones.
		EXPECT_TRUE(near(shot.at(23, 21), 0x00ff00, 10)) << std::hex << shot.at(23, 21);
		EXPECT_TRUE(near(shot.at(23, 26), 0xff00ff, 10)) << std::hex << shot.at(23, 26);
		for (const char* name : {"", static_cast<const char*>(nullptr)})
		{
			const std::string out = qeltest::captureOutput(
			    [&] { EXPECT_EQ(0u, QelCreateTextureFromImage(name, image)); });
			EXPECT_NE(std::string::npos, out.find("QelCreateTextureFromImage: ")) << out;
		}
	}

	class TextureList : public qeltest::NullDeviceTest
	{
	};

	TEST_F(TextureList, EveryTextureByIndexInTheOrderOfTheirNames)
	{
		// The device may already hold textures, so counts are checked relative to this one.
		const int before = QelGetTextureCount();
		EXPECT_EQ(int(qel::engine.driver->getTextureCount()), before);
		// Made out of order: the list sorts them by name.
		const QEL_HANDLE b = QelCreateTexture("b listed", 4, 4, ECF_A8R8G8B8);
		const QEL_HANDLE a = QelCreateTexture("a listed", 4, 4, ECF_A8R8G8B8);
		ASSERT_EQ(before + 2, QelGetTextureCount());
		std::vector<std::string> names;
		int at = -1;
		for (int i = 0; i < QelGetTextureCount(); ++i)
		{
			const QEL_HANDLE t = QelGetTextureByIndex(i);
			ASSERT_NE(0u, t) << i;
			names.push_back(QelGetTextureName(t));
			if (t == a)
				at = i;
		}
		ASSERT_GE(at, 0);
		EXPECT_EQ(b, QelGetTextureByIndex(at + 1)) << "\"a listed\" comes just before \"b listed\"";
		EXPECT_STREQ("a listed", QelGetTextureName(a));
		// The order ignores case: the comparison takes its strings by value and lowers the copies.
		EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](std::string x, std::string y) {
			for (std::string* s : {&x, &y})
				std::transform(s->begin(), s->end(), s->begin(), ::tolower);
			return x < y;
		}));
		// These are the nearest indices outside the valid range, one on each side.
		for (int index : {-1, QelGetTextureCount()})
		{
			const std::string out =
			    qeltest::captureOutput([&] { EXPECT_EQ(0u, QelGetTextureByIndex(index)); });
			EXPECT_NE(std::string::npos, out.find("QelGetTextureByIndex: ")) << out;
		}
		EXPECT_STREQ("", QelGetTextureName(0));
	}

	INSTANTIATE_TEST_SUITE_P(Drivers, TextureInfo,
	                         ::testing::Values(int(QEL_EDT_SOFTWARE), int(QEL_EDT_OPENGL)),
	                         [](const ::testing::TestParamInfo<int>& info) {
		                         return info.param == QEL_EDT_OPENGL ? "OpenGL" : "Software";
	                         });
} // namespace
