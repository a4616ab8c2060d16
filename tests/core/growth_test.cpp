// No growth by design: each of the library's own node kinds, added and removed 3,000 times,
// leaves resident memory within 1 MB of where it stood after a warm-up (the allocator keeps
// what it once took, so only what stays behind per cycle shows).
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

using namespace irr;

namespace
{
	long residentBytes()
	{
		long pages = 0, resident = 0;
		FILE* statm = std::fopen("/proc/self/statm", "r");
		if (!statm)
			return -1;
		if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
			resident = -1;
		std::fclose(statm);
		return resident * sysconf(_SC_PAGESIZE);
	}

	class Growth : public qeltest::NullDeviceTest
	{
	};

	TEST_F(Growth, AddAndRemoveCyclesOfEachOwnNodeStayUnderAMegabyte)
	{
#if defined(__SANITIZE_ADDRESS__)
		// AddressSanitizer holds freed memory back in quarantine: resident memory says nothing
		// there, and its leak check covers what this measures.
		GTEST_SKIP() << "resident memory is not measurable under AddressSanitizer";
#endif
		video::IImage* map =
		    qel::engine.driver->createImage(video::ECF_A8R8G8B8, core::dimension2du(33, 33));
		map->fill(video::SColor(255, 0, 200, 0));
		const QEL_HANDLE image = qel::handle(map);
		const QEL_HANDLE ground =
		    QelAddTerrainTile(image, 33, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 3, ETPS_17);
		ASSERT_NE(0u, ground);
		const struct
		{
			const char* kind;
			std::function<QEL_HANDLE()> add;
		} kinds[] = {
		    {"clouds", [] { return QelAddClouds(0, 1, 2, 20); }},
		    {"tile",
		     [&] {
			     return QelAddTerrainTile(image, 33, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 3,
			                              ETPS_17);
		     }},
		    {"attached tiles",
		     [&] {
			     // Two tiles holding each other, removed together: the pair must end too.
			     const QEL_HANDLE a =
			         QelAddTerrainTile(image, 33, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 3, ETPS_17);
			     const QEL_HANDLE b =
			         QelAddTerrainTile(image, 33, 0, 0, 32, 0, 0, 0, 0, 0, 1, 1, 1, 0, 3, ETPS_17);
			     QelAttachTile(a, b, 1);
			     QelAttachTile(b, a, 0);
			     QelAddChildToParent(b, a);
			     return a;
		     }},
		    {"billboard group",
		     [] {
			     const QEL_HANDLE g = QelAddBillboardGroup(0, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1);
			     for (int i = 0; i < 10; ++i)
				     QelAddBillboardToGroup(g, i, 0, 0, 1, 1, 0, 255, 255, 255, 255);
			     return g;
		     }},
		    {"grass",
		     [&] { return QelAddGrass(ground, 0, 0, 16, 0.1f, 50, 0, 0, image, image, image, 0); }},
		    {"lens flare", [] { return QelAddLensFlare(0); }},
		    {"zone", [] { return QelAddZoneManager(0, 100); }},
		    {"zone with a tile",
		     [&] {
			     const QEL_HANDLE z = QelAddZoneManager(0, 100);
			     const QEL_HANDLE t =
			         QelAddTerrainTile(image, 33, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 3, ETPS_17);
			     QelSetZoneManagerAttachTerrain(z, t, "none.png", 0, 0, 0, 0, 8);
			     QelRemoveNode(t);
			     return z;
		     }},
		    {"sky dome", [] { return QelAddSkyDomeToScene(0, 8, 4, 1, 1, 100); }},
		    {"spherical terrain",
		     [] {
			     return QelAddSphericalTerrain(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0,
			                                   0, 0, 0, 3, ETPS_17);
		     }},
		};
		const std::string log = qeltest::captureOutput([&] {
			for (const auto& k : kinds)
			{
				SCOPED_TRACE(k.kind);
				for (int i = 0; i < 300; ++i)
					QelRemoveNode(k.add());
				const long before = residentBytes();
				for (int i = 0; i < 3000; ++i)
				{
					const QEL_HANDLE h = k.add();
					ASSERT_NE(0u, h);
					QelRemoveNode(h);
				}
				const long growth = residentBytes() - before;
				EXPECT_LT(growth, 1024 * 1024) << k.kind << " grew " << growth << " bytes";
				std::fprintf(stderr, "%s: %ld bytes\n", k.kind, growth);
			}
		});
		std::printf("%s", log.c_str());
		map->drop();
	}
} // namespace
