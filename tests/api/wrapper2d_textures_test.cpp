// Textures and images: creation flags, loading, creation, render targets, locking, normal maps
// and the library's own per-pixel texture blend.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <vector>

using namespace irr;

namespace
{
	std::string media(const std::string& name)
	{
		return qeltest::buildDir() + "/media/" + name;
	}

	//! A 32-bit texture of the given pixels (rows of width), written through the flat lock.
	QEL_HANDLE makeTexture(const char* name, u32 width, u32 height, const std::vector<u32>& pixels)
	{
		// Needs at least width * height entries in pixels, and a driver set to give 32-bit
		// textures. A test that wants the 16-bit flag must call this before setting it.
		const QEL_HANDLE texture =
		    QelCreateTexture(name, static_cast<int>(width), static_cast<int>(height), ECF_A8R8G8B8);
		if (!texture)
			return 0;
		auto* t = qel::object<video::ITexture>(texture);
		EXPECT_EQ(video::ECF_A8R8G8B8, t->getColorFormat());
		u32* buffer = static_cast<u32*>(QelLockTexture(texture));
		EXPECT_NE(nullptr, buffer);
		// The loop below indexes the buffer as one run of pixels, which is right only if rows
		// carry no padding.
		EXPECT_EQ(width * 4, t->getPitch());
		for (u32 i = 0; i < width * height; ++i)
			buffer[i] = pixels[i];
		QelUnlockTexture(texture);
		return texture;
	}

	//! What the texture holds now, read back through the driver.
	std::vector<u8> contents(QEL_HANDLE texture)
	{
		auto* t = qel::object<video::ITexture>(texture);
		// Locks through the engine and not through QelLockTexture, so the result does not depend
		// on the wrapper's own lock. Read-only mode leaves the texture as it is.
		const u8* buffer = static_cast<const u8*>(t->lock(video::ETLM_READ_ONLY));
		std::vector<u8> bytes;
		// A texture that cannot be locked gives an empty vector. Otherwise the copy holds whole
		// rows of pitch bytes, in whatever format the texture has.
		if (buffer)
			bytes.assign(buffer, buffer + t->getPitch() * t->getSize().Height);
		t->unlock();
		return bytes;
	}

	std::vector<u32> pixels(QEL_HANDLE texture)
	{
		// Meant for 32-bit textures only, since four bytes are joined into each value. Tests with
		// 16-bit formats compare contents() directly.
		const std::vector<u8> bytes = contents(texture);
		std::vector<u32> out(bytes.size() / 4);
		memcpy(out.data(), bytes.data(), out.size() * 4);
		return out;
	}

	u32 grey(u32 v)
	{
		// Repeats v in all four bytes, alpha included: 0x80 becomes 0x80808080. A value above 255
		// would spill into the neighbouring channel.
		return v * 0x01010101u;
	}

	//! What the window shows of the texture drawn whole at the top left (0xRRGGBB per pixel).
	std::vector<u32> drawn(QEL_HANDLE texture)
	{
		// Drawn at (0, 0) without scaling, so window pixel (x, y) is texture pixel (x, y). The
		// texture has to fit into the window.
		qeltest::frames(2, [&] { QelDraw2DImage(texture, 0, 0); });
		const xwin::Image shot = qeltest::grabWindow();
		const core::dimension2d<u32> size = qel::object<video::ITexture>(texture)->getSize();
		std::vector<u32> out;
		// Row by row, the same order makeTexture() takes, so both lists can be compared as they
		// are.
		for (u32 y = 0; y < size.Height; ++y)
			for (u32 x = 0; x < size.Width; ++x)
				out.push_back(shot.at(static_cast<int>(x), static_cast<int>(y)) & 0xffffff);
		return out;
	}

	class NullDevice : public qeltest::NullDeviceTest
	{
	};

