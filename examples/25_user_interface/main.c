/* Lesson 25: User Interface (the engine's tutorial 05).
 *
 * Buttons, a scroll bar, static texts, a list box, an edit box, windows and a file dialog. The
 * engine's tutorial reacts to the GUI in an event receiver; a flat program reads the GUI's events
 * from a queue instead, after each QelRunning, and answers them in the loop: a button's id says
 * which it was, the scroll bar's position sets the skin's transparency.
 *
 * Run it from examples/bin of the build tree: the media are read from ../media/.
 */
#include <qelbind.h>

#include <stdio.h>

/* The ids the buttons and the scroll bar carry into their events. */
enum
{
	GUI_ID_QUIT_BUTTON = 101,
	GUI_ID_NEW_WINDOW_BUTTON,
	GUI_ID_FILE_OPEN_BUTTON,
	GUI_ID_TRANSPARENCY_SCROLL_BAR
};

/* The chosen file's UTF-8 path as UTF-16 for the list (plain ASCII paths are all this lesson
 * expects; other bytes show as '?'). */
static void logFile(QEL_HANDLE listbox, const char* path)
{
	QEL_WCHAR line[512];
	size_t n = 0;
	for (; path[n] && n + 1 < sizeof(line) / sizeof(line[0]); ++n)
		line[n] = (unsigned char)path[n] < 0x80 ? (QEL_WCHAR)path[n] : u'?';
	line[n] = 0;
	QelAddGUIItem(listbox, line);
}

int main(void)
{
	/* No key or mouse capture: the GUI takes its input as in any engine program, and what it did
	 * arrives in the GUI event queue in either mode. */
	if (!QelStart(QEL_EDT_OPENGL, 640, 480, 32, 0, 0, 0, 0))
	{
		fprintf(stderr, "25_user_interface: no OpenGL device\n");
		return 1;
	}
	QelSetWindowCaption(u"User Interface - Qelbind Lesson 25");

	/* A nicer font for the skin; tool-tips keep the built-in one, which the skin uses for them
	 * unless told otherwise. */
	QEL_HANDLE font = QelGetFont("../media/fonthaettenschweiler.bmp");
	if (font)
		QelSetGUIFont(font);

	/* Three buttons; the id is how the loop below tells them apart. */
	QelAddGUIButton(10, 240, 110, 240 + 32, 0, GUI_ID_QUIT_BUTTON, u"Quit", u"Exits Program");
	QelAddGUIButton(10, 280, 110, 280 + 32, 0, GUI_ID_NEW_WINDOW_BUTTON, u"New Window",
	                u"Launches a new Window");
	QelAddGUIButton(10, 320, 110, 320 + 32, 0, GUI_ID_FILE_OPEN_BUTTON, u"File Open",
	                u"Opens a file");

	/* A scroll bar from 0 to 255 for the skin's alpha; the skin starts opaque. */
	QelAddStaticText(u"Transparent Control:", 150, 20, 350, 40, 1, 1);
	QEL_HANDLE scrollbar =
	    QelAddGUIScrollBar(1, 150, 45, 350, 60, 0, GUI_ID_TRANSPARENCY_SCROLL_BAR);
	QelSetGUIScrollBarRange(scrollbar, 0, 255);
	QelSetGUIScrollBarPosition(scrollbar, 255);
	QelSetGUITransparency(255);
	QelSetGUIScrollBarPosition(scrollbar, (int)(QelGetGUISkinColor(EGDC_WINDOW) >> 24));

	QelAddStaticText(u"Logging ListBox:", 50, 110, 250, 130, 1, 1);
	QEL_HANDLE listbox = QelAddGUIListBox(50, 140, 250, 210, 0, -1, 0);
	QelAddGUIEditBox(u"Editable Text", 350, 80, 550, 100, 1, 0, -1);

	/* The engine's logo in the top left corner. */
	QelAddGUIImage(QelGetTexture("../media/irrlichtlogo2.png"), 10, 10, 1, 0, -1);

	int counter = 0;
	int running = 1;
	while (running && QelRunning())
	{
		/* What the user did since the last frame, oldest first. */
		while (QelGUIEventAvailable())
		{
			const QEL_GUI_EVENT* event = QelReadGUIEvent();
			switch (event->type)
			{
			case QEL_EGET_SCROLL_BAR_CHANGED:
				if (event->id == GUI_ID_TRANSPARENCY_SCROLL_BAR)
					QelSetGUITransparency(QelGetGUIScrollBarPosition(event->caller));
				break;
			case QEL_EGET_BUTTON_CLICKED:
				if (event->id == GUI_ID_QUIT_BUTTON)
					running = 0;
				else if (event->id == GUI_ID_NEW_WINDOW_BUTTON)
				{
					QelAddGUIItem(listbox, u"Window created");
					counter += 30;
					if (counter > 200)
						counter = 0;
					QEL_HANDLE window = QelAddGUIWindow(100 + counter, 100 + counter, 300 + counter,
					                                    200 + counter, 0, u"Test window", 0, -1);
					/* Static text is made on the root; the window takes it as its child. */
					QEL_HANDLE text = QelAddStaticText(u"Please close me", 35, 35, 140, 50, 1, 0);
					QelSetGUIParent(text, window);
				}
				else if (event->id == GUI_ID_FILE_OPEN_BUTTON)
				{
					QelAddGUIItem(listbox, u"File open");
					QelAddGUIFileOpenDialog(u"Please choose a file.", 1, 0, -1, NULL);
				}
				break;
			case QEL_EGET_FILE_SELECTED:
				logFile(listbox, QelGetGUIChosenFile());
				break;
			default:
				break;
			}
		}
		QelBeginScene(200, 200, 200);
		QelDrawGUI();
		QelEndScene();
	}

	QelStop();
	return 0;
}
