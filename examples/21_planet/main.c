/* Showcase 21: a planet.
 *
 * The spherical terrain bends six square heightmaps, the faces of a cube, onto a sphere: each
 * face has patches whose detail falls with distance like any terrain's, and the faces meet
 * without cracks. Its colours here come from six images made from the heightmaps themselves:
 * sea, shore, forest, rock and snow by height.
 *
 * A camera orbits the planet, carried round by a fly-circle animator while its target stays at
 * the centre, with a light riding on it.
 *
 * The six heightmaps come from the build's media generator: one function of the direction from
 * the centre, written out face by face.
 */
#include <qelbind.h>

#include <stdint.h>
#include <stdio.h>

enum
{
	FACE = 129 /* heightmap pixels per side */
};

/* Colour by height, 0 (deep sea) to 255 (peaks). */
static uint32_t colour_at(int h)
{
	int r, g, b;
	if (h < 100)
		r = 20, g = 50 + h / 2, b = 120 + h;
	else if (h < 108)
		r = 200, g = 190, b = 130;
	else if (h < 170)
		r = 40 + (h - 108) / 2, g = 120 - (h - 108) / 3, b = 40;
	else if (h < 215)
		r = 110, g = 100, b = 90;
	else
		r = g = b = 240;
	return 0xff000000u | (uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b;
}

int main(void)
{
	if (!QelStart(QEL_EDT_OPENGL, 640, 480, 32, 0, 0, 0, 0))
	{
		fprintf(stderr, "21_planet: no OpenGL device\n");
		return 1;
	}
	QelSetWindowCaption(u"Planet - Qelbind Showcase 21");

	char files[6][64];
	QEL_HANDLE colours[6];
	for (int f = 0; f < 6; ++f)
	{
		snprintf(files[f], sizeof files[f], "../media/showcase-planet-%d.bmp", f);
		/* The heightmap as an image in memory, read through its locked pixels (A8R8G8B8 or
		 * R8G8B8: the red byte is the height either way, taken here from 32-bit images). */
		QEL_HANDLE heights = QelGetImage(files[f]);
		colours[f] = QelCreateImage(FACE, FACE, ECF_A8R8G8B8);
		const uint8_t* in = heights ? QelLockImage(heights) : 0;
		uint32_t* out = QelLockImage(colours[f]);
		if (!in || !out)
		{
			fprintf(stderr, "21_planet: %s is missing\n", files[f]);
			QelStop();
			return 1;
		}
		/* Loaded bitmaps of 24 bits keep three bytes a pixel, blue first. */
		for (int i = 0; i < FACE * FACE; ++i)
			out[i] = colour_at(in[3 * i + 2]);
		QelUnlockImage(colours[f]);
		QelUnlockImage(heights);
	}

	/* At the origin, unrotated, unscaled: radius FACE - 1 (128 units), heights up to 255 / 40
	 * units out. Four levels of detail, patches of 17 x 17 samples. */
	QEL_HANDLE planet =
	    QelAddSphericalTerrain(files[0], files[1], files[2], files[3], files[4], files[5], 0, 0, 0,
	                           0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 4, ETPS_17);
	QelLoadSphericalTerrainVertexColor(planet, colours[0], colours[1], colours[2], colours[3],
	                                   colours[4], colours[5]);
	QelSetAmbientLight(0.1f, 0.1f, 0.15f);

	/* The orbit: 280 units round a centre above the planet, a turn in about 31 seconds, from
	 * the +X side; the camera keeps looking at the planet's centre. */
	QEL_HANDLE camera = QelAddCamera(280, 120, 0, 0, 0, 0);
	QelAddFlyCircleAnimator(camera, 0, 120, 0, 280, 0.0002f);
	/* Lit from beside the viewer: a light riding on the camera, up and to the left of it, and
	 * a faint ambient light. The vertex colours are the surface's diffuse colour. */
	QEL_HANDLE light = QelAddLight(camera, -120, 120, 0, 0.95f, 0.9f, 0.8f, 1000);
	/* Full strength at any distance: the radius alone would make it fall off linearly. */
	QelSetLightAttenuation(light, 1, 0, 0);

	while (QelRunning())
	{
		QelBeginScene(2, 3, 12);
		QelDrawScene();
		QelEndScene();
	}
	QelStop();
	return 0;
}
