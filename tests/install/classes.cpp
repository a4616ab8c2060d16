// A C++ program that uses the library's own classes with the engine's own calls, built against
// the installed headers under include/qelbind/.
#include <qelbind/CBillboardGroupSceneNode.h>
#include <qelbind/CCloudSceneNode.h>
#include <qelbind/CColorMorphAffector.h>
#include <qelbind/CGrassPatchSceneNode.h>
#include <qelbind/CLensFlareSceneNode.h>
#include <qelbind/CParticleEmissionAffector.h>
#include <qelbind/CParticlePushAffector.h>
#include <qelbind/CSkyDomeColorSceneNode.h>
#include <qelbind/CSplineAffector.h>
#include <qelbind/CTerrainSphereNode.h>
#include <qelbind/CTerrainTileSceneNode.h>
#include <qelbind/CZoneSceneNode.h>
#include <qelbind.h>

#include <cstdio>
#include <irrlicht.h>

using namespace irr;

static int fail(const char* what)
{
	std::printf("failed: %s\n", what);
	return 1;
}

int main()
{
	IrrlichtDevice* device = createDevice(video::EDT_NULL, core::dimension2du(64, 64));
	if (!device)
		return fail("no device");
	scene::ISceneManager* smgr = device->getSceneManager();
	smgr->addCameraSceneNode(0, core::vector3df(0, 0, -50), core::vector3df(0, 0, 0));

	// A group of billboards under the root, drawn by the scene manager.
	scene::CBillboardGroupSceneNode* group =
	    new scene::CBillboardGroupSceneNode(smgr->getRootSceneNode(), smgr, 7);
	group->addBillboard(core::vector3df(0, 0, 0), core::dimension2df(10, 10));
	group->addBillboardWithAxis(core::vector3df(20, 0, 0), core::dimension2df(4, 8),
	                            core::vector3df(0, 1, 0));
	group->drop();
	device->getVideoDriver()->beginScene(true, true, video::SColor(255, 0, 0, 0));
	smgr->drawAll();
	device->getVideoDriver()->endScene();
	scene::ISceneNode* found = smgr->getSceneNodeFromId(7);
	if (found != group || group->getBillboardCount() != 2)
		return fail("billboard group");
	if (group->getMeshBuffer().getVertexCount() != 8)
		return fail("billboard corners");

	// A push affector on a particle system, and the same affector moving a particle itself.
	scene::IParticleSystemSceneNode* ps = smgr->addParticleSystemSceneNode(false);
	scene::CParticlePushAffector* push = new scene::CParticlePushAffector(
	    core::vector3df(0, 0, 0), core::vector3df(0, 10, 0), 100, 0, 0, false);
	ps->addAffector(push);
	scene::SParticle particle;
	particle.pos = core::vector3df(0, 50, 0);
	push->affect(1000, &particle, 1);
	push->affect(2000, &particle, 1);
	push->drop();
	// Halfway through the shell, for one second: half the strength.
	if (!(particle.pos.Y > 54.9f && particle.pos.Y < 55.1f))
		return fail("push affector");

	scene::IWindGenerator* wind = scene::createWindGenerator(30, 3);
	if (!wind)
		return fail("wind generator");
	wind->getWind(core::vector3df(0, 0, 0), 1000);
	wind->drop();

	device->drop();
	if (QelGetVersion() != QEL_VERSION)
		return fail("version");
	std::printf("installed qelbind classes work (%s)\n", QEL_VERSION_STRING);
	return 0;
}
