/* Showcase 24: wind-blown grass on a terrain.
 *
 * Grass grows in square patches, each a child of the terrain it covers. A patch makes its
 * blades once, from three maps of the terrain: a grass map (alpha: how dense, green: how tall),
 * a colour map, and the heightmap that bounds them; then it bends their tips with a wind of its
 * own and thins them out with the camera's distance. Here a 3 x 3 block of patches covers a
 * meadow of the engine's terrain, denser and taller along a band, and the wind is strong.
 *
 * The maps are images made here through locked pixels; so is the atlas of eight blade
 * pictures the blades pick from.
 */
#include <qelbind.h>

#include <math.h>
#include <stdint.h>
#include <stdio.h>

enum
{
	MAP = 256,  /* pixels of the maps: one per terrain sample */
	PATCH = 64, /* patch width in world units: 16 samples of 4 units */
};

static uint32_t argb(int a, int r, int g, int b)
{
	return (uint32_t)(a & 255) << 24 | (uint32_t)(r & 255) << 16 | (uint32_t)(g & 255) << 8 |
	       (uint32_t)(b & 255);
}

int main(void)
{
	if (!QelStart(QEL_EDT_OPENGL, 640, 480, 32, 0, 0, 0, 0))
	{
		fprintf(stderr, "24_wind_grass: no OpenGL device\n");
		return 1;
	}
	QelSetWindowCaption(u"Wind-Blown Grass - Qelbind Showcase 24");

	/* The engine's terrain, 4 units per sample across and 0.3 per grey level up. */
	const char* heightFile = "../media/terrain-heightmap.bmp";
	QEL_HANDLE terrain =
	    QelAddTerrain(heightFile, 0, 0, 0, 0, 0, 0, 4, 0.3f, 4, 255, 255, 255, 255, 4, 5, ETPS_17);
	QEL_HANDLE heightMap = QelGetImage(heightFile);
	if (!terrain || !heightMap)
	{
		fprintf(stderr, "24_wind_grass: %s is missing\n", heightFile);
		QelStop();
		return 1;
	}
	QelSetNodeMaterialFlag(terrain, QEL_EMF_LIGHTING, 0);
	QelSetNodeMaterialTexture(terrain, QelGetTexture("../media/terrain-texture.jpg"), 0);
	QelSetNodeMaterialTexture(terrain, QelGetTexture("../media/detailmap3.jpg"), 1);
	QelSetNodeMaterialType(terrain, QEL_EMT_DETAIL_MAP);
	QelScaleTexture(terrain, 1, 20);

	/* Grass map: dense and tall along a diagonal band, sparse and short away from it. */
	QEL_HANDLE grassMap = QelCreateImage(MAP, MAP, ECF_A8R8G8B8);
	QEL_HANDLE colourMap = QelCreateImage(MAP, MAP, ECF_A8R8G8B8);
	uint32_t* density = QelLockImage(grassMap);
	uint32_t* colour = QelLockImage(colourMap);
	for (int z = 0; z < MAP; ++z)
		for (int x = 0; x < MAP; ++x)
		{
			const float band = expf(-powf((float)(x - z) / 10.0f, 2));
			density[z * MAP + x] = argb(60 + (int)(195 * band), 0, 90 + (int)(140 * band), 0);
			colour[z * MAP + x] = argb(255, 60 + (int)(70 * band), 150 + (int)(30 * band), 40);
		}
	QelUnlockImage(grassMap);
	QelUnlockImage(colourMap);

	/* Eight blade pictures in a 4 x 2 atlas: a tapering stalk in each cell. */
	QEL_HANDLE atlas = QelCreateTexture("blades", 256, 128, ECF_A8R8G8B8);
	uint32_t* pixels = QelLockTexture(atlas);
	if (pixels)
	{
		for (int y = 0; y < 128; ++y)
			for (int x = 0; x < 256; ++x)
			{
				const float u = (x % 64 + 0.5f) / 64 - 0.5f, v = (float)(y % 64) / 64;
				const float lean = 0.1f * (1 - v) * ((x / 64) % 2 ? 1 : -1);
				const int inside = fabsf(u + lean) < 0.05f + 0.2f * v;
				const int shade = 140 + (int)(115 * (1 - v));
				pixels[y * 256 + x] = argb(inside ? 255 : 0, shade, shade, shade);
			}
		QelUnlockTexture(atlas);
	}

	/* Looking along the band from its lower end. */
	const float gy = QelGetTerrainHeight(terrain, 40, 40);
	QEL_HANDLE camera = QelAddFPSCamera(0, 100, 100, -1, 0, 0, 0, 0);
	QelSetNodePosition(camera, 30, gy + 18, 30);
	QelSetCameraTarget(camera, 200, gy, 200);
	QelHideMouse();

	/* The patches are grown after the first frame: the terrain answers its heights from
	 * then on. */
	int frame = 0;
	while (QelRunning())
	{
		if (++frame == 2)
			for (int gz = 1; gz <= 3; ++gz)
				for (int gx = 1; gx <= 3; ++gx)
				{
					QEL_HANDLE grass = QelAddGrass(terrain, gx, gz, PATCH, 0.1f, 2500, 0, 0,
					                               heightMap, colourMap, grassMap, atlas);
					/* The patch is the terrain's child and so would take on the terrain's
					 * scale as well: its blades are already in world units, so it is moved
					 * under the root (the terrain sits at the origin). */
					QelSetNodeParent(grass, QelGetRootSceneNode());
					QelSetGrassWind(grass, 40, 3);
					QelSetGrassDensity(grass, 2500, 250);
				}
		QelBeginScene(170, 200, 240);
		QelDrawScene();
		QelEndScene();
	}
	QelStop();
	return 0;
}
