// Malformed files of every kind whose engine loader trusts its input: truncated, mutated in
// their header fields and randomly damaged, loaded through the flat interface. None may end the
// process; the damaged files the checks refuse log why.
#include "files/qelfilecheck.h"
#include "qelbytes.h"
#include "qeltest.h"

#include <irrlicht.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace
{
	using qeltest::Bytes;
	using qeltest::put16;
	using qeltest::put32;
	using qeltest::readFile;
	using qeltest::writeFile;

	//! An 8 x 8 true-colour TGA, run-length coded: four runs of 16 pixels.
	Bytes rleTga()
	{
		Bytes b(18, 0);
		b[2] = 10;
		put16(b, 12, 8);
		put16(b, 14, 8);
		b[16] = 24;
		for (int run = 0; run < 4; ++run)
			b.insert(b.end(), {std::uint8_t(0x80 | 15), std::uint8_t(run * 60), 40, 200});
		return b;
	}

	//! A 4 x 4 8-bit BMP with a 256-colour palette, run-length coded, ending with its marker.
	Bytes rleBmp()
	{
		Bytes b(54 + 1024, 0);
		b[0] = 'B';
		b[1] = 'M';
		put32(b, 10, 54 + 1024);
		put32(b, 14, 40);
		put32(b, 18, 4);
		put32(b, 22, 4);
		put16(b, 26, 1);
		put16(b, 28, 8);
		put32(b, 30, 1);
		for (int row = 0; row < 4; ++row)
			b.insert(b.end(), {4, std::uint8_t(row), 0, 0});
		b.insert(b.end(), {0, 1});
		put32(b, 2, std::uint32_t(b.size()));
		return b;
	}

	Bytes text(const std::string& s)
	{
		return Bytes(s.begin(), s.end());
	}

	const char* const cubeObj = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 1\n"
	                            "vn 0 0 1\nf 1/1/1 2/2/1 3/2/1\nf 1 3 -1\n";

	struct Seed
	{
		std::string name; //!< the file name the mutants get, whose extension picks the loader
		Bytes bytes;
	};

	//! Valid files of every checked kind: the engine's media, the library's own, small ones made
	//! here for the layouts those lack.
	std::vector<Seed> seeds()
	{
		std::vector<Seed> out;
		auto media = [&](const std::string& file, const std::string& as) {
			const std::string path = qeltest::engineMedia(file);
			if (!path.empty())
				out.push_back({as, readFile(path)});
		};
		media("wall.bmp", "seed.bmp");
		media("fireball.bmp", "seed.bmp");
		media("irrlichtlogoalpha2.tga", "seed.tga");
		media("faerie.md2", "seed.md2");
		media("room.3ds", "seed.3ds");
		media("ninja.b3d", "seed.b3d");
		media("example.irr", "seed.irr");
		out.push_back({"seed.pcx", readFile(qeltest::buildDir() + "/media/zumlin.pcx")});
		out.push_back({"seed.tga", readFile(qeltest::buildDir() + "/media/ParticleGrey.tga")});
		out.push_back({"seed.tga", rleTga()});
		out.push_back({"seed.bmp", rleBmp()});
		out.push_back({"seed.obj", text(cubeObj)});
		return out;
	}

	//! Truncations, header fields set to edge values, and random damage (fixed seed).
	std::vector<Bytes> mutants(const Bytes& seed)
	{
		std::vector<Bytes> out;
		const std::size_t n = seed.size();
		for (std::size_t length : {std::size_t(0), std::size_t(1), std::size_t(8), std::size_t(17),
		                           std::size_t(54), std::size_t(128), n / 4, n / 2, n - 1})
			if (length < n)
				out.emplace_back(seed.begin(), seed.begin() + std::ptrdiff_t(length));
		const std::size_t header = std::min<std::size_t>(n, 128);
		for (std::size_t at = 0; at + 4 <= header; at += 2)
			for (std::uint32_t value : {0u, 0xffffffffu, 0x7fffffffu, 0x80000000u, 0x00008000u})
			{
				Bytes b = seed;
				put32(b, at, value);
				out.push_back(b);
			}
		std::mt19937 random(0x51e1);
		for (int i = 0; i < 40; ++i)
		{
			Bytes b = seed;
			const int damage = 1 + int(random() % 8);
			for (int d = 0; d < damage; ++d)
				b[random() % n] = std::uint8_t(random());
			out.push_back(b);
		}
		return out;
	}

	class FileCheck : public qeltest::NullDeviceTest
	{
	};

	TEST(FileCheckBytes, SeedsPass)
	{
		for (const Seed& seed : seeds())
		{
			const qel::FileKind kind = qel::fileKindOfName(seed.name.c_str());
			EXPECT_EQ(nullptr, qel::checkFileBytes(kind, seed.bytes.data(), seed.bytes.size()))
			    << seed.name << " (" << seed.bytes.size() << " bytes)";
		}
	}

	TEST(FileCheckBytes, LoaderFaultsAreRefused)
	{
		Bytes tga = rleTga();
		tga[18] = 0x80 | 127; // a run of 128 pixels in a 64-pixel image
		Bytes bmp = rleBmp();
		bmp[54 + 1024] = 200; // a run of 200 bytes on a 4-byte row
		Bytes narrow = rleBmp();
		put32(narrow, 18, 0xfffffffc); // width -4
		Bytes tinyBmp = text("BM\x10\0\0\0\0\0");
		Bytes pcx = readFile(qeltest::buildDir() + "/media/zumlin.pcx");
		put16(pcx, 66, 1); // one byte per line on a wider image
		Bytes b3d = text("BB3D");
		b3d.insert(b3d.end(), {0x40, 0, 0, 0, 1, 0, 0, 0});
		b3d.insert(b3d.end(), {'N', 'O', 'D', 'E', 0x30, 0, 0, 0}); // runs past the file
		Bytes max3ds = {0x4d, 0x4d, 20, 0, 0, 0, 0x3d, 0x3d, 0xff, 0, 0, 0};
		Bytes md2 = readFile(qeltest::buildDir() + "/media/zumlin.md2");
		{
			// The first triangle names a vertex past the frame's.
			const std::uint32_t triangles = md2[52] | md2[53] << 8 | md2[54] << 16 | md2[55] << 24;
			put16(md2, triangles, 0xffff);
		}
		const struct
		{
			const char* name;
			Bytes bytes;
		} cases[] = {
		    {"run.tga", tga},
		    {"run.bmp", bmp},
		    {"narrow.bmp", narrow},
		    {"eight.bmp", tinyBmp},
		    {"line.pcx", pcx},
		    {"truncated.b3d", b3d},
		    {"chunk.3ds", max3ds},
		    {"index.md2", md2},
		    {"zero.obj", text("v 0 0 0\nf 0 1 1\n")},
		    {"past.obj", text("v 0 0 0\nf 1 1 2\n")},
		    {"long.obj", text("v 0 0 0\nf 1 1 0000000000000000000001\n")},
		    {"indent.obj", text(" v 0 0 0\nf 1 1 1\n")}, // the reader skips an indented first line
		    {"open.irr", text("<?xml version=\"1.0\"?><irr_scene><node>")},
		    {"other.irr", text("<mesh></mesh>")},
		};
		for (const auto& c : cases)
			EXPECT_NE(nullptr, qel::checkFileBytes(qel::fileKindOfName(c.name), c.bytes.data(),
			                                       c.bytes.size()))
			    << c.name;
	}

	//! Loads every mutant of every seed through the flat calls its kind reaches.
	TEST_F(FileCheck, MalformedFilesNeverEndTheProcess)
	{
		int tried = 0, refused = 0;
		for (const Seed& seed : seeds())
		{
			const qel::FileKind kind = qel::fileKindOfName(seed.name.c_str());
			const std::string extension = seed.name.substr(seed.name.find('.'));
			int index = 0;
			for (const Bytes& bytes : mutants(seed.bytes))
			{
				const std::string path =
				    qeltest::scratchPath("mutant" + std::to_string(index++) + extension);
				writeFile(path, bytes);
				++tried;
				if (qel::checkFileBytes(kind, bytes.data(), bytes.size()))
					++refused;
				switch (kind)
				{
				case qel::FileKind::Bmp:
				case qel::FileKind::Tga:
				case qel::FileKind::Pcx:
					QelGetImage(path.c_str());
					if (QEL_HANDLE texture = QelGetTexture(path.c_str()))
						QelRemoveTexture(texture);
					break;
				case qel::FileKind::IrrScene:
					QelLoadScene(path.c_str());
					QelRemoveAllNodes();
					break;
				default:
					if (QEL_HANDLE mesh = QelGetMesh(path.c_str()))
					{
						QelAddMeshToScene(mesh);
						qeltest::frames(1, [] { QelDrawScene(); });
						QelRemoveAllNodes();
						QelRemoveMesh(mesh);
					}
				}
				std::remove(path.c_str());
			}
		}
		EXPECT_GT(refused, 0);
		std::printf("%d malformed files loaded or refused, %d of them refused by the checks\n",
		            tried, refused);
	}

	TEST_F(FileCheck, DirectoriesAreNotFiles)
	{
		const std::string directory = qeltest::outputDir();
		EXPECT_EQ(0u, QelGetTexture(directory.c_str()));
		EXPECT_EQ(0u, QelGetImage(directory.c_str()));
		EXPECT_EQ(0u, QelGetFont(directory.c_str()));
		EXPECT_EQ(0u, QelGetMesh(directory.c_str()));
		QelLoadScene(directory.c_str());
		// A material library line without a name makes the OBJ reader open its own folder.
		writeFile(qeltest::scratchPath("nameless.obj"), text(std::string("mtllib\n") + cubeObj));
		EXPECT_EQ(0u, QelGetMesh(qeltest::scratchPath("nameless.obj").c_str()));
	}

	TEST_F(FileCheck, AnObjFileWithoutAFinalLineBreakStillLoads)
	{
		// Only a line break stops the reader's search for a word before the end of the file;
		// the library hands it the file with one added. Both endings a caller's file may have.
		const std::string endings[] = {"", std::string(" \0", 2)};
		int index = 0;
		for (const std::string& ending : endings)
		{
			std::string obj = cubeObj;
			obj.pop_back();
			obj += ending;
			const std::string path =
			    qeltest::scratchPath("unterminated" + std::to_string(index++) + ".obj");
			writeFile(path, text(obj));
			const QEL_HANDLE mesh = QelGetMesh(path.c_str());
			ASSERT_NE(0u, mesh) << index;
			EXPECT_EQ(6, QelGetMeshIndexCount(mesh, 0)) << index;
		}
	}

	class FileCheckDrawn : public qeltest::SoftwareDeviceTest
	{
	};

	TEST_F(FileCheckDrawn, TexturesNamedByAMeshAreCheckedToo)
	{
		// The mesh is sound, the texture its material names would overrun the TGA reader; it
		// reaches the engine without a flat call, so the checking loader answers for it.
		Bytes tga = rleTga();
		tga[18] = 0x80 | 127;
		writeFile(qeltest::scratchPath("bad.tga"), tga);
		writeFile(qeltest::scratchPath("bad.mtl"),
		          text("newmtl skin\nmap_Kd " + qeltest::scratchPath("bad.tga") + "\n"));
		writeFile(qeltest::scratchPath("textured.obj"),
		          text("mtllib " + qeltest::scratchPath("bad.mtl") + "\nusemtl skin\n" + cubeObj));
		QEL_HANDLE mesh = QelGetMesh(qeltest::scratchPath("textured.obj").c_str());
		ASSERT_NE(0u, mesh);
		auto* animated = reinterpret_cast<irr::scene::IAnimatedMesh*>(mesh);
		irr::video::ITexture* texture =
		    animated->getMesh(0)->getMeshBuffer(0)->getMaterial().getTexture(0);
		ASSERT_NE(nullptr, texture);
		EXPECT_EQ(irr::core::dimension2du(1, 1), texture->getOriginalSize()) << "the placeholder";
		EXPECT_EQ(0u, QelGetTexture(qeltest::scratchPath("bad.tga").c_str()))
		    << "a direct load is refused";
	}
} // namespace
