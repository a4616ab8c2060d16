// Lesson 29 written against the engine alone, as the cursor-control tutorial (24) is written,
// with the one addition the lesson declares: the coloured crosshair chosen in the sprite list at
// the start. The control leaves the chosen sprite undrawn.
#include "twin.h"

#include <irrlicht.h>

using namespace irr;
using namespace core;
using namespace gui;

namespace
{
	// Delay in milliseconds, the unit of the engine timer.
	const int DELAY_TIME = 3000;

	enum ETimerAction
	{
		ETA_MOUSE_VISIBLE,
		ETA_MOUSE_INVISIBLE,
	};

	// One postponed change of cursor visibility, queued by the event receiver and carried out by
	// SAppContext::update.
	struct TimerAction
	{
		// Absolute time on the getTime() clock, not a remaining duration.
		u32 TargetTime;
		ETimerAction Action;
	};

	// State shared by main, which fills it, and MyEventReceiver, which reads and changes it. The
	// widget pointers are borrowed from the GUI environment and are not dropped here.
	struct SAppContext
	{
		IrrlichtDevice* Device = nullptr;
		IGUIStaticText* InfoStatic = nullptr;
		IGUIListBox* EventBox = nullptr;
		IGUIListBox* CursorBox = nullptr;
		IGUIListBox* SpriteBox = nullptr;
		IGUIButton* ButtonSetVisible = nullptr;
		IGUIButton* ButtonSetInvisible = nullptr;
		IGUIButton* ButtonSimulateBadFps = nullptr;
		IGUIButton* ButtonChangeIcon = nullptr;
		// Holds at most one entry of each kind, since a click disables its button until the
		// matching action has run.
		array<TimerAction> TimerActions;
		bool SimulateBadFps = false;
		// Runs parallel to the rows of SpriteBox: row n describes Sprites[n]. Add entries through
		// addIcon only, or a selected row will fetch the wrong sprite.
		array<SCursorSprite> Sprites;

		void update()
		{
			if (!Device)
				return;
			// Must be the same clock that OnEvent used for TargetTime, or the comparison below has
			// no meaning.
			u32 timeNow = Device->getTimer()->getTime();
			for (u32 i = 0; i < TimerActions.size(); ++i)
			{
				if (timeNow >= TimerActions[i].TargetTime)
				{
					// The action is passed by reference into the array, so it has to run before
					// erase removes the element.
					runTimerAction(TimerActions[i]);
					TimerActions.erase(i);
				}
				else
				{
					++i;
				}
			}
		}

		// Applies the change and re-enables the button that asked for it, so that the same request
		// can be queued again.
		void runTimerAction(const TimerAction& action)
		{
			if (ETA_MOUSE_VISIBLE == action.Action)
			{
				Device->getCursorControl()->setVisible(true);
				ButtonSetVisible->setEnabled(true);
			}
			else if (ETA_MOUSE_INVISIBLE == action.Action)
			{
				Device->getCursorControl()->setVisible(false);
				ButtonSetInvisible->setEnabled(true);
			}
		}

		// Registers a sprite under a name. It always joins the sprite list; with addCursor it also
		// becomes a new cursor icon. CursorBox rows are later cast to ECURSOR_ICON, so the list
		// and the cursor control must grow together. The built-in names are put in first, which
		// places the first added cursor at row ECI_COUNT.
		void addIcon(const stringw& name, const SCursorSprite& sprite, bool addCursor = true)
		{
			// The second argument is the icon index in the list's sprite bank, so the row shows
			// the sprite beside its name.
			SpriteBox->addItem(name.c_str(), sprite.SpriteId);
			Sprites.push_back(sprite);
			if (addCursor)
			{
				Device->getCursorControl()->addIcon(sprite);
				CursorBox->addItem(name.c_str());
			}
		}
	};

