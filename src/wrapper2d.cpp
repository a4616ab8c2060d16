// Textures and images, the library's per-pixel texture blend, 2D drawing, bitmap fonts and
// screenshots.
#include "qelglobals.h"
#include "qelfileguard.h"
#include "qelglue.h"

#include <GL/gl.h>

using namespace irr;

namespace
{
	// The header numbers the creation flags 0 to 5; the engine's are bits of the same names.
	const video::E_TEXTURE_CREATION_FLAG creationFlagTable[] = {
	    video::ETCF_ALWAYS_16_BIT,         video::ETCF_ALWAYS_32_BIT,
	    video::ETCF_OPTIMIZED_FOR_QUALITY, video::ETCF_OPTIMIZED_FOR_SPEED,
	    video::ETCF_CREATE_MIP_MAPS,       video::ETCF_NO_ALPHA_CHANNEL};

	// QelBlendTextures returns these numbers to its caller as a plain int. Each value but
	// BlendDone is settled before the first pixel is written, so a refused blend leaves texture
	// 1's pixels as they were.
	enum BlendStatus
	{
		BlendDone = 0,
		BlendFormatsDiffer = 1,
		BlendFormatUnsupported = 2,
		// Stands for three cases: texture 2 smaller than texture 1, a lock that gave no pointer,
		// and rows that are not packed.
		BlendBuffersRefused = 3
	};

	// Here a is a byte of texture 1 and b the byte at the same place in texture 2. Both lie in 0
	// to 255 and so must each result, as blendPixel shifts it into place without masking it again.
	u32 blendChannel(int mode, u32 a, u32 b)
	{
		switch (mode)
		{
		case BLEND_SCREEN:
			// For a = 100 and b = 200: 155 * 55 / 255 is 33, and 255 - 33 gives 222.
			return 255 - (255 - a) * (255 - b) / 255;
		case BLEND_ADD:
			return a + b > 255 ? 255 : a + b;
		case BLEND_SUBTRACT:
			// Texture 1 is taken from texture 2, not the other way round: a = 50, b = 80 gives 30.
			// The test keeps the unsigned difference from wrapping when a is the larger.
			return b > a ? b - a : 0;
		case BLEND_MULTIPLY:
			return a * b / 255;
		default: // BLEND_DIVIDE
			// A zero in texture 2 gives full brightness instead of a division by zero.
			return b ? a / b : 255;
		}
	}

	// Blends the four bytes apart, alpha in the same way as the colours. Adding 0x00010203 to
	// 0x00102030 gives 0x00112233, and no carry can run from one byte into the next.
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
		// A texture 256 pixels wide must have a pitch of 1024 bytes. The blend steps from row to
		// row by width alone, so padding at the row ends would shift each row after the first.
		return texture->getPitch() == texture->getSize().Width * 4;
	}

	//! The OpenGL driver's own screenshot reads the front buffer, which Mesa under Xvfb gives
	//! back black; the back buffer holds the frame the window shows (or is being drawn).
	video::IImage* readOpenGLBackBuffer()
	{
		const core::dimension2d<u32> size = driver->getScreenSize();
		// Besides refusing an empty image, this keeps size.Height - 1 in the row swap below from
		// wrapping round.
		if (!size.Width || !size.Height)
			return nullptr;
		video::IImage* image = driver->createImage(video::ECF_R8G8B8, size);
		if (!image)
			return nullptr;
		u8* pixels = static_cast<u8*>(image->lock());
		const u32 pitch = image->getPitch();
		// Errors left by earlier calls are used up here; otherwise the check after the read would
		// blame them on this function.
		while (glGetError() != GL_NO_ERROR)
		{
		}
		GLint readBuffer = GL_BACK, alignment = 4, rowLength = 0;
		glGetIntegerv(GL_READ_BUFFER, &readBuffer);
		glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
		glGetIntegerv(GL_PACK_ROW_LENGTH, &rowLength);
		glReadBuffer(GL_BACK);
		// Rows must arrive back to back. With an alignment of 4, a row of 101 pixels, 303 bytes,
		// would take up 304 and the picture would slant.
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glPixelStorei(GL_PACK_ROW_LENGTH, 0);
		glReadPixels(0, 0, static_cast<GLsizei>(size.Width), static_cast<GLsizei>(size.Height),
		             GL_RGB, GL_UNSIGNED_BYTE, pixels);
		// Asked before the state is put back, so that it tells of the read. The restoring calls
		// run on failure too, since the engine relies on its own pack and read settings.
		const bool ok = glGetError() == GL_NO_ERROR;
		glPixelStorei(GL_PACK_ROW_LENGTH, rowLength);
		glPixelStorei(GL_PACK_ALIGNMENT, alignment);
		glReadBuffer(static_cast<GLenum>(readBuffer));
		// OpenGL's rows run bottom to top.
		core::array<u8> row(pitch);
		row.set_used(pitch);
		// A height of 5 swaps rows 0 and 4, then 1 and 3, and leaves row 2 in place.
		for (u32 top = 0, bottom = size.Height - 1; top < bottom; ++top, --bottom)
		{
			memcpy(row.pointer(), pixels + top * pitch, pitch);
			memcpy(pixels + top * pitch, pixels + bottom * pitch, pitch);
			memcpy(pixels + bottom * pitch, row.pointer(), pitch);
		}
		image->unlock();
		if (!ok)
		{
			image->drop();
			return nullptr;
		}
		// The caller gets the creation reference and must drop the image.
		return image;
	}
} // namespace

