// What a texture turned out to be (its format, size and row length), and textures made from
// images in main memory.
#include "core/qelglobals.h"
#include "core/qelglue.h"

using namespace irr;

extern "C" {
QEL_API int QEL_CALL QelGetTextureFormat(QEL_HANDLE texture)
{
	// 0 is a format here (A1R5G5B5), so a failure reads -1.
	return qel::guard(__func__, -1, [&] {
		const video::ECOLOR_FORMAT format = qel::texture(texture)->getColorFormat();
		// The four the header names; the engine's others (floating point) read as unknown.
		return format <= video::ECF_A8R8G8B8 ? static_cast<int>(format) : -1;
	});
}

QEL_API int QEL_CALL QelGetTextureSize(QEL_HANDLE texture, int* width, int* height)
{
	return qel::guard(__func__, 0, [&] {
		qel::need(width, "width"), qel::need(height, "height");
		const core::dimension2d<u32> size = qel::texture(texture)->getSize();
		*width = static_cast<int>(size.Width), *height = static_cast<int>(size.Height);
		return 1;
	});
}

QEL_API int QEL_CALL QelGetTexturePitch(QEL_HANDLE texture)
{
	return qel::guard(__func__, 0,
	                  [&] { return static_cast<int>(qel::texture(texture)->getPitch()); });
}

QEL_API QEL_HANDLE QEL_CALL QelCreateTextureFromImage(const char* name, QEL_HANDLE image)
{
	return qel::guard(__func__, [&] {
		video::IImage* source = qel::image(image);
		// The engine refuses an empty name with a warning of its own; say it here, once.
		if (!name || !*name)
			qel::refuse("a texture needs a name");
		return qel::handle(qel::engine.driver->addTexture(name, source));
	});
}

QEL_API int QEL_CALL QelGetTextureCount(void)
{
	return qel::guard(__func__, 0,
	                  [&] { return static_cast<int>(qel::engine.driver->getTextureCount()); });
}

QEL_API QEL_HANDLE QEL_CALL QelGetTextureByIndex(int index)
{
	return qel::guard(__func__, [&] {
		const int count = static_cast<int>(qel::engine.driver->getTextureCount());
		const u32 at = static_cast<u32>(qel::index(index, count, "texture index"));
		return qel::handle(qel::engine.driver->getTextureByIndex(at));
	});
}

QEL_API const char* QEL_CALL QelGetTextureName(QEL_HANDLE texture)
{
	return qel::guard(__func__, static_cast<const char*>(""),
	                  [&] { return qel::texture(texture)->getName().getPath().c_str(); });
}
}