	// Appends to result rather than replacing it, so callers that want the name alone must pass an
	// empty string. An event without a case appends nothing.
	void PrintMouseEventName(const SEvent& event, stringw& result)
	{
		switch (event.MouseInput.Event)
		{
		case EMIE_LMOUSE_PRESSED_DOWN:
			result += stringw(L"EMIE_LMOUSE_PRESSED_DOWN");
			break;
		case EMIE_RMOUSE_PRESSED_DOWN:
			result += stringw(L"EMIE_RMOUSE_PRESSED_DOWN");
			break;
		case EMIE_MMOUSE_PRESSED_DOWN:
			result += stringw(L"EMIE_MMOUSE_PRESSED_DOWN");
			break;
		case EMIE_LMOUSE_LEFT_UP:
			result += stringw(L"EMIE_LMOUSE_LEFT_UP");
			break;
		case EMIE_RMOUSE_LEFT_UP:
			result += stringw(L"EMIE_RMOUSE_LEFT_UP");
			break;
		case EMIE_MMOUSE_LEFT_UP:
			result += stringw(L"EMIE_MMOUSE_LEFT_UP");
			break;
		case EMIE_MOUSE_MOVED:
			result += stringw(L"EMIE_MOUSE_MOVED");
			break;
		case EMIE_MOUSE_WHEEL:
			result += stringw(L"EMIE_MOUSE_WHEEL");
			break;
		case EMIE_LMOUSE_DOUBLE_CLICK:
			result += stringw(L"EMIE_LMOUSE_DOUBLE_CLICK");
			break;
		case EMIE_RMOUSE_DOUBLE_CLICK:
			result += stringw(L"EMIE_RMOUSE_DOUBLE_CLICK");
			break;
		case EMIE_MMOUSE_DOUBLE_CLICK:
			result += stringw(L"EMIE_MMOUSE_DOUBLE_CLICK");
			break;
		case EMIE_LMOUSE_TRIPLE_CLICK:
			result += stringw(L"EMIE_LMOUSE_TRIPLE_CLICK");
			break;
		case EMIE_RMOUSE_TRIPLE_CLICK:
			result += stringw(L"EMIE_RMOUSE_TRIPLE_CLICK");
			break;
		case EMIE_MMOUSE_TRIPLE_CLICK:
			result += stringw(L"EMIE_MMOUSE_TRIPLE_CLICK");
			break;
		default:
			break;
		}
	}

	// Builds the multi-line text for the info panel, one "name: value" line for each item,
	// appended to result.
	void PrintMouseState(const SEvent& event, stringw& result)
	{
		// Captures result by reference, so each call adds a complete line such as "Shift: true" to
		// the caller's string.
		auto flag = [&](const wchar_t* name, bool on) {
			result += stringw(name);
			result += stringw(on ? L"true\n" : L"false\n");
		};
		result += stringw(L"X: ");
		result += stringw(event.MouseInput.X);
		result += stringw(L"\n");
		result += stringw(L"Y: ");
		result += stringw(event.MouseInput.Y);
		result += stringw(L"\n");
		result += stringw(L"Wheel: ");
		result += stringw(event.MouseInput.Wheel);
		result += stringw(L"\n");
		flag(L"Shift: ", event.MouseInput.Shift);
		flag(L"Control: ", event.MouseInput.Control);
		result += stringw(L"ButtonStates: ");
		result += stringw(event.MouseInput.ButtonStates);
		result += stringw(L"\n");
		flag(L"isLeftPressed: ", event.MouseInput.isLeftPressed());
		flag(L"isRightPressed: ", event.MouseInput.isRightPressed());
		flag(L"isMiddlePressed: ", event.MouseInput.isMiddlePressed());
		result += stringw(L"Event: ");
		PrintMouseEventName(event, result);
		result += stringw(L"\n");
	}

	// Queues delayed cursor changes, swaps icons and logs mouse input. It keeps a reference to the
	// context, which must therefore outlive it.
	class MyEventReceiver : public IEventReceiver
	{
	public:
		explicit MyEventReceiver(SAppContext& context) : Context(context) {}

