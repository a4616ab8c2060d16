// Files that are not regular files, and files that change while they are loaded: neither may
// hang or end the process. Each name is refused with a line, and the engine only ever parses the
// bytes the checks saw.
#include "core/qelglue.h"
#include "files/qelfilecheck.h"
#include "qeltest.h"

#include <atomic>
#include <cstdio>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace
{
	using Bytes = std::vector<std::uint8_t>;

	Bytes readFile(const std::string& path)
	{
		std::ifstream in(path, std::ios::binary);
		return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	}

	void writeFile(const std::string& path, const Bytes& bytes)
	{
		std::ofstream out(path, std::ios::binary);
		out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
	}

	std::string fifo(const std::string& name)
	{
		const std::string path = qeltest::scratchPath(name);
		std::remove(path.c_str());
		EXPECT_EQ(0, mkfifo(path.c_str(), 0600)) << path;
		return path;
	}

	class RegularFiles : public qeltest::NullDeviceTest
	{
	};

	//! Swaps the file named by the current index between two contents, as fast as it can,
	//! until it ends (for loads the engine caches by name, each load takes a new name).
	class Swapper
	{
	public:
		Swapper(std::function<std::string(int)> name, const Bytes& good, const Bytes& bad)
		    : Name(std::move(name)), Writer([this, good, bad] {
			      for (int i = 0; !Stop; ++i)
			      {
				      const std::string path = Name(Current);
				      const std::string next = path + (i % 2 ? ".good" : ".bad");
				      writeFile(next, i % 2 ? good : bad);
				      std::rename(next.c_str(), path.c_str());
			      }
		      })
		{
		}
		~Swapper()
		{
			Stop = true;
			Writer.join();
		}
		void select(int index) { Current = index; }

	private:
		std::function<std::string(int)> Name;
		std::atomic<int> Current{0};
		std::atomic<bool> Stop{false};
		std::thread Writer;
	};

	//! Loads count names while a Swapper changes each under the load; accepted(handle) says
	//! whether a loaded object came from the good bytes. \return the loads that were not
	//! refused.
	int raceLoads(const std::function<std::string(int)>& name, const Bytes& good, const Bytes& bad,
	              int count, const std::function<QEL_HANDLE(const char*)>& load,
	              const std::function<bool(QEL_HANDLE)>& accepted)
	{
		for (int i = 0; i < count; ++i)
			writeFile(name(i), good);
		int loaded = 0, wrong = 0;
		{
			Swapper swapper(name, good, bad);
			for (int i = 0; i < count; ++i)
			{
				swapper.select(i);
				if (const QEL_HANDLE h = load(name(i).c_str()))
				{
					++loaded;
					wrong += !accepted(h);
				}
			}
		}
		EXPECT_EQ(0, wrong) << "of " << loaded << " loads came from bytes the check refuses";
		return loaded;
	}

	TEST_F(RegularFiles, AFifoToReadIsRefusedWithoutBlocking)
	{
		// Before the regular file reader each of these waited forever for a writer.
		const struct
		{
			const char* name;
			std::function<QEL_HANDLE(const char*)> load;
		} cases[] = {
		    {"fifo.png", [](const char* p) { return QelGetTexture(p); }},
		    {"fifo.bmp", [](const char* p) { return QelGetImage(p); }},
		    {"fifo.md2", [](const char* p) { return QelGetMesh(p); }},
		    {"fifo.x", [](const char* p) { return QelGetMesh(p); }},
		    {"fifo.xml", [](const char* p) { return QelGetFont(p); }},
		    {"fifo.irr",
		     [](const char* p) {
			     QelLoadScene(p);
			     return QEL_HANDLE(0);
		     }},
		};
		for (const auto& c : cases)
		{
			const std::string path = fifo(c.name);
			QEL_HANDLE got = 1;
			const std::string log = qeltest::captureOutput([&] { got = c.load(path.c_str()); });
			EXPECT_EQ(0u, got) << c.name;
			EXPECT_NE(std::string::npos, log.find("not a regular file")) << c.name << ": " << log;
		}
		// A device too: its bytes never end.
		EXPECT_EQ(0u, QelGetTexture("/dev/zero"));
		EXPECT_EQ(0u, QelGetMesh("/dev/zero"));
	}

	TEST_F(RegularFiles, AFifoToWriteIsRefusedWithoutBlocking)
	{
		const std::string scene = fifo("scene.irr"), mesh = fifo("mesh.irrmesh");
		const std::string log = qeltest::captureOutput([&] {
			QelSaveScene(scene.c_str());
			const QEL_HANDLE cube = QelGetMesh((qeltest::buildDir() + "/media/zumlin.md2").c_str());
			ASSERT_NE(0u, cube);
			EXPECT_EQ(1, QelWriteMesh(cube, 0, mesh.c_str())) << "the file cannot be opened";
		});
		for (const char* caller : {"QelSaveScene", "QelWriteMesh"})
			EXPECT_NE(std::string::npos, log.find(std::string(caller) + ": ")) << caller << log;
		// A regular file is still written, and emptied first.
		const std::string file = qeltest::scratchPath("written.irr");
		writeFile(file, Bytes(100000, 'x'));
		QelSaveScene(file.c_str());
		const Bytes written = readFile(file);
		ASSERT_FALSE(written.empty());
		EXPECT_LT(written.size(), 100000u);
		EXPECT_EQ(nullptr,
		          qel::checkFileBytes(qel::FileKind::IrrScene, written.data(), written.size()));
	}

	class RegularFilesDrawn : public qeltest::SoftwareDeviceTest
	{
	};

	TEST_F(RegularFilesDrawn, AScreenshotIntoAFifoIsRefusedWithoutBlocking)
	{
		const std::string shot = fifo("shot.png");
		qeltest::frames(1);
		const std::string log = qeltest::captureOutput([&] { QelSaveScreenShot(shot.c_str()); });
		EXPECT_NE(std::string::npos, log.find("QelSaveScreenShot: " + shot + ": not a regular"))
		    << log;
		const std::string file = qeltest::scratchPath("written.png");
		QelSaveScreenShot(file.c_str());
		EXPECT_GT(readFile(file).size(), 100u);
	}

	TEST_F(RegularFiles, ASceneNamingAFifoLoadsWithoutBlocking)
	{
		const std::string mesh = fifo("named.md2");
		const std::string scene = qeltest::scratchPath("names.irr");
		const std::string text = "<?xml version=\"1.0\"?><irr_scene><node type=\"animatedMesh\">"
		                         "<attributes><string name=\"Mesh\" value=\"" +
		                         mesh + "\" /></attributes></node></irr_scene>";
		writeFile(scene, Bytes(text.begin(), text.end()));
		QelLoadScene(scene.c_str());
		QelRemoveAllNodes();
	}

	TEST_F(RegularFiles, AFileSwappedDuringLoadsNeverReachesTheEngineUnchecked)
	{
		// A writer swaps an MD2 between a sound copy and one whose triangle table names
		// vertices past the frame's, as fast as it can, while the library loads it: every load
		// gets one or the other whole, the sound one as a mesh, the other refused.
		const Bytes good = readFile(qeltest::buildDir() + "/media/zumlin.md2");
		ASSERT_GT(good.size(), 68u);
		Bytes bad = good;
		const std::uint32_t triangles = bad[52] | bad[53] << 8 | bad[54] << 16 | bad[55] << 24;
		const std::uint32_t count = bad[32] | bad[33] << 8;
		for (std::uint32_t t = 0; t < count; ++t)
			bad[triangles + 12 * t] = bad[triangles + 12 * t + 1] = 0xff;
		const std::string path = qeltest::scratchPath("swapped.md2");
		const std::string goodPath = path + ".good", badPath = path + ".bad";
		writeFile(path, good);
		std::atomic<bool> stop{false};
		std::thread writer([&] {
			for (int i = 0; !stop; ++i)
			{
				const std::string& next = i % 2 ? goodPath : badPath;
				writeFile(next, i % 2 ? good : bad);
				std::rename(next.c_str(), path.c_str());
			}
		});
		int loaded = 0, refused = 0;
		for (int i = 0; i < 300; ++i)
		{
			const QEL_HANDLE mesh = QelGetMesh(path.c_str());
			if (!mesh)
			{
				++refused;
				continue;
			}
			++loaded;
			QelAddMeshToScene(mesh);
			qeltest::frames(1, [] { QelDrawScene(); });
			QelRemoveAllNodes();
			QelRemoveMesh(mesh);
		}
		stop = true;
		writer.join();
		EXPECT_EQ(300, loaded + refused);
		std::printf("%d loads, %d refused\n", loaded, refused);
	}

	TEST_F(RegularFiles, FontsAndHeightmapsSwappedDuringLoadsAreLoadedAsChecked)
	{
		// The bad font is one the engine reads, with a wider glyph, but the check refuses it
		// (markup after the font); the bad heightmap is a cut one, which the engine would turn
		// into a terrain of one placeholder pixel.
		const std::string texture = qeltest::buildDir() + "/media/bitmapfont.bmp";
		auto font = [&](int width, const char* after) {
			const std::string text = "<?xml version=\"1.0\"?>\n<font type=\"bitmap\"><Texture "
			                         "index=\"0\" filename=\"" +
			                         texture + "\" hasAlpha=\"false\" /><c c=\"A\" r=\"0,0," +
			                         std::to_string(width) + ",8\" /></font>" + after;
			return Bytes(text.begin(), text.end());
		};
		const std::string fonts = qeltest::scratchPath("font");
		const int fontsLoaded =
		    raceLoads([&](int i) { return fonts + std::to_string(i) + ".xml"; }, font(8, "\n"),
		              font(30, "<font/>\n"), 200, [](const char* p) { return QelGetFont(p); },
		              [](QEL_HANDLE h) { return qel::font(h)->getDimension(L"A").Width == 8; });
		EXPECT_GT(fontsLoaded, 0);

		const Bytes map =
		    readFile(qeltest::writeHeightmap("race-map.bmp", 33, [](int, int) { return 200; }));
		const std::string maps = qeltest::scratchPath("race");
		const int mapsLoaded = raceLoads(
		    [&](int) { return maps + ".bmp"; }, map, Bytes(map.begin(), map.begin() + 60), 200,
		    [](const char* p) {
			    return QelAddTerrain(p, 0, 0, 0, 0, 0, 0, 1, 1, 1, 255, 255, 255, 255, 0, 5, 17);
		    },
		    [](QEL_HANDLE h) {
			    const float height = QelGetTerrainHeight(h, 16, 16);
			    QelRemoveNode(h);
			    return height > 100;
		    });
		EXPECT_GT(mapsLoaded, 0);
	}
} // namespace
