// Pictures for the 2D image demo and the bitmap font for the font demo.
//
// The image demo draws A whole at the top left, B (white background, keyed out) at the top
// right and C, E (alpha channel) and D along the bottom edge; each picture is at least as large
// as the part the demo draws of it. The font is the engine's built-in font redrawn at twice its
// size in the engine's bitmap-font layout.
#include "mediagen.h"

#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace irr;

namespace
{
	using Paint = video::SColor (*)(s32 x, s32 y);

	bool paintImage(const mediagen::Context& ctx, const std::string& name,
	                video::ECOLOR_FORMAT format, u32 width, u32 height, Paint paint)
	{
		video::IImage* image =
		    ctx.driver->createImage(format, core::dimension2d<u32>(width, height));
		if (!image)
			return false;
		for (u32 y = 0; y < height; ++y)
			for (u32 x = 0; x < width; ++x)
				image->setPixel(x, y, paint(static_cast<s32>(x), static_cast<s32>(y)));
		const bool ok = ctx.writeImage(image, name);
		image->drop();
		return ok;
	}

	bool inDisc(s32 x, s32 y, s32 cx, s32 cy, s32 r)
	{
		return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
	}

	// A: 160 x 64, a blue-to-cyan panel with a white ring and a bar through it.
	video::SColor paintLogo(s32 x, s32 y)
	{
		if (x < 2 || y < 2 || x >= 158 || y >= 62)
			return video::SColor(255, 16, 16, 64);
		const bool ring = inDisc(x, y, 32, 32, 24) && !inDisc(x, y, 32, 32, 16);
		const bool bar = x >= 48 && x < 148 && y >= 26 && y < 38;
		if (ring || bar)
			return video::SColor(255, 255, 255, 255);
		return video::SColor(255, 0, static_cast<u32>(40 + x), static_cast<u32>(120 + x * 3 / 4));
	}

	// B: 64 x 32, a red disc and a blue square on white, the white to be keyed out.
	video::SColor paintKeyed(s32 x, s32 y)
	{
		if (inDisc(x, y, 15, 15, 12))
			return video::SColor(255, 220, 0, 0);
		if (x >= 36 && x < 56 && y >= 6 && y < 26)
			return video::SColor(255, 0, 0, 200);
		return video::SColor(255, 255, 255, 255);
	}

	// C: 128 x 32, green stripes on white.
	video::SColor paintStripes(s32 x, s32 y)
	{
		if (y >= 8 && y < 24 && (x / 8) % 2 == 0)
			return video::SColor(255, 0, 160, 0);
		return video::SColor(255, 255, 255, 255);
	}

	// D: 128 x 32, magenta discs on white.
	video::SColor paintDiscs(s32 x, s32 y)
	{
		if (inDisc(x % 32, y, 16, 16, 10))
			return video::SColor(255, 200, 0, 200);
		return video::SColor(255, 255, 255, 255);
	}

	// E: 128 x 32 with alpha, a blue band fading in from left to right, transparent around it.
	video::SColor paintFade(s32 x, s32 y)
	{
		if (y < 8 || y >= 24)
			return video::SColor(0, 0, 0, 0);
		const u32 alpha = x >= 99 ? 255 : static_cast<u32>(x * 255 / 99);
		return video::SColor(alpha, 0, 0, 255);
	}

	bool writeImages(const mediagen::Context& ctx)
	{
		return paintImage(ctx, "irrlichtlogo.bmp", video::ECF_R8G8B8, 160, 64, paintLogo) &&
		       paintImage(ctx, "2d_keyed.bmp", video::ECF_R8G8B8, 64, 32, paintKeyed) &&
		       paintImage(ctx, "2d_stripes.bmp", video::ECF_R8G8B8, 128, 32, paintStripes) &&
		       paintImage(ctx, "2d_discs.bmp", video::ECF_R8G8B8, 128, 32, paintDiscs) &&
		       paintImage(ctx, "2d_fade.tga", video::ECF_A8R8G8B8, 128, 32, paintFade);
	}
	QEL_MEDIA_WRITER(writeImages);

	//! Keeps the console device's terminal codes out of the build's output.
	class MutedStdout
	{
	public:
		MutedStdout()
		{
			std::fflush(stdout);
			saved = dup(1);
			const int null = open("/dev/null", O_WRONLY);
			if (null >= 0)
			{
				dup2(null, 1);
				close(null);
			}
		}
		~MutedStdout()
		{
			std::fflush(stdout);
			if (saved >= 0)
			{
				dup2(saved, 1);
				close(saved);
			}
		}

	private:
		int saved = -1;
	};