		bool OnEvent(const SEvent& event) override
		{
			if (event.EventType == EET_GUI_EVENT)
			{
				switch (event.GUIEvent.EventType)
				{
				case EGET_BUTTON_CLICKED:
				{
					u32 timeNow = Context.Device->getTimer()->getTime();
					TimerAction action;
					// A click at time 5000 gives a target of 8000. Only the two visibility buttons
					// use this value.
					action.TargetTime = timeNow + DELAY_TIME;
					// The buttons are all created with ID -1, so they are told apart by pointer.
					if (event.GUIEvent.Caller == Context.ButtonSetVisible)
					{
						action.Action = ETA_MOUSE_VISIBLE;
						Context.TimerActions.push_back(action);
						// Disabled until runTimerAction enables it again, which stops repeated
						// clicks from queuing duplicates.
						Context.ButtonSetVisible->setEnabled(false);
					}
					else if (event.GUIEvent.Caller == Context.ButtonSetInvisible)
					{
						action.Action = ETA_MOUSE_INVISIBLE;
						Context.TimerActions.push_back(action);
						Context.ButtonSetInvisible->setEnabled(false);
					}
					else if (event.GUIEvent.Caller == Context.ButtonSimulateBadFps)
					{
						// This is a push button, so isPressed() gives its toggled state, and each
						// click switches the slow mode on or off.
						Context.SimulateBadFps = Context.ButtonSimulateBadFps->isPressed();
					}
					else if (event.GUIEvent.Caller == Context.ButtonChangeIcon)
					{
						s32 selectedCursor = Context.CursorBox->getSelected();
						s32 selectedSprite = Context.SpriteBox->getSelected();
						// getSelected() returns -1 when no row is chosen. Both rows are needed,
						// and the sprite row is used directly as an array index.
						if (selectedCursor >= 0 && selectedSprite >= 0)
						{
							// Replaces the picture of the selected cursor, then makes that cursor
							// active so the result is seen at once. The list row doubles as the
							// ECURSOR_ICON value.
							Context.Device->getCursorControl()->changeIcon(
							    (ECURSOR_ICON)selectedCursor, Context.Sprites[selectedSprite]);
							Context.Device->getCursorControl()->setActiveIcon(
							    ECURSOR_ICON(selectedCursor));
						}
					}
				}
				break;
				case EGET_LISTBOX_CHANGED:
				// Handled as well, so clicking the row that is already selected activates its
				// cursor again.
				case EGET_LISTBOX_SELECTED_AGAIN:
				{
					if (event.GUIEvent.Caller == Context.CursorBox)
					{
						s32 selected = Context.CursorBox->getSelected();
						if (selected >= 0)
							Context.Device->getCursorControl()->setActiveIcon(
							    ECURSOR_ICON(selected));
					}
				}
				break;
				default:
					break;
				}
			}

			if (event.EventType == EET_MOUSE_INPUT_EVENT)
			{
				stringw infoText;
				PrintMouseState(event, infoText);
				Context.InfoStatic->setText(infoText.c_str());
				// Moves and wheel turns still update the info panel but stay out of the log, where
				// they would quickly bury the clicks.
				if (event.MouseInput.Event != EMIE_MOUSE_MOVED &&
				    event.MouseInput.Event != EMIE_MOUSE_WHEEL)
				{
					// Cleared because PrintMouseEventName appends, and the string still holds the
					// whole state text.
					infoText = L"";
					PrintMouseEventName(event, infoText);
					// Row 0 puts the newest event on top; -1 means the row has no icon.
					Context.EventBox->insertItem(0, infoText.c_str(), -1);
				}
			}
			// Events are not consumed, so the GUI still receives the mouse input that its buttons
			// and lists depend on.
			return false;
		}

	private:
		SAppContext& Context;
	};

