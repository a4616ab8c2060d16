// Lesson 04 written against the engine alone, as the 2D-graphics tutorial (06) is written. The
// control leaves the sheet without its colour key.
#include "twin.h"

#include <irrlicht.h>

using namespace irr;

// Draws a 2D scene straight through the driver, with no scene manager: sprites cut from one sheet,
// two fonts, a filtered logo and a square under the cursor. Later calls paint over earlier ones,
// so their order in the loop sets what lies on top.
int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	IrrlichtDevice* device = createDevice(options.driver, core::dimension2du(512, 384), 32);
	if (!device)
		return 1;
	device->setWindowCaption(L"2D Graphics - Qelbind Lesson 04");
	video::IVideoDriver* driver = device->getVideoDriver();

	video::ITexture* images = driver->getTexture("../media/2ddemo.png");
	// Takes the colour of the sheet's top left pixel and makes the pixels of that colour
	// transparent. The sprite draws below pass true for the alpha channel so that this takes
	// effect.
	if (!options.control)
		driver->makeColorKeyTexture(images, core::position2d<s32>(0, 0));
	gui::IGUIFont* font = device->getGUIEnvironment()->getBuiltInFont();
	gui::IGUIFont* font2 =
	    device->getGUIEnvironment()->getFont("../media/fonthaettenschweiler.bmp");
	if (!images || !font2)
		return 1;
	// Two animation frames of the same size, 36 by 63 pixels, so swapping them doesn't stretch the
	// sprite.
	const core::rect<s32> imp1(349, 15, 385, 78);
	const core::rect<s32> imp2(387, 15, 423, 78);
	driver->getMaterial2D().TextureLayer[0].BilinearFilter = true;
	driver->getMaterial2D().AntiAliasing = video::EAAM_FULL_BASIC;

	while (device->run())
	{
		const u32 time = device->getTimer()->getTime();
		driver->beginScene(true, true, video::SColor(255, 120, 102, 136));
		driver->draw2DImage(images, core::position2d<s32>(50, 50), core::rect<s32>(0, 0, 342, 224),
		                    0, video::SColor(255, 255, 255, 255), true);
		// The frame changes each half second: at 700 ms, 700 / 500 % 2 is 1 and picks imp1; at
		// 1200 ms it is 0 and picks imp2.
		driver->draw2DImage(images, core::position2d<s32>(164, 125), (time / 500 % 2) ? imp1 : imp2,
		                    0, video::SColor(255, 255, 255, 255), true);
		// Red climbs from 0 to 254 and then jumps back to 0, tinting the sprite from cyan towards
		// white.
		driver->draw2DImage(images, core::position2d<s32>(270, 105), (time / 500 % 2) ? imp1 : imp2,
		                    0, video::SColor(255, (time) % 255, 255, 255), true);
		font->draw(L"This demo shows that Irrlicht is also capable of drawing 2D graphics.",
		           core::rect<s32>(130, 10, 300, 50), video::SColor(255, 255, 255, 255));
		font2->draw(L"Also mixing with 3d graphics is possible.", core::rect<s32>(130, 20, 300, 60),
		            video::SColor(255, time % 255, time % 255, 255));
		// The filter and antialiasing set before the loop apply between this call and the one that
		// turns them off. The logo needs them because its 88 by 31 source is stretched to 98 by
		// 38.
		driver->enableMaterial2D();
		driver->draw2DImage(images, core::rect<s32>(10, 10, 108, 48),
		                    core::rect<s32>(354, 87, 442, 118));
		driver->enableMaterial2D(false);
		const core::position2d<s32> m = device->getCursorControl()->getPosition();
		driver->draw2DRectangle(video::SColor(100, 255, 255, 255),
		                        core::rect<s32>(m.X - 20, m.Y - 20, m.X + 20, m.Y + 20));
		driver->endScene();
	}
	device->drop();
	return 0;
}