	// The font layout the engine reads: pixel (0,0) has the colour of the upper-left corner
	// marks, (1,0) that of the lower-right marks, (2,0) the background, which becomes
	// transparent. Glyphs follow one another from the space character on.
	const video::SColor upperLeftMark(255, 255, 255, 0);
	const video::SColor lowerRightMark(255, 255, 0, 0);
	const video::SColor background(255, 0, 0, 0);
	const video::SColor ink(255, 255, 255, 255);
	const wchar_t firstGlyph = L' ';
	const wchar_t lastGlyph = L'~';
	const s32 scale = 2;
	const u32 fontWidth = 256;

	bool writeBitmapFont(const mediagen::Context& ctx)
	{
		// The built-in font's pixels exist only on a driver with real textures; the software
		// driver on the console device needs no window.
		MutedStdout muted;
		SIrrlichtCreationParameters params;
		params.DeviceType = EIDT_CONSOLE;
		params.DriverType = video::EDT_SOFTWARE;
		params.WindowSize = core::dimension2d<u32>(16, 16);
		params.LoggingLevel = ELL_WARNING;
		IrrlichtDevice* soft = createDeviceEx(params);
		if (!soft)
			return false;
		gui::IGUIFont* font = soft->getGUIEnvironment()->getBuiltInFont();
		gui::IGUISpriteBank* bank = font && font->getType() == gui::EGFT_BITMAP
		                                ? static_cast<gui::IGUIFontBitmap*>(font)->getSpriteBank()
		                                : nullptr;
		video::ITexture* texture = bank && bank->getTextureCount() ? bank->getTexture(0) : nullptr;
		const u16* glyphs = texture && texture->getColorFormat() == video::ECF_A1R5G5B5
		                        ? static_cast<const u16*>(texture->lock(video::ETLM_READ_ONLY))
		                        : nullptr;
		if (!glyphs)
		{
			soft->drop();
			return false;
		}
		const u32 pitch = texture->getPitch() / 2;
		auto glyphRect = [&](wchar_t c) {
			const u32 sprite = static_cast<gui::IGUIFontBitmap*>(font)->getSpriteNoFromChar(&c);
			return bank->getPositions()[bank->getSprites()[sprite].Frames[0].rectNumber];
		};
		s32 glyphHeight = 0;
		for (wchar_t c = firstGlyph; c <= lastGlyph; ++c)
			glyphHeight = core::max_(glyphHeight, glyphRect(c).getHeight());
		// One height for every cell keeps each row's lower-right marks on one scanline, in the
		// order of their upper-left marks.
		const s32 cellHeight = 1 + glyphHeight * scale;

		// Lay the glyphs out in rows: a one-pixel margin above and left of each (the corner
		// mark sits there), the lower-right mark just past the glyph.
		struct Cell
		{
			core::rect<s32> source;
			s32 x, y;
		};
		core::array<Cell> cells;
		s32 x = 0, y = 0;
		for (wchar_t c = firstGlyph; c <= lastGlyph; ++c)
		{
			const core::rect<s32> source = glyphRect(c);
			const s32 w = 1 + source.getWidth() * scale;
			if (x + w + 1 > static_cast<s32>(fontWidth))
			{
				x = 0;
				y += cellHeight + 1;
			}
			cells.push_back({source, x, y});
			x += w + 1;
		}
		const u32 height = static_cast<u32>(y + cellHeight + 1);

		video::IImage* image =
		    ctx.driver->createImage(video::ECF_R8G8B8, core::dimension2d<u32>(fontWidth, height));
		image->fill(background);
		for (u32 i = 0; i < cells.size(); ++i)
		{
			const Cell& cell = cells[i];
			const s32 w = cell.source.getWidth(), h = cell.source.getHeight();
			for (s32 gy = 0; gy < h; ++gy)
				for (s32 gx = 0; gx < w; ++gx)
				{
					const u16 texel = glyphs[(cell.source.UpperLeftCorner.Y + gy) * pitch +
					                         cell.source.UpperLeftCorner.X + gx];
					if (!(texel & 0x8000))
						continue;
					for (s32 sy = 0; sy < scale; ++sy)
						for (s32 sx = 0; sx < scale; ++sx)
							image->setPixel(static_cast<u32>(cell.x + 1 + gx * scale + sx),
							                static_cast<u32>(cell.y + 1 + gy * scale + sy), ink);
				}
			image->setPixel(static_cast<u32>(cell.x), static_cast<u32>(cell.y), upperLeftMark);
			image->setPixel(static_cast<u32>(cell.x + 1 + w * scale),
			                static_cast<u32>(cell.y + cellHeight), lowerRightMark);
		}
		// The first glyph (the space) is blank, so its top row can carry the two key colours.
		image->setPixel(1, 0, lowerRightMark);
		image->setPixel(2, 0, background);
		texture->unlock();
		soft->drop();

		const bool ok = ctx.writeImage(image, "bitmapfont.bmp");
		image->drop();
		return ok;
	}
	QEL_MEDIA_WRITER(writeBitmapFont);
} // namespace
