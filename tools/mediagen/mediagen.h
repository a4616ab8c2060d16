// The demos' media, written by programs of our own: nothing is copied from elsewhere.
#ifndef QEL_MEDIAGEN_H_INCLUDED
#define QEL_MEDIAGEN_H_INCLUDED

#include <irrlicht.h>
#include <string>

namespace mediagen
{
	struct Context
	{
		irr::video::IVideoDriver* driver; // a null driver: images and writers, no window
		irr::io::IFileSystem* files;
		std::string dir; // the media folder, ending in '/'

		//! Writes an image through the engine's writer chosen by the file's extension.
		bool writeImage(irr::video::IImage* image, const std::string& name) const;
	};

	using Writer = bool (*)(const Context&);

	//! Registers a writer at load time; each media file of the tool registers one.
	struct Registration
	{
		Registration(const char* name, Writer writer);
	};
} // namespace mediagen

#define QEL_MEDIA_WRITER(fn) static const mediagen::Registration registration_##fn(#fn, fn)

#endif
