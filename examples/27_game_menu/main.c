/* Showcase 27: a game's menu over its 3D scene.
 *
 * A start window with buttons, an options window with check boxes, sliders and a combo box, and
 * a confirmation box before quitting, all drawn over a turning scene with the engine's burning
 * skin. The options take effect at once: the sliders set the scene's turning speed and the GUI's
 * transparency, the check boxes show and hide the model and the frame counter, the combo box
 * picks the skin.
 *
 * Run it from examples/bin of the build tree: the media are read from ../media/.
 */
#include <qelbind.h>

#include <stdio.h>

enum
{
	ID_START = 1,
	ID_OPTIONS,
	ID_QUIT,
	ID_OPTIONS_WINDOW,
	ID_SHOW_MODEL,
	ID_SHOW_FPS,
	ID_SPEED,
	ID_ALPHA,
	ID_SKIN,
	ID_CONFIRM
};

static QEL_HANDLE startWindow;
static QEL_HANDLE optionsWindow;
static QEL_HANDLE fps;

static QEL_HANDLE label(const QEL_WCHAR* text, int left, int top, int right, int bottom,
                        QEL_HANDLE parent)
{
	QEL_HANDLE t = QelAddStaticText(text, left, top, right, bottom, 0, 0);
	QelSetGUIParent(t, parent);
	return t;
}

static void openOptions(int speed, int alpha, int skin, int showModel, int showFps)
{
	if (optionsWindow)
		return;
	optionsWindow = QelAddGUIWindow(330, 90, 610, 330, 0, u"Options", 0, ID_OPTIONS_WINDOW);
	QelAddGUICheckBox(showModel, 20, 35, 260, 55, optionsWindow, ID_SHOW_MODEL, u"Show the model");
	QelAddGUICheckBox(showFps, 20, 60, 260, 80, optionsWindow, ID_SHOW_FPS,
	                  u"Show frames per second");
	label(u"Turning speed", 20, 92, 260, 108, optionsWindow);
	QEL_HANDLE s = QelAddGUIScrollBar(1, 20, 110, 260, 126, optionsWindow, ID_SPEED);
	QelSetGUIScrollBarRange(s, 0, 100);
	QelSetGUIScrollBarPosition(s, speed);
	label(u"Menu opacity", 20, 136, 260, 152, optionsWindow);
	QEL_HANDLE a = QelAddGUIScrollBar(1, 20, 154, 260, 170, optionsWindow, ID_ALPHA);
	QelSetGUIScrollBarRange(a, 60, 255);
	QelSetGUIScrollBarPosition(a, alpha);
	label(u"Look", 20, 184, 90, 200, optionsWindow);
	QEL_HANDLE c = QelAddGUIComboBox(100, 182, 260, 202, optionsWindow, ID_SKIN);
	QelAddGUIItem(c, u"Classic");
	QelAddGUIItem(c, u"Metallic");
	QelAddGUIItem(c, u"Burning");
	QelSetGUISelected(c, skin);
}

