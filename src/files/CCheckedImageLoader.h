#ifndef QEL_C_CHECKED_IMAGE_LOADER_H_INCLUDED
#define QEL_C_CHECKED_IMAGE_LOADER_H_INCLUDED

#include <IImageLoader.h>
#include <IVideoDriver.h>

namespace irr
{
	namespace video
	{
		//! Stands in front of the engine's image loaders and stops the files that
		//! would overrun them.
		/** Registered after the engine's loaders, so the engine asks it first. A file that passes
		the check is left to the engine's loader (loadImage returns 0 and the engine goes on);
		one that fails is logged and answered with a one-pixel placeholder, since any null answer
		would make the engine hand the same bytes to its own loader next. Files loaded on the
		caller's direct request are checked before the engine sees them, so the placeholder only
		reaches textures that meshes and scenes name. */
		class CCheckedImageLoader : public IImageLoader
		{
		public:
			//! \param driver makes the placeholder; not grabbed, as the driver owns this loader.
			CCheckedImageLoader(IVideoDriver* driver);

			//! True for the extensions of the checked kinds.
			bool isALoadableFileExtension(const io::path& filename) const override;
			//! True only for files of a checked kind that fail their check.
			bool isALoadableFileFormat(io::IReadFile* file) const override;
			//! \return 0 for a file that may be parsed, else the placeholder.
			IImage* loadImage(io::IReadFile* file) const override;

		private:
			//! The reason the file is refused, or null; the file is read from its start.
			const char* refusal(io::IReadFile* file, bool byContent) const;

			IVideoDriver* Driver;
		};
	} // namespace video
} // namespace irr

#endif
