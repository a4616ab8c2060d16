// Lesson 25 written against the engine alone: the engine's user-interface tutorial with its
// event receiver, the picture the flat program must match after the same clicks.
#include <irrlicht.h>

using namespace irr;

namespace
{
	enum
	{
		// The IDs run on from 101, so the scroll bar gets 104. main hands them to the widgets and
		// Receiver::OnEvent compares them with the caller's ID, so both sides must use the same
		// names.
		GUI_ID_QUIT_BUTTON = 101,
		GUI_ID_NEW_WINDOW_BUTTON,
		GUI_ID_FILE_OPEN_BUTTON,
		GUI_ID_TRANSPARENCY_SCROLL_BAR
	};

	// Rewrites the alpha of each default skin colour and leaves red, green and blue as they were.
	// The skin is shared, so one call changes the look of the whole interface. The alpha is
	// expected in 0 to 255, which the scroll bar's range provides.
	void setSkinTransparency(s32 alpha, gui::IGUISkin* skin)
	{
		for (s32 i = 0; i < gui::EGDC_COUNT; ++i)
		{
			video::SColor col = skin->getColor(static_cast<gui::EGUI_DEFAULT_COLOR>(i));
			col.setAlpha(static_cast<u32>(alpha));
			skin->setColor(static_cast<gui::EGUI_DEFAULT_COLOR>(i), col);
		}
	}

	// Turns GUI events into actions. Device and Listbox must be set before the receiver is
	// registered, because OnEvent uses them without a null check.
	class Receiver : public IEventReceiver
	{
	public:
		IrrlichtDevice* Device = nullptr;
		gui::IGUIListBox* Listbox = nullptr;
		// Pixel offset that cascades new windows. It grows by 30 before use, so the first window
		// opens at (130, 130).
		s32 Counter = 0;

		bool OnEvent(const SEvent& event) override
		{
			// The GUIEvent member of the event union is only valid for this event type, so the
			// test must come before Caller is read.
			if (event.EventType != EET_GUI_EVENT)
				return false;
			const s32 id = event.GUIEvent.Caller->getID();
			gui::IGUIEnvironment* env = Device->getGUIEnvironment();
			switch (event.GUIEvent.EventType)
			{
			// Each movement of the slider reapplies its position as the skin's alpha, so the
			// change shows in the next frame drawn.
			case gui::EGET_SCROLL_BAR_CHANGED:
				if (id == GUI_ID_TRANSPARENCY_SCROLL_BAR)
					setSkinTransparency(
					    static_cast<gui::IGUIScrollBar*>(event.GUIEvent.Caller)->getPos(),
					    env->getSkin());
				break;
			case gui::EGET_BUTTON_CLICKED:
				if (id == GUI_ID_QUIT_BUTTON)
				{
					// Makes run() return false, which ends the loop in main; the device itself is
					// dropped there.
					Device->closeDevice();
					return true;
				}
				if (id == GUI_ID_NEW_WINDOW_BUTTON)
				{
					Listbox->addItem(L"Window created");
					Counter += 30;
					// The seventh click brings the offset to 210, so it wraps to 0 and that window
					// opens at (100, 100). The window stays 200 by 100 because the offset is added
					// to all four coordinates.
					if (Counter > 200)
						Counter = 0;
					gui::IGUIWindow* window = env->addWindow(
					    core::rect<s32>(100 + Counter, 100 + Counter, 300 + Counter, 200 + Counter),
					    false, L"Test window");
					env->addStaticText(L"Please close me", core::rect<s32>(35, 35, 140, 50), true,
					                   false, window);
					return true;
				}
				if (id == GUI_ID_FILE_OPEN_BUTTON)
				{
					Listbox->addItem(L"File open");
					// The dialog is modal. The choice arrives later as EGET_FILE_SELECTED, and the
					// last argument asks for the working directory to be restored.
					env->addFileOpenDialog(L"Please choose a file.", true, 0, -1, true);
					return true;
				}
				break;
			case gui::EGET_FILE_SELECTED:
				Listbox->addItem(
				    static_cast<gui::IGUIFileOpenDialog*>(event.GUIEvent.Caller)->getFileName());
				break;
			default:
				break;
			}
			return false;
		}
	};
} // namespace

int main()
{
	IrrlichtDevice* device = createDevice(video::EDT_OPENGL, core::dimension2du(640, 480), 32);
	if (!device)
		return 1;
	device->setWindowCaption(L"User Interface - Qelbind Lesson 25");
	video::IVideoDriver* driver = device->getVideoDriver();
	gui::IGUIEnvironment* env = device->getGUIEnvironment();

	gui::IGUISkin* skin = env->getSkin();
	// If the font does not load, the skin keeps the one it has.
	if (gui::IGUIFont* font = env->getFont("../media/fonthaettenschweiler.bmp"))
		skin->setFont(font);
	// Tooltips get the built-in font explicitly, otherwise they would not be independent of the
	// font chosen above.
	skin->setFont(env->getBuiltInFont(), gui::EGDF_TOOLTIP);

	env->addButton(core::rect<s32>(10, 240, 110, 240 + 32), 0, GUI_ID_QUIT_BUTTON, L"Quit",
	               L"Exits Program");
	env->addButton(core::rect<s32>(10, 280, 110, 280 + 32), 0, GUI_ID_NEW_WINDOW_BUTTON,
	               L"New Window", L"Launches a new Window");
	env->addButton(core::rect<s32>(10, 320, 110, 320 + 32), 0, GUI_ID_FILE_OPEN_BUTTON,
	               L"File Open", L"Opens a file");

	env->addStaticText(L"Transparent Control:", core::rect<s32>(150, 20, 350, 40), true);
	gui::IGUIScrollBar* scrollbar = env->addScrollBar(true, core::rect<s32>(150, 45, 350, 60), 0,
	                                                  GUI_ID_TRANSPARENCY_SCROLL_BAR);
	// The maximum is raised first because setPos clamps to the current range.
	scrollbar->setMax(255);
	scrollbar->setPos(255);
	// No receiver is attached yet, so the starting alpha of 255 is applied by hand. The position
	// is then read back from the skin to keep both in step.
	setSkinTransparency(scrollbar->getPos(), env->getSkin());
	scrollbar->setPos(env->getSkin()->getColor(gui::EGDC_WINDOW).getAlpha());

	env->addStaticText(L"Logging ListBox:", core::rect<s32>(50, 110, 250, 130), true);
	gui::IGUIListBox* listbox = env->addListBox(core::rect<s32>(50, 140, 250, 210));
	env->addEditBox(L"Editable Text", core::rect<s32>(350, 80, 550, 100));

	// Lives on main's stack until after the device is dropped, so the device's pointer to it stays
	// valid throughout the loop.
	Receiver receiver;
	receiver.Device = device;
	receiver.Listbox = listbox;
	device->setEventReceiver(&receiver);

	env->addImage(driver->getTexture("../media/irrlichtlogo2.png"), core::position2d<s32>(10, 10));

	while (device->run())
	{
		driver->beginScene(true, true, video::SColor(0, 200, 200, 200));
		env->drawAll();
		driver->endScene();
	}
	device->drop();
	return 0;
}
