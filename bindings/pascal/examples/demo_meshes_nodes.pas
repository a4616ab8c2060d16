{ Example 04: an animated MD2 model, textured and unlit, standing before a fixed camera. }
program demo_meshes_nodes;

{$mode objfpc}{$H+}

uses qelbind, demoframe;

var
  mesh, skin, node: QEL_HANDLE;
begin
  DemoStart(QEL_EDT_OPENGL, 1, 0, 'Example 04: 3D Models - Meshes and Nodes');
  QelAddStaticText(PWideChar(UnicodeString('Zumlin, a Qelbind model')), 4, 0, 200, 16, 0, 0);

  mesh := QelGetMesh('./media/zumlin.md2');
  skin := QelGetTexture('./media/zumlin.pcx');
  if (mesh = 0) or (skin = 0) then
  begin
    WriteLn(StdErr, 'demo: the model or its skin is missing under ./media/');
    DemoStop;
    Halt(1);
  end;
  node := QelAddMeshToScene(mesh);
  QelSetNodeMaterialTexture(node, skin, 0);
  QelSetNodeMaterialFlag(node, QEL_EMF_LIGHTING, 0);
  QelPlayNodeMD2Animation(node, QEL_EMAT_STAND);

  QelAddCamera(50, 0, 0, 0, 0, 0);

  while QelRunning = 1 do
  begin
    QelBeginScene(240, 255, 255);
    QelDrawScene;
    QelDrawGUI;
    QelEndScene;
  end;
  DemoStop;
end.
