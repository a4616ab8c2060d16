// Textures painted pixel by pixel for the tests that read back what the drivers draw.
#ifndef QEL_TEST_TEXTURE_H_INCLUDED
#define QEL_TEST_TEXTURE_H_INCLUDED

#include "core/qelglue.h"
#include "qeltest.h"

#include <functional>

namespace qeltest
{
	//! A texture of the size with every pixel from the function (A8R8G8B8, or the driver's
	//! 16-bit format).
	inline QEL_HANDLE paintedTexture(const char* name, int width, int height,
	                                 const std::function<irr::video::SColor(int, int)>& colour)
	{
		const QEL_HANDLE t = QelCreateTexture(name, width, height, ECF_A8R8G8B8);
		EXPECT_NE(0u, t);
		if (!t)
			return 0;
		auto* engine = qel::object<irr::video::ITexture>(t);
		irr::u8* buffer = static_cast<irr::u8*>(QelLockTexture(t));
		EXPECT_NE(nullptr, buffer);
		for (int y = 0; buffer && y < height; ++y)
			for (int x = 0; x < width; ++x)
			{
				irr::u8* row = buffer + y * engine->getPitch();
				const irr::video::SColor c = colour(x, y);
				if (engine->getColorFormat() == irr::video::ECF_A8R8G8B8)
					reinterpret_cast<irr::u32*>(row)[x] = c.color;
				else
					reinterpret_cast<irr::u16*>(row)[x] = irr::video::A8R8G8B8toA1R5G5B5(c.color);
			}
		QelUnlockTexture(t);
		return t;
	}
} // namespace qeltest

#endif