int main(void)
{
	if (!QelStart(QEL_EDT_OPENGL, 640, 480, 32, 0, 0, 0, 0))
	{
		fprintf(stderr, "27_game_menu: no OpenGL device\n");
		return 1;
	}
	QelSetWindowCaption(u"Game Menu - Qelbind Showcase 27");

	/* The scene behind the menu: a sky box and a turning model. */
	QelAddSkyBoxToScene(
	    QelGetTexture("../media/irrlicht2_up.jpg"), QelGetTexture("../media/irrlicht2_dn.jpg"),
	    QelGetTexture("../media/irrlicht2_lf.jpg"), QelGetTexture("../media/irrlicht2_rt.jpg"),
	    QelGetTexture("../media/irrlicht2_ft.jpg"), QelGetTexture("../media/irrlicht2_bk.jpg"));
	QEL_HANDLE model = QelAddMeshToScene(QelGetMesh("../media/sydney.md2"));
	QelSetNodeMaterialFlag(model, QEL_EMF_LIGHTING, 0);
	QelSetNodeMaterialTexture(model, QelGetTexture("../media/sydney.bmp"), 0);
	QelSetNodePosition(model, 0, 0, 0);
	int speed = 30;
	QEL_HANDLE turning = QelAddRotationAnimator(model, 0, speed / 10.0f, 0);
	QelAddCamera(0, 20, -70, 0, 10, 0);

	int skin = QEL_GUI_SKIN_BURNING;
	int alpha = 230;
	QelSetGUISkin(skin);
	QEL_HANDLE font = QelGetFont("../media/fontlucida.png");
	if (font)
		QelSetGUIFont(font);
	QelSetGUITransparency(alpha);

	/* The start window: its close button hidden, a game menu stays until it is answered. */
	startWindow = QelAddGUIWindow(40, 120, 260, 360, 0, u"Main Menu", 0, -1);
	QelSetGUIVisible(QelGetGUIWindowCloseButton(startWindow), 0);
	QelAddGUIButton(30, 40, 190, 80, startWindow, ID_START, u"Start Game", u"Into the scene");
	QelAddGUIButton(30, 100, 190, 140, startWindow, ID_OPTIONS, u"Options", u"Sound, looks, speed");
	QelAddGUIButton(30, 160, 190, 200, startWindow, ID_QUIT, u"Quit", u"Back to the desktop");
	fps = QelAddStaticText(u"", 540, 10, 630, 26, 0, 0);
	QelSetGUIOverrideColor(fps, 255, 255, 255, 0);
	QelSetGUIVisible(fps, 0);
	int showModel = 1;

	int running = 1;
	while (running && QelRunning())
	{
		while (QelGUIEventAvailable())
		{
			const QEL_GUI_EVENT* e = QelReadGUIEvent();
			switch (e->type)
			{
			case QEL_EGET_BUTTON_CLICKED:
				if (e->id == ID_START)
					QelSetGUIVisible(startWindow, 0);
				else if (e->id == ID_OPTIONS)
					openOptions(speed, alpha, skin, showModel, QelGetGUIVisible(fps));
				else if (e->id == ID_QUIT)
					QelAddGUIMessageBox(u"Quit", u"Leave the game?", 1, EMBF_YES | EMBF_NO, 0,
					                    ID_CONFIRM);
				break;
			case QEL_EGET_MESSAGEBOX_YES:
				if (e->id == ID_CONFIRM)
					running = 0;
				break;
			case QEL_EGET_CHECKBOX_CHANGED:
				if (e->id == ID_SHOW_MODEL)
				{
					showModel = QelGetGUICheckBoxChecked(e->caller);
					QelSetNodeVisibility(model, showModel);
				}
				else if (e->id == ID_SHOW_FPS)
					QelSetGUIVisible(fps, QelGetGUICheckBoxChecked(e->caller));
				break;
			case QEL_EGET_SCROLL_BAR_CHANGED:
				if (e->id == ID_SPEED)
				{
					speed = QelGetGUIScrollBarPosition(e->caller);
					QelRemoveAnimator(model, turning);
					turning = QelAddRotationAnimator(model, 0, speed / 10.0f, 0);
				}
				else if (e->id == ID_ALPHA)
				{
					alpha = QelGetGUIScrollBarPosition(e->caller);
					QelSetGUITransparency(alpha);
				}
				break;
			case QEL_EGET_COMBO_BOX_CHANGED:
				skin = QelGetGUISelected(e->caller);
				QelSetGUISkin(skin);
				QelSetGUITransparency(alpha);
				break;
			case QEL_EGET_ELEMENT_CLOSED:
				if (e->id == ID_OPTIONS_WINDOW)
					optionsWindow = 0;
				break;
			default:
				break;
			}
		}
		if (QelGetGUIVisible(fps))
		{
			char digits[16];
			QEL_WCHAR text[16];
			snprintf(digits, sizeof(digits), "%d fps", QelGetFPS());
			for (int i = 0; i < 16; ++i)
				if (!(text[i] = (QEL_WCHAR)digits[i]))
					break;
			QelSetGUIText(fps, text);
		}
		QelBeginScene(0, 0, 0);
		QelDrawScene();
		QelDrawGUI();
		QelEndScene();
	}

	QelStop();
	return 0;
}
