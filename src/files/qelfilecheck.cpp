// The choice of check by file kind. Each check (files/checks/, one file per format) walks the file
// the way the engine's loader will, and refuses every place where that loader would write or read
// outside its buffers, allocate from an unchecked field, or loop on a truncated file. Files the
// engine itself rejects cleanly may pass.
#include "files/qelfilecheck.h"

#include "files/checks/qelcheckbytes.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace qel
{
	namespace
	{
		// Compares the tail of name, lowered letter by letter, with extension as it stands, so
		// extension must already be lower case. For "Maps.PK3" and "pk3" the lengths are 8 and 3,
		// the dot is found at index 4, and the last three characters match.
		bool hasExtension(const char* name, const char* extension)
		{
			const std::size_t length = std::strlen(name), extLength = std::strlen(extension);
			// The length test comes first because the lengths are unsigned: for a name no longer
			// than the extension the index would wrap around to a huge number. ".pk3" still
			// matches, with its dot at index 0.
			if (length <= extLength || name[length - extLength - 1] != '.')
				return false;
			// The cast to unsigned char matters for bytes above 127, since tolower is undefined
			// for negative values other than EOF.
			for (std::size_t i = 0; i < extLength; ++i)
				if (std::tolower(static_cast<unsigned char>(name[length - extLength + i])) !=
				    extension[i])
					return false;
			return true;
		}
	} // namespace

	// The header fixes the row count, so it and the rows must change together: a row too few would
	// leave a null extension for hasExtension to measure. No extension appears twice, so row order
	// does not decide a result.
	const FileExtension fileExtensions[fileExtensionCount] = {
	    {"bmp", FileKind::Bmp},      {"tga", FileKind::Tga},         {"pcx", FileKind::Pcx},
	    {"jpg", FileKind::Jpeg},     {"jpeg", FileKind::Jpeg},       {"png", FileKind::Png},
	    {"psd", FileKind::Psd},      {"wal", FileKind::Wal},         {"md2", FileKind::Md2},
	    {"md3", FileKind::Md3},      {"mdl", FileKind::HalfLifeMdl}, {"bsp", FileKind::Bsp},
	    {"3ds", FileKind::Max3ds},   {"b3d", FileKind::B3d},         {"obj", FileKind::Obj},
	    {"x", FileKind::X},          {"stl", FileKind::Stl},         {"irrmesh", FileKind::IrrMesh},
	    {"irr", FileKind::IrrScene}, {"xml", FileKind::XmlFont},     {"zip", FileKind::Zip},
	    {"pk3", FileKind::Zip},      {"gz", FileKind::Gzip},         {"tgz", FileKind::Gzip},
	    {"gzip", FileKind::Gzip}};

	// Every other extension one of the engine's loaders claims. Their readers trust their
	// input as the checked ones did, and checking each is not worth its code here.
	const UncheckedFormat uncheckedFormats[uncheckedFormatCount] = {
	    {"ppm", "PPM images are not checked, so not loaded", true},
	    {"pgm", "PGM images are not checked, so not loaded", true},
	    {"pbm", "PBM images are not checked, so not loaded", true},
	    {"rgb", "SGI images are not checked, so not loaded", true},
	    {"rgba", "SGI images are not checked, so not loaded", true},
	    {"sgi", "SGI images are not checked, so not loaded", true},
	    {"int", "SGI images are not checked, so not loaded", true},
	    {"inta", "SGI images are not checked, so not loaded", true},
	    {"bw", "SGI images are not checked, so not loaded", true},
	    {"lmp", "Quake LMP images are not checked, so not loaded", true},
	    {"wal2", "Half-Life WAD textures are not checked, so not loaded", true},
	    {"dds", "DDS images are not checked, so not loaded", true},
	    {"ms3d", "MilkShape meshes are not checked, so not loaded", false},
	    {"mesh", "Ogre meshes are not checked, so not loaded", false},
	    {"dae", "COLLADA meshes are not checked, so not loaded", false},
	    {"xml", "XML meshes (COLLADA or irrmesh) are not checked, so not loaded", false},
	    {"csm", "Cartography Shop meshes are not checked, so not loaded", false},
	    {"shader", "Quake 3 shader scripts are not checked, so not loaded", false},
	    {"cfg", "Quake 3 configurations are not checked, so not loaded", false},
	    {"dmf", "DeleD meshes are not checked, so not loaded", false},
	    {"lmts", "LMTools meshes are not checked, so not loaded", false},
	    {"my3d", "MY3D meshes are not checked, so not loaded", false},
	    {"oct", "FSRad OCT meshes are not checked, so not loaded", false},
	    {"lwo", "LightWave meshes are not checked, so not loaded", false},
	    {"ply", "PLY meshes are not checked, so not loaded", false},
	    {"smf", "SMF meshes are not checked, so not loaded", false},
	    {"md5mesh", "MD5 meshes are not checked, so not loaded", false}};

	bool isImageKind(FileKind kind)
	{
		// Relies on the order of the enumerators: the image kinds must stay together from Bmp to
		// Wal, and a new one belongs between those two.
		return kind >= FileKind::Bmp && kind <= FileKind::Wal;
	}

	bool isMeshKind(FileKind kind)
	{
		// The same kind of range test, from Md2 to IrrMesh. IrrScene comes right after it in the
		// enumeration and so does not count as a mesh.
		return kind >= FileKind::Md2 && kind <= FileKind::IrrMesh;
	}

	FileKind fileKindOfName(const char* name)
	{
		// hasExtension measures the name with strlen, so null has to be answered before the loop.
		if (!name)
			return FileKind::Other;
		for (const FileExtension& entry : fileExtensions)
			if (hasExtension(name, entry.extension))
				return entry.kind;
		return FileKind::Other;
	}

	// Each test looks at size before it touches data, so short or empty input falls through to
	// Other. The first match wins, and the TGA footer is tried only when the opening bytes named
	// nothing.
	FileKind imageKindOfBytes(const std::uint8_t* data, std::size_t size)
	{
		if (size >= 2 && data[0] == 'B' && data[1] == 'M')
			return FileKind::Bmp;
		// A single byte decides here: data starting with 0x0a counts as PCX whatever follows.
		if (size >= 1 && data[0] == 0x0a)
			return FileKind::Pcx;
		if (size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff)
			return FileKind::Jpeg;
		if (size >= 4 && std::memcmp(data, "\x89PNG", 4) == 0)
			return FileKind::Png;
		if (size >= 4 && std::memcmp(data, "8BPS", 4) == 0)
			return FileKind::Psd;
		// The 18 bytes compared are the 17 characters of the text and the zero that ends the
		// literal. They close a 26-byte footer; with size 100 the comparison reads bytes 82 to 99.
		// A TGA file without this footer ends up as Other.
		if (size >= 26 && std::memcmp(data + size - 18, "TRUEVISION-XFILE.", 18) == 0)
			return FileKind::Tga;
		return FileKind::Other;
	}

	const char* uncheckedImageBytesRefusal(const std::uint8_t* data, std::size_t size)
	{
		// Takes "P1" to "P6"; "P7" goes on to the next test. A null result means only that neither
		// signature was found, not that the bytes passed a check.
		if (size >= 2 && data[0] == 'P' && data[1] >= '1' && data[1] <= '6')
			return "PPM images are not checked, so not loaded";
		if (size >= 2 && data[0] == 0x01 && data[1] == 0xda)
			return "SGI images are not checked, so not loaded";
		return nullptr;
	}

	const char* forEachObjLibrary(const std::uint8_t* data, std::size_t size,
	                              const char* (*visit)(const char* name, std::size_t length,
	                                                   void* context),
	                              void* context)
	{
		return checks::walkObj(checks::Bytes{data, size}, visit, context);
	}

	const char* fontImageRefusal(const std::uint8_t* data, std::size_t size)
	{
		return checks::checkFontImage(checks::Bytes{data, size});
	}

	const char* checkFileBytes(FileKind kind, const std::uint8_t* data, std::size_t size)
	{
		using namespace checks;
		const Bytes bytes{data, size};
		static const struct
		{
			FileKind kind;
			const char* (*check)(const Bytes&);
		} table[] = {{FileKind::Bmp, checkBmp},
		             {FileKind::Tga, checkTga},
		             {FileKind::Pcx, checkPcx},
		             {FileKind::Jpeg, checkJpeg},
		             {FileKind::Png, checkPng},
		             {FileKind::Psd, checkPsd},
		             {FileKind::Wal, checkWal},
		             {FileKind::Md2, checkMd2},
		             {FileKind::Md3, checkMd3},
		             {FileKind::HalfLifeMdl, checkHalfLifeMdl},
		             {FileKind::Bsp, checkBsp},
		             {FileKind::Max3ds, check3ds},
		             {FileKind::B3d, checkB3d},
		             {FileKind::Obj, checkObj},
		             {FileKind::X, checkX},
		             {FileKind::Stl, checkStl},
		             {FileKind::IrrMesh, checkIrrMesh},
		             {FileKind::IrrScene, checkIrrScene},
		             {FileKind::XmlFont, checkXmlFont},
		             {FileKind::Zip, checkZip},
		             {FileKind::Gzip, checkGzip}};
		for (const auto& entry : table)
			if (entry.kind == kind)
				return entry.check(bytes);
		// Reached by a kind without a row. At present that is Other alone; a new kind would pass
		// unchecked until it gets a row in the table.
		return nullptr;
	}
} // namespace qel
