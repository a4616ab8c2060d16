/*
 * Attaches emitters and affectors to particle system nodes and changes them afterwards through
 * their handles. Calls that add one resolve the node first, build the object, and pass it to an
 * attach overload, which leaves the node as owner and returns the handle. The setters turn such a
 * handle back into the emitter or the specific affector type and change it in place, so they need
 * the node to be still holding the object. Emission rates meet the same upper limit at creation
 * and in the setters, and new emitters take their particle size from the node.
 */
#include "qelbind/CColorMorphAffector.h"
#include "qelbind/CParticleEmissionAffector.h"
#include "qelbind/CParticlePushAffector.h"
#include "qelbind/CSplineAffector.h"
#include "core/qelglobals.h"
#include "core/qelbounds.h"
#include "core/qelglue.h"
#include "nodes/CNodeHoldingEmitter.h"

using namespace irr;

namespace
{
	// The lower end of the start colour range. Alpha is fixed at 0, as in the colour setters
	// further down, so a colour given at creation equals the same one set later.
	video::SColor minColor(const QEL_PARTICLE_EMITTER& e)
	{
		return qel::color(0, e.min_start_color_red, e.min_start_color_green,
		                  e.min_start_color_blue);
	}

	// The upper end of the range; the emitter mixes each particle's start colour from this and
	// minColor.
	video::SColor maxColor(const QEL_PARTICLE_EMITTER& e)
	{
		return qel::color(0, e.max_start_color_red, e.max_start_color_green,
		                  e.max_start_color_blue);
	}

	//! The node's particle size as set by setParticleSize. The engine keeps it in the node but
	//! has no getter for it; the node writes it among its attributes.
	core::dimension2df particleSize(scene::IParticleSystemSceneNode* ps)
	{
		// Also the answer when no attribute collection can be made or the node does not write both
		// values.
		core::dimension2df size(5.0f, 5.0f); // the engine's default
		// A create call hands over a reference, so the collection has to be dropped below once the
		// two numbers are read.
		io::IAttributes* attributes =
		    qel::engine.device->getFileSystem()->createEmptyAttributes(qel::engine.driver);
		if (!attributes)
			return size;
		// Writes all of the node's attributes, not just the size, so this suits the making of an
		// emitter better than work done every frame.
		ps->serializeAttributes(attributes);
		// Both must be there: a width without a height would otherwise give a size that mixes a
		// set value with a missing one.
		if (attributes->existsAttribute("ParticleWidth") &&
		    attributes->existsAttribute("ParticleHeight"))
			size.set(attributes->getAttributeAsFloat("ParticleWidth"),
			         attributes->getAttributeAsFloat("ParticleHeight"));
		attributes->drop();
		return size;
	}

	//! Hands a new emitter to the node, which becomes its only owner.
	QEL_HANDLE attach(scene::IParticleSystemSceneNode* ps, scene::IParticleEmitter* created)
	{
		// A particle system has one emitter, so this replaces the earlier one, the default emitter
		// included. The node takes its own reference here; dropping before this call would destroy
		// the new emitter.
		ps->setEmitter(created);
		created->drop();
		return qel::handle(created);
	}

	// Called before the emitter is created, so that a refused rate leaves nothing to release and
	// the node keeps the emitter it has.
	void checkRates(const QEL_PARTICLE_EMITTER& e)
	{
		qel::bounded(e.min_particles_per_second, qel::maxParticleRate, "rate",
		             "particles per second");
		qel::bounded(e.max_particles_per_second, qel::maxParticleRate, "rate",
		             "particles per second");
	}

	//! Hands a new affector to the node, which becomes its only owner.
	QEL_HANDLE attach(scene::IParticleSystemSceneNode* ps, scene::IParticleAffector* created)
	{
		// Unlike setEmitter this adds to a list: earlier affectors stay, and adding the same kind
		// twice makes both act on the particles. The node must take its reference before the drop.
		ps->addAffector(created);
		created->drop();
		return qel::handle(created);
	}
} // namespace