	TEST_F(NullDevice, CreationFlagsReachTheEngineBitsOfTheSameName)
	{
		// The wrapper's own number next to the engine's bit. The two enumerations share names but
		// not values, so each pair is checked by itself.
		const struct
		{
			int flag;
			video::E_TEXTURE_CREATION_FLAG engine;
		} flags[] = {{ETCF_ALWAYS_16_BIT, video::ETCF_ALWAYS_16_BIT},
		             {ETCF_ALWAYS_32_BIT, video::ETCF_ALWAYS_32_BIT},
		             {ETCF_OPTIMIZED_FOR_QUALITY, video::ETCF_OPTIMIZED_FOR_QUALITY},
		             {ETCF_OPTIMIZED_FOR_SPEED, video::ETCF_OPTIMIZED_FOR_SPEED},
		             {ETCF_CREATE_MIP_MAPS, video::ETCF_CREATE_MIP_MAPS},
		             {ETCF_NO_ALPHA_CHANNEL, video::ETCF_NO_ALPHA_CHANNEL}};
		for (const auto& f : flags)
		{
			QelSetTextureCreationFlag(f.flag, 1);
			EXPECT_TRUE(qel::engine.driver->getTextureCreationFlag(f.engine)) << f.flag;
			QelSetTextureCreationFlag(f.flag, 256); // low byte 0
			EXPECT_FALSE(qel::engine.driver->getTextureCreationFlag(f.engine)) << f.flag;
		}
		// Numbers outside the enumeration, engine bit values among them, change nothing.
		auto all = [] {
			u32 bits = 0;
			// Visits the eight bits from 1 to 0x80 and gathers those that are set, so one
			// comparison shows a change in any of them.
			for (u32 bit = 1; bit <= 0x80; bit <<= 1)
				if (qel::engine.driver->getTextureCreationFlag(
				        static_cast<video::E_TEXTURE_CREATION_FLAG>(bit)))
					bits |= bit;
			return bits;
		};
		const u32 before = all();
		for (int flag : {-1, 6, 16, 32, 64})
		{
			QelSetTextureCreationFlag(flag, 1);
			QelSetTextureCreationFlag(flag, 0);
		}
		EXPECT_EQ(before, all());
	}

	TEST_F(NullDevice, ImagesLoadAndCreateInTheirFormat)
	{
		EXPECT_EQ(0u, QelGetImage("no/such/picture.bmp"));
		const QEL_HANDLE logo = QelGetImage(media("irrlichtlogo.bmp").c_str());
		ASSERT_NE(0u, logo);
		auto* image = qel::object<video::IImage>(logo);
		EXPECT_EQ(core::dimension2d<u32>(160, 64), image->getDimension());
		ASSERT_EQ(video::ECF_R8G8B8, image->getColorFormat());
		const u8* rgb = static_cast<const u8*>(QelLockImage(logo));
		ASSERT_NE(nullptr, rgb);
		EXPECT_EQ(16, rgb[0]); // the logo's dark blue frame, red first
		EXPECT_EQ(64, rgb[2]);
		QelUnlockImage(logo);

		for (int format : {ECF_A1R5G5B5, ECF_R5G6B5, ECF_R8G8B8, ECF_A8R8G8B8})
		{
			// Neither 7 nor 5 is a power of two, so a size rounded up would show.
			const QEL_HANDLE made = QelCreateImage(7, 5, format);
			ASSERT_NE(0u, made) << format;
			auto* m = qel::object<video::IImage>(made);
			// The wrapper's and the engine's formats are different types, so they are compared as
			// numbers.
			EXPECT_EQ(format, static_cast<int>(m->getColorFormat()));
			EXPECT_EQ(core::dimension2d<u32>(7, 5), m->getDimension());
			EXPECT_EQ(1, m->getReferenceCount()) << "one reference, released by QelStop";
		}
	}

	TEST_F(NullDevice, LockedImageWritesReachItsPixels)
	{
		const QEL_HANDLE made = QelCreateImage(4, 2, ECF_A8R8G8B8);
		u32* buffer = static_cast<u32*>(QelLockImage(made));
		ASSERT_NE(nullptr, buffer);
		buffer[4 + 3] = 0xff102030; // last pixel of the second row
		QelUnlockImage(made);
		// Index 4 + 3 = 7 in a row width of 4 is pixel (3, 1). It is read back through the engine,
		// not through the lock.
		EXPECT_EQ(0xff102030u, qel::object<video::IImage>(made)->getPixel(3, 1).color);
	}

