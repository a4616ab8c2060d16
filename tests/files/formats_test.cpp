// The formats checked besides the first eight, and the archives: for each a sound file (the
// engine's media, one the engine writes, or one made here) that passes and is loaded, and a
// table of the malformed ones the issue names, which the checks refuse and the flat calls turn
// down with a line. Mutants of the small seeds then go through the flat calls.
#include "core/qelglobals.h"
#include "files/qelfilecheck.h"
#include "qelbytes.h"
#include "qeltest.h"

#include <irrlicht.h>

#include <cstdio>
#include <cstring>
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
	void putBe16(Bytes& b, std::size_t at, std::uint32_t v)
	{
		b[at] = std::uint8_t(v >> 8);
		b[at + 1] = std::uint8_t(v);
	}
	void putBe32(Bytes& b, std::size_t at, std::uint32_t v)
	{
		putBe16(b, at, v >> 16);
		putBe16(b, at + 2, v & 0xffff);
	}
	void append(Bytes& b, const std::string& s)
	{
		b.insert(b.end(), s.begin(), s.end());
	}
	Bytes text(const std::string& s)
	{
		return Bytes(s.begin(), s.end());
	}

	//! The first length bytes.
	Bytes cut(const Bytes& b, std::size_t length)
	{
		return Bytes(b.begin(), b.begin() + std::ptrdiff_t(std::min(length, b.size())));
	}

	const char* check(const std::string& name, const Bytes& b)
	{
		return qel::checkFileBytes(qel::fileKindOfName(name.c_str()), b.data(), b.size());
	}

	//! A file the engine's own writer makes of a small gradient image.
	Bytes written(const std::string& name)
	{
		irr::video::IImage* image =
		    qel::engine.driver->createImage(irr::video::ECF_R8G8B8, irr::core::dimension2du(8, 8));
		for (irr::u32 y = 0; y < 8; ++y)
			for (irr::u32 x = 0; x < 8; ++x)
				image->setPixel(x, y, irr::video::SColor(255, x * 30, y * 30, 90));
		const std::string path = qeltest::scratchPath(name);
		qel::engine.driver->writeImageToFile(image, path.c_str());
		image->drop();
		return readFile(path);
	}

	//! The offset of the first JPEG frame header's height.
	std::size_t jpegFrame(const Bytes& b)
	{
		for (std::size_t p = 2; p + 4 < b.size();)
		{
			const std::uint32_t code = b[p + 1];
			if (code >= 0xc0 && code <= 0xc2)
				return p + 5;
			p += 2 + (b[p + 2] << 8 | b[p + 3]);
		}
		return 0;
	}

	//! A 4 x 2 PSD, three channels, raw or PackBits-coded (each row one literal run).
	Bytes psd(bool packBits)
	{
		Bytes b(26, 0);
		std::memcpy(b.data(), "8BPS", 4);
		putBe16(b, 4, 1);
		putBe16(b, 12, 3);
		putBe32(b, 14, 2);
		putBe32(b, 18, 4);
		putBe16(b, 22, 8);
		putBe16(b, 24, 3);
		b.resize(26 + 12 + 2, 0); // three empty sections, then the compression
		putBe16(b, 38, packBits ? 1 : 0);
		if (!packBits)
			b.resize(b.size() + 3 * 8, 0x40);
		else
		{
			for (int row = 0; row < 6; ++row)
				b.insert(b.end(), {0, 5});
			for (int row = 0; row < 6; ++row)
				b.insert(b.end(), {3, 10, 20, 30, 40});
		}
		return b;
	}

	//! An 8 x 8 WAL with its pixels right after the header.
	Bytes wal()
	{
		Bytes b(100 + 64, 7);
		put32(b, 32, 8);
		put32(b, 36, 8);
		put32(b, 40, 100);
		return b;
	}

	//! One frame, no tags, one surface of three vertices and one triangle.
	Bytes md3()
	{
		Bytes b(108, 0);
		std::memcpy(b.data(), "IDP3", 4);
		put32(b, 4, 15);
		put32(b, 76, 1);    // frames
		put32(b, 84, 1);    // surfaces
		put32(b, 96, 108);  // tags start
		put32(b, 100, 108); // tags end, surfaces start
		Bytes s(108, 0);
		std::memcpy(s.data(), "IDP3", 4);
		put32(s, 72, 1);    // frames
		put32(s, 76, 1);    // shaders
		put32(s, 80, 3);    // vertices
		put32(s, 84, 1);    // triangles
		put32(s, 88, 108);  // triangles at
		put32(s, 92, 120);  // shaders at
		put32(s, 96, 188);  // texture coordinates at
		put32(s, 100, 212); // vertices at
		s.resize(236, 0);
		put32(s, 104, 236); // end
		put32(s, 108, 0);
		put32(s, 112, 1);
		put32(s, 116, 2);
		for (int v = 0; v < 3; ++v)
			s[212 + 8 * v] = std::uint8_t(v * 20);
		b.insert(b.end(), s.begin(), s.end());
		return b;
	}

	//! A stored zip entry, as the engine's zip reader reads one, with its central directory.
	Bytes zip(const std::string& name, const std::string& content, std::uint32_t flags = 0)
	{
		Bytes b(30, 0);
		put32(b, 0, 0x04034b50);
		put16(b, 6, flags);
		put32(b, 18, std::uint32_t(content.size()));
		put32(b, 22, std::uint32_t(content.size()));
		put16(b, 26, std::uint32_t(name.size()));
		append(b, name);
		append(b, content);
		const std::size_t central = b.size();
		Bytes c(46, 0);
		put32(c, 0, 0x02014b50);
		put16(c, 8, flags);
		put32(c, 20, std::uint32_t(content.size()));
		put32(c, 24, std::uint32_t(content.size()));
		put16(c, 28, std::uint32_t(name.size()));
		b.insert(b.end(), c.begin(), c.end());
		append(b, name);
		Bytes end(22, 0);
		put32(end, 0, 0x06054b50);
		put16(end, 8, 1);
		put16(end, 10, 1);
		put32(end, 12, std::uint32_t(46 + name.size()));
		put32(end, 16, std::uint32_t(central));
		b.insert(b.end(), end.begin(), end.end());
		return b;
	}

	class Formats : public qeltest::NullDeviceTest
	{
	};

	struct Case
	{
		const char* name; //!< its extension picks the check
		Bytes bytes;
	};

	TEST_F(Formats, SoundFilesPassAndMalformedOnesAreRefused)
	{
		const Bytes jpg = written("seed.jpg"), png = written("seed.png");
		ASSERT_GT(jpg.size(), 100u);
		ASSERT_GT(png.size(), 50u);
		const std::size_t frame = jpegFrame(jpg);
		ASSERT_NE(0u, frame);
		const std::vector<Case> sound = {{"seed.jpg", jpg},
		                                 {"seed.png", png},
		                                 {"raw.psd", psd(false)},
		                                 {"rle.psd", psd(true)},
		                                 {"seed.wal", wal()},
		                                 {"seed.md3", md3()},
		                                 {"seed.zip", zip("a.txt", "hello")},
		                                 {"seed.gz", {0x1f, 0x8b, 8, 8, 0, 0, 0, 0, 0, 3, 'a',
		                                              0,    3,    0, 0, 0, 0, 0, 0, 0, 0, 0}}};
		for (const Case& c : sound)
			EXPECT_EQ(nullptr, check(c.name, c.bytes)) << c.name;

		Bytes wide = jpg; // 21848 pixels of three bytes: past the engine's 16-bit row length
		putBe16(wide, frame + 2, 21848);
		const Bytes cutJpg = cut(jpg, jpg.size() / 2);
		Bytes huge = png; // 65536 x 21846 x 4 bytes wraps 32 bits
		putBe32(huge, 16, 65536);
		putBe32(huge, 20, 21846);
		const Bytes cutPng = cut(png, png.size() - 12); // no end chunk
		Bytes longRow = psd(true);
		longRow[longRow.size() - 5] = 7; // a literal run of eight bytes in a four-byte row
		Bytes section = psd(false);
		putBe32(section, 26, 0x7fffffff);
		Bytes walOut = wal();
		put32(walOut, 40, 1000);
		Bytes md3Index = md3();
		put32(md3Index, 108 + 108 + 4, 7); // a triangle names vertex 7 of 3
		Bytes md3Tags = md3();
		put32(md3Tags, 80, 16); // sixteen tags the file does not hold
		Bytes noLocal = zip("a.txt", "hello", 8);
		put32(noLocal, noLocal.size() - 22 - 46 - 5 + 42, 3); // the central entry points nowhere
		Bytes oddExtra = zip("a.txt", "hello", 1);            // encrypted
		put16(oddExtra, 28, 3);
		Bytes bigEntry = zip("a.txt", "hello");
		put32(bigEntry, 22, 0xfffffff0);
		const std::string utf16 =
		    "\xff\xfe<\0i\0r\0r\0_\0s\0c\0e\0n\0e\0>\0<\0/\0i\0r\0r\0_\0s\0c\0e\0"
		    "n\0e\0>\0<";
		const std::vector<Case> malformed = {
		    {"wide.jpg", wide},
		    {"cut.jpg", cutJpg},
		    {"huge.png", huge},
		    {"cut.png", cutPng},
		    {"row.psd", longRow},
		    {"section.psd", section},
		    {"cut.psd", cut(psd(false), psd(false).size() - 4)},
		    {"out.wal", walOut},
		    {"index.md3", md3Index},
		    {"tags.md3", md3Tags},
		    {"cut.md3", cut(md3(), 150)},
		    {"short.bsp", Bytes(64, 0)},
		    {"ibsp.bsp",
		     [] {
			     Bytes b(144, 0);
			     std::memcpy(b.data(), "IBSP", 4);
			     put32(b, 4, 0x2e);
			     put32(b, 8 + 8 * 13 + 4, 104 * 1000); // a thousand faces in an empty file
			     return b;
		     }()},
		    {"short.mdl", text("IDST")},
		    {"digit.x", text("xof 0302txt 0032\nMesh { 3;")},
		    {"count.x", text("xof 0302txt 0032\nMesh { 99999999; }\n")},
		    {"binary.x", text("xof 0302bin 0032\n\0\0\0\0")},
		    {"cut.irrmesh", text("<?xml version=\"1.0\"?><mesh><buffer><vertices type=\"standard\" "
		                         "vertexCount=\"1\">0 0 0 0 0 1 FFFFFFFF 0 0</vert")},
		    {"type.irrmesh",
		     text("<mesh><buffer><vertices type=\"odd\" vertexCount=\"1\">0</vertices>"
		          "</buffer></mesh>")},
		    {"index.irrmesh",
		     text("<mesh><buffer><vertices type=\"standard\" vertexCount=\"1\">0 0 0 0 0 1 FF 0 0"
		          "</vertices><indices indexCount=\"3\">0 0 9</indices></buffer></mesh>")},
		    {"binary.stl",
		     [] {
			     Bytes b(84, 0);
			     put32(b, 80, 1000000);
			     return b;
		     }()},
		    {"nolocal.zip", noLocal},
		    {"encrypted.zip", oddExtra},
		    {"big.zip", bigEntry},
		    {"name.gz", {0x1f, 0x8b, 8, 8, 0, 0, 0, 0, 0, 3, 'a', 'b', 'c'}},
		    {"utf16.irr", Bytes(utf16.begin(), utf16.end())},
		    {"comment.irr", text("<irr_scene><!x></irr_scene>")}, // a negative comment length
		    {"font.xml", text("<font type=\"bitmap\"><!x></font>")},
		    // The engine draws a character from the texture it names, there or not.
		    {"glyph.xml", text("<font type=\"bitmap\"><Texture index=\"0\" filename=\"f.bmp\" />"
		                       "<c c=\"A\" r=\"0,0,8,8\" i=\"1\" /></font>")},
		    {"index.xml", text("<font type=\"bitmap\"><Texture index=\"-1\" filename=\"f.bmp\" "
		                       "/></font>")},
		};
		for (const Case& c : malformed)
			EXPECT_NE(nullptr, check(c.name, c.bytes)) << c.name;
		// Each through its flat call: refused with a line, never loaded.
		for (const Case& c : malformed)
		{
			const std::string path = qeltest::scratchPath(c.name);
			writeFile(path, c.bytes);
			const qel::FileKind kind = qel::fileKindOfName(c.name);
			QEL_HANDLE got = 0;
			const std::string log = qeltest::captureOutput([&] {
				if (qel::isImageKind(kind))
					got = QelGetTexture(path.c_str());
				else if (qel::isMeshKind(kind))
					got = QelGetMesh(path.c_str());
				else if (kind == qel::FileKind::IrrScene)
					QelLoadScene(path.c_str());
				else if (kind == qel::FileKind::XmlFont)
					got = QelGetFont(path.c_str());
				else
					QelAddZipFile(path.c_str(), 1, 1);
			});
			EXPECT_EQ(0u, got) << c.name;
			EXPECT_NE(std::string::npos, log.find(path + ": ")) << c.name << ": " << log;
		}
	}

	TEST_F(Formats, TheEnginesMediaPassAndLoad)
	{
		QelAddZipFile(qeltest::engineMedia("map-20kdm2.pk3").c_str(), 1, 1);
		irr::io::IReadFile* map =
		    qel::engine.device->getFileSystem()->createAndOpenFile("maps/20kdm2.bsp");
		ASSERT_NE(nullptr, map);
		Bytes bsp(std::size_t(map->getSize()));
		map->read(bsp.data(), irr::u32(bsp.size()));
		map->drop();
		const std::vector<Case> media = {
		    {"map.bsp", bsp},
		    {"yodan.mdl", readFile(qeltest::engineMedia("yodan.mdl"))},
		    {"earth.x", readFile(qeltest::engineMedia("earth.x"))},
		    {"wall.jpg", readFile(qeltest::engineMedia("wall.jpg"))},
		    {"zip.png", readFile(qeltest::engineMedia("zip.png"))},
		    {"map.pk3", readFile(qeltest::engineMedia("map-20kdm2.pk3"))}};
		for (const Case& c : media)
		{
			ASSERT_FALSE(c.bytes.empty()) << c.name;
			EXPECT_EQ(nullptr, check(c.name, c.bytes)) << c.name;
		}
		EXPECT_NE(0u, QelGetMesh("20kdm2.bsp"));
		EXPECT_NE(0u, QelGetMesh(qeltest::engineMedia("yodan.mdl").c_str()));
		EXPECT_NE(0u, QelGetMesh(qeltest::engineMedia("earth.x").c_str()));
		EXPECT_NE(0u, QelGetTexture(qeltest::engineMedia("wall.jpg").c_str()));
	}

	TEST_F(Formats, AFontImageTheFontReaderWouldReadAsMarkupIsRefused)
	{
		// A WAL's first bytes are its name, which the engine's font reader, reading every font
		// as markup first, takes for a comment of negative length.
		Bytes named = wal();
		std::memcpy(named.data(), "<!x>", 4);
		ASSERT_EQ(nullptr, check("named.wal", named));
		const std::string path = qeltest::scratchPath("named.wal");
		writeFile(path, named);
		QEL_HANDLE font = 1;
		const std::string log = qeltest::captureOutput([&] { font = QelGetFont(path.c_str()); });
		EXPECT_EQ(0u, font);
		EXPECT_NE(std::string::npos, log.find("QelGetFont: " + path + ": ")) << log;
		// A real bitmap font's first bytes end before any markup.
		EXPECT_NE(0u, QelGetFont((qeltest::buildDir() + "/media/bitmapfont.bmp").c_str()));
	}

	TEST_F(Formats, UncheckedFormatsAreRefusedWithTheirName)
	{
		const struct
		{
			const char* name;
			const char* format;
			bool image;
		} cases[] = {{"a.ppm", "PPM", true},         {"a.rgb", "SGI", true},
		             {"a.ms3d", "MilkShape", false}, {"a.dae", "COLLADA", false},
		             {"a.lwo", "LightWave", false},  {"a.ply", "PLY", false}};
		for (const auto& c : cases)
		{
			const std::string path = qeltest::scratchPath(c.name);
			writeFile(path, text("P6\n1 1\n255\nabc"));
			QEL_HANDLE got = 1;
			const std::string log = qeltest::captureOutput(
			    [&] { got = c.image ? QelGetTexture(path.c_str()) : QelGetMesh(path.c_str()); });
			EXPECT_EQ(0u, got) << c.name;
			EXPECT_NE(std::string::npos, log.find(std::string(c.format) + " ")) << log;
		}
		// Taken by content whatever the name: a PPM named as nothing the engine knows.
		const std::string unnamed = qeltest::scratchPath("image.dat");
		writeFile(unnamed, text("P6\n1 1\n255\nabc"));
		EXPECT_EQ(0u, QelGetTexture(unnamed.c_str()));
	}

	//! Truncations, header words set to edge values, and random damage (fixed seed), loaded
	//! through the flat calls.
	TEST_F(Formats, MutantsNeverEndTheProcess)
	{
		const std::vector<Case> seeds = {{"m.jpg", written("seed.jpg")},
		                                 {"m.png", written("seed.png")},
		                                 {"m.psd", psd(true)},
		                                 {"m.wal", wal()},
		                                 {"m.md3", md3()},
		                                 {"m.zip", zip("a.txt", "hello")}};
		std::mt19937 random(0x28);
		int refused = 0, tried = 0;
		for (const Case& seed : seeds)
		{
			const std::size_t n = seed.bytes.size();
			std::vector<Bytes> mutants;
			for (std::size_t length : {std::size_t(0), std::size_t(9), n / 3, n / 2, n - 1})
				mutants.emplace_back(seed.bytes.begin(),
				                     seed.bytes.begin() + std::ptrdiff_t(length));
			for (std::size_t at = 0; at + 4 <= std::min<std::size_t>(n, 128); at += 2)
				for (std::uint32_t value : {0u, 0xffffffffu, 0x7fffffffu, 0x00008000u})
				{
					Bytes b = seed.bytes;
					put32(b, at, value);
					mutants.push_back(b);
				}
			for (int i = 0; i < 30; ++i)
			{
				Bytes b = seed.bytes;
				for (int d = 0; d < 1 + int(random() % 6); ++d)
					b[random() % n] = std::uint8_t(random());
				mutants.push_back(b);
			}
			const qel::FileKind kind = qel::fileKindOfName(seed.name);
			for (const Bytes& b : mutants)
			{
				const std::string path = qeltest::scratchPath(seed.name);
				writeFile(path, b);
				++tried;
				refused += check(seed.name, b) != nullptr;
				if (qel::isImageKind(kind))
				{
					if (QEL_HANDLE texture = QelGetTexture(path.c_str()))
						QelRemoveTexture(texture);
				}
				else if (kind == qel::FileKind::Zip)
					QelAddZipFile(path.c_str(), 1, 1);
				else if (QEL_HANDLE mesh = QelGetMesh(path.c_str()))
				{
					QelAddMeshToScene(mesh);
					QelDrawScene();
					QelRemoveAllNodes();
					QelRemoveMesh(mesh);
				}
			}
		}
		EXPECT_GT(refused, 0);
		std::printf("%d mutants loaded or refused, %d refused by the checks\n", tried, refused);
	}
} // namespace
