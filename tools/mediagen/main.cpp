// Writes every file the demos read into the given media folder.
#include "mediagen.h"

#include <cstdio>
#include <filesystem>
#include <vector>

using namespace irr;

namespace mediagen
{
	namespace
	{
		struct Entry
		{
			const char* name;
			Writer writer;
		};

		std::vector<Entry>& writers()
		{
			// Built on the first call, so registrations that run before main, in whatever order
			// the files initialise, find a constructed list.
			static std::vector<Entry> list;
			return list;
		}
	} // namespace

	Registration::Registration(const char* name, Writer writer)
	{
		writers().push_back({name, writer});
	}

	bool Context::writeImage(video::IImage* image, const std::string& name) const
	{
		// A null image counts as a failed write; dir already ends in '/', so the name is simply
		// appended.
		const bool ok = image && driver->writeImageToFile(image, (dir + name).c_str());
		if (!ok)
			std::fprintf(stderr, "mediagen: could not write %s\n", name.c_str());
		return ok;
	}
} // namespace mediagen

int main(int argc, char** argv)
{
	if (argc != 2)
	{
		std::fprintf(stderr, "usage: %s MEDIA_DIR\n", argv[0]);
		return 2;
	}
	IrrlichtDevice* device = createDevice(video::EDT_NULL);
	if (!device)
		return 1;
	device->getLogger()->setLogLevel(ELL_WARNING);
	std::string dir = argv[1];
	if (dir.empty() || dir.back() != '/')
		dir += '/';
	std::filesystem::create_directories(dir);
	mediagen::Context context{device->getVideoDriver(), device->getFileSystem(), dir};
	int failures = 0;
	// A failed writer is counted and the rest still run, so one run reports every failure.
	for (const auto& entry : mediagen::writers())
		if (!entry.writer(context))
		{
			std::fprintf(stderr, "mediagen: %s failed\n", entry.name);
			++failures;
		}
	// The context's driver and file system belong to the device, so it is dropped after the last
	// writer.
	device->drop();
	return failures ? 1 : 0;
}
