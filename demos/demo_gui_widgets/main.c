/* Example 25: GUI widgets in a settings window, answered through the GUI event queue. */
#include "demo_frame.h"

int main(void)
{
	demo_start(QEL_EDT_DIRECT3D9, 0, 1, u"Example 25: GUI Widgets");
	QelSetGUISkin(QEL_GUI_SKIN_METALLIC);
	QelSetGUISkinColor(EGDC_WINDOW, 255, 225, 230, 240);
	QEL_HANDLE window = QelAddGUIWindow(20, 20, 620, 460, 0, u"Settings", 0, 1);
	QEL_HANDLE name = QelAddGUIEditBox(u"Grüße, Zoë", 20, 40, 300, 64, 1, window, 2);
	QelAddGUICheckBox(1, 20, 80, 300, 100, window, 3, u"Full screen");
	QEL_HANDLE volume = QelAddGUIScrollBar(1, 20, 115, 300, 131, window, 4);
	QelSetGUIScrollBarRange(volume, 0, 10);
	QelSetGUIScrollBarPosition(volume, 7);
	QEL_HANDLE quality = QelAddGUIComboBox(20, 145, 300, 165, window, 5);
	QelAddGUIItem(quality, u"Low");
	QelAddGUIItem(quality, u"High");
	QelSetGUISelected(quality, 1);
	QEL_HANDLE levels = QelAddGUIListBox(330, 40, 580, 200, window, 6, 1);
	QelAddGUIItem(levels, u"Forest");
	QelAddGUIItem(levels, u"Desert");
	/* Items count from 0, so this one goes between the two already there: Forest, Harbour, Desert.
	   The selection of 2 that follows therefore lands on Desert. */
	QelInsertGUIItem(levels, 1, u"Harbour");
	QelSetGUISelected(levels, 2);
	QEL_HANDLE spin = QelAddGUISpinBox(2.5f, 20, 180, 140, 200, 1, window, 7);
	QelSetGUISpinBoxDecimalPlaces(spin, 1);
	/* QelAddStaticText takes no parent, so the label is created outside the window and moved into
	   it by the next call. */
	QEL_HANDLE echo = QelAddStaticText(u"", 20, 220, 580, 240, 1, 0);
	QelSetGUIParent(echo, window);
	/* The edit box's text, read back through the flat interface. */
	QelSetGUIText(echo, QelGetGUIText(name));
	QelAddGUIButton(480, 380, 580, 410, window, 8, u"OK", u"Keep these settings");
	while (QelRunning() == 1)
	{
		/* Empties the queue before the frame is drawn, so a click shows its answer in that same
		   frame. The event type alone is enough to test because the program adds only one button;
		   other events are read and dropped. */
		while (QelGUIEventAvailable())
			if (QelReadGUIEvent()->type == QEL_EGET_BUTTON_CLICKED)
				QelSetGUIText(echo, u"Saved.");
		QelBeginScene(60, 70, 90);
		QelDrawGUI();
		QelEndScene();
	}
	demo_stop();
	return 0;
}
