{ Example 25: GUI widgets in a settings window, answered through the GUI event queue. }
program demo_gui_widgets;

{$mode objfpc}{$H+}{$codepage utf8}

uses qelbind, demoframe;

function W(const S: UnicodeString): PWideChar;
begin
  Result := PWideChar(S);
end;

var
  window, name, volume, quality, levels, spin, echo: QEL_HANDLE;
begin
  DemoStart(QEL_EDT_DIRECT3D9, 0, 1, 'Example 25: GUI Widgets');
  QelSetGUISkin(Ord(QEL_GUI_SKIN_METALLIC));
  QelSetGUISkinColor(Ord(EGDC_WINDOW), 255, 225, 230, 240);
  window := QelAddGUIWindow(20, 20, 620, 460, 0, W('Settings'), 0, 1);
  name := QelAddGUIEditBox(W('Grüße, Zoë'), 20, 40, 300, 64, 1, window, 2);
  QelAddGUICheckBox(1, 20, 80, 300, 100, window, 3, W('Full screen'));
  volume := QelAddGUIScrollBar(1, 20, 115, 300, 131, window, 4);
  QelSetGUIScrollBarRange(volume, 0, 10);
  QelSetGUIScrollBarPosition(volume, 7);
  quality := QelAddGUIComboBox(20, 145, 300, 165, window, 5);
  QelAddGUIItem(quality, W('Low'));
  QelAddGUIItem(quality, W('High'));
  QelSetGUISelected(quality, 1);
  levels := QelAddGUIListBox(330, 40, 580, 200, window, 6, 1);
  QelAddGUIItem(levels, W('Forest'));
  QelAddGUIItem(levels, W('Desert'));
  QelInsertGUIItem(levels, 1, W('Harbour'));
  QelSetGUISelected(levels, 2);
  spin := QelAddGUISpinBox(2.5, 20, 180, 140, 200, 1, window, 7);
  QelSetGUISpinBoxDecimalPlaces(spin, 1);
  echo := QelAddStaticText(W(''), 20, 220, 580, 240, 1, 0);
  QelSetGUIParent(echo, window);
  { The edit box's text, read back through the flat interface. }
  QelSetGUIText(echo, QelGetGUIText(name));
  QelAddGUIButton(480, 380, 580, 410, window, 8, W('OK'), W('Keep these settings'));
  while QelRunning = 1 do
  begin
    while QelGUIEventAvailable = 1 do
      if QelReadGUIEvent^.&type = Ord(QEL_EGET_BUTTON_CLICKED) then
        QelSetGUIText(echo, W('Saved.'));
    QelBeginScene(60, 70, 90);
    QelDrawGUI;
    QelEndScene;
  end;
  DemoStop;
end.
