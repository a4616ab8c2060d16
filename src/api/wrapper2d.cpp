// Textures and images, the library's per-pixel texture blend, 2D drawing, bitmap fonts and
// screenshots.
#include "core/qelglobals.h"
#include "files/qelfileguard.h"
#include "core/qelglue.h"
#include "core/qelplatform.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstddef>
#include <limits>
#include <filesystem>

using namespace irr;

namespace
{
	//! The engine's writer for the file name's extension, or null.
	video::IImageWriter* writerFor(const char* filename)
	{
		for (u32 i = 0; i < qel::engine.driver->getImageWriterCount(); ++i)
			if (video::IImageWriter* writer = qel::engine.driver->getImageWriter(i))
				if (writer->isAWriteableFileExtension(filename))
					return writer;
		return nullptr;
	}

	// The header numbers the creation flags 0 to 5; the engine's are bits of the same names.
	const video::E_TEXTURE_CREATION_FLAG creationFlagTable[] = {
	    video::ETCF_ALWAYS_16_BIT,         video::ETCF_ALWAYS_32_BIT,
	    video::ETCF_OPTIMIZED_FOR_QUALITY, video::ETCF_OPTIMIZED_FOR_SPEED,
	    video::ETCF_CREATE_MIP_MAPS,       video::ETCF_NO_ALPHA_CHANNEL};

	enum BlendStatus
	{
		BlendDone = 0,
		BlendFormatsDiffer = 1,
		BlendFormatUnsupported = 2,
		BlendBuffersRefused = 3
	};

	u32 blendChannel(int mode, u32 a, u32 b)
	{
		switch (mode)
		{
		case BLEND_SCREEN:
			return 255 - (255 - a) * (255 - b) / 255;
		case BLEND_ADD:
			return a + b > 255 ? 255 : a + b;
		case BLEND_SUBTRACT:
			return b > a ? b - a : 0;
		case BLEND_MULTIPLY:
			return a * b / 255;
		default: // BLEND_DIVIDE
			return b ? a / b : 255;
		}
	}

	u32 blendPixel(int mode, u32 a, u32 b)
	{
		u32 result = 0;
		for (int shift = 0; shift < 32; shift += 8)
			result |= blendChannel(mode, (a >> shift) & 0xff, (b >> shift) & 0xff) << shift;
		return result;
	}

	//! True when the locked buffer is packed rows of 32-bit pixels, as the blend reads it.
	bool packed(const video::ITexture* texture)
	{
		return texture->getPitch() == texture->getSize().Width * 4;
	}
	//! Bytes an image of the size and format takes; the engine computes it in 32 bits.
	u64 imageBytes(int width, int height, video::ECOLOR_FORMAT format)
	{
		return static_cast<u64>(width) * static_cast<u64>(height) *
		       (video::IImage::getBitsPerPixelFromFormat(format) / 8);
	}

	//! The colour formats the engine can hold in an image (QEL_COLOR_FORMAT).
	video::ECOLOR_FORMAT colorFormat(int format)
	{
		if (format < video::ECF_A1R5G5B5 || format > video::ECF_A8R8G8B8)
			qel::refuse("format %d is not a colour format", format);
		return static_cast<video::ECOLOR_FORMAT>(format);
	}

	//! A size the engine can allocate: each side within the driver's texture limit, the bytes
	//! within the engine's 32-bit arithmetic.
	void textureSize(int width, int height, video::ECOLOR_FORMAT format, const char* what)
	{
		const core::dimension2du largest = qel::engine.driver->getMaxTextureSize();
		const u32 limit = largest.Width && largest.Height
		                      ? core::min_(largest.Width, largest.Height)
		                      : 0x7fffffffu;
		qel::size(width, height, limit, what);
		if (imageBytes(width, height, format) > 0x7fffffffu)
			qel::refuse("%d x %d is beyond the largest %s size", width, height, what);
	}

	//! Draws the part of the texture's source rectangle at (x, y) that lands on the render
	//! target, worked out in 64 bits: the software drivers add the position and size in 32
	//! bits and copy past their buffers when that wraps.
	void drawClipped(video::ITexture* texture, s64 x, s64 y, s64 left, s64 top, s64 right,
	                 s64 bottom, bool useAlpha)
	{
		const core::dimension2du size = texture->getOriginalSize();
		const core::dimension2du target = qel::engine.driver->getCurrentRenderTargetSize();
		// The source within the texture, as the drivers read it.
		if (left < 0)
			x -= left, left = 0;
		if (top < 0)
			y -= top, top = 0;
		right = core::min_<s64>(right, size.Width);
		bottom = core::min_<s64>(bottom, size.Height);
		// Then the destination within the target.
		if (x < 0)
			left -= x, x = 0;
		if (y < 0)
			top -= y, y = 0;
		right = core::min_<s64>(right, left + (static_cast<s64>(target.Width) - x));
		bottom = core::min_<s64>(bottom, top + (static_cast<s64>(target.Height) - y));
		if (left >= right || top >= bottom)
			return;
		qel::engine.driver->draw2DImage(
		    texture, core::position2d<s32>(static_cast<s32>(x), static_cast<s32>(y)),
		    core::rect<s32>(static_cast<s32>(left), static_cast<s32>(top), static_cast<s32>(right),
		                    static_cast<s32>(bottom)),
		    nullptr, video::SColor(255, 255, 255, 255), useAlpha);
	}
} // namespace