extern "C" {
// Without the default emitter the node shows no particles until one of the emitter calls below
// gives it one. Parent 0 puts the node under the scene's root.
QEL_API QEL_HANDLE QEL_CALL QelAddParticleSystemToScene(int addDefaultEmitter, QEL_HANDLE parent,
                                                        int id, float x, float y, float z,
                                                        float rotX, float rotY, float rotZ,
                                                        float scaleX, float scaleY, float scaleZ)
{
	return qel::guard(__func__, [&] {
		scene::IParticleSystemSceneNode* ps = qel::engine.smgr->addParticleSystemSceneNode(
		    qel::flag(addDefaultEmitter), qel::node(parent, qel::OPTIONAL), id,
		    core::vector3df(x, y, z), core::vector3df(rotX, rotY, rotZ),
		    core::vector3df(scaleX, scaleY, scaleZ));
		// Not dropped: an add call of the scene manager returns a pointer whose reference belongs
		// to the scene, unlike the create calls used for emitters and affectors.
		return qel::handle(ps);
	});
}

QEL_API void QEL_CALL QelSetParticleSize(QEL_HANDLE ps, float width, float height)
{
	qel::guard(__func__, [&] {
		// Sizes the current emitter and is remembered by the node for emitters added later. The
		// engine's deprecation warning names emitter calls this interface does not have.
		scene::IParticleSystemSceneNode* node = qel::node<scene::IParticleSystemSceneNode>(ps);
		ILogger* logger = qel::engine.device->getLogger();
		// The level belongs to the whole device, so it is raised for the one call and then put
		// back; left at ELL_ERROR it would hide later warnings from everything else.
		const ELOG_LEVEL level = logger->getLogLevel();
		logger->setLogLevel(ELL_ERROR);
		node->setParticleSize(core::dimension2df(width, height));
		logger->setLogLevel(level);
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddParticleEmitter(QEL_HANDLE ps, QEL_PARTICLE_EMITTER e)
{
	return qel::guard(__func__, [&] {
		scene::IParticleSystemSceneNode* node = qel::node<scene::IParticleSystemSceneNode>(ps);
		checkRates(e);
		// Emitters carry their own particle size now; they get the node's, which is where a
		// caller's particle size lives.
		const core::dimension2df size = particleSize(node);
		// Size is passed as both the smallest and the largest start size, so particles do not
		// vary: after a QelSetParticleSize of 2 by 3, each one starts 2 by 3.
		scene::IParticleEmitter* created = node->createBoxEmitter(
		    core::aabbox3df(e.min_box_x, e.min_box_y, e.min_box_z, e.max_box_x, e.max_box_y,
		                    e.max_box_z),
		    core::vector3df(e.direction_x, e.direction_y, e.direction_z),
		    e.min_particles_per_second, e.max_particles_per_second, minColor(e), maxColor(e),
		    e.min_lifetime, e.max_lifetime, e.max_angle_degrees, size, size);
		return attach(node, created);
	});
}

// Here mesh is the handle of an animated mesh scene node, not of a mesh: the particles start from
// the vertices of that node's mesh.
QEL_API QEL_HANDLE QEL_CALL QelAddAnimatedMeshSceneNodeEmitter(QEL_HANDLE ps, QEL_HANDLE mesh,
                                                               int useNormalDirection,
                                                               float normalDirectionModifier,
                                                               int everyMeshVertex,
                                                               QEL_PARTICLE_EMITTER e)
{
	return qel::guard(__func__, [&] {
		scene::IParticleSystemSceneNode* node = qel::node<scene::IParticleSystemSceneNode>(ps);
		// As for the box emitter: the node's particle size.
		const core::dimension2df size = particleSize(node);
		scene::IAnimatedMeshSceneNode* source = qel::node<scene::IAnimatedMeshSceneNode>(mesh);
		checkRates(e);
		// The -1 stands for no particular mesh buffer, so vertices are taken from all of them.
		// With everyMeshVertex set, an emission uses every vertex instead of randomly picked ones,
		// which multiplies the number of particles.
		scene::IParticleAnimatedMeshSceneNodeEmitter* engines =
		    node->createAnimatedMeshSceneNodeEmitter(
		        source, qel::flag(useNormalDirection),
		        core::vector3df(e.direction_x, e.direction_y, e.direction_z),
		        normalDirectionModifier, -1, qel::flag(everyMeshVertex), e.min_particles_per_second,
		        e.max_particles_per_second, minColor(e), maxColor(e), e.min_lifetime,
		        e.max_lifetime, e.max_angle_degrees, size, size);
		// Checked before wrapping, because the holding emitter is built around this object and
		// attach would pass the wrapper on to the node.
		if (!engines)
			qel::refuse("the engine made no emitter");
		// The engine's emitter reads its node unowned on every emission: this one holds it.
		return attach(node, new scene::CNodeHoldingEmitter(engines, source));
	});
}

// The vector's length is the start speed as well: (0, 0.06, 0) sends particles up twice as fast as
// (0, 0.03, 0). Particles already in flight keep what they started with.
QEL_API void QEL_CALL QelSetParticleEmitterDirection(QEL_HANDLE e, float x, float y, float z)
{
	qel::guard(__func__, [&] { qel::emitter(e)->setDirection(core::vector3df(x, y, z)); });
}

QEL_API void QEL_CALL QelSetParticleEmitterMinParticlesPerSecond(QEL_HANDLE e, unsigned int rate)
{
	qel::guard(__func__, [&] {
		// The same limit as checkRates applies at creation, so a rate cannot be raised past it
		// afterwards.
		qel::emitter(e)->setMinParticlesPerSecond(
		    qel::bounded(rate, qel::maxParticleRate, "rate", "particles per second"));
	});
}

// Checked against the limit alone and not against the minimum; the caller keeps the two in order.
QEL_API void QEL_CALL QelSetParticleEmitterMaxParticlesPerSecond(QEL_HANDLE e, unsigned int rate)
{
	qel::guard(__func__, [&] {
		qel::emitter(e)->setMaxParticlesPerSecond(
		    qel::bounded(rate, qel::maxParticleRate, "rate", "particles per second"));
	});
}

// Affects particles emitted from now on. Alpha is 0 as in minColor.
QEL_API void QEL_CALL QelSetParticleEmitterMinStartColor(QEL_HANDLE e, int red, int green, int blue)
{
	qel::guard(__func__,
	           [&] { qel::emitter(e)->setMinStartColor(qel::color(0, red, green, blue)); });
}

QEL_API void QEL_CALL QelSetParticleEmitterMaxStartColor(QEL_HANDLE e, int red, int green, int blue)
{
	qel::guard(__func__,
	           [&] { qel::emitter(e)->setMaxStartColor(qel::color(0, red, green, blue)); });
}

// The time is in milliseconds and counts back from a particle's end. With 1000, a particle with
// 250 ms left shows a quarter of its start colour and three quarters of the target colour.
QEL_API QEL_HANDLE QEL_CALL QelAddFadeOutParticleAffector(QEL_HANDLE ps, unsigned int fadeOutTime,
                                                          int red, int green, int blue)
{
	return qel::guard(__func__, [&] {
		// The node first: nothing may be made for a node that is refused.
		scene::IParticleSystemSceneNode* node = qel::node<scene::IParticleSystemSceneNode>(ps);
		return attach(node, node->createFadeOutParticleAffector(qel::color(0, red, green, blue),
		                                                        fadeOutTime));
	});
}

// Over timeForceLost milliseconds a particle's start motion gives way to the gravity vector. With
// 1000, a particle 250 ms old moves by three quarters of its start vector and one quarter of
// gravity; from 1000 ms on gravity alone moves it.
QEL_API QEL_HANDLE QEL_CALL QelAddGravityParticleAffector(QEL_HANDLE ps, float x, float y, float z,
                                                          unsigned int timeForceLost)
{
	return qel::guard(__func__, [&] {
		// The node first: nothing may be made for a node that is refused.
		scene::IParticleSystemSceneNode* node = qel::node<scene::IParticleSystemSceneNode>(ps);
		return attach(node, node->createGravityAffector(core::vector3df(x, y, z), timeForceLost));
	});
}

// With attract 0 the particles are pushed away from the point instead. An axis whose flag is 0 is
// left alone, so affectY 0 draws particles sideways without changing their height.
QEL_API QEL_HANDLE QEL_CALL QelAddParticleAttractionAffector(QEL_HANDLE ps, float x, float y,
                                                             float z, float speed, int attract,
                                                             int affectX, int affectY, int affectZ)
{
	return qel::guard(__func__, [&] {
		// The node first: nothing may be made for a node that is refused.
		scene::IParticleSystemSceneNode* node = qel::node<scene::IParticleSystemSceneNode>(ps);
		return attach(node, node->createAttractionAffector(core::vector3df(x, y, z), speed,
		                                                   qel::flag(attract), qel::flag(affectX),
		                                                   qel::flag(affectY), qel::flag(affectZ)));
	});
}

// The speeds are degrees per second about each axis, turning particles around the pivot point:
// speedY 90 takes them once round in four seconds.
QEL_API QEL_HANDLE QEL_CALL QelAddRotationAffector(QEL_HANDLE ps, float speedX, float speedY,
                                                   float speedZ, float pivotX, float pivotY,
                                                   float pivotZ)
{
	return qel::guard(__func__, [&] {
		scene::IParticleSystemSceneNode* node = qel::node<scene::IParticleSystemSceneNode>(ps);
		return attach(node, node->createRotationAffector(core::vector3df(speedX, speedY, speedZ),
		                                                 core::vector3df(pivotX, pivotY, pivotZ)));
	});
}

// The node held the last reference to affectors added here, so their handles must not be used
// after this. The emitter stays.
QEL_API void QEL_CALL QelRemoveAffectors(QEL_HANDLE ps)
{
	qel::guard(__func__,
	           [&] { qel::node<scene::IParticleSystemSceneNode>(ps)->removeAllAffectors(); });
}

// Resolves to the base type, so a handle to any kind of affector fits. A disabled affector stays
// in the node's list and can be switched on again, which QelRemoveAffectors does not allow.
QEL_API void QEL_CALL QelSetParticleAffectorEnable(QEL_HANDLE a, int enable)
{
	qel::guard(__func__,
	           [&] { qel::affector<scene::IParticleAffector>(a)->setEnabled(qel::flag(enable)); });
}

// The handle has to be that of a fade-out affector; the time is in milliseconds, as at creation.
QEL_API void QEL_CALL QelSetFadeOutParticleAffectorTime(QEL_HANDLE a, unsigned int time)
{
	qel::guard(__func__,
	           [&] { qel::affector<scene::IParticleFadeOutAffector>(a)->setFadeOutTime(time); });
}

QEL_API void QEL_CALL QelSetFadeOutParticleAffectorTargetColor(QEL_HANDLE a, int red, int green,
                                                               int blue)
{
	qel::guard(__func__, [&] {
		qel::affector<scene::IParticleFadeOutAffector>(a)->setTargetColor(
		    qel::color(0, red, green, blue));
	});
}

QEL_API void QEL_CALL QelSetGravityParticleAffectorDirection(QEL_HANDLE a, float x, float y,
                                                             float z)
{
	qel::guard(__func__, [&] {
		qel::affector<scene::IParticleGravityAffector>(a)->setGravity(core::vector3df(x, y, z));
	});
}

// Still milliseconds, though a float here and a whole number in QelAddGravityParticleAffector.
QEL_API void QEL_CALL QelSetGravityParticleAffectorTimeForceLost(QEL_HANDLE a, float time)
{
	qel::guard(__func__,
	           [&] { qel::affector<scene::IParticleGravityAffector>(a)->setTimeForceLost(time); });
}

// Changes one axis; the other two keep their settings, so releasing a particle from the point
// entirely takes all three calls.
QEL_API void QEL_CALL QelSetParticleAttractionAffectorAffectX(QEL_HANDLE a, int affect)
{
	qel::guard(__func__, [&] {
		qel::affector<scene::IParticleAttractionAffector>(a)->setAffectX(qel::flag(affect));
	});
}

QEL_API void QEL_CALL QelSetParticleAttractionAffectorAffectY(QEL_HANDLE a, int affect)
{
	qel::guard(__func__, [&] {
		qel::affector<scene::IParticleAttractionAffector>(a)->setAffectY(qel::flag(affect));
	});
}

QEL_API void QEL_CALL QelSetParticleAttractionAffectorAffectZ(QEL_HANDLE a, int affect)
{
	qel::guard(__func__, [&] {
		qel::affector<scene::IParticleAttractionAffector>(a)->setAffectZ(qel::flag(affect));
	});
}

// Flips between pulling and pushing without touching the point, speed or axes.
QEL_API void QEL_CALL QelSetParticleAttractionAffectorAttract(QEL_HANDLE a, int attract)
{
	qel::guard(__func__, [&] {
		qel::affector<scene::IParticleAttractionAffector>(a)->setAttract(qel::flag(attract));
	});
}

QEL_API void QEL_CALL QelSetParticleAttractionAffectorPoint(QEL_HANDLE a, float x, float y, float z)
{
	qel::guard(__func__, [&] {
		qel::affector<scene::IParticleAttractionAffector>(a)->setPoint(core::vector3df(x, y, z));
	});
}

// Moves the centre of the turning; the speeds given to QelAddRotationAffector stay.
QEL_API void QEL_CALL QelSetRotationAffectorPivotPoint(QEL_HANDLE a, float x, float y, float z)
{
	qel::guard(__func__, [&] {
		qel::affector<scene::IParticleRotationAffector>(a)->setPivotPoint(core::vector3df(x, y, z));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddParticlePushAffector(QEL_HANDLE ps, float centerX, float centerY,
                                                       float centerZ, float strengthX,
                                                       float strengthY, float strengthZ,
                                                       float furthest, float nearest, float column,
                                                       int radial)
{
	return qel::guard(__func__, [&] {
		// The node first: nothing may be made for a node that is refused.
		scene::IParticleSystemSceneNode* node = qel::node<scene::IParticleSystemSceneNode>(ps);
		// The node has no create call for this class, so it is made with new; that first reference
		// is the one attach drops.
		return attach(
		    node, new scene::CParticlePushAffector(core::vector3df(centerX, centerY, centerZ),
		                                           core::vector3df(strengthX, strengthY, strengthZ),
		                                           furthest, nearest, column, qel::flag(radial)));
	});
}

// This setter and the four after it work on the affector made by QelAddParticlePushAffector, and
// each replaces one of the values given there.
QEL_API void QEL_CALL QelSetFurthestDistanceOfEffect(QEL_HANDLE a, float value)
{
	qel::guard(__func__, [&] {
		qel::affector<scene::CParticlePushAffector>(a)->setFurthestDistanceOfEffect(value);
	});
}

QEL_API void QEL_CALL QelSetNearestDistanceOfEffect(QEL_HANDLE a, float value)
{
	qel::guard(__func__, [&] {
		qel::affector<scene::CParticlePushAffector>(a)->setNearestDistanceOfEffect(value);
	});
}

QEL_API void QEL_CALL QelSetColumnDistanceOfEffect(QEL_HANDLE a, float value)
{
	qel::guard(__func__, [&] {
		qel::affector<scene::CParticlePushAffector>(a)->setColumnDistanceOfEffect(value);
	});
}

QEL_API void QEL_CALL QelSetCenterOfEffect(QEL_HANDLE a, float x, float y, float z)
{
	qel::guard(__func__, [&] {
		qel::affector<scene::CParticlePushAffector>(a)->setCenterOfEffect(core::vector3df(x, y, z));
	});
}

QEL_API void QEL_CALL QelSetStrengthOfEffect(QEL_HANDLE a, float x, float y, float z)
{
	qel::guard(__func__, [&] {
		qel::affector<scene::CParticlePushAffector>(a)->setStrengthOfEffect(
		    core::vector3df(x, y, z));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddColorMorphAffector(QEL_HANDLE ps, unsigned int count,
                                                     const uint32_t* colors, const uint32_t* times,
                                                     int smooth)
{
	return qel::guard(__func__, [&] {
		scene::IParticleSystemSceneNode* node = qel::node<scene::IParticleSystemSceneNode>(ps);
		// An empty list may come with a null pointer; the array is needed only when there is
		// something to read from it.
		if (count)
			qel::need(colors, "colour array");
		core::array<video::SColor> colorList(count);
		// Times are optional. With count 3, a times array gives three colours and three times, a
		// null one three colours and an empty time list, which is how the affector can tell the
		// cases apart.
		core::array<u32> timeList(times ? count : 0);
		// The count given to the lists reserves room and adds no elements, hence push_back. Both
		// arrays must hold count entries; the values are copied, so the caller may free the arrays
		// after the call.
		for (u32 i = 0; i < count; ++i)
		{
			colorList.push_back(video::SColor(colors[i]));
			if (times)
				timeList.push_back(times[i]);
		}
		return attach(node, new scene::CColorMorphAffector(colorList, qel::flag(smooth), timeList));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddSplineAffector(QEL_HANDLE ps, unsigned int count,
                                                 const QEL_VERT* points, float speed,
                                                 float tightness, float attraction, int deleteAtEnd)
{
	return qel::guard(__func__, [&] {
		scene::IParticleSystemSceneNode* node = qel::node<scene::IParticleSystemSceneNode>(ps);
		// As with the colours, a null array is accepted when count is 0.
		if (count)
			qel::need(points, "point array");
		// Converts the interface's points to engine vectors, in the caller's order, without
		// keeping the caller's pointer.
		core::array<core::vector3df> pointList(count);
		for (u32 i = 0; i < count; ++i)
			pointList.push_back(core::vector3df(points[i].x, points[i].y, points[i].z));
		return attach(node, new scene::CSplineAffector(pointList, speed, tightness, attraction,
		                                               qel::flag(deleteAtEnd)));
	});
}

QEL_API QEL_HANDLE QEL_CALL QelAddStopParticleAffector(QEL_HANDLE ps, unsigned int emissionTime,
                                                       QEL_HANDLE e)
{
	return qel::guard(__func__, [&] {
		// The node first: nothing may be made for a node that is refused.
		scene::IParticleSystemSceneNode* node = qel::node<scene::IParticleSystemSceneNode>(ps);
		// Resolved before the affector is made, so a refused emitter handle leaves nothing
		// allocated. The emitter comes from its own handle, not from the node.
		scene::IParticleEmitter* stopped = qel::emitter(e);
		return attach(node, new scene::CParticleEmissionAffector(emissionTime, stopped));
	});
}
}