	TEST_F(NullDevice, TexturesAreCachedByName)
	{
		EXPECT_EQ(0u, QelGetTexture("no/such/picture.bmp"));
		const QEL_HANDLE first = QelGetTexture(media("2d_keyed.bmp").c_str());
		ASSERT_NE(0u, first);
		EXPECT_EQ(first, QelGetTexture(media("2d_keyed.bmp").c_str()));
		const QEL_HANDLE made = QelCreateTexture("made", 8, 8, ECF_A8R8G8B8);
		ASSERT_NE(0u, made);
		// Created textures share the cache with loaded ones: the name is found although no such
		// file exists.
		EXPECT_EQ(made, QelGetTexture("made"));
		EXPECT_EQ(0u, QelCreateTexture("", 8, 8, ECF_A8R8G8B8)) << "the engine needs a name";
	}

	TEST_F(NullDevice, RemovedTexturesLeaveTheCache)
	{
		const QEL_HANDLE made = QelCreateTexture("gone", 8, 8, ECF_A8R8G8B8);
		// findTexture only looks a name up. QelGetTexture would try to load a file on a miss.
		ASSERT_NE(nullptr, qel::engine.driver->findTexture("gone"));
		const u32 count = qel::engine.driver->getTextureCount();
		QelRemoveTexture(made);
		EXPECT_EQ(nullptr, qel::engine.driver->findTexture("gone"));
		EXPECT_EQ(count - 1, qel::engine.driver->getTextureCount());
	}

	TEST_F(NullDevice, NoRenderTargetWithoutRenderToTexture)
	{
		// The test means something only on a driver without this feature, so it is made certain
		// first.
		ASSERT_FALSE(qel::engine.driver->queryFeature(video::EVDF_RENDER_TO_TARGET));
		const u32 count = qel::engine.driver->getTextureCount();
		EXPECT_EQ(0u, QelCreateRenderTargetTexture(64, 64));
		// The refusal must not leave a half-made texture behind in the driver.
		EXPECT_EQ(count, qel::engine.driver->getTextureCount());
	}

	TEST_F(NullDevice, DummyTexturesAreNeverBlended)
	{
		// The null driver's textures cannot be locked; they report a 16-bit format.
		const QEL_HANDLE a = QelCreateTexture("a", 4, 4, ECF_A8R8G8B8);
		const QEL_HANDLE b = QelCreateTexture("b", 4, 4, ECF_A8R8G8B8);
		EXPECT_EQ(nullptr, QelLockTexture(a));
		// Unlocking after a lock that gave null has to be harmless.
		QelUnlockTexture(a);
		// Both textures report the same format, so this is status 2, an unsupported format, and
		// not status 1, a mismatch.
		EXPECT_EQ(2, QelBlendTextures(a, b, 0, 0, BLEND_ADD));
	}

	class OpenGLTextures : public qeltest::OpenGLDeviceTest
	{
	};

	TEST_F(OpenGLTextures, RenderTargetsAndCreatedTextures)
	{
		const QEL_HANDLE target = QelCreateRenderTargetTexture(64, 32);
		ASSERT_NE(0u, target);
		auto* t = qel::object<video::ITexture>(target);
		EXPECT_TRUE(t->isRenderTarget());
		EXPECT_EQ(core::dimension2d<u32>(64, 32), t->getSize());

		// With the engine's default (always 32-bit) a 16-bit request comes back 32-bit.
		const QEL_HANDLE made = QelCreateTexture("made", 16, 8, ECF_R5G6B5);
		ASSERT_NE(0u, made);
		EXPECT_EQ(video::ECF_A8R8G8B8, qel::object<video::ITexture>(made)->getColorFormat());
		// The flag acts on textures created from here on; the ones above keep their format.
		QelSetTextureCreationFlag(ETCF_ALWAYS_16_BIT, 1);
		const QEL_HANDLE small = QelCreateTexture("small", 16, 8, ECF_A8R8G8B8);
		EXPECT_EQ(video::ECF_A1R5G5B5, qel::object<video::ITexture>(small)->getColorFormat());
	}

