/*
 * Creates lights and edits them through handles, and sets the scene-wide ambient light, shadow
 * colour and fog. QelAddLight yields the handle; each light setter turns it back into the engine's
 * node and writes one field of the data that node holds, so no light state is kept here. Ambient
 * light and shadow colour go to the scene manager, while fog goes straight to the video driver.
 */
#include "core/qelglobals.h"
#include "core/qelglue.h"

#include <cstring>

// The header's E_LIGHT_TYPE shares its names with the engine's, so this file names the engine's
// types in full instead of opening its namespaces.
namespace core = irr::core;
namespace scene = irr::scene;
namespace video = irr::video;

// Point, spot and directional count up from 0, so a value slipped into one list ahead of the last
// would shift it and stop the build.
static_assert(ELT_DIRECTIONAL == static_cast<int>(video::ELT_DIRECTIONAL), "engine's numbering");

extern "C" {
QEL_API QEL_HANDLE QEL_CALL QelAddLight(QEL_HANDLE parent, float x, float y, float z, float red,
                                        float green, float blue, float radius)
{
	return qel::guard(__func__, [&] {
		// The engine derives the attenuation from the radius here: 100 gives (0, 0.01, 0). Without
		// a parent the light hangs under the scene root.
		return qel::handle(qel::engine.smgr->addLightSceneNode(
		    qel::node(parent, qel::OPTIONAL), core::vector3df(x, y, z),
		    video::SColorf(red, green, blue, 1.0f), radius, -1));
	});
}

QEL_API void QEL_CALL QelSetAmbientLight(float red, float green, float blue)
{
	qel::guard(__func__,
	           [&] { qel::engine.smgr->setAmbientLight(video::SColorf(red, green, blue, 0.0f)); });
}

QEL_API void QEL_CALL QelSetLightAmbientColor(QEL_HANDLE light, float red, float green, float blue)
{
	qel::guard(__func__, [&] {
		// getLightData returns a reference, so the assignment changes the light itself and leaves
		// its other fields alone.
		qel::node<scene::ILightSceneNode>(light)->getLightData().AmbientColor =
		    video::SColorf(red, green, blue, 0.0f);
	});
}

QEL_API void QEL_CALL QelSetLightDiffuseColor(QEL_HANDLE light, float red, float green, float blue)
{
	qel::guard(__func__, [&] {
		qel::node<scene::ILightSceneNode>(light)->getLightData().DiffuseColor =
		    video::SColorf(red, green, blue, 0.0f);
	});
}

QEL_API void QEL_CALL QelSetLightSpecularColor(QEL_HANDLE light, float red, float green, float blue)
{
	qel::guard(__func__, [&] {
		qel::node<scene::ILightSceneNode>(light)->getLightData().SpecularColor =
		    video::SColorf(red, green, blue, 0.0f);
	});
}

QEL_API void QEL_CALL QelSetLightAttenuation(QEL_HANDLE light, float constant, float linear,
                                             float quadratic)
{
	qel::guard(__func__, [&] {
		// Brightness is divided by constant + linear * d + quadratic * d * d at distance d: with
		// (0, 0.01, 0), a surface 200 away is lit at half strength.
		qel::node<scene::ILightSceneNode>(light)->getLightData().Attenuation =
		    core::vector3df(constant, linear, quadratic);
	});
}

QEL_API void QEL_CALL QelSetLightRadius(QEL_HANDLE light, float radius)
{
	// The field itself: the engine's setRadius would also overwrite the attenuation.
	qel::guard(__func__,
	           [&] { qel::node<scene::ILightSceneNode>(light)->getLightData().Radius = radius; });
}

QEL_API void QEL_CALL QelSetLightOuterCone(QEL_HANDLE light, float angle)
{
	// Both cone angles and the falloff matter only while the light is a spot; other types keep the
	// values unused.
	qel::guard(__func__,
	           [&] { qel::node<scene::ILightSceneNode>(light)->getLightData().OuterCone = angle; });
}

QEL_API void QEL_CALL QelSetLightInnerCone(QEL_HANDLE light, float angle)
{
	qel::guard(__func__,
	           [&] { qel::node<scene::ILightSceneNode>(light)->getLightData().InnerCone = angle; });
}

QEL_API void QEL_CALL QelSetLightFalloff(QEL_HANDLE light, float falloff)
{
	qel::guard(__func__,
	           [&] { qel::node<scene::ILightSceneNode>(light)->getLightData().Falloff = falloff; });
}

QEL_API void QEL_CALL QelSetLightType(QEL_HANDLE light, E_LIGHT_TYPE type)
{
	qel::guard(__func__, [&] {
		scene::ILightSceneNode* target = qel::node<scene::ILightSceneNode>(light);
		// The caller's number read as bits: a value outside the enumeration must not be
		// loaded as one (undefined behaviour), nor reach the engine's lighting switch.
		int number = 0;
		static_assert(sizeof(number) == sizeof(type), "the enumeration is int-sized");
		std::memcpy(&number, &type, sizeof(number));
		// The range test relies on the engine's types being consecutive: 1 passes as a spot, while
		// 3 or -1 is refused before the light is touched.
		if (number < video::ELT_POINT || number > video::ELT_DIRECTIONAL)
			qel::refuse("%d is not a light type (0 to 2)", number);
		target->getLightData().Type = static_cast<video::E_LIGHT_TYPE>(number);
	});
}

QEL_API void QEL_CALL QelSetLightCastShadows(QEL_HANDLE light, int cast)
{
	qel::guard(__func__, [&] {
		qel::node<scene::ILightSceneNode>(light)->getLightData().CastShadows = qel::flag(cast);
	});
}

QEL_API void QEL_CALL QelSetShadowColor(int alpha, int red, int green, int blue)
{
	qel::guard(__func__,
	           [&] { qel::engine.smgr->setShadowColor(qel::color(alpha, red, green, blue)); });
}

QEL_API void QEL_CALL QelSetFog(int red, int green, int blue, int linear, float start, float end,
                                float density)
{
	qel::guard(__func__, [&] {
		// The engine takes a fog type where the interface has a linear flag.
		const video::E_FOG_TYPE type =
		    qel::flag(linear) ? video::EFT_FOG_LINEAR : video::EFT_FOG_EXP;
		// Start and end shape linear fog only, density exponential fog only. Linear fog from 50 to
		// 100 covers half the colour at distance 75. The last two arguments turn off per-pixel and
		// range-based fog.
		qel::engine.driver->setFog(qel::color(0, red, green, blue), type, start, end, density,
		                           false, false);
	});
}
}
