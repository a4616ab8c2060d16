// The push-affector demo's particle sprite: a soft round grey puff in the alpha channel.
#include "mediagen.h"

#include <cmath>

using namespace irr;

namespace
{
	bool writeParticleGrey(const mediagen::Context& context)
	{
		const u32 size = 64;
		video::IImage* image =
		    context.driver->createImage(video::ECF_A8R8G8B8, core::dimension2d<u32>(size, size));
		if (!image)
			return false;
		const f32 centre = (size - 1) * 0.5f;
		for (u32 y = 0; y < size; ++y)
			for (u32 x = 0; x < size; ++x)
			{
				const f32 dx = (x - centre) / centre;
				const f32 dy = (y - centre) / centre;
				const f32 r = std::sqrt(dx * dx + dy * dy);
				// Smooth fall from the middle to nothing at the rim: no hard sprite edge.
				const f32 fall = r >= 1.0f ? 0.0f : 0.5f + 0.5f * std::cos(r * core::PI);
				const u32 alpha = static_cast<u32>(fall * fall * 255.0f + 0.5f);
				image->setPixel(x, y, video::SColor(alpha, 170, 170, 170));
			}
		const bool ok = context.writeImage(image, "ParticleGrey.tga");
		image->drop();
		return ok;
	}
} // namespace

QEL_MEDIA_WRITER(writeParticleGrey);