	// Builds an animated sprite with one texture per frame. Returns its index in the bank, or -1
	// if an argument is missing, the list is empty or the first texture does not load.
	s32 AddAnimatedIconToSpriteBank(IGUISpriteBank* spriteBank, video::IVideoDriver* driver,
	                                const array<io::path>& files, u32 frameTime)
	{
		if (!spriteBank || !driver || !files.size())
			return -1;
		video::ITexture* tex = driver->getTexture(files[0]);
		if (tex)
		{
			array<rect<s32>>& spritePositions = spriteBank->getPositions();
			// Read before the push, so it is the index of the rectangle about to be added.
			u32 idxRect = spritePositions.size();
			// All frames share this one rectangle, sized from the first file, so the images should
			// have equal dimensions.
			spritePositions.push_back(rect<s32>(0, 0, tex->getSize().Width, tex->getSize().Height));
			SGUISprite sprite;
			// Milliseconds per frame: five frames at 200 make a cycle of one second.
			sprite.frameTime = frameTime;
			array<SGUISprite>& sprites = spriteBank->getSprites();
			u32 startIdx = spriteBank->getTextureCount();
			for (u32 f = 0; f < files.size(); ++f)
			{
				tex = driver->getTexture(files[f]);
				if (tex)
				{
					spriteBank->addTexture(driver->getTexture(files[f]));
					SGUISpriteFrame frame;
					frame.rectNumber = idxRect;
					frame.textureNumber = startIdx + f;
					sprite.Frames.push_back(frame);
				}
			}
			sprites.push_back(sprite);
			return sprites.size() - 1;
		}
		return -1;
	}

	// Builds an animated sprite from areas of a single texture, with one frame per rectangle.
	// Returns the sprite's index, or -1 on a null pointer, an empty list or a texture that does
	// not load.
	s32 AddAnimatedIconToSpriteBank(IGUISpriteBank* spriteBank, video::IVideoDriver* driver,
	                                const io::path& file, const array<rect<s32>>& rects,
	                                u32 frameTime)
	{
		if (!spriteBank || !driver || !rects.size())
			return -1;
		video::ITexture* tex = driver->getTexture(file);
		if (tex)
		{
			array<rect<s32>>& spritePositions = spriteBank->getPositions();
			u32 idxRect = spritePositions.size();
			// Taken before addTexture, so it is the index the new texture receives.
			u32 idxTex = spriteBank->getTextureCount();
			spriteBank->addTexture(tex);
			SGUISprite sprite;
			sprite.frameTime = frameTime;
			array<SGUISprite>& sprites = spriteBank->getSprites();
			for (u32 i = 0; i < rects.size(); ++i)
			{
				spritePositions.push_back(rects[i]);
				SGUISpriteFrame frame;
				// Rectangles are appended after those already in the bank, so frame numbers start
				// from idxRect. With one rectangle present, five new ones take indices 1 to 5.
				frame.rectNumber = idxRect + i;
				frame.textureNumber = idxTex;
				sprite.Frames.push_back(frame);
			}
			sprites.push_back(sprite);
			return sprites.size() - 1;
		}
		return -1;
	}

	// Adds a still sprite showing one area of a texture. Returns its index in the bank, or -1 on
	// failure. Each call adds its own texture entry, even for a file used before.
	s32 AddIconToSpriteBank(IGUISpriteBank* spriteBank, video::IVideoDriver* driver,
	                        const io::path& file, const rect<s32>& rect)
	{
		if (!spriteBank || !driver)
			return -1;
		video::ITexture* tex = driver->getTexture(file);
		if (tex)
		{
			// The core:: prefix is required because the parameter named rect hides the type of
			// that name.
			array<core::rect<s32>>& spritePositions = spriteBank->getPositions();
			spritePositions.push_back(rect);
			array<SGUISprite>& sprites = spriteBank->getSprites();
			spriteBank->addTexture(tex);
			SGUISpriteFrame frame;
			// Both indices are read after the additions, so the last entry is size minus one.
			frame.rectNumber = spritePositions.size() - 1;
			frame.textureNumber = spriteBank->getTextureCount() - 1;
			SGUISprite sprite;
			// With a single frame there is nothing to advance, so no frame duration is needed.
			sprite.frameTime = 0;
			sprite.Frames.push_back(frame);
			sprites.push_back(sprite);
			return sprites.size() - 1;
		}
		return -1;
	}
} // namespace

