// The coloured sky dome and its painting calls.
#include "CSkyDomeColorSceneNode.h"
#include "qelglobals.h"
#include "qelglue.h"

#include <cstdio>

using namespace irr;

//! The dome to paint, or null after printing why it cannot be painted.
static scene::CSkyDomeColorSceneNode* skyDomeToPaint(QEL_HANDLE dome)
{
	// The handle holds an ISceneNode address, so it is read back as that type before the downcast.
	// The cast is unchecked and no test below detects another kind of node, so callers must pass
	// only handles from QelAddSkyDomeToScene.
	scene::CSkyDomeColorSceneNode* node =
	    static_cast<scene::CSkyDomeColorSceneNode*>(qel::object<scene::ISceneNode>(dome));
	if (!node)
	{
		std::printf("Skydome: No node\n");
		return nullptr;
	}
	scene::IMeshBuffer* buffer = node->getMeshBuffer();
	if (!buffer)
	{
		std::printf("Skydome: No mesh\n");
		return nullptr;
	}
	// An empty buffer has nothing to colour. The count is tested before the pointer so that the
	// printed message tells the two cases apart.
	if (buffer->getVertexCount() == 0)
	{
		std::printf("Skydome: No verts\n");
		return nullptr;
	}
	if (!buffer->getVertices())
	{
		std::printf("Skydome: No vert data\n");
		return nullptr;
	}
	return node;
}

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddSkyDomeToScene(QEL_HANDLE texture, unsigned int horizontalRes,
                                                 unsigned int verticalRes, double texturePercentage,
                                                 double spherePercentage, double radius)
{
	scene::CSkyDomeColorSceneNode* dome = new scene::CSkyDomeColorSceneNode(
	    qel::object<video::ITexture>(texture), horizontalRes, verticalRes, texturePercentage,
	    spherePercentage, radius, smgr->getRootSceneNode(), smgr, 666);
	// The scene root took its own reference when the constructor attached the dome, so releasing
	// the creation reference leaves the graph as owner. Removing the dome from the scene can
	// therefore end it and leave the handle dangling.
	dome->drop();
	return qel::handle<scene::ISceneNode>(dome);
}

QEL_API void QEL_CALL QelSetSkyDomeColor(QEL_HANDLE dome, int horizonRed, int horizonGreen,
                                         int horizonBlue, int zenithRed, int zenithGreen,
                                         int zenithBlue)
{
	// Alpha is fixed at 255, so both colours are opaque. A dome that cannot be painted gets a
	// printed reason and no other effect; the caller receives no error.
	if (scene::CSkyDomeColorSceneNode* node = skyDomeToPaint(dome))
		node->paintGradient(qel::color(255, horizonRed, horizonGreen, horizonBlue),
		                    qel::color(255, zenithRed, zenithGreen, zenithBlue));
}

QEL_API void QEL_CALL QelSetSkyDomeColorBand(QEL_HANDLE dome, int red, int green, int blue, int row,
                                             float strength, int additive)
{
	if (scene::CSkyDomeColorSceneNode* node = skyDomeToPaint(dome))
		node->paintBand(qel::color(255, red, green, blue), row, strength, qel::flag(additive));
}

QEL_API void QEL_CALL QelSetSkyDomeColorPoint(QEL_HANDLE dome, int red, int green, int blue,
                                              float x, float y, float z, float radius,
                                              float strength, int additive)
{
	if (scene::CSkyDomeColorSceneNode* node = skyDomeToPaint(dome))
		node->paintPoint(qel::color(255, red, green, blue), core::vector3df(x, y, z), radius,
		                 strength, qel::flag(additive));
}
}
