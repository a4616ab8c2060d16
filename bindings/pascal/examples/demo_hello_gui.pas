{ Example 01: "Hello World" as GUI text on a white window. }
program demo_hello_gui;

{$mode objfpc}{$H+}

uses qelbind, demoframe;

begin
  DemoStart(QEL_EDT_DIRECT3D9, 0, 1, 'Example 01: Hello World - The GUI');
  QelAddStaticText(PWideChar(UnicodeString('Hello World')), 4, 0, 200, 16, 0, 0);
  while QelRunning = 1 do
  begin
    QelBeginScene(255, 255, 255);
    QelDrawGUI;
    QelEndScene;
  end;
  DemoStop;
end.
