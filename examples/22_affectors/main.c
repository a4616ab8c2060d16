/* Showcase 22: the library's particle affectors.
 *
 * Three fountains of the same soft sparks, each shaped by other affectors:
 *   - left, colour morph: every spark runs through a list of colours over its life, here red,
 *     yellow, green and blue, blended smoothly;
 *   - middle, spline: sparks are pulled along a closed curve through five points, a loop they
 *     follow while they live;
 *   - right, emission switch-off beside a push: the emitter is switched off 600 ms after it
 *     starts, and a push affector blows the sparks already out away from a point beside them.
 *
 * The affectors are added to a particle system like the engine's own and can be switched on and
 * off the same way (QelSetParticleAffectorEnable).
 */
#include <qelbind.h>

#include <math.h>
#include <stdint.h>
#include <stdio.h>

/* A soft round spark: white, fading to the rim (additive blending makes the rim vanish). */
static QEL_HANDLE spark_texture(void)
{
	const int size = 32;
	QEL_HANDLE texture = QelCreateTexture("spark", size, size, ECF_A8R8G8B8);
	uint32_t* pixels = texture ? QelLockTexture(texture) : 0;
	if (!pixels)
		return texture;
	for (int y = 0; y < size; ++y)
		for (int x = 0; x < size; ++x)
		{
			const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
			const float d = sqrtf(dx * dx + dy * dy);
			const int v = d >= 1 ? 0 : (int)(255 * (1 - d) * (1 - d));
			pixels[y * size + x] = 0xff000000u | (uint32_t)v << 16 | (uint32_t)v << 8 | (uint32_t)v;
		}
	QelUnlockTexture(texture);
	return texture;
}

/* A particle system at x with a box emitter throwing sparks up; returns the emitter. */
static QEL_HANDLE fountain(float x, QEL_HANDLE texture, QEL_HANDLE* system, float speed)
{
	QEL_HANDLE ps = QelAddParticleSystemToScene(0, 0, -1, x, 0, 0, 0, 0, 0, 1, 1, 1);
	QelSetParticleSize(ps, 6, 6);
	QEL_PARTICLE_EMITTER box = {.min_box_x = -2,
	                            .min_box_y = 0,
	                            .min_box_z = -2,
	                            .max_box_x = 2,
	                            .max_box_y = 1,
	                            .max_box_z = 2,
	                            .direction_x = 0,
	                            .direction_y = speed,
	                            .direction_z = 0,
	                            .min_particles_per_second = 150,
	                            .max_particles_per_second = 200,
	                            .min_start_color_red = 255,
	                            .min_start_color_green = 255,
	                            .min_start_color_blue = 255,
	                            .max_start_color_red = 255,
	                            .max_start_color_green = 255,
	                            .max_start_color_blue = 255,
	                            .min_lifetime = 1500,
	                            .max_lifetime = 2000,
	                            .max_angle_degrees = 12};
	QEL_HANDLE emitter = QelAddParticleEmitter(ps, box);
	QelSetNodeMaterialFlag(ps, QEL_EMF_LIGHTING, 0);
	QelSetNodeMaterialFlag(ps, QEL_EMF_ZWRITE_ENABLE, 0);
	QelSetNodeMaterialTexture(ps, texture, 0);
	QelSetNodeMaterialType(ps, QEL_EMT_TRANSPARENT_ADD_COLOR);
	*system = ps;
	return emitter;
}

int main(void)
{
	if (!QelStart(QEL_EDT_OPENGL, 640, 480, 32, 0, 0, 0, 0))
	{
		fprintf(stderr, "22_affectors: no OpenGL device\n");
		return 1;
	}
	QelSetWindowCaption(u"Particle Affectors - Qelbind Showcase 22");
	QEL_HANDLE texture = spark_texture();
	QEL_HANDLE ps;

	/* Colour morph: four packed ARGB colours spread evenly over each spark's life (no times
	 * given), blended smoothly. The array is copied. */
	fountain(-60, texture, &ps, 0.05f);
	const uint32_t colours[4] = {0xffff3020, 0xffffd020, 0xff40ff40, 0xff3060ff};
	QelAddColorMorphAffector(ps, 4, colours, 0, 1);

	/* Spline: five points of a loop above the emitter (only the vertex positions count), speed
	 * 1, tightness 0.5, attraction 0.5; sparks are not removed at the end. */
	fountain(0, texture, &ps, 0.02f);
	QEL_VERT loop[5] = {{0}};
	for (int i = 0; i < 5; ++i)
	{
		const float a = 6.2831853f * (float)i / 5;
		loop[i].x = 25 * sinf(a);
		loop[i].y = 40 + 25 * cosf(a);
		loop[i].z = 0;
	}
	QelAddSplineAffector(ps, 5, loop, 1.0f, 0.5f, 0.5f, 0);
	QelAddFadeOutParticleAffector(ps, 800, 0, 0, 0);

	/* Switch-off and push: the emitter runs for 600 ms; sparks within 60 units of a point to the
	 * lower left are pushed away from it (radial) by 40 units per second. */
	QEL_HANDLE emitter = fountain(60, texture, &ps, 0.06f);
	QelAddStopParticleAffector(ps, 600, emitter);
	QelAddParticlePushAffector(ps, -15, 10, 0, 40, 40, 40, 60, 0, 0, 1);

	QelAddCamera(0, 40, -150, 0, 35, 0);

	while (QelRunning())
	{
		QelBeginScene(10, 10, 25);
		QelDrawScene();
		QelEndScene();
	}
	QelStop();
	return 0;
}
