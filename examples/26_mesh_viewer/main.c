/* Lesson 26: Mesh Viewer (after the engine's tutorial 09).
 *
 * A small application around a model: a menu bar with sub-menus, separators and a ticked item, a
 * tool bar with image buttons, a file open dialog that loads the model it is given, and a message
 * box. The menu's items carry command ids, which their QEL_EGET_MENU_ITEM_SELECTED events bring
 * back; the tool bar's buttons are buttons with ids of their own.
 *
 * Run it from examples/bin of the build tree: the media are read from ../media/.
 */
#include <qelbind.h>

#include <stdio.h>

enum
{
	CMD_OPEN = 1,
	CMD_QUIT,
	CMD_WIREFRAME,
	CMD_ABOUT,
	BUTTON_OPEN = 10,
	BUTTON_HELP,
	DIALOG_OPEN = 20
};

static QEL_HANDLE model;
static int wireframe;

/* Replaces the model by the one in the file; keeps the old one when the file gives none. */
static void loadModel(const char* file)
{
	QEL_HANDLE mesh = QelGetMesh(file);
	if (!mesh)
	{
		printf("26_mesh_viewer: no model in %s\n", file);
		fflush(stdout);
		QelAddGUIMessageBox(u"Mesh Viewer", u"The model could not be loaded.", 1, EMBF_OK, 0, -1);
		return;
	}
	if (model)
		QelRemoveNode(model);
	model = QelAddMeshToScene(mesh);
	QelSetNodeMaterialFlag(model, QEL_EMF_LIGHTING, 0);
	QelSetNodeMaterialFlag(model, QEL_EMF_WIREFRAME, wireframe);
	printf("26_mesh_viewer: loaded %s\n", file);
	fflush(stdout);
}

int main(void)
{
	if (!QelStart(QEL_EDT_OPENGL, 640, 480, 32, 0, 0, 0, 0))
	{
		fprintf(stderr, "26_mesh_viewer: no OpenGL device\n");
		return 1;
	}
	QelSetWindowCaption(u"Mesh Viewer - Qelbind Lesson 26");
	QelSetGUISkin(QEL_GUI_SKIN_METALLIC);
	QEL_HANDLE font = QelGetFont("../media/fontlucida.png");
	if (font)
		QelSetGUIFont(font);

	/* The menu bar: each top item opens a sub-menu of its own. */
	QEL_HANDLE menu = QelAddGUIMenuBar(0, -1);
	QelAddGUIMenuItem(menu, u"File", -1, 1, 1, 0);
	QelAddGUIMenuItem(menu, u"View", -1, 1, 1, 0);
	QelAddGUIMenuItem(menu, u"Help", -1, 1, 1, 0);
	QEL_HANDLE file = QelGetGUISubMenu(menu, 0);
	QelAddGUIMenuItem(file, u"Open Model File...", CMD_OPEN, 1, 0, 0);
	QelAddGUIMenuSeparator(file);
	QelAddGUIMenuItem(file, u"Quit", CMD_QUIT, 1, 0, 0);
	QEL_HANDLE view = QelGetGUISubMenu(menu, 1);
	QelAddGUIMenuItem(view, u"Wireframe", CMD_WIREFRAME, 1, 0, 0);
	QelAddGUIMenuItem(QelGetGUISubMenu(menu, 2), u"About", CMD_ABOUT, 1, 0, 0);

	/* The tool bar sits below the menu bar; its buttons show the engine's icons. */
	QEL_HANDLE bar = QelAddGUIToolBar(0, -1);
	QelAddGUIToolBarButton(bar, BUTTON_OPEN, NULL, u"Open a model",
	                       QelGetTexture("../media/open.png"), 0, 0, 1);
	QelAddGUIToolBarButton(bar, BUTTON_HELP, NULL, u"About", QelGetTexture("../media/help.png"), 0,
	                       0, 1);

	QEL_HANDLE status = QelAddStaticText(u"Open a model from the File menu or the tool bar.", 10,
	                                     455, 630, 475, 0, 0);
	QelSetGUIOverrideColor(status, 255, 255, 255, 255);

	loadModel("../media/sydney.md2");
	QelSetNodeMaterialTexture(model, QelGetTexture("../media/sydney.bmp"), 0);
	QelAddCamera(0, 25, -55, 0, 10, 0);

	QelAddGUIMessageBox(u"Mesh Viewer", u"Welcome! Load a model with File, Open Model File.", 1,
	                    EMBF_OK, 0, -1);

	int running = 1;
	while (running && QelRunning())
	{
		while (QelGUIEventAvailable())
		{
			const QEL_GUI_EVENT* event = QelReadGUIEvent();
			int command = 0;
			if (event->type == QEL_EGET_MENU_ITEM_SELECTED)
				command = event->menuCommand;
			else if (event->type == QEL_EGET_BUTTON_CLICKED && event->id == BUTTON_OPEN)
				command = CMD_OPEN;
			else if (event->type == QEL_EGET_BUTTON_CLICKED && event->id == BUTTON_HELP)
				command = CMD_ABOUT;
			else if (event->type == QEL_EGET_FILE_SELECTED && event->id == DIALOG_OPEN)
				loadModel(QelGetGUIChosenFile());

			switch (command)
			{
			case CMD_OPEN:
				QelAddGUIFileOpenDialog(u"Please select a model file to open", 1, 0, DIALOG_OPEN,
				                        "../media");
				break;
			case CMD_QUIT:
				running = 0;
				break;
			case CMD_WIREFRAME:
				wireframe = !wireframe;
				QelSetGUIMenuItemChecked(view, 0, wireframe);
				QelSetNodeMaterialFlag(model, QEL_EMF_WIREFRAME, wireframe);
				break;
			case CMD_ABOUT:
				QelAddGUIMessageBox(u"About", u"A mesh viewer made of plain calls.", 1, EMBF_OK, 0,
				                    -1);
				break;
			default:
				break;
			}
		}
		QelBeginScene(50, 50, 80);
		QelDrawScene();
		QelDrawGUI();
		QelEndScene();
	}

	QelStop();
	return 0;
}
