// The one size rule for images of every format.
#include "files/checks/qelcheckbytes.h"
#include "files/qelfilecheck.h"

#include <cstdint>

namespace qel
{
	namespace checks
	{
		const char* imageSizeRefusal(std::uint64_t width, std::uint64_t height,
		                             std::uint64_t bytesPerPixel)
		{
			if (width == 0 || height == 0)
				return "width or height is zero";
			// Each factor first, so the products below cannot wrap 64 bits.
			if (width > maxImageSide || height > maxImageSide)
				return "image wider or higher than 65536 pixels";
			if (width * height > maxImagePixels)
				return "image too large";
			// The engine keeps pitches and image sizes in signed and unsigned 32 bits, and
			// rounds textures up to powers of two, which at most doubles each side.
			const std::uint64_t pitch = width * bytesPerPixel;
			if (pitch > std::uint64_t(INT32_MAX) ||
			    4 * (2 * width) * (2 * height) > std::uint64_t(INT32_MAX))
				return "image size overflows the engine's integers";
			return nullptr;
		}
	} // namespace checks
} // namespace qel
