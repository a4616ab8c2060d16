// Particle emitters' settings beyond what the emitter record carries.
#include "core/qelglobals.h"
#include "core/qelglue.h"

using namespace irr;

extern "C" {
// Sets the two bounds from which the engine picks the start size of new particles; particles
// already in flight keep theirs. Width and height are checked separately: 1 x 5 to 2 x 4 is
// refused because 4 is below 5, while equal bounds fix the size.
QEL_API void QEL_CALL QelSetParticleSizeRange(QEL_HANDLE ps, float minWidth, float minHeight,
                                              float maxWidth, float maxHeight)
{
	qel::guard(__func__, [&] {
		auto* node = qel::node<scene::IParticleSystemSceneNode>(ps);
		scene::IParticleEmitter* emitter = node->getEmitter();
		if (!emitter)
			qel::refuse("the particle system has no emitter (QelAddParticleEmitter first)");
		if (minWidth < 0 || minHeight < 0 || maxWidth < minWidth || maxHeight < minHeight)
			qel::refuse("sizes %g x %g to %g x %g are no range", minWidth, minHeight, maxWidth,
			            maxHeight);
		emitter->setMinStartSize(core::dimension2df(minWidth, minHeight));
		emitter->setMaxStartSize(core::dimension2df(maxWidth, maxHeight));
	});
}
}