	TEST_F(OpenGLTextures, LockedTextureWritesSurviveUnlock)
	{
		std::vector<u32> start(8 * 4);
		// Each channel counts at its own pace, and even the last pixel does not carry over: 31
		// gives 0x1f, 0x3e and 0x5d. A swapped channel or a shifted pixel would show.
		for (u32 i = 0; i < start.size(); ++i)
			start[i] = 0x80000000u | (i * 0x010203u);
		const QEL_HANDLE texture = makeTexture("locked", 8, 4, start);
		ASSERT_NE(0u, texture);
		EXPECT_EQ(start, pixels(texture));
	}

	TEST_F(OpenGLTextures, FlatHeightMapBecomesUpwardNormals)
	{
		// Equal heights everywhere mean no slope, so the normal points straight out: 0 on two axes
		// is stored as 0x80 and the full third axis as 0xff. The amplitude of 4 has nothing to
		// scale.
		const QEL_HANDLE texture = makeTexture("height", 8, 8, std::vector<u32>(64, 0xff808080u));
		QelMakeNormalMapTexture(texture, 4.0f);
		for (u32 pixel : pixels(texture))
			ASSERT_TRUE(qeltest::near(pixel, 0x8080ff, 2)) << std::hex << pixel;
	}

	struct BlendCase
	{
		int mode;
		// One channel value of each texture and the value expected in texture 1 afterwards.
		u32 a, b, result;
	};

	TEST_F(OpenGLTextures, BlendRulesPerChannel)
	{
		// Worked cases: screen 128, 128 is 255 - 127 * 127 / 255 = 192. Add stops at 255. Subtract
		// takes a from b and stops at 0, so 30, 100 gives 70. Multiply 128, 128 is 128 * 128 / 255
		// = 64. Divide is the whole-number quotient a / b, and dividing by 0 gives 255.
		const BlendCase cases[] = {
		    {BLEND_SCREEN, 128, 128, 192},   {BLEND_SCREEN, 255, 17, 255},
		    {BLEND_SCREEN, 17, 255, 255},    {BLEND_SCREEN, 0, 0, 0},
		    {BLEND_ADD, 200, 100, 255},      {BLEND_ADD, 20, 100, 120},
		    {BLEND_SUBTRACT, 100, 30, 0},    {BLEND_SUBTRACT, 30, 100, 70},
		    {BLEND_MULTIPLY, 255, 255, 255}, {BLEND_MULTIPLY, 128, 128, 64},
		    {BLEND_MULTIPLY, 0, 255, 0},     {BLEND_DIVIDE, 200, 100, 2},
		    {BLEND_DIVIDE, 50, 100, 0},      {BLEND_DIVIDE, 77, 0, 255},
		    {BLEND_DIVIDE, 0, 0, 255},       {BLEND_DIVIDE, 255, 1, 255},
		};
		for (const BlendCase& c : cases)
		{
			// Every channel, alpha included, carries the case.
			const QEL_HANDLE a = makeTexture("a", 2, 2, std::vector<u32>(4, grey(c.a)));
			const QEL_HANDLE b = makeTexture("b", 2, 2, std::vector<u32>(4, grey(c.b)));
			ASSERT_EQ(0, QelBlendTextures(a, b, 0, 0, c.mode));
			EXPECT_EQ(std::vector<u32>(4, grey(c.result)), pixels(a))
			    << "mode " << c.mode << " a " << c.a << " b " << c.b;
			EXPECT_EQ(std::vector<u32>(4, grey(c.b)), pixels(b)) << "texture 2 is only read";
			// The next case uses the same two names and the driver caches by name, so both
			// textures are removed before that.
			QelRemoveTexture(a);
			QelRemoveTexture(b);
		}
	}

