/* Showcase 23: a forest of billboard groups.
 *
 * A billboard group draws many camera-facing quads of one texture in a single call. Each tree's
 * crown is a group of leaf clumps round a centre, shaded by their direction from it as if lit
 * from one side (QelSetBillboardGroupShadows): the sunny side bright, the far side dark. All
 * the trunks are one more group of axis billboards, which turn about their upright axis only,
 * so they stay standing however the camera looks at them.
 *
 * Textures are painted here through locked pixels; the random numbers come from a small
 * generator of our own, so the forest is the same on every run.
 */
#include <qelbind.h>

#include <math.h>
#include <stdint.h>
#include <stdio.h>

static uint32_t seed = 12345;

/* A number from 0 to 1. */
static float random01(void)
{
	seed = seed * 1664525u + 1013904223u;
	return (float)(seed >> 8) / 16777216.0f;
}

static uint32_t argb(int a, int r, int g, int b)
{
	return (uint32_t)(a & 255) << 24 | (uint32_t)(r & 255) << 16 | (uint32_t)(g & 255) << 8 |
	       (uint32_t)(b & 255);
}

typedef uint32_t painter(int x, int y, int size);

static QEL_HANDLE paint(const char* name, int size, painter* p)
{
	QEL_HANDLE texture = QelCreateTexture(name, size, size, ECF_A8R8G8B8);
	uint32_t* pixels = texture ? QelLockTexture(texture) : 0;
	if (!pixels)
		return texture;
	for (int y = 0; y < size; ++y)
		for (int x = 0; x < size; ++x)
			pixels[y * size + x] = p(x, y, size);
	QelUnlockTexture(texture);
	return texture;
}

/* A clump of leaves: a ragged disc of light and dark greens, white so the vertex colour tints
 * it. Hash noise keeps it the same every run. */
static uint32_t leaves(int x, int y, int size)
{
	const float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
	const uint32_t h = (uint32_t)(x * 73856093u ^ y * 19349663u) * 2654435761u;
	const float ragged = 0.75f + 0.25f * (float)((h >> 24) & 255) / 255.0f;
	const int inside = dx * dx + dy * dy < ragged * ragged;
	const int shade = 150 + (int)((h >> 16) & 105);
	return argb(inside ? 255 : 0, shade, shade, shade);
}

/* A trunk: a brown bar in the middle third, darker at its edges. */
static uint32_t bark(int x, int y, int size)
{
	(void)y;
	const float u = (x + 0.5f) / size;
	const int inside = u > 0.38f && u < 0.62f;
	const int shade = (int)(110 - 160 * fabsf(u - 0.5f));
	return argb(inside ? 255 : 0, shade, shade * 3 / 4, shade / 2);
}

/* Grass seen from above: greens with a little noise. */
static uint32_t meadow(int x, int y, int size)
{
	(void)size;
	const uint32_t h = (uint32_t)(x * 2654435761u ^ y * 40503u) * 2246822519u;
	const int n = (int)((h >> 24) & 31);
	return argb(255, 60 + n, 110 + n, 40);
}

int main(void)
{
	if (!QelStart(QEL_EDT_OPENGL, 640, 480, 32, 0, 0, 0, 0))
	{
		fprintf(stderr, "23_billboard_forest: no OpenGL device\n");
		return 1;
	}
	QelSetWindowCaption(u"Billboard Forest - Qelbind Showcase 23");

	/* Flat ground: 30 x 30 tiles of 40 units, the texture repeated 10 times. */
	QEL_HANDLE ground =
	    QelAddMeshToScene(QelAddHillPlaneMesh("meadow", 40, 40, 30, 30, 0, 0, 0, 0, 10, 10));
	QelSetNodeMaterialTexture(ground, paint("meadow", 64, meadow), 0);
	QelSetNodeMaterialFlag(ground, QEL_EMF_LIGHTING, 0);

	QEL_HANDLE leafTexture = paint("leaves", 64, leaves);
	QEL_HANDLE trunks = QelAddBillboardGroup(0, -1, 0, 0, 0, 0, 0, 0, 1, 1, 1);
	QelSetNodeMaterialTexture(trunks, paint("bark", 32, bark), 0);
	QelSetNodeMaterialFlag(trunks, QEL_EMF_LIGHTING, 0);
	QelSetNodeMaterialType(trunks, QEL_EMT_TRANSPARENT_ALPHA_CHANNEL_REF);

	/* Trees on a jittered grid; the sun shines from the right and above. */
	for (int row = 0; row < 6; ++row)
		for (int col = 0; col < 7; ++col)
		{
			const float x = -300 + col * 100 + (random01() - 0.5f) * 60;
			const float z = -100 + row * 110 + (random01() - 0.5f) * 60;
			const float height = 90 + random01() * 60;

			/* The trunk turns about the vertical axis only; its height runs along that axis. */
			QelAddAxisBillboardToGroup(trunks, x, height * 0.35f, z, 14, height * 0.7f, 0, 1, 0, 0,
			                           255, 255, 255, 255);

			/* The crown: a group placed at the crown's centre, leaf clumps around it. */
			QEL_HANDLE crown = QelAddBillboardGroup(0, -1, x, height * 0.75f, z, 0, 0, 0, 1, 1, 1);
			QelSetNodeMaterialTexture(crown, leafTexture, 0);
			QelSetNodeMaterialFlag(crown, QEL_EMF_LIGHTING, 0);
			QelSetNodeMaterialType(crown, QEL_EMT_TRANSPARENT_ALPHA_CHANNEL_REF);
			const float radius = height * 0.28f;
			for (int i = 0; i < 28; ++i)
			{
				/* A point in a squashed ball: even in angle, fuller towards the rim. */
				const float a = random01() * 6.2831853f, b = (random01() - 0.5f) * 3.1415927f;
				const float r = radius * (0.45f + 0.55f * sqrtf(random01()));
				const int green = 150 + (int)(random01() * 80);
				QelAddBillboardToGroup(crown, r * cosf(b) * cosf(a), r * 0.8f * sinf(b),
				                       r * cosf(b) * sinf(a), radius * 0.9f, radius * 0.9f,
				                       random01() * 360, 255, 90, green, 60);
			}
			/* Light from (-1, -0.6, 0) travelling: the side facing +x and up is lit. Each clump
			 * gets ambient - dot(direction, light) x intensity, clamped to 0 to 1. */
			QelSetBillboardGroupShadows(crown, -0.86f, -0.5f, 0, 0.6f, 0.6f);
		}

	QelAddCamera(40, 120, -420, 0, 60, 150);

	while (QelRunning())
	{
		QelBeginScene(150, 190, 235);
		QelDrawScene();
		QelEndScene();
	}
	QelStop();
	return 0;
}
