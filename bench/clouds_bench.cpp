// Cloud fields of 10 to 10,000 root clouds drawn on the null driver, the camera inside the field:
// the time per particle made, sorted and drawn should hardly grow with the field.
#include "qelbind/CCloudSceneNode.h"

#include <benchmark/benchmark.h>
#include <irrlicht.h>

#include <cstdlib>

using namespace irr;

namespace
{
	void BM_Clouds_Qel(benchmark::State& state)
	{
		IrrlichtDevice* device = createDevice(video::EDT_NULL);
		device->getLogger()->setLogLevel(ELL_NONE);
		scene::ISceneManager* smgr = device->getSceneManager();
		scene::ICameraSceneNode* camera =
		    smgr->addCameraSceneNode(nullptr, {0, 300, -500}, {0, 0, 0});
		camera->setFarValue(100000);
		scene::CCloudSceneNode* clouds =
		    new scene::CCloudSceneNode(smgr->getRootSceneNode(), smgr, device->getTimer(), -1);
		std::srand(2024);
		clouds->makeRandomCloud(static_cast<s16>(state.range(0)));
		clouds->drop(); // the scene graph holds it

		video::IVideoDriver* driver = device->getVideoDriver();
		u64 particles = 0;
		for (auto _ : state)
		{
			driver->beginScene(true, true, video::SColor(0));
			smgr->drawAll();
			driver->endScene();
			particles += clouds->getCurrentCloudCount() & 0xffff;
		}
		state.SetItemsProcessed(static_cast<s64>(particles));
		state.counters["particles"] = clouds->getCurrentCloudCount() & 0xffff;
		device->drop();
	}
} // namespace

BENCHMARK(BM_Clouds_Qel)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