int main(int argc, char** argv)
{
	// The command line supplies the driver type and the control flag, which suppresses the
	// selected sprite in the loop below.
	const twin::Options options(argc, argv);
	IrrlichtDevice* device = createDevice(options.driver, dimension2d<u32>(640, 480));
	if (device == 0)
		return 1;
	device->setResizable(true);
	device->setWindowCaption(L"Cursor control - Qelbind Lesson 29");
	video::IVideoDriver* driver = device->getVideoDriver();
	IGUIEnvironment* env = device->getGUIEnvironment();

	IGUISpriteBank* SpriteBankIcons;
	SAppContext context;
	context.Device = device;

	rect<s32> rectInfoStatic(10, 10, 200, 200);
	env->addStaticText(L"Cursor state information", rectInfoStatic, true, true);
	// Moves only the top edge down 15 pixels, from (10, 10) to (10, 25), while the lower right
	// corner stays. The caption drawn with the full rectangle remains visible above the panel. The
	// three lists below use the same step.
	rectInfoStatic.UpperLeftCorner += dimension2di(0, 15);
	context.InfoStatic = env->addStaticText(L"", rectInfoStatic, true, true);
	rect<s32> rectEventBox(10, 210, 200, 400);
	env->addStaticText(L"click events (new on top)", rectEventBox, true, true);
	rectEventBox.UpperLeftCorner += dimension2di(0, 15);
	context.EventBox = env->addListBox(rectEventBox);
	rect<s32> rectCursorBox(210, 10, 400, 250);
	env->addStaticText(L"cursors, click to set the active one", rectCursorBox, true, true);
	rectCursorBox.UpperLeftCorner += dimension2di(0, 15);
	context.CursorBox = env->addListBox(rectCursorBox);
	rect<s32> rectSpriteBox(210, 260, 400, 400);
	env->addStaticText(L"sprites", rectSpriteBox, true, true);
	rectSpriteBox.UpperLeftCorner += dimension2di(0, 15);
	context.SpriteBox = env->addListBox(rectSpriteBox);

	context.ButtonSetVisible =
	    env->addButton(rect<s32>(410, 20, 560, 40), 0, -1, L"set visible (delayed)");
	context.ButtonSetInvisible =
	    env->addButton(rect<s32>(410, 50, 560, 70), 0, -1, L"set invisible (delayed)");
	context.ButtonSimulateBadFps =
	    env->addButton(rect<s32>(410, 80, 560, 100), 0, -1, L"simulate bad FPS");
	// Makes the button keep its pressed state, which the receiver reads through isPressed().
	context.ButtonSimulateBadFps->setIsPushButton(true);
	context.ButtonChangeIcon =
	    env->addButton(rect<s32>(410, 140, 560, 160), 0, -1,
	                   L"replace cursor icon\n(cursor+sprite must be selected)");

	// Filled in enum order and before any addIcon call, so that row i stands for ECURSOR_ICON i.
	for (int i = 0; i < (int)ECI_COUNT; ++i)
		context.CursorBox->addItem(stringw(GUICursorIconNames[i]).c_str());

	SpriteBankIcons = env->addEmptySpriteBank(io::path("cursor_icons"));
	// The list needs the bank to draw its row icons, since addItem is given only a sprite index.
	context.SpriteBox->setSpriteBank(SpriteBankIcons);

	array<io::path> files;
	// The order 1, 2, 3, 3, 2 runs the animation forward and back, so it loops without a jump.
	files.push_back(io::path("../media/icon_crosshairs16x16bw1.png"));
	files.push_back(io::path("../media/icon_crosshairs16x16bw2.png"));
	files.push_back(io::path("../media/icon_crosshairs16x16bw3.png"));
	files.push_back(io::path("../media/icon_crosshairs16x16bw3.png"));
	files.push_back(io::path("../media/icon_crosshairs16x16bw2.png"));
	SCursorSprite spriteBw;
	spriteBw.SpriteId = AddAnimatedIconToSpriteBank(SpriteBankIcons, driver, files, 200);
	spriteBw.SpriteBank = SpriteBankIcons;
	// The hot spot is the pixel that does the pointing, here near the middle of the 16 by 16
	// image.
	spriteBw.HotSpot = position2d<s32>(7, 7);
	context.addIcon(L"crosshair_bw", spriteBw);

	array<rect<s32>> iconRects;
	// Each rectangle is a 16 by 16 cell of the sheet: top left, top right, bottom left, then back
	// again in the same 1, 2, 3, 3, 2 order as above.
	iconRects.push_back(rect<s32>(0, 0, 16, 16));
	iconRects.push_back(rect<s32>(16, 0, 32, 16));
	iconRects.push_back(rect<s32>(0, 16, 16, 32));
	iconRects.push_back(rect<s32>(0, 16, 16, 32));
	iconRects.push_back(rect<s32>(16, 0, 32, 16));
	SCursorSprite spriteCol;
	spriteCol.SpriteId = AddAnimatedIconToSpriteBank(
	    SpriteBankIcons, driver, io::path("../media/icon_crosshairs16x16col.png"), iconRects, 200);
	spriteCol.HotSpot = position2d<s32>(7, 7);
	spriteCol.SpriteBank = SpriteBankIcons;
	// Second call to addIcon, so this sprite is row 1 of the sprite list, the row selected before
	// the loop starts.
	context.addIcon(L"crosshair_colored", spriteCol);

	rect<s32> rectIcon;
	// Reused for three still sprites. The 0 is only a starting value, as SpriteId is overwritten
	// before each addIcon.
	SCursorSprite spriteNonAnimated(SpriteBankIcons, 0, position2d<s32>(7, 7));

	rectIcon = rect<s32>(0, 0, 16, 16);
	spriteNonAnimated.SpriteId = AddIconToSpriteBank(
	    SpriteBankIcons, driver, io::path("../media/icon_crosshairs16x16col.png"), rectIcon);
	// Passing false keeps the sprite out of the cursor list. It can still replace an existing
	// cursor's picture through the button.
	context.addIcon(L"crosshair_col1", spriteNonAnimated, false);

	rectIcon = rect<s32>(16, 0, 32, 16);
	spriteNonAnimated.SpriteId = AddIconToSpriteBank(
	    SpriteBankIcons, driver, io::path("../media/icon_crosshairs16x16col.png"), rectIcon);
	context.addIcon(L"crosshair_col2", spriteNonAnimated, false);

	rectIcon = rect<s32>(0, 16, 16, 32);
	spriteNonAnimated.SpriteId = AddIconToSpriteBank(
	    SpriteBankIcons, driver, io::path("../media/icon_crosshairs16x16col.png"), rectIcon);
	context.addIcon(L"crosshair_col3", spriteNonAnimated, false);

	// The lesson's one addition: the coloured crosshair chosen, so that it is drawn.
	context.SpriteBox->setSelected(1);

	// Created after the widgets, because OnEvent follows the context's pointers without checking
	// them.
	MyEventReceiver receiver(context);
	device->setEventReceiver(&receiver);

	while (device->run() && driver)
	{
		// The sprite animation uses real time, which is unaffected by pausing or scaling the
		// engine's virtual timer.
		u32 realTimeNow = device->getTimer()->getRealTime();
		// Runs before drawing, so a button that has just been enabled again appears so in this
		// frame.
		context.update();
		driver->beginScene(true, true, video::SColor(0, 200, 200, 200));
		env->drawAll();
		if (context.SpriteBox && !options.control)
		{
			s32 selectedSprite = context.SpriteBox->getSelected();
			// Either value can be -1: no row selected, or a sprite whose texture did not load.
			// Without the second test the cast to u32 would turn -1 into a huge index.
			if (selectedSprite >= 0 && context.Sprites[selectedSprite].SpriteId >= 0)
				SpriteBankIcons->draw2DSprite(u32(context.Sprites[selectedSprite].SpriteId),
				                              position2di(580, 140), 0,
				                              video::SColor(255, 255, 255, 255), 0, realTimeNow);
		}
		driver->endScene();
		// Half a second of sleep holds the loop below two frames per second; the normal 10 ms
		// merely keeps it from using a full processor core.
		if (context.SimulateBadFps)
			device->sleep(500);
		else
			device->sleep(10);
	}
	// Releases the reference obtained from createDevice. The driver, environment and widgets came
	// from getters and add calls, so they need no drop of their own.
	device->drop();
	return 0;
}
