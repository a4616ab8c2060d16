{ The frame the demos share, as their C twins do: start with fallback, caption, stop. }
unit demoframe;

{$mode objfpc}{$H+}

interface

uses qelbind;

{ Starts a 640x480 window with the driver asked for, else OpenGL, else software; says which
  runs. Ends the program with exit code 1 when none starts. Returns the driver in use. }
function DemoStart(driverType, stencil, vsync: LongInt; const caption: UnicodeString): LongInt;
procedure DemoStop;

implementation

const
  DriverNames: array[0..5] of string = ('null', 'software', 'software', 'OpenGL',
    'Direct3D 8', 'Direct3D 9');

function DemoStart(driverType, stencil, vsync: LongInt; const caption: UnicodeString): LongInt;
var
  fallbacks: array[0..2] of LongInt;
  i: Integer;
begin
  fallbacks[0] := driverType;
  fallbacks[1] := QEL_EDT_OPENGL;
  fallbacks[2] := QEL_EDT_SOFTWARE;
  for i := 0 to 2 do
  begin
    if (i > 0) and (fallbacks[i] = driverType) then
      Continue;
    if QelStart(fallbacks[i], 640, 480, 32, 0, stencil, 0, vsync) <> 0 then
    begin
      WriteLn('demo: using the ', DriverNames[fallbacks[i]], ' driver');
      Flush(Output);
      QelSetWindowCaption(PWideChar(caption));
      Exit(fallbacks[i]);
    end;
  end;
  WriteLn(StdErr, 'demo: no video driver could be started');
  Halt(1);
end;

procedure DemoStop;
begin
  QelStop;
end;

end.