	TEST_F(OpenGLTextures, BlendKeepsChannelsApart)
	{
		// The first pair has a different sum in each byte, 0x10 + 0x01 up to 0x40 + 0x04, so
		// mixed-up channels would show. In the second pair each channel is full in just one of the
		// textures.
		const QEL_HANDLE a = makeTexture("a", 2, 1, {0x10203040u, 0xff00ff00u});
		const QEL_HANDLE b = makeTexture("b", 2, 1, {0x01020304u, 0x00ff00ffu});
		ASSERT_EQ(0, QelBlendTextures(a, b, 0, 0, BLEND_ADD));
		EXPECT_EQ((std::vector<u32>{0x11223344u, 0xffffffffu}), pixels(a));
		// The blend reaches the card: drawn without alpha, the colours show.
		EXPECT_EQ((std::vector<u32>{0x223344, 0xffffff}), drawn(a));
	}

	TEST_F(OpenGLTextures, UnknownModeChangesNothing)
	{
		const std::vector<u32> start{0x11223344u, 0x55667788u, 0x99aabbccu, 0xddeeff00u};
		const QEL_HANDLE a = makeTexture("a", 2, 2, start);
		const QEL_HANDLE b = makeTexture("b", 2, 2, std::vector<u32>(4, 0xffffffffu));
		for (int mode : {5, -1, 1000})
		{
			// An unknown mode is no error: the status is 0, as after a successful blend, and only
			// the pixels tell that nothing happened.
			EXPECT_EQ(0, QelBlendTextures(a, b, 0, 0, mode)) << mode;
			EXPECT_EQ(start, pixels(a)) << mode;
		}
	}

	TEST_F(OpenGLTextures, MismatchedOrUnsupportedFormatsLeaveBothUntouched)
	{
		// Has to be created before the 16-bit flag is set, or it would not be 32-bit.
		const QEL_HANDLE wide = makeTexture("wide", 4, 4, std::vector<u32>(16, 0x80402010u));
		QelSetTextureCreationFlag(ETCF_ALWAYS_16_BIT, 1);
		const QEL_HANDLE narrow1 = QelCreateTexture("narrow1", 4, 4, ECF_A1R5G5B5);
		// No alpha channel turns the 16-bit format into R5G6B5.
		QelSetTextureCreationFlag(ETCF_NO_ALPHA_CHANNEL, 1);
		const QEL_HANDLE plain1 = QelCreateTexture("plain1", 4, 4, ECF_R5G6B5);
		const QEL_HANDLE plain2 = QelCreateTexture("plain2", 4, 4, ECF_R5G6B5);
		// The refusals below depend on these formats, so the test stops here if the driver chose
		// others.
		ASSERT_EQ(video::ECF_A1R5G5B5, qel::object<video::ITexture>(narrow1)->getColorFormat());
		ASSERT_EQ(video::ECF_R5G6B5, qel::object<video::ITexture>(plain1)->getColorFormat());

		const struct
		{
			QEL_HANDLE a, b;
			// 1 when the two formats differ, in either order; 2 when they are equal but not one
			// the blend works on.
			int status;
		} cases[] = {{narrow1, wide, 1}, {wide, narrow1, 1}, {plain1, plain2, 2}};
		for (const auto& c : cases)
		{
			// Raw bytes taken before the call, because these formats do not have four bytes to a
			// pixel.
			const std::vector<u8> a = contents(c.a), b = contents(c.b);
			EXPECT_EQ(c.status, QelBlendTextures(c.a, c.b, 0, 0, BLEND_ADD));
			EXPECT_EQ(a, contents(c.a)) << c.status;
			EXPECT_EQ(b, contents(c.b)) << c.status;
		}
	}

