{ Example 02: five 2D images on a yellow window, one whole and four as parts; the white
  background of the top-right one is keyed out. }
program demo_images_2d;

{$mode objfpc}{$H+}

uses qelbind, demoframe;

var
  logo, keyed, stripes, discs, fade: QEL_HANDLE;
begin
  DemoStart(QEL_EDT_OPENGL, 0, 0, 'Example 02: 2D Images');
  logo := QelGetTexture('./media/irrlichtlogo.bmp');
  keyed := QelGetTexture('./media/2d_keyed.bmp');
  stripes := QelGetTexture('./media/2d_stripes.bmp');
  discs := QelGetTexture('./media/2d_discs.bmp');
  fade := QelGetTexture('./media/2d_fade.tga');
  QelColorKeyTexture(keyed, 255, 255, 255);
  while QelRunning = 1 do
  begin
    QelBeginScene(255, 255, 0);
    QelDraw2DImage(logo, 4, 4);
    QelDraw2DImageElement(keyed, 576, 4, 0, 0, 60, 31, 1);
    QelDraw2DImageElement(stripes, 4, 444, 0, 0, 128, 32, 0);
    QelDraw2DImageElement(fade, 265, 444, 0, 0, 100, 32, 1);
    QelDraw2DImageElement(discs, 526, 444, 0, 0, 110, 32, 0);
    QelEndScene;
  end;
  DemoStop;
end.
