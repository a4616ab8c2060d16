/* Lesson 29: Cursor Control (the engine's tutorial 24).
 *
 * Sprites made from images become cursor icons: a sprite bank holds the textures, the
 * rectangles cut from them and the sprites, each a list of frames shown for a frame time. Two
 * animated crosshairs (one from five files, one from five rectangles of one file) are made
 * cursors; three still ones are only sprites. A list of cursors makes the chosen one active, a
 * list of sprites shows each with its icon, and the chosen sprite is drawn beside the lists the
 * way the cursor shows it. Two buttons hide and show the cursor three seconds later, one
 * replaces the chosen cursor's icon with the chosen sprite, one slows the frames to two a
 * second, so a cursor the window system draws by itself can be told from one drawn per frame.
 *
 * The tutorial's receiver sees every mouse event first; a flat program reads the mouse queue
 * after each QelRunning instead, which holds the events the GUI did not use (a click on a list
 * is the list's). The queue's record has the position, the wheel and the kind of event; the
 * button states are kept here from the presses and releases, and the shift and control keys are
 * not in it, so the state text leaves them out. The tutorial's timer loop looks at every other
 * pending action each frame; this one looks at each.
 *
 * As the lesson declares, it selects the coloured crosshair in the sprite list at the start,
 * which the tutorial leaves to the user, so that the drawn sprite is in the picture.
 *
 * Run it from examples/bin of the build tree: the media are read from ../media/.
 */
#include <qelbind.h>

#include <stdio.h>
#include <string.h>

#define DELAY_TIME 3000u

enum
{
	ETA_MOUSE_VISIBLE,
	ETA_MOUSE_INVISIBLE
};

/* An action to run when the engine's time reaches its target. */
typedef struct
{
	unsigned int targetTime;
	int action;
} TimerAction;

static TimerAction timerActions[16];
static int timerActionCount = 0;

static QEL_HANDLE spriteBank;
static QEL_HANDLE cursorBox, spriteBox;
static int sprites[8];
static int spriteCount = 0;

/* The engine's names of its cursor icons, in their order. */
static const QEL_WCHAR* const cursorIconNames[] = {
    u"normal",  u"cross",    u"hand",     u"help",   u"ibeam",  u"no",    u"wait",
    u"sizeall", u"sizenesw", u"sizenwse", u"sizens", u"sizewe", u"sizeup"};

/* Shows a sprite in the sprite list and, when asked, makes it a cursor the cursor list offers. */
static void addIcon(const QEL_WCHAR* name, int sprite, int addCursor)
{
	QelAddGUIIconItem(spriteBox, name, sprite);
	sprites[spriteCount++] = sprite;
	if (addCursor)
	{
		QelAddCursorIcon(spriteBank, sprite, 7, 7);
		QelAddGUIItem(cursorBox, name);
	}
}

/* A sprite whose frames are whole files of one size, each file a texture of its own. */
static int addAnimatedIconFromFiles(const char* const* files, int count, int frameTime)
{
	QEL_HANDLE first = QelGetTexture(files[0]);
	int width = 0, height = 0;
	if (!first || !QelGetTextureSize(first, &width, &height))
		return -1;
	const int rectangle = QelAddSpriteBankRectangle(spriteBank, 0, 0, width, height);
	const int sprite = QelAddSprite(spriteBank, frameTime);
	for (int f = 0; f < count; ++f)
	{
		QEL_HANDLE texture = QelGetTexture(files[f]);
		if (texture)
			QelAddSpriteFrame(spriteBank, sprite, QelAddSpriteBankTexture(spriteBank, texture),
			                  rectangle);
	}
	return sprite;
}

/* A sprite whose frames are rectangles of one file. */
static int addAnimatedIconFromRectangles(const char* file, const int (*rects)[4], int count,
                                         int frameTime)
{
	QEL_HANDLE texture = QelGetTexture(file);
	if (!texture)
		return -1;
	const int index = QelAddSpriteBankTexture(spriteBank, texture);
	const int sprite = QelAddSprite(spriteBank, frameTime);
	for (int i = 0; i < count; ++i)
		QelAddSpriteFrame(spriteBank, sprite, index,
		                  QelAddSpriteBankRectangle(spriteBank, rects[i][0], rects[i][1],
		                                            rects[i][2], rects[i][3]));
	return sprite;
}

/* A still sprite: one rectangle of the file. */
static int addIcon1(const char* file, int left, int top, int right, int bottom)
{
	QEL_HANDLE texture = QelGetTexture(file);
	if (!texture)
		return -1;
	const int rectangle = QelAddSpriteBankRectangle(spriteBank, left, top, right, bottom);
	const int index = QelAddSpriteBankTexture(spriteBank, texture);
	const int sprite = QelAddSprite(spriteBank, 0);
	QelAddSpriteFrame(spriteBank, sprite, index, rectangle);
	return sprite;
}

