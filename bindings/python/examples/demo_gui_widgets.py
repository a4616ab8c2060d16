"""Example 25: GUI widgets in a settings window, answered through the GUI event queue."""
import qelbind as q
from demo_frame import demo_start, demo_stop

demo_start(q.QEL_EDT_DIRECT3D9, 0, 1, "Example 25: GUI Widgets")
q.QelSetGUISkin(q.QEL_GUI_SKIN_METALLIC)
q.QelSetGUISkinColor(q.EGDC_WINDOW, 255, 225, 230, 240)
window = q.QelAddGUIWindow(20, 20, 620, 460, 0, "Settings", 0, 1)
name = q.QelAddGUIEditBox("Grüße, Zoë", 20, 40, 300, 64, 1, window, 2)
q.QelAddGUICheckBox(1, 20, 80, 300, 100, window, 3, "Full screen")
volume = q.QelAddGUIScrollBar(1, 20, 115, 300, 131, window, 4)
q.QelSetGUIScrollBarRange(volume, 0, 10)
q.QelSetGUIScrollBarPosition(volume, 7)
quality = q.QelAddGUIComboBox(20, 145, 300, 165, window, 5)
q.QelAddGUIItem(quality, "Low")
q.QelAddGUIItem(quality, "High")
q.QelSetGUISelected(quality, 1)
levels = q.QelAddGUIListBox(330, 40, 580, 200, window, 6, 1)
q.QelAddGUIItem(levels, "Forest")
q.QelAddGUIItem(levels, "Desert")
q.QelInsertGUIItem(levels, 1, "Harbour")
q.QelSetGUISelected(levels, 2)
spin = q.QelAddGUISpinBox(2.5, 20, 180, 140, 200, 1, window, 7)
q.QelSetGUISpinBoxDecimalPlaces(spin, 1)
echo = q.QelAddStaticText("", 20, 220, 580, 240, 1, 0)
q.QelSetGUIParent(echo, window)
# The edit box's text, read back through the flat interface.
q.QelSetGUIText(echo, q.QelGetGUIText(name))
q.QelAddGUIButton(480, 380, 580, 410, window, 8, "OK", "Keep these settings")
while q.QelRunning() == 1:
    while q.QelGUIEventAvailable():
        if q.QelReadGUIEvent().type == q.QEL_EGET_BUTTON_CLICKED:
            q.QelSetGUIText(echo, "Saved.")
    q.QelBeginScene(60, 70, 90)
    q.QelDrawGUI()
    q.QelEndScene()
demo_stop()
