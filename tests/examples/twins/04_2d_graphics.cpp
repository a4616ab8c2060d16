// Lesson 04 written against the engine alone.
#include "twin.h"

#include <irrlicht.h>

using namespace irr;

int main(int argc, char** argv)
{
	const twin::Options options(argc, argv);
	IrrlichtDevice* device = createDevice(options.driver, core::dimension2du(512, 384), 32);
	if (!device)
		return 1;
	device->setWindowCaption(L"2D Graphics - Qelbind Lesson 04");
	video::IVideoDriver* driver = device->getVideoDriver();
	gui::IGUIEnvironment* guienv = device->getGUIEnvironment();

	video::ITexture* images = driver->getTexture("../media/2ddemo.png");
	if (!options.control)
		driver->makeColorKeyTexture(images, core::position2d<s32>(0, 0));
	gui::IGUIFont* font2 = guienv->getFont("../media/fonthaettenschweiler.bmp");
	if (!images || !font2)
		return 1;
	guienv->addStaticText(L"This demo shows that Irrlicht is also capable of drawing 2D graphics.",
	                      core::rect<s32>(130, 10, 500, 22), false, false);
	const core::rect<s32> imp1(349, 15, 385, 78);
	const core::rect<s32> imp2(387, 15, 423, 78);
	const video::SColor white(255, 255, 255, 255);

	while (device->run())
	{
		const u32 time = device->getTimer()->getTime();
		driver->beginScene(true, true, video::SColor(0, 120, 102, 136));
		driver->draw2DImage(images, core::position2d<s32>(50, 50), core::rect<s32>(0, 0, 342, 224),
		                    0, white, true);
		driver->draw2DImage(images, core::position2d<s32>(164, 125), (time / 500 % 2) ? imp1 : imp2,
		                    0, white, true);
		driver->draw2DImage(images, core::position2d<s32>(270, 105), (time / 500 % 2) ? imp1 : imp2,
		                    0, white, true);
		guienv->drawAll();
		font2->draw(L"Also mixing with 3d graphics is possible.", core::rect<s32>(130, 20, 300, 60),
		            white);
		driver->endScene();
	}
	device->drop();
	return 0;
}
