// Lesson 12 written against the engine alone, with the tutorial's height map and mesh code.
#include "twin.h"

#include <irrlicht.h>

#include <cmath>

using namespace irr;

namespace
{
	// Computes a square grid of heights, turns it into one indexed mesh and shows it under a
	// circling light. The shared heights array must be full before the vertices are built, since
	// normalAt reads the neighbours of a point through get. Vertices are stored row by row, and
	// the index loop relies on that layout. With options.control set, they are white instead of
	// grey.
	typedef video::SColor colour_func(f32 x, f32 y, f32 z);
	video::SColor grey(f32, f32, f32 z)
	{
		u32 n = (u32)(255.f * z);
		return video::SColor(255, n, n, n);
	}

	// A rippled bump that fades with distance. At x = y = 0, expf gives 1 and the cosines add up
	// to 2, so the result is 0.25 + 0.5 = 0.75, which grey turns into 191.
	f32 eggbox(s16 x, s16 y, f32 s)
	{
		const f32 r = 4.f * sqrtf((f32)(x * x + y * y)) / s;
		const f32 z = expf(-r * 2) * (cosf(0.2f * x) + cosf(0.2f * y));
		return 0.25f + 0.25f * z;
	}

	// The highest vertex index is 255 * 255 - 1 = 65024, which fits the 16-bit indices; a side
	// above 256 would not.
	const u16 Size = 255;
	f32 heights[Size * Size];

	f32 get(u16 x, u16 y)
	{
		return heights[y * Size + x];
	}

	// Works from the height difference between opposite neighbours. At the border the missing one
	// is extended in a straight line: with zc = 0.5 and zr = 0.6, zl becomes 0.4.
	core::vector3df normalAt(u16 x, u16 y, f32 s)
	{
		const f32 zc = get(x, y);
		f32 zl, zr, zu, zd;
		if (x == 0)
		{
			zr = get(x + 1, y);
			zl = zc + zc - zr;
		}
		else if (x == Size - 1)
		{
			zl = get(x - 1, y);
			zr = zc + zc - zl;
		}
		else
		{
			zr = get(x + 1, y);
			zl = get(x - 1, y);
		}
		if (y == 0)
		{
			zd = get(x, y + 1);
			zu = zc + zc - zd;
		}
		else if (y == Size - 1)
		{
			zu = get(x, y - 1);
			zd = zc + zc - zu;
		}
		else
		{
			zd = get(x, y + 1);
			zu = get(x, y - 1);
		}
		return core::vector3df(s * 2 * (zl - zr), 4, s * 2 * (zd - zu)).normalize();
	}
} // namespace

int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	IrrlichtDevice* device = createDevice(options.driver, core::dimension2du(800, 600), 32);
	if (!device)
		return 1;
	device->setWindowCaption(L"Mesh Handling - Qelbind Lesson 12");
	video::IVideoDriver* driver = device->getVideoDriver();
	scene::ISceneManager* smgr = device->getSceneManager();

	const f32 s = sqrtf((f32)(Size * Size + Size * Size));
	for (u16 y = 0; y < Size; ++y)
		for (u16 x = 0; x < Size; ++x)
			heights[y * Size + x] =
			    eggbox((u16)((f32)x - Size * 0.5f), (u16)((f32)y - Size * 0.5f), s);

	const f32 scale = 50.f;
	scene::SMesh* mesh = new scene::SMesh();
	scene::SMeshBuffer* buf = new scene::SMeshBuffer();
	mesh->addMeshBuffer(buf);
	buf->drop();
	buf->Vertices.set_used(Size * Size);
	u32 i = 0;
	for (u16 y = 0; y < Size; ++y)
		for (u16 x = 0; x < Size; ++x)
		{
			const f32 z = get(x, y);
			const f32 xx = (f32)x / (f32)Size;
			const f32 yy = (f32)y / (f32)Size;
			video::S3DVertex& v = buf->Vertices[i++];
			v.Pos.set(x, scale * z, y);
			v.Normal.set(normalAt(x, y, scale));
			v.Color = options.control ? video::SColor(0xffffffff) : grey(xx, yy, z);
			v.TCoords.set(xx, yy);
		}
	buf->Indices.set_used(6 * (Size - 1) * (Size - 1));
	i = 0;
	for (u16 y = 0; y < Size - 1; ++y)
		for (u16 x = 0; x < Size - 1; ++x)
		{
			// Cell 0 yields the triangles 0, 255, 256 and 256, 1, 0, which share a diagonal.
			const u16 n = y * Size + x;
			buf->Indices[i] = n;
			buf->Indices[++i] = n + Size;
			buf->Indices[++i] = n + Size + 1;
			buf->Indices[++i] = n + Size + 1;
			buf->Indices[++i] = n + 1;
			buf->Indices[++i] = n;
			++i;
		}
	// The buffer's box comes first, because the mesh's box is made from those of its buffers.
	buf->recalculateBoundingBox();
	mesh->recalculateBoundingBox();

	scene::IMeshSceneNode* meshnode = smgr->addMeshSceneNode(mesh);
	mesh->drop();
	meshnode->setMaterialFlag(video::EMF_BACK_FACE_CULLING, false);

	scene::ILightSceneNode* node = smgr->addLightSceneNode(
	    0, core::vector3df(0, 100, 0), video::SColorf(1.0f, 0.6f, 0.7f, 1.0f), 500.0f);
	// Brightness follows 1 / (d / 500): a factor of 2 at 250 units and 1 at 500.
	node->getLightData().Attenuation.set(0.f, 1.f / 500.f, 0.f);
	scene::ISceneNodeAnimator* anim =
	    smgr->createFlyCircleAnimator(core::vector3df(0, 150, 0), 250.0f);
	node->addAnimator(anim);
	anim->drop();

	scene::ICameraSceneNode* camera = smgr->addCameraSceneNodeFPS();
	camera->setPosition(core::vector3df(-20.f, 150.f, -20.f));
	camera->setTarget(core::vector3df(200.f, -80.f, 150.f));
	camera->setFarValue(20000.0f);

	while (device->run())
	{
		driver->beginScene(true, true, video::SColor(0xff000000));
		smgr->drawAll();
		driver->endScene();
	}
	device->drop();
	return 0;
}
