// Writes the showcases' own media next to the engine's: from the engine's terrain heightmap a
// structure map for streamed terrain tiles (heights in the alpha channel, ground colours in
// red, green and blue), 257 samples square so that four tiles of 129 samples share their edges;
// and six heightmaps for the faces of a planet, one function of the direction from its centre,
// so the faces meet without seams.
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

	//! The direction from the planet's centre through pixel (px, py) of a face's heightmap, as
	//! the spherical terrain lays its faces out (faces +Y, +Z, -Z, +X, -X, -Y; m the last pixel).
	core::vector3df faceDirection(s32 face, f32 px, f32 py, f32 m)
	{
		f32 a, b;
		switch (face)
		{
		case 0:
			a = m - px, b = py;
			break;
		case 1:
			a = m - px, b = m - py;
			break;
		case 2:
			a = px, b = m - py;
			break;
		case 3:
			a = m - py, b = px;
			break;
		case 4:
			a = m - py, b = m - px;
			break;
		default:
			a = px, b = py;
			break;
		}
		const f32 x = 2 * a / m - 1, z = 2 * b / m - 1, x2 = x * x, z2 = z * z;
		const f32 X = x * std::sqrt(0.5f - z2 / 2 + z2 / 3);
		const f32 Y = std::sqrt(1 - x2 / 2 - z2 / 2 + x2 * z2 / 3);
		const f32 Z = z * std::sqrt(0.5f - x2 / 2 + x2 / 3);
		switch (face)
		{
		case 0:
			return {X, Y, Z};
		case 1:
			return {X, Z, Y};
		case 2:
			return {X, Z, -Y};
		case 3:
			return {Y, X, Z};
		case 4:
			return {-Y, X, Z};
		default:
			return {X, -Y, Z};
		}
	}

	//! Continents and mountains: a few waves over the sphere, 0 (sea floor) to 255.
	f32 planetHeight(const core::vector3df& d)
	{
		const f32 w = std::sin(3.1f * d.X + 1.3f) * std::cos(2.3f * d.Y - 0.4f) +
		              0.6f * std::sin(4.7f * d.Z + 2.0f * d.X) +
		              0.35f * std::sin(9.1f * d.Y + 5.3f * d.Z) * std::cos(7.7f * d.X) +
		              0.15f * std::sin(19.f * d.X + 17.f * d.Z - 13.f * d.Y);
		return core::clamp(128.f + 95.f * w, 0.f, 255.f);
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
	bool planet = true;
	const u32 face = 129;
	for (s32 f = 0; f < 6; ++f)
	{
		video::IImage* image = driver->createImage(video::ECF_R8G8B8, {face, face});
		for (u32 y = 0; y < face; ++y)
			for (u32 x = 0; x < face; ++x)
			{
				const u32 h = static_cast<u32>(planetHeight(
				    faceDirection(f, static_cast<f32>(x), static_cast<f32>(y), face - 1.f)));
				image->setPixel(x, y, video::SColor(255, h, h, h));
			}
		const core::stringc name =
		    core::stringc(argv[2]) + "/showcase-planet-" + core::stringc(f) + ".bmp";
		planet = driver->writeImageToFile(image, name) && planet;
		image->drop();
	}
	device->drop();
	if (!written || !planet)
	{
		std::fprintf(stderr, "qel_showcase_media: cannot write into %s\n", argv[2]);
		return 1;
	}
	return 0;
}
