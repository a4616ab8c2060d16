// Zip archives and the working directory.
#include "core/qelglobals.h"
#include "core/qelglue.h"
#include "qeltest.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
	uint32_t crc32(const std::string& data)
	{
		uint32_t crc = 0xFFFFFFFFu;
		for (unsigned char byte : data)
		{
			crc ^= byte;
			for (int bit = 0; bit < 8; ++bit)
				crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
		}
		return ~crc;
	}

	void put16(std::string& out, uint32_t v)
	{
		out += char(v & 0xff);
		out += char((v >> 8) & 0xff);
	}

	void put32(std::string& out, uint32_t v)
	{
		put16(out, v & 0xffff);
		put16(out, v >> 16);
	}

	//! Writes a zip archive of stored (uncompressed) entries: name inside the archive, bytes.
	void writeZip(const std::string& path,
	              const std::vector<std::pair<std::string, std::string>>& entries)
	{
		std::string body, directory;
		for (const auto& entry : entries)
		{
			const uint32_t offset = static_cast<uint32_t>(body.size());
			const uint32_t crc = crc32(entry.second);
			const uint32_t size = static_cast<uint32_t>(entry.second.size());
			std::string common;
			put16(common, 10);   // version needed
			put16(common, 0);    // flags
			put16(common, 0);    // stored
			put16(common, 0);    // time
			put16(common, 0x21); // date 1980-01-01
			put32(common, crc);
			put32(common, size);
			put32(common, size);
			put16(common, static_cast<uint32_t>(entry.first.size()));
			put16(common, 0); // extra field length

			put32(body, 0x04034b50);
			body += common + entry.first + entry.second;

			put32(directory, 0x02014b50);
			put16(directory, 20); // made by
			directory += common;
			put16(directory, 0); // comment length
			put16(directory, 0); // disk
			put16(directory, 0); // internal attributes
			put32(directory, 0); // external attributes
			put32(directory, offset);
			directory += entry.first;
		}
		std::string end;
		put32(end, 0x06054b50);
		put16(end, 0);
		put16(end, 0);
		put16(end, static_cast<uint32_t>(entries.size()));
		put16(end, static_cast<uint32_t>(entries.size()));
		put32(end, static_cast<uint32_t>(directory.size()));
		put32(end, static_cast<uint32_t>(body.size()));
		put16(end, 0);
		std::ofstream(path, std::ios::binary) << body << directory << end;
	}

	std::string readFile(const std::string& path)
	{
		std::ifstream in(path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
	}

	class Filing : public qeltest::NullDeviceTest
	{
	protected:
		//! An archive holding a 4 x 2 PNG at Textures/Checker.png (and nothing of that name on
		//! disk).
		std::string makeArchive()
		{
			const std::string png = qeltest::scratchPath("filing_checker.png");
			irr::video::IImage* image = qel::engine.driver->createImage(
			    irr::video::ECF_A8R8G8B8, irr::core::dimension2d<irr::u32>(4, 2));
			image->fill(irr::video::SColor(255, 200, 30, 30));
			EXPECT_TRUE(qel::engine.driver->writeImageToFile(image, png.c_str()));
			image->drop();
			const std::string zip = qeltest::scratchPath("filing_textures.zip");
			writeZip(zip, {{"Textures/Checker.png", readFile(png)}, {"readme.txt", "hello"}});
			fs::remove(png);
			return zip;
		}

		//! Restarts the device: mounted archives and the texture cache belong to it.
		void restart()
		{
			QelStop();
			ASSERT_EQ(1, QelStart(QEL_EDT_NULL, Width, Height, 32, 0, 0, 0, 0));
		}

		//! The null driver's textures are dummies without a size, so the image decoded through
		//! the same file lookup stands in for the pixels.
		bool loads(const char* name)
		{
			if (!qel::engine.driver->getTexture(name))
				return false;
			irr::video::IImage* image = qel::engine.driver->createImageFromFile(name);
			const bool decoded =
			    image && image->getDimension() == irr::core::dimension2d<irr::u32>(4, 2);
			if (image)
				image->drop();
			return decoded;
		}
	};

	TEST_F(Filing, ArchiveNamesFollowTheIgnoreCaseAndIgnorePathsFlags)
	{
		const std::string zip = makeArchive();
		const struct
		{
			int ignoreCase, ignorePaths;
			const char* name;
			bool found;
		} cases[] = {
		    {1, 1, "Checker.png", true},
		    {1, 1, "checker.PNG", true},
		    {1, 0, "Checker.png", false},
		    {1, 0, "Textures/Checker.png", true},
		    {1, 0, "textures/checker.png", true},
		    {0, 0, "Textures/Checker.png", true},
		    {0, 0, "textures/checker.png", false},
		    {0, 1, "Checker.png", true},
		    {0, 1, "checker.png", false},
		    {256, 257, "Checker.png", true}, // flags read the low byte: case counts
		    {256, 257, "checker.png", false},
		};
		for (const auto& c : cases)
		{
			restart();
			const irr::u32 before = qel::engine.device->getFileSystem()->getFileArchiveCount();
			QelAddZipFile(zip.c_str(), c.ignoreCase, c.ignorePaths);
			EXPECT_EQ(before + 1, qel::engine.device->getFileSystem()->getFileArchiveCount());
			EXPECT_EQ(c.found, loads(c.name))
			    << c.name << " case " << c.ignoreCase << " paths " << c.ignorePaths;
		}
	}

	//! The file's bytes as the engine's file system serves them; "(none)" when it finds nothing.
	std::string contents(const std::string& name)
	{
		irr::io::IReadFile* file =
		    qel::engine.device->getFileSystem()->createAndOpenFile(name.c_str());
		if (!file)
			return "(none)";
		std::string bytes(static_cast<size_t>(file->getSize()), '\0');
		file->read(&bytes[0], static_cast<irr::u32>(bytes.size()));
		file->drop();
		return bytes;
	}

	TEST_F(Filing, WithoutIgnoreCaseNamesThatDifferInCaseStayApart)
	{
		// The engine's own lists would treat both entries as one name.
		const std::string zip = qeltest::scratchPath("filing_cases.zip");
		writeZip(zip, {{"data/Note.txt", "upper"}, {"data/note.txt", "lower"}});
		for (int ignorePaths : {0, 1})
		{
			restart();
			QelAddZipFile(zip.c_str(), 0, ignorePaths);
			const std::string dir = ignorePaths ? "" : "data/";
			EXPECT_EQ("upper", contents(dir + "Note.txt")) << ignorePaths;
			EXPECT_EQ("lower", contents(dir + "note.txt")) << ignorePaths;
			EXPECT_EQ("(none)", contents(dir + "NOTE.txt")) << ignorePaths;
			EXPECT_TRUE(qel::engine.device->getFileSystem()->existFile((dir + "Note.txt").c_str()));
			EXPECT_FALSE(
			    qel::engine.device->getFileSystem()->existFile((dir + "NOTE.txt").c_str()));
			if (!ignorePaths)
			{
				EXPECT_EQ("upper",
				          contents("data\\Note.txt")); // separators as the engine takes them
				EXPECT_EQ("(none)", contents("Data/Note.txt"));
			}
		}

		restart();
		QelAddZipFile(zip.c_str(), 1, 0);
		EXPECT_NE("(none)", contents("DATA/NOTE.TXT"));
	}

	TEST_F(Filing, AMissingArchiveMountsNothing)
	{
		const irr::u32 before = qel::engine.device->getFileSystem()->getFileArchiveCount();
		QelAddZipFile(qeltest::scratchPath("no_such_archive.zip").c_str(), 1, 1);
		EXPECT_EQ(before, qel::engine.device->getFileSystem()->getFileArchiveCount());
		EXPECT_FALSE(loads("Checker.png"));
	}

	TEST_F(Filing, WorkingDirectoryChangesOnlyToDirectoriesThatExist)
	{
		// One form on every platform: forward slashes (Windows: after the drive, C:/...).
		const std::string start = fs::current_path().generic_string();
		EXPECT_EQ(start, QelGetWorkingDirectory());

		const fs::path target = fs::canonical(qeltest::outputDir()) / "filing_workdir";
		fs::create_directories(target);
		std::ofstream(target / "note.txt") << "here";

		QelChangeWorkingDirectory(target.string().c_str());
		EXPECT_EQ(target.generic_string(), QelGetWorkingDirectory());
		// Relative names now resolve there.
		irr::io::IReadFile* file =
		    qel::engine.device->getFileSystem()->createAndOpenFile("note.txt");
		ASSERT_NE(nullptr, file);
		EXPECT_EQ(4, file->getSize());
		file->drop();

		QelChangeWorkingDirectory((target / "missing").string().c_str());
		EXPECT_EQ(target.generic_string(), QelGetWorkingDirectory());
		QelChangeWorkingDirectory("");
		EXPECT_EQ(target.generic_string(), QelGetWorkingDirectory());

		QelChangeWorkingDirectory("..");
		EXPECT_EQ(target.parent_path().generic_string(), QelGetWorkingDirectory());

		QelChangeWorkingDirectory(start.c_str());
		EXPECT_EQ(start, QelGetWorkingDirectory());
	}
} // namespace
