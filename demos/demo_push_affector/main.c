/* Example 74: a mushroom cloud of particles moved only by three push affectors, for thirty
 * seconds of engine time. */
#include "demo_frame.h"

int main(void)
{
	demo_start(QEL_EDT_OPENGL, 0, 0, u"Example 74: Mushroom cloud with the Push Affector");
	QelTransparentZWrite();

	QelAddTestSceneNode();

	QEL_HANDLE ps = QelAddParticleSystemToScene(0, 0, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1);
	QelSetParticleSize(ps, 15, 15);

	QEL_PARTICLE_EMITTER record;
	record.min_box_x = -7;
	record.min_box_y = 0;
	record.min_box_z = -7;
	record.max_box_x = 7;
	record.max_box_y = 7;
	record.max_box_z = 7;
	/* No velocity of their own: only the push affectors move the particles. */
	record.direction_x = 0;
	record.direction_y = 0;
	record.direction_z = 0;
	record.min_particles_per_second = 10;
	record.max_particles_per_second = 10;
	record.min_start_color_red = 255;
	record.min_start_color_green = 255;
	record.min_start_color_blue = 255;
	record.max_start_color_red = 255;
	record.max_start_color_green = 255;
	record.max_start_color_blue = 255;
	record.min_lifetime = 25000;
	record.max_lifetime = 25000;
	record.max_angle_degrees = 15;
	QEL_HANDLE emitter = QelAddParticleEmitter(ps, record);

	/* lift: up the column around the vertical axis */
	QelAddParticlePushAffector(ps, 0, 0, 0, 0, 20, 0, 100, 0, 20, 0);
	/* cap: outwards from a centre that follows the rise */
	QEL_HANDLE cap = QelAddParticlePushAffector(ps, 0, 100, 0, 60, 8, 60, 75, 0, 0, 1);
	/* curl: back towards the axis within a shell from 15 to 50 */
	QEL_HANDLE curl = QelAddParticlePushAffector(ps, 0, 50, 0, -8, 0, -8, 50, 15, 0, 1);

	QEL_HANDLE texture = QelGetTexture("./media/ParticleGrey.tga");
	QelSetNodeMaterialTexture(ps, texture, 0);
	QelSetNodeMaterialFlag(ps, QEL_EMF_LIGHTING, 0);
	QelSetNodeMaterialType(ps, QEL_EMT_TRANSPARENT_ALPHA_CHANNEL);

	QelAddCamera(100, 40, 0, 0, 40, 0);

	int s = 0;
	while (QelRunning() == 1 && s < 30)
	{
		QelBeginScene(0, 0, 0);
		const unsigned int t = QelGetTime();
		const float y = 0.003f * (float)t + 25.0f;
		s = (int)(t / 1000);
		/* the rate falls from 20 to 0 over twenty seconds, then is left alone */
		if (s < 21)
		{
			QelSetParticleEmitterMinParticlesPerSecond(emitter, (unsigned int)(20 - s));
			QelSetParticleEmitterMaxParticlesPerSecond(emitter, (unsigned int)(20 - s));
		}
		QelSetCenterOfEffect(cap, 0, 50 + y, 0);
		QelSetCenterOfEffect(curl, 0, y, 0);
		QelDrawScene();
		QelEndScene();
	}

	demo_stop();
	return 0;
}
