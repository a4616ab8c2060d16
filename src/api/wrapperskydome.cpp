// The coloured sky dome and its painting calls.
#include "qelbind/CSkyDomeColorSceneNode.h"
#include "core/qelglobals.h"
#include "core/qelglue.h"

#include <cstdio>

using namespace irr;

//! The dome to paint, or null after printing why it cannot be painted.
static scene::CSkyDomeColorSceneNode* skyDomeToPaint(QEL_HANDLE dome)
{
	// 0 has a message of its own, which callers know.
	scene::CSkyDomeColorSceneNode* node =
	    qel::node<scene::CSkyDomeColorSceneNode>(dome, qel::OPTIONAL);
	// The checks go from the outside in, node, buffer, count, data, since each needs the one
	// before it. The first that fails prints its line and returns null, and the painting functions
	// then do nothing.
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
	return qel::guard(__func__, [&] {
		video::ITexture* sky = qel::texture(texture, qel::OPTIONAL); // 0: vertex colours only
		// Checked before the dome exists, as it joins the scene while it is being built: its
		// one buffer has 16-bit indices.
		if (horizontalRes == 0 || verticalRes == 0)
			qel::refuse("resolution %u x %u has no faces", horizontalRes, verticalRes);
		// Each factor first: (2^32 - 1 + 1) squared wraps 64 bits to 0.
		if (horizontalRes > 65535 || verticalRes > 65535 ||
		    (static_cast<u64>(horizontalRes) + 1) * (static_cast<u64>(verticalRes) + 1) > 65536)
			qel::refuse("resolution %u x %u is beyond a buffer's 65536 vertices", horizontalRes,
			            verticalRes);
		// The counts are now known to fit. A grid has one more vertex than faces in each
		// direction: 255 x 255 gives 256 * 256 = 65536 and passes, while 256 x 255 gives 257 * 256
		// = 65792 and has been refused.
		scene::CSkyDomeColorSceneNode* dome = new scene::CSkyDomeColorSceneNode(
		    sky, horizontalRes, verticalRes, texturePercentage, spherePercentage, radius,
		    qel::engine.smgr->getRootSceneNode(), qel::engine.smgr, 666);
		// Gives up the reference from new. The root node, passed as parent, holds its own, which
		// keeps the dome alive for the handle made next.
		dome->drop();
		return qel::handle(dome);
	});
}

QEL_API void QEL_CALL QelSetSkyDomeColor(QEL_HANDLE dome, int horizonRed, int horizonGreen,
                                         int horizonBlue, int zenithRed, int zenithGreen,
                                         int zenithBlue)
{
	// Alpha is fixed at 255 for both colours, so the caller chooses only red, green and blue.
	qel::guard(__func__, [&] {
		if (scene::CSkyDomeColorSceneNode* node = skyDomeToPaint(dome))
			node->paintGradient(qel::color(255, horizonRed, horizonGreen, horizonBlue),
			                    qel::color(255, zenithRed, zenithGreen, zenithBlue));
	});
}

QEL_API void QEL_CALL QelSetSkyDomeColorBand(QEL_HANDLE dome, int red, int green, int blue, int row,
                                             float strength, int additive)
{
	qel::guard(__func__, [&] {
		// The row and strength go to the node as given; only the additive number is turned into a
		// flag here.
		if (scene::CSkyDomeColorSceneNode* node = skyDomeToPaint(dome))
			node->paintBand(qel::color(255, red, green, blue), row, strength, qel::flag(additive));
	});
}

QEL_API void QEL_CALL QelSetSkyDomeColorPoint(QEL_HANDLE dome, int red, int green, int blue,
                                              float x, float y, float z, float radius,
                                              float strength, int additive)
{
	// The node pointer lives only inside the if: when skyDomeToPaint has printed its reason, the
	// call ends without touching a vertex.
	qel::guard(__func__, [&] {
		if (scene::CSkyDomeColorSceneNode* node = skyDomeToPaint(dome))
			node->paintPoint(qel::color(255, red, green, blue), core::vector3df(x, y, z), radius,
			                 strength, qel::flag(additive));
	});
}
}