/* Appends ASCII text to UTF-16 text. */
static void append(QEL_WCHAR* to, size_t size, const char* text)
{
	size_t n = 0;
	while (to[n])
		++n;
	for (; *text && n + 1 < size; ++text)
		to[n++] = (QEL_WCHAR)*text;
	to[n] = 0;
}

static const char* mouseEventName(unsigned int action)
{
	static const char* const names[] = {"EMIE_LMOUSE_PRESSED_DOWN", "EMIE_RMOUSE_PRESSED_DOWN",
	                                    "EMIE_MMOUSE_PRESSED_DOWN", "EMIE_LMOUSE_LEFT_UP",
	                                    "EMIE_RMOUSE_LEFT_UP",      "EMIE_MMOUSE_LEFT_UP",
	                                    "EMIE_MOUSE_MOVED",         "EMIE_MOUSE_WHEEL"};
	return action < sizeof(names) / sizeof(names[0]) ? names[action] : "";
}

int main(int argc, char** argv)
{
	/* OpenGL, or the software renderer when the first argument says "software". */
	const int driver =
	    argc > 1 && strcmp(argv[1], "software") == 0 ? QEL_EDT_SOFTWARE : QEL_EDT_OPENGL;
	/* Event capture on: the mouse events the GUI does not use reach the queue. */
	if (!QelStart(driver, 640, 480, 16, 0, 0, 1, 0))
	{
		fprintf(stderr, "29_cursor_control: no device\n");
		return 1;
	}
	/* It is sometimes of interest to know how the mouse behaves after a resize. */
	QelSetWindowResizable(1);
	QelSetWindowCaption(u"Cursor control - Qelbind Lesson 29");

	QelAddStaticText(u"Cursor state information", 10, 10, 200, 200, 1, 1);
	QEL_HANDLE infoStatic = QelAddStaticText(u"", 10, 25, 200, 200, 1, 1);
	QelAddStaticText(u"click events (new on top)", 10, 210, 200, 400, 1, 1);
	QEL_HANDLE eventBox = QelAddGUIListBox(10, 225, 200, 400, 0, -1, 0);
	QelAddStaticText(u"cursors, click to set the active one", 210, 10, 400, 250, 1, 1);
	cursorBox = QelAddGUIListBox(210, 25, 400, 250, 0, -1, 0);
	QelAddStaticText(u"sprites", 210, 260, 400, 400, 1, 1);
	spriteBox = QelAddGUIListBox(210, 275, 400, 400, 0, -1, 0);

	QEL_HANDLE buttonSetVisible =
	    QelAddGUIButton(410, 20, 560, 40, 0, -1, u"set visible (delayed)", NULL);
	QEL_HANDLE buttonSetInvisible =
	    QelAddGUIButton(410, 50, 560, 70, 0, -1, u"set invisible (delayed)", NULL);
	QEL_HANDLE buttonSimulateBadFps =
	    QelAddGUIButton(410, 80, 560, 100, 0, -1, u"simulate bad FPS", NULL);
	QelSetGUIButtonPushMode(buttonSimulateBadFps, 1);
	QEL_HANDLE buttonChangeIcon = QelAddGUIButton(
	    410, 140, 560, 160, 0, -1, u"replace cursor icon\n(cursor+sprite must be selected)", NULL);

	for (int i = 0; i < (int)(sizeof(cursorIconNames) / sizeof(cursorIconNames[0])); ++i)
		QelAddGUIItem(cursorBox, cursorIconNames[i]);

	/* The sprites, which then can be used as cursor icons. */
	spriteBank = QelAddSpriteBank("cursor_icons");
	QelSetGUIListBoxSpriteBank(spriteBox, spriteBank);

	/* One animated icon from several files... */
	const char* const files[] = {
	    "../media/icon_crosshairs16x16bw1.png", "../media/icon_crosshairs16x16bw2.png",
	    "../media/icon_crosshairs16x16bw3.png", "../media/icon_crosshairs16x16bw3.png",
	    "../media/icon_crosshairs16x16bw2.png"};
	addIcon(u"crosshair_bw", addAnimatedIconFromFiles(files, 5, 200), 1);

	/* ... one from rectangles of one file ... */
	const int iconRects[5][4] = {
	    {0, 0, 16, 16}, {16, 0, 32, 16}, {0, 16, 16, 32}, {0, 16, 16, 32}, {16, 0, 32, 16}};
	addIcon(
	    u"crosshair_colored",
	    addAnimatedIconFromRectangles("../media/icon_crosshairs16x16col.png", iconRects, 5, 200),
	    1);

	/* ... and still ones, which stay sprites. */
	const char* col = "../media/icon_crosshairs16x16col.png";
	addIcon(u"crosshair_col1", addIcon1(col, 0, 0, 16, 16), 0);
	addIcon(u"crosshair_col2", addIcon1(col, 16, 0, 32, 16), 0);
	addIcon(u"crosshair_col3", addIcon1(col, 0, 16, 16, 32), 0);

	/* The lesson's one addition: the coloured crosshair chosen, so that it is drawn. */
	QelSetGUISelected(spriteBox, 1);

	int simulateBadFps = 0;
	int leftDown = 0, rightDown = 0, middleDown = 0;
	while (QelRunning())
	{
		const unsigned int realTimeNow = QelGetRealTime();

		/* Delayed actions that are due, on the engine's clock. */
		const unsigned int timeNow = QelGetTime();
		for (int i = 0; i < timerActionCount;)
		{
			if (timeNow >= timerActions[i].targetTime)
			{
				if (timerActions[i].action == ETA_MOUSE_VISIBLE)
				{
					QelShowMouse();
					QelSetGUIEnabled(buttonSetVisible, 1);
				}
				else
				{
					QelHideMouse();
					QelSetGUIEnabled(buttonSetInvisible, 1);
				}
				timerActions[i] = timerActions[--timerActionCount];
			}
			else
				++i;
		}

		while (QelGUIEventAvailable())
		{
			const QEL_GUI_EVENT* event = QelReadGUIEvent();
			if (event->type == QEL_EGET_BUTTON_CLICKED)
			{
				if ((event->caller == buttonSetVisible || event->caller == buttonSetInvisible) &&
				    timerActionCount < 16)
				{
					const int visible = event->caller == buttonSetVisible;
					timerActions[timerActionCount].targetTime = QelGetTime() + DELAY_TIME;
					timerActions[timerActionCount++].action =
					    visible ? ETA_MOUSE_VISIBLE : ETA_MOUSE_INVISIBLE;
					QelSetGUIEnabled(event->caller, 0);
				}
				else if (event->caller == buttonSimulateBadFps)
					simulateBadFps = QelGetGUIButtonPressed(buttonSimulateBadFps);
				else if (event->caller == buttonChangeIcon)
				{
					/* Replace the chosen cursor's icon by the chosen sprite, and show it. */
					const int cursor = QelGetGUISelected(cursorBox);
					const int sprite = QelGetGUISelected(spriteBox);
					if (cursor >= 0 && sprite >= 0)
					{
						QelChangeCursorIcon(cursor, spriteBank, sprites[sprite], 7, 7);
						QelSetActiveCursorIcon(cursor);
					}
				}
			}
			else if ((event->type == QEL_EGET_LISTBOX_CHANGED ||
			          event->type == QEL_EGET_LISTBOX_SELECTED_AGAIN) &&
			         event->caller == cursorBox)
			{
				/* The cursor list's rows are the icons' numbers. */
				const int selected = QelGetGUISelected(cursorBox);
				if (selected >= 0)
					QelSetActiveCursorIcon(selected);
			}
		}

		while (QelMouseEventAvailable())
		{
			const QEL_MOUSE_EVENT* event = QelReadMouseEvent();
			if (event->action <= QEL_EMIE_MMOUSE_PRESSED_DOWN)
				*(event->action == 0   ? &leftDown
				  : event->action == 1 ? &rightDown
				                       : &middleDown) = 1;
			else if (event->action <= QEL_EMIE_MMOUSE_LEFT_UP)
				*(event->action == 3   ? &leftDown
				  : event->action == 4 ? &rightDown
				                       : &middleDown) = 0;
			char line[512];
			snprintf(line, sizeof(line),
			         "X: %d\nY: %d\nWheel: %g\nButtonStates: %d\nisLeftPressed: %s\n"
			         "isRightPressed: %s\nisMiddlePressed: %s\nEvent: %s\n",
			         event->x, event->y, event->delta, leftDown | rightDown << 1 | middleDown << 2,
			         leftDown ? "true" : "false", rightDown ? "true" : "false",
			         middleDown ? "true" : "false", mouseEventName(event->action));
			QEL_WCHAR text[512] = {0};
			append(text, sizeof(text) / sizeof(text[0]), line);
			QelSetGUIText(infoStatic, text);
			if (event->action != QEL_EMIE_MOUSE_MOVED && event->action != QEL_EMIE_MOUSE_WHEEL)
			{
				QEL_WCHAR name[64] = {0};
				append(name, sizeof(name) / sizeof(name[0]), mouseEventName(event->action));
				QelInsertGUIItem(eventBox, 0, name);
			}
		}

		QelBeginScene(200, 200, 200);
		QelDrawGUI();
		/* The chosen sprite drawn as the cursor shows it: animated by the real time. */
		const int selectedSprite = QelGetGUISelected(spriteBox);
		if (selectedSprite >= 0 && sprites[selectedSprite] >= 0)
			QelDraw2DSprite(spriteBank, sprites[selectedSprite], 580, 140, 255, 255, 255, 255, 0,
			                realTimeNow, 1, 0);
		QelEndScene();

		/* With bad frames a cursor the window system draws still moves smoothly. */
		QelSleep(simulateBadFps ? 500 : 10);
	}

	QelStop();
	return 0;
}
