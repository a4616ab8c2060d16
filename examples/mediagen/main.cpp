// Writes the showcases' own media next to the engine's, from the engine's terrain heightmap:
// a structure map for streamed terrain tiles (heights in the alpha channel, ground colours in
// red, green and blue), 257 samples square so that four tiles of 129 samples share their edges.
#include <irrlicht.h>

#include <cmath>
#include <cstdio>

using namespace irr;

namespace
{
	//! Ground colour by height (0 to 255) and steepness: meadow, heath, rock, snow.
	video::SColor ground(f32 h, f32 slope)
	{
		const video::SColor meadow(255, 70, 140, 40), heath(255, 130, 110, 60),
		    rock(255, 118, 108, 100), snow(255, 236, 236, 240);
		video::SColor c = h < 90    ? meadow.getInterpolated(heath, 1 - h / 90.f)
		                  : h < 170 ? rock.getInterpolated(heath, (h - 90) / 80.f)
		                            : snow.getInterpolated(rock, (h - 170) / 85.f);
		return c.getInterpolated(rock, 1 - core::clamp(slope / 40.f, 0.f, 1.f));
	}
} // namespace

int main(int argc, char** argv)
{
	if (argc != 3)
	{
		std::fprintf(stderr, "usage: qel_showcase_media ENGINE_HEIGHTMAP OUTPUT_FOLDER\n");
		return 2;
	}
	IrrlichtDevice* device = createDevice(video::EDT_NULL);
	if (!device)
		return 1;
	device->getLogger()->setLogLevel(ELL_ERROR);
	video::IVideoDriver* driver = device->getVideoDriver();
	video::IImage* heights = driver->createImageFromFile(argv[1]);
	if (!heights)
	{
		std::fprintf(stderr, "qel_showcase_media: cannot read %s\n", argv[1]);
		return 1;
	}
	const core::dimension2du in = heights->getDimension();
	auto height = [&](s32 x, s32 z) {
		x = core::clamp<s32>(x, 0, in.Width - 1);
		z = core::clamp<s32>(z, 0, in.Height - 1);
		return static_cast<f32>(heights->getPixel(x, z).getRed());
	};
	const u32 size = 257;
	video::IImage* structure = driver->createImage(video::ECF_A8R8G8B8, {size, size});
	for (u32 z = 0; z < size; ++z)
		for (u32 x = 0; x < size; ++x)
		{
			const f32 h = height(x, z);
			const f32 slope = std::fabs(height(x + 1, z) - height(x - 1, z)) +
			                  std::fabs(height(x, z + 1) - height(x, z - 1));
			video::SColor c = ground(h, slope);
			c.setAlpha(static_cast<u32>(h));
			structure->setPixel(x, z, c);
		}
	const core::stringc out = core::stringc(argv[2]) + "/showcase-structure.png";
	const bool written = driver->writeImageToFile(structure, out);
	structure->drop();
	heights->drop();
	device->drop();
	if (!written)
	{
		std::fprintf(stderr, "qel_showcase_media: cannot write %s\n", out.c_str());
		return 1;
	}
	return 0;
}