extern "C" {
QEL_API void QEL_CALL QelSetTextureCreationFlag(int flag, int value)
{
	// Numbers outside the table are ignored. Flag 4, for instance, becomes ETCF_CREATE_MIP_MAPS.
	if (flag < 0 ||
	    flag >= static_cast<int>(sizeof(creationFlagTable) / sizeof(creationFlagTable[0])))
		return;
	driver->setTextureCreationFlag(creationFlagTable[flag], qel::flag(value));
}

QEL_API QEL_HANDLE QEL_CALL QelGetImage(const char* filename)
{
	if (!qel::fileLoadable(device, filename, "QelGetImage"))
		return 0;
	return qel::handle(driver->createImageFromFile(filename));
}

QEL_API QEL_HANDLE QEL_CALL QelGetTexture(const char* filename)
{
	if (!qel::fileLoadable(device, filename, "QelGetTexture"))
		return 0;
	// The driver caches textures by name and owns them: asking again for the same file gives the
	// same texture.
	return qel::handle(driver->getTexture(filename));
}

QEL_API QEL_HANDLE QEL_CALL QelCreateRenderTargetTexture(int width, int height)
{
	if (!driver->queryFeature(video::EVDF_RENDER_TO_TARGET))
		return 0;
	// 1.4.2's createRenderTargetTexture became addRenderTargetTexture.
	return qel::handle(driver->addRenderTargetTexture(
	    core::dimension2d<u32>(static_cast<u32>(width), static_cast<u32>(height))));
}

QEL_API QEL_HANDLE QEL_CALL QelCreateTexture(const char* name, int width, int height, int format)
{
	return qel::handle(driver->addTexture(
	    core::dimension2d<u32>(static_cast<u32>(width), static_cast<u32>(height)), name ? name : "",
	    static_cast<video::ECOLOR_FORMAT>(format)));
}

QEL_API QEL_HANDLE QEL_CALL QelCreateImage(int width, int height, int format)
{
	return qel::handle(driver->createImage(
	    static_cast<video::ECOLOR_FORMAT>(format),
	    core::dimension2d<u32>(static_cast<u32>(width), static_cast<u32>(height))));
}

// Gives up the driver's reference; the handle must not be used again unless something else still
// holds the texture.
QEL_API void QEL_CALL QelRemoveTexture(QEL_HANDLE texture)
{
	driver->removeTexture(qel::object<video::ITexture>(texture));
}

QEL_API void* QEL_CALL QelLockTexture(QEL_HANDLE texture)
{
	return qel::object<video::ITexture>(texture)->lock();
}

QEL_API void QEL_CALL QelUnlockTexture(QEL_HANDLE texture)
{
	video::ITexture* t = qel::object<video::ITexture>(texture);
	t->unlock();
	// The smaller mip levels are rebuilt from the edited pixels, or the texture would still show
	// its old content at a distance.
	t->regenerateMipMapLevels();
}

QEL_API void* QEL_CALL QelLockImage(QEL_HANDLE image)
{
	return qel::object<video::IImage>(image)->lock();
}

QEL_API void QEL_CALL QelUnlockImage(QEL_HANDLE image)
{
	qel::object<video::IImage>(image)->unlock();
}

QEL_API void QEL_CALL QelMakeNormalMapTexture(QEL_HANDLE texture, float amplitude)
{
	driver->makeNormalMapTexture(qel::object<video::ITexture>(texture), amplitude);
}

// Blends texture 2 into texture 1, in place, and returns a BlendStatus.
QEL_API int QEL_CALL QelBlendTextures(QEL_HANDLE texture1, QEL_HANDLE texture2, int startColumn,
                                      int startRow, int mode)
{
	video::ITexture* target = qel::object<video::ITexture>(texture1);
	video::ITexture* source = qel::object<video::ITexture>(texture2);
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

	// A mode outside the range skips the loop: the pixels stay as they are and the result is still
	// BlendDone.
	if (mode >= BLEND_SCREEN && mode <= BLEND_DIVIDE)
	{
		// Non-zero starts select the sub-rectangle from (column, row) to the bottom right.
		const u32 firstColumn = startColumn > 0 ? static_cast<u32>(startColumn) : 0;
		// Negative starts count as 0, and a start past the edge blends nothing. On a 256 by 256
		// texture, column 200 and row 250 select 56 by 6 pixels.
		const u32 firstRow = startRow > 0 ? static_cast<u32>(startRow) : 0;
		for (u32 y = firstRow; y < size.Height; ++y)
			for (u32 x = firstColumn; x < size.Width; ++x)
			{
				// Each texture is indexed by its own width: with widths of 64 and 128, column 5 of
				// row 2 is a[133] and b[261].
				u32& pixel = a[y * size.Width + x];
				pixel = blendPixel(mode, pixel, b[y * sourceSize.Width + x]);
			}
	}
	target->unlock();
	if (!self)
		source->unlock();
	target->regenerateMipMapLevels();
	return BlendDone;
}

QEL_API void QEL_CALL QelColorKeyTexture(QEL_HANDLE texture, int red, int green, int blue)
{
	driver->makeColorKeyTexture(qel::object<video::ITexture>(texture),
	                            qel::color(255, red, green, blue));
}

QEL_API void QEL_CALL QelDraw2DImage(QEL_HANDLE texture, int x, int y)
{
	driver->draw2DImage(qel::object<video::ITexture>(texture), core::position2d<s32>(x, y));
}

QEL_API void QEL_CALL QelDraw2DImageElement(QEL_HANDLE texture, int x, int y, int sourceLeft,
                                            int sourceTop, int sourceRight, int sourceBottom,
                                            int useAlpha)
{
	// The right and bottom edges are exclusive: 0, 0, 32, 32 draws 32 by 32 pixels, unscaled.
	// White leaves the texture's colours unchanged.
	driver->draw2DImage(qel::object<video::ITexture>(texture), core::position2d<s32>(x, y),
	                    core::rect<s32>(sourceLeft, sourceTop, sourceRight, sourceBottom), nullptr,
	                    video::SColor(255, 255, 255, 255), qel::flag(useAlpha));
}

QEL_API QEL_HANDLE QEL_CALL QelGetFont(const char* filename)
{
	if (!qel::fileLoadable(device, filename, "QelGetFont"))
		return 0;
	return qel::handle(guienv->getFont(filename));
}

QEL_API void QEL_CALL Qel2DFontDraw(QEL_HANDLE font, const QEL_WCHAR* text, int left, int top,
                                    int right, int bottom)
{
	// Neither centred nor clipped: the text starts at left, top and is not cut off at right or
	// bottom.
	qel::object<gui::IGUIFont>(font)->draw(
	    qel::wide(text), core::rect<s32>(left, top, right, bottom),
	    video::SColor(255, 255, 255, 255), false, false, nullptr);
}

QEL_API void QEL_CALL QelSaveScreenShot(const char* filename)
{
	video::IImage* image = driver->getDriverType() == video::EDT_OPENGL
	                           ? readOpenGLBackBuffer()
	                           : driver->createScreenShot();
	if (!image)
		return;
	driver->writeImageToFile(image, filename);
	// Both ways of taking the picture hand over a reference, which ends here.
	image->drop();
}
}
