// The OpenGL part of core/qelplatform.h, the same on every window system.
#include "core/qelplatform.h"

#if defined(_WIN32)
#include <windows.h>
#endif
#include <GL/gl.h>
#include <cstring>

using namespace irr;

namespace qel
{
	video::IImage* readBackBuffer(video::IVideoDriver* driver)
	{
		const core::dimension2d<u32> size = driver->getScreenSize();
		if (!size.Width || !size.Height)
			return nullptr;
		video::IImage* image = driver->createImage(video::ECF_R8G8B8, size);
		if (!image)
			return nullptr;
		u8* pixels = static_cast<u8*>(image->lock());
		const u32 pitch = image->getPitch();
		// Empties errors left by earlier calls, so that the check after the read sees only those
		// raised here.
		while (glGetError() != GL_NO_ERROR)
		{
		}
		// The caller's read state is saved here and put back after the read.
		GLint readBuffer = GL_BACK, alignment = 4, rowLength = 0;
		glGetIntegerv(GL_READ_BUFFER, &readBuffer);
		glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
		glGetIntegerv(GL_PACK_ROW_LENGTH, &rowLength);
		glReadBuffer(GL_BACK);
		// Rows are packed without padding: 5 pixels take 15 bytes, where an alignment of 4 would
		// make it 16 and shift each later row.
		glPixelStorei(GL_PACK_ALIGNMENT, 1);
		glPixelStorei(GL_PACK_ROW_LENGTH, 0);
		glReadPixels(0, 0, static_cast<GLsizei>(size.Width), static_cast<GLsizei>(size.Height),
		             GL_RGB, GL_UNSIGNED_BYTE, pixels);
		const bool ok = glGetError() == GL_NO_ERROR;
		glPixelStorei(GL_PACK_ROW_LENGTH, rowLength);
		glPixelStorei(GL_PACK_ALIGNMENT, alignment);
		glReadBuffer(static_cast<GLenum>(readBuffer));
		// OpenGL's rows run bottom to top.
		core::array<u8> row(pitch);
		row.set_used(pitch);
		// Swaps rows from both ends inward: of 5 rows, 0 and 4, then 1 and 3, while row 2 stays.
		// The early return on zero height keeps Height - 1 from wrapping.
		for (u32 top = 0, bottom = size.Height - 1; top < bottom; ++top, --bottom)
		{
			std::memcpy(row.pointer(), pixels + top * pitch, pitch);
			std::memcpy(pixels + top * pitch, pixels + bottom * pitch, pitch);
			std::memcpy(pixels + bottom * pitch, row.pointer(), pitch);
		}
		image->unlock();
		if (!ok)
		{
			image->drop();
			return nullptr;
		}
		return image;
	}
} // namespace qel