	TEST_F(OpenGLTextures, SmallerSecondTextureIsRefused)
	{
		const std::vector<u32> start(4 * 4, grey(10));
		const QEL_HANDLE a = makeTexture("a", 4, 4, start);
		const struct
		{
			// Being smaller in either direction is enough for a refusal. 16 x 1 has the same 16
			// pixels as 4 x 4, so comparing pixel counts would let it through.
			u32 width, height;
		} sizes[] = {{4, 3}, {3, 4}, {2, 2}, {16, 1}}; // the last has as many pixels, in one row
		for (const auto& s : sizes)
		{
			const std::vector<u32> second(s.width * s.height, grey(20));
			const QEL_HANDLE b = makeTexture("b", s.width, s.height, second);
			EXPECT_EQ(3, QelBlendTextures(a, b, 0, 0, BLEND_ADD)) << s.width << "x" << s.height;
			EXPECT_EQ(start, pixels(a));
			EXPECT_EQ(second, pixels(b));
			// Each round creates its second texture under the same name, so this one is removed
			// first.
			QelRemoveTexture(b);
		}
	}

	TEST_F(OpenGLTextures, LargerSecondTextureIsReadAtTheSamePlace)
	{
		// Texture 2 is 3 pixels wide: pixel (x, y) of texture 1 takes (x, y) of texture 2.
		const QEL_HANDLE a = makeTexture("a", 2, 2, std::vector<u32>(4, 0));
		// The 99s lie outside the 2 x 2 area. Reading texture 2 as one run with the row length of
		// texture 1 would give {1, 2, 99, 3}.
		const QEL_HANDLE b = makeTexture("b", 3, 3, {1, 2, 99, 3, 4, 99, 99, 99, 99});
		ASSERT_EQ(0, QelBlendTextures(a, b, 0, 0, BLEND_ADD));
		EXPECT_EQ((std::vector<u32>{1, 2, 3, 4}), pixels(a));
	}

	TEST_F(OpenGLTextures, StartColumnAndRowSelectASubRectangle)
	{
		const u32 w = 4, h = 4;
		std::vector<u32> second(w * h);
		// No value is 0 and no two are equal, so a pixel left alone differs from one blended, and
		// a shifted pixel from a right one.
		for (u32 i = 0; i < second.size(); ++i)
			second[i] = i + 1;
		const struct
		{
			// Starts at or past the edge, such as (4, 4) and (9, 1), blend nothing and still
			// succeed. Negative ones act like 0.
			int column, row;
		} starts[] = {{0, 0}, {1, 2}, {3, 0}, {0, 3}, {4, 4}, {9, 1}, {-2, -5}};
		for (const auto& s : starts)
		{
			const QEL_HANDLE a = makeTexture("a", w, h, std::vector<u32>(w * h, 0));
			const QEL_HANDLE b = makeTexture("b", w, h, second);
			ASSERT_EQ(0, QelBlendTextures(a, b, s.column, s.row, BLEND_ADD));
			std::vector<u32> expected(w * h, 0);
			// The start selects pixels and does not move them. Start (1, 2) covers columns 1 to 3
			// of rows 2 and 3, which become 10, 11, 12 and 14, 15, 16. The casts to int matter:
			// compared as unsigned, -2 would be a huge number.
			for (u32 y = 0; y < h; ++y)
				for (u32 x = 0; x < w; ++x)
					if (static_cast<int>(x) >= s.column && static_cast<int>(y) >= s.row)
						expected[y * w + x] = second[y * w + x];
			EXPECT_EQ(expected, pixels(a)) << s.column << ", " << s.row;
			QelRemoveTexture(a);
			QelRemoveTexture(b);
		}
	}

	TEST_F(OpenGLTextures, TextureBlendedWithItself)
	{
		const QEL_HANDLE a = makeTexture("a", 2, 1, {grey(20), grey(200)});
		// One texture is source and target at once. 20 + 20 gives 40, which is 0x28, and 200 + 200
		// stops at 255.
		ASSERT_EQ(0, QelBlendTextures(a, a, 0, 0, BLEND_ADD));
		EXPECT_EQ((std::vector<u32>{grey(40), grey(255)}), pixels(a));
		EXPECT_EQ((std::vector<u32>{0x282828, 0xffffff}), drawn(a));
	}
} // namespace
