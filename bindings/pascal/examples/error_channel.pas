{ The error channel: a refused call returns its failure value and says why through
  QelGetLastError; a log callback sees every line the library and the engine log.
  fpc -Fubindings/pascal -FUbuild/units -Flbuild -k-rpath=$PWD/build error_channel.pas }
program error_channel;

{$mode objfpc}{$H+}

uses qelbind;

var
  Lines: Integer = 0;

procedure Collect(level: cint; message: PAnsiChar; user: Pointer); cdecl;
begin
  if level = QEL_LOG_ERROR then
    Inc(Lines);
end;

var
  Cube: QEL_HANDLE;
  Before: cuint;
  Size: cfloat;
begin
  if QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0) <> 1 then
    Halt(2);
  Size := 10;
  Cube := QelAddCubeSceneNode(Size);
  QelSetLogCallback(@Collect, nil);
  Before := QelGetErrorCount;
  QelSetNodeMaterialFlag(Cube, 99, 1);
  if QelGetErrorCount <> Before then
    WriteLn('refused: ', QelGetLastError);
  QelSetLogCallback(nil, nil);
  WriteLn('callback lines: ', Lines);
  QelStop;
end.
