/*
 * Decides whether an image may go on to the engine's loaders. loadImage judges a file by its name
 * when its extension is accepted here and by its bytes otherwise, while isALoadableFileFormat goes
 * by the bytes. Both ask refusal, where null means no objection; loadImage reports any reason and
 * answers with a placeholder.
 */
#include "files/CCheckedImageLoader.h"

#include "files/qelfileguard.h"
#include "core/qelglue.h"

#include <IReadFile.h>

namespace irr
{
	namespace video
	{
		CCheckedImageLoader::CCheckedImageLoader(IVideoDriver* driver) : Driver(driver) {}

		bool CCheckedImageLoader::isALoadableFileExtension(const io::path& filename) const
		{
			return qel::isImageKind(qel::fileKindOfPath(filename)) ||
			       qel::uncheckedFormatRefusal(filename, true);
		}

		bool CCheckedImageLoader::isALoadableFileFormat(io::IReadFile* file) const
		{
			return refusal(file, true) != nullptr;
		}

		IImage* CCheckedImageLoader::loadImage(io::IReadFile* file) const
		{
			qel::loaderSees(file);
			const char* reason = refusal(file, !isALoadableFileExtension(file->getFileName()));
			if (!reason)
				return 0;
			qel::loaderRefuses(file, "image refused", reason);
			qel::placeholderMade(file, reason);
			// Opaque magenta: alpha 255, red 255, green 0, blue 255.
			IImage* placeholder = Driver->createImage(ECF_A8R8G8B8, core::dimension2du(1, 1));
			if (placeholder)
				placeholder->setPixel(0, 0, SColor(255, 255, 0, 255));
			return placeholder;
		}

		const char* CCheckedImageLoader::refusal(io::IReadFile* file, bool byContent) const
		{
			// An empty file may stand for a FIFO or directory the regular file reader refused.
			if (file->getSize() <= 0)
				return qel::emptyFileRefusal(file);
			// Tested before readAll, which takes the whole file into memory.
			if (file->getSize() > qel::maxCheckedFileSize)
				return "too large to check";
			if (!byContent)
				if (const char* reason = qel::uncheckedFormatRefusal(file->getFileName(), true))
					return reason;
			const core::array<u8> bytes = qel::readAll(file);
			if (byContent)
				if (const char* reason =
				        qel::uncheckedImageBytesRefusal(bytes.const_pointer(), bytes.size()))
					return reason;
			const qel::FileKind kind =
			    byContent ? qel::imageKindOfBytes(bytes.const_pointer(), bytes.size())
			              : qel::fileKindOfPath(file->getFileName());
			// No check applies to this kind, so null lets the file go on to the engine's loaders.
			if (kind == qel::FileKind::Other)
				return nullptr;
			// The size was above zero, so having no bytes here means the read gave nothing.
			if (bytes.empty())
				return "empty or unreadable";
			return qel::checkFileBytes(kind, bytes.const_pointer(), bytes.size());
		}
	} // namespace video
} // namespace irr