extern "C" {
QEL_API void QEL_CALL QelSetTextureCreationFlag(int flag, int value)
{
	qel::guard(__func__, [&] {
		qel::engine.driver->setTextureCreationFlag(
		    qel::entry(creationFlagTable, flag,
		               "texture creation flag (QEL_TEXTURE_CREATION_FLAG)"),
		    qel::flag(value));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetImage(const char* filename)
{
	return qel::guard(__func__, [&]() -> QEL_HANDLE {
		video::IImage* image = qel::loadImage(qel::engine.device, qel::file(filename));
		// The library keeps the creation reference, released by QelStop.
		qel::imageMade(image);
		return qel::handle(image);
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetTexture(const char* filename)
{
	return qel::guard(__func__, [&]() -> QEL_HANDLE {
		return qel::handle(qel::loadTexture(qel::engine.device, qel::file(filename)));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelCreateRenderTargetTexture(int width, int height)
{
	return qel::guard(__func__, [&]() -> QEL_HANDLE {
		if (!qel::engine.driver->queryFeature(video::EVDF_RENDER_TO_TARGET))
			return 0;
		textureSize(width, height, video::ECF_A8R8G8B8, "texture");
		// 1.4.2's createRenderTargetTexture became addRenderTargetTexture.
		return qel::handle(qel::engine.driver->addRenderTargetTexture(
		    core::dimension2d<u32>(static_cast<u32>(width), static_cast<u32>(height))));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelCreateTexture(const char* name, int width, int height, int format)
{
	return qel::guard(__func__, [&] {
		const video::ECOLOR_FORMAT colour = colorFormat(format);
		textureSize(width, height, colour, "texture");
		return qel::handle(qel::engine.driver->addTexture(
		    core::dimension2d<u32>(static_cast<u32>(width), static_cast<u32>(height)),
		    name ? name : "", colour));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelCreateImage(int width, int height, int format)
{
	return qel::guard(__func__, [&] {
		const video::ECOLOR_FORMAT colour = colorFormat(format);
		qel::size(width, height, 0x7fffffffu, "image");
		// The engine counts an image's bytes in 32 bits, and a 32-bit process cannot hold more
		// than half its address space in one block.
		const std::uint64_t largest =
		    std::min<std::uint64_t>(0xffffffffu, std::numeric_limits<std::ptrdiff_t>::max());
		if (imageBytes(width, height, colour) > largest)
			qel::refuse("%d x %d is beyond the largest image size", width, height);
		video::IImage* image = qel::engine.driver->createImage(
		    colour, core::dimension2d<u32>(static_cast<u32>(width), static_cast<u32>(height)));
		qel::imageMade(image);
		return qel::handle(image);
	});
}

QEL_API void QEL_CALL QelRemoveTexture(QEL_HANDLE texture)
{
	qel::guard(__func__, [&] {
		video::ITexture* t = qel::texture(texture);
		qel::textureLeaving(t);
		qel::forget(texture);
		qel::engine.driver->removeTexture(t);
	});
}

QEL_API void* QEL_CALL QelLockTexture(QEL_HANDLE texture)
{
	return qel::guard(__func__, [&] { return qel::texture(texture)->lock(); });
}

QEL_API void QEL_CALL QelUnlockTexture(QEL_HANDLE texture)
{
	qel::guard(__func__, [&] {
		video::ITexture* t = qel::texture(texture);
		t->unlock();
		t->regenerateMipMapLevels();
	});
}

QEL_API void* QEL_CALL QelLockImage(QEL_HANDLE image)
{
	return qel::guard(__func__, [&] { return qel::image(image)->lock(); });
}

QEL_API void QEL_CALL QelUnlockImage(QEL_HANDLE image)
{
	qel::guard(__func__, [&] { qel::image(image)->unlock(); });
}

QEL_API void QEL_CALL QelMakeNormalMapTexture(QEL_HANDLE texture, float amplitude)
{
	qel::guard(__func__,
	           [&] { qel::engine.driver->makeNormalMapTexture(qel::texture(texture), amplitude); });
}

QEL_API int QEL_CALL QelBlendTextures(QEL_HANDLE texture1, QEL_HANDLE texture2, int startColumn,
                                      int startRow, int mode)
{
	return qel::guard(__func__, int(BlendBuffersRefused), [&]() -> int {
		video::ITexture* target = qel::texture(texture1);
		video::ITexture* source = qel::texture(texture2);
		if (target->getColorFormat() != source->getColorFormat())
			return BlendFormatsDiffer;
		if (target->getColorFormat() != video::ECF_A8R8G8B8)
			return BlendFormatUnsupported;
		const core::dimension2d<u32> size = target->getSize();
		const core::dimension2d<u32> sourceSize = source->getSize();
		// Texture 2 is read at the same place as texture 1, so it must cover all of it.
		if (sourceSize.Width < size.Width || sourceSize.Height < size.Height)
			return BlendBuffersRefused;

		const bool self = target == source;
		u32* a = static_cast<u32*>(target->lock(video::ETLM_READ_WRITE));
		// Texture 2 is only read; one lock serves a texture blended with itself, as the
		// engine's locks do not nest.
		const u32* b = self ? a : static_cast<const u32*>(source->lock(video::ETLM_READ_ONLY));
		if (!a || !b || !packed(target) || !packed(source))
		{
			target->unlock();
			if (!self)
				source->unlock();
			return BlendBuffersRefused;
		}

		if (mode >= BLEND_SCREEN && mode <= BLEND_DIVIDE)
		{
			// Non-zero starts select the sub-rectangle from (column, row) to the bottom right.
			const u32 firstColumn = startColumn > 0 ? static_cast<u32>(startColumn) : 0;
			const u32 firstRow = startRow > 0 ? static_cast<u32>(startRow) : 0;
			for (u32 y = firstRow; y < size.Height; ++y)
				for (u32 x = firstColumn; x < size.Width; ++x)
				{
					u32& pixel = a[y * size.Width + x];
					pixel = blendPixel(mode, pixel, b[y * sourceSize.Width + x]);
				}
		}
		target->unlock();
		if (!self)
			source->unlock();
		target->regenerateMipMapLevels();
		return BlendDone;
	});
}

QEL_API void QEL_CALL QelColorKeyTexture(QEL_HANDLE texture, int red, int green, int blue)
{
	qel::guard(__func__, [&] {
		qel::engine.driver->makeColorKeyTexture(qel::texture(texture),
		                                        qel::color(255, red, green, blue));
	});
}

QEL_API void QEL_CALL QelDraw2DImage(QEL_HANDLE texture, int x, int y)
{
	qel::guard(__func__, [&] {
		video::ITexture* t = qel::texture(texture);
		const core::dimension2du size = t->getOriginalSize();
		drawClipped(t, x, y, 0, 0, size.Width, size.Height, false);
	});
}

QEL_API void QEL_CALL QelDraw2DImageElement(QEL_HANDLE texture, int x, int y, int sourceLeft,
                                            int sourceTop, int sourceRight, int sourceBottom,
                                            int useAlpha)
{
	qel::guard(__func__, [&] {
		drawClipped(qel::texture(texture), x, y, sourceLeft, sourceTop, sourceRight, sourceBottom,
		            qel::flag(useAlpha));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelGetFont(const char* filename)
{
	return qel::guard(__func__, [&]() -> QEL_HANDLE {
		// The engine opens the name itself (as markup, then as an image): it is held to the
		// checked bytes for the whole load.
		const qel::PinnedFile pinned(qel::engine.device->getFileSystem(), qel::file(filename),
		                             qel::fontFileRefusal);
		return qel::handle(qel::engine.guienv->getFont(filename));
	});
}

QEL_API void QEL_CALL Qel2DFontDraw(QEL_HANDLE font, const QEL_WCHAR* text, int left, int top,
                                    int right, int bottom)
{
	qel::guard(__func__, [&] {
		gui::IGUIFont* f = qel::font(font);
		f->draw(qel::wide(qel::need(text, "text")), core::rect<s32>(left, top, right, bottom),
		        video::SColor(255, 255, 255, 255), false, false, nullptr);
	});
}

QEL_API void QEL_CALL QelSaveScreenShot(const char* filename)
{
	qel::guard(__func__, [&] {
		// Refused before anything is opened, so no empty file is left behind.
		const std::filesystem::path target(qel::file(filename, "screenshot file"));
		const std::filesystem::path folder =
		    target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
		std::error_code error;
		if (!std::filesystem::is_directory(folder, error))
			qel::refuse("folder \"%s\" does not exist", folder.string().c_str());
		if (!writerFor(filename))
			qel::refuse("no image writer for \"%s\" (bmp, jpg, pcx, png, ppm, psd, tga)", filename);
		video::IImage* image = qel::engine.driver->getDriverType() == video::EDT_OPENGL
		                           ? qel::readBackBuffer(qel::engine.driver)
		                           : qel::engine.driver->createScreenShot();
		if (!image)
			qel::refuse("the driver gave no screen image");
		// A file holds what the window shows: opaque pixels, whatever alpha the back buffer
		// kept.
		video::IImage* opaque =
		    qel::engine.driver->createImage(video::ECF_R8G8B8, image->getDimension());
		if (opaque)
			image->copyTo(opaque);
		image->drop();
		if (!opaque)
			qel::refuse("out of memory");
		const bool existed = std::filesystem::exists(target, error);
		// Only into a regular or new file: a FIFO would block the write; refused with its line.
		io::IWriteFile* out = qel::openForWriting(filename, "QelSaveScreenShot");
		if (!out)
		{
			opaque->drop();
			return;
		}
		const bool written = qel::engine.driver->writeImageToFile(opaque, out);
		out->drop();
		opaque->drop();
		if (!written)
		{
			if (!existed)
				std::filesystem::remove(target, error);
			qel::refuse("\"%s\" could not be written", filename);
		}
	});
}
}
