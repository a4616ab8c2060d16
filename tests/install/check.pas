{ The installed Free Pascal unit, found by a plain fpc, drives the null driver. }
program check;

uses
  qelbind;

begin
  if QelStart(QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0) = 0 then
    Halt(1);
  QelBeginScene(0, 0, 0);
  QelEndScene;
  QelStop;
  WriteLn('installed qelbind works');
end.
