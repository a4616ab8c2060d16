// The library's own map readers: tile heightmaps, structure and colour maps cut from images of
// any size at any origin, raw heightmaps of any sample width for the tile and the sphere, and
// the zone's streamed structure file.
#include "qelbind/CTerrainSphereNode.h"
#include "qelbind/CTerrainTileSceneNode.h"
#include "qelbind.h"
#include "core/qelglobals.h"

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <irrlicht.h>
#include <string>
#include <unistd.h>

namespace
{
	bool started()
	{
		static const bool ok = QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0) != 0;
		// Nodes the library keeps until QelStop are not leaks.
		static const int stop = std::atexit(QelStop);
		(void)stop;
		if (ok)
			QelAddCamera(0, 40, -60, 0, 0, 0);
		return ok;
	}

	//! Reads the input from the front; zeros once it runs out.
	struct Input
	{
		const std::uint8_t* data;
		std::size_t size;
		int byte() { return size ? (--size, *data++) : 0; }
		int signedByte() { return static_cast<std::int8_t>(byte()); }
	};

	const int patchSizes[] = {ETPS_9, ETPS_17, ETPS_33};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
	if (!started())
		return 0;
	Input in{data, size};
	const int mode = in.byte() % 3;
	if (mode == 0)
	{
		// An image of the input's bytes, cut into a tile and painted on it.
		const int width = 1 + in.byte() % 48, height = 1 + in.byte() % 48;
		const int tileSize = in.signedByte(), originX = in.signedByte(), originY = in.signedByte();
		const int patch = patchSizes[in.byte() % 3], lod = in.signedByte() % 6;
		QEL_HANDLE image = QelCreateImage(width, height, ECF_A8R8G8B8);
		if (!image)
			return 0;
		auto* pixels = static_cast<std::uint8_t*>(QelLockImage(image));
		for (int i = 0; pixels && i < width * height * 4; ++i)
			pixels[i] = static_cast<std::uint8_t>(in.byte());
		QelUnlockImage(image);
		QEL_HANDLE tile = QelAddTerrainTile(image, tileSize, originX, originY, 0, 0, 0, 0,
		                                    in.byte(), 0, 1, 1, 1, 0, lod, patch);
		if (tile)
		{
			QelSetTileStructure(tile, image, in.signedByte(), in.signedByte());
			QelSetTileColor(tile, image, in.signedByte(), in.signedByte());
			QelBeginScene(0, 0, 0);
			QelDrawScene();
			QelEndScene();
			QelGetTerrainTileHeight(tile, float(in.signedByte()), float(in.signedByte()));
			QelRemoveNode(tile);
		}
		return 0; // the library releases its images at QelStop
	}
	if (mode == 1)
	{
		// Raw samples of any width for a tile and a planet.
		const int bits = in.byte() % 40;
		irr::io::IReadFile* file = qel::engine.device->getFileSystem()->createMemoryReadFile(
		    const_cast<std::uint8_t*>(in.data), static_cast<irr::s32>(in.size), "fuzz.raw", false);
		auto* tile = new irr::scene::CTerrainTileSceneNode(
		    qel::engine.smgr->getRootSceneNode(), qel::engine.smgr,
		    qel::engine.device->getFileSystem(), -1, 3, irr::scene::ETPS_9,
		    irr::core::vector3df(0, 0, 0), irr::core::vector3df(0, 0, 0),
		    irr::core::vector3df(1, 1, 1));
		tile->loadHeightMapRAW(file, bits, irr::video::SColor(255, 255, 255, 255), 0);
		tile->remove();
		tile->drop();
		file->seek(0);
		auto* sphere = new irr::scene::CTerrainSphereNode(
		    qel::engine.smgr->getRootSceneNode(), qel::engine.smgr,
		    qel::engine.device->getFileSystem(), -1, 3, irr::scene::ETPS_9,
		    irr::core::vector3df(0, 0, 0), irr::core::vector3df(0, 0, 0),
		    irr::core::vector3df(1, 1, 1));
		sphere->loadHeightMapRAW(file, bits, irr::video::SColor(255, 255, 255, 255), 0);
		QelBeginScene(0, 0, 0);
		QelDrawScene();
		QelEndScene();
		sphere->remove();
		sphere->drop();
		file->drop();
		return 0;
	}
	// A structure file streamed into a tile by a zone, as any image file the caller names.
	static const std::string path = "/tmp/qel-fuzz-zone-" + std::to_string(getpid()) + ".bmp";
	if (std::FILE* out = std::fopen(path.c_str(), "wb"))
	{
		std::fwrite(in.data, 1, in.size, out);
		std::fclose(out);
	}
	QEL_HANDLE zone = QelAddZoneManager(0, 1000);
	QEL_HANDLE tile = QelAddTerrainTile(0, 17, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 3, ETPS_9);
	QelSetZoneManagerAttachTerrain(zone, tile, path.c_str(), 0, 0, 0, 0, 4);
	for (int frame = 0; frame < 6; ++frame)
	{
		QelBeginScene(0, 0, 0);
		QelDrawScene();
		QelEndScene();
	}
	QelRemoveNode(tile);
	QelRemoveNode(zone);
	std::remove(path.c_str());
	return 0;
}
