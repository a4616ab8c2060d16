/* Showcase 20: an outdoor scene at dusk, from the library's own nodes.
 *
 *   - Terrain tiles streamed by zones: four empty tiles, each given to a zone that rebuilds it a
 *     few columns per frame from one structure map (heights in its alpha channel, ground colours
 *     in red, green and blue) once the camera comes near, so a large world never stalls a frame.
 *   - Wind-blown grass on the tile under the camera, grown once that tile has arrived.
 *   - Clouds: a field of soft billboards that gain detail close to the camera.
 *   - A sky dome painted at dusk: a gradient from a warm horizon to a dark zenith, a glow
 *     around the setting sun.
 *   - A lens flare on the sun.
 *
 * All textures are painted here into textures made empty, pixel by pixel: the flat interface
 * hands out the locked pixels as a plain array (A8R8G8B8: one 32-bit ARGB value each). The
 * structure map comes from the build's media generator, made from the engine's heightmap.
 *
 * Walk with the mouse and the cursor keys.
 */
#include <qelbind.h>

#include <math.h>
#include <stdint.h>
#include <stdio.h>

enum
{
	MAP = 257,   /* structure map samples per side */
	TILE = 129,  /* samples per tile side: four tiles share their edges */
	PATCH = 800, /* grass patch width in world units */
};
static const float SCALE = 40.0f; /* world units per sample across */
static const float HEIGHT = 5.0f; /* world units per alpha level up */
static const char* STRUCTURE = "../media/showcase-structure.png";

/* Paint a texture through its locked pixels; paint() returns ARGB for each pixel. */
static QEL_HANDLE paint_texture(const char* name, int width, int height,
                                uint32_t (*paint)(int x, int y, int width, int height))
{
	QEL_HANDLE texture = QelCreateTexture(name, width, height, ECF_A8R8G8B8);
	uint32_t* pixels = texture ? QelLockTexture(texture) : 0;
	if (!pixels)
		return texture;
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
			pixels[y * width + x] = paint(x, y, width, height);
	QelUnlockTexture(texture);
	return texture;
}

static uint32_t argb(int a, int r, int g, int b)
{
	return (uint32_t)(a & 255) << 24 | (uint32_t)(r & 255) << 16 | (uint32_t)(g & 255) << 8 |
	       (uint32_t)(b & 255);
}

/* A soft round puff, fading out to the rim, lit pink by the evening sun. */
static uint32_t puff(int x, int y, int w, int h)
{
	const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
	const float d = sqrtf(dx * dx + dy * dy);
	const float a = d >= 1 ? 0 : 1 - d;
	return argb((int)(a * 255), 255, 205, 190);
}

/* Four square pictures: the sun's glow, then three discs of fading colour. */
static uint32_t flare(int x, int y, int w, int h)
{
	const int cell = x / h;
	const float dx = (x % h + 0.5f) / h * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
	const float d = sqrtf(dx * dx + dy * dy);
	if (cell == 0)
	{
		const float a = d >= 1 ? 0 : powf(1 - d, 2.5f);
		return argb(255, (int)(255 * a), (int)(220 * a), (int)(170 * a));
	}
	(void)w;
	const float ring = d >= 1 ? 0 : (d > 0.8f ? 0.6f : 0.25f);
	static const int tint[3][3] = {{255, 160, 90}, {140, 200, 255}, {200, 255, 160}};
	const int* t = tint[cell - 1];
	return argb(255, (int)(t[0] * ring), (int)(t[1] * ring), (int)(t[2] * ring));
}

/* Eight blades in a 4 x 2 atlas: a tapering stalk in the middle of each cell, its alpha the
 * blade's shape. */
static uint32_t blades(int x, int y, int w, int h)
{
	const int cw = w / 4, ch = h / 2;
	const float u = (x % cw + 0.5f) / cw - 0.5f, v = (float)(y % ch) / ch; /* v 0 at the tip */
	const float half = 0.06f + 0.22f * v * (1 - v * 0.5f);
	const int inside = fabsf(u + 0.08f * (1 - v) * ((x / cw) % 2 ? 1 : -1)) < half;
	const int shade = 150 + (int)(105 * (1 - v));
	return argb(inside ? 255 : 0, shade, shade, shade);
}

int main(void)
{
	if (!QelStart(QEL_EDT_OPENGL, 640, 480, 32, 0, 0, 0, 0))
	{
		fprintf(stderr, "20_outdoor_scene: no OpenGL device\n");
		return 1;
	}
	QelSetWindowCaption(u"Outdoor Scene - Qelbind Showcase 20");

	/* The structure map is read here too, for heights (to place the camera) and for the grass
	 * maps. Images stay in main memory; their pixels are ARGB like the textures'. */
	QEL_HANDLE structure = QelGetImage(STRUCTURE);
	const uint32_t* map = structure ? QelLockImage(structure) : 0;
	if (!map)
	{
		fprintf(stderr, "20_outdoor_scene: %s is missing\n", STRUCTURE);
		QelStop();
		return 1;
	}

	/* Four flat tiles (from an image of zeros), hidden until their zones have streamed them in:
	 * each zone rebuilds its quarter of the map, 16 columns per frame, while the camera is
	 * within 12000 units, places it at the zone's position and shows it. A tile made from no
	 * image at all would stay empty: it takes no structure. The tiles' own node position stays
	 * at the origin, where the grass measures from. */
	QEL_HANDLE flat = QelCreateImage(TILE, TILE, ECF_A8R8G8B8);
	QEL_HANDLE tiles[4];
	for (int i = 0; i < 4; ++i)
	{
		const int ox = (i % 2) * (TILE - 1), oz = (i / 2) * (TILE - 1);
		tiles[i] = QelAddTerrainTile(flat, TILE, 0, 0, 0, 0, 0, 0, 0, 0, SCALE, HEIGHT, SCALE, 0, 4,
		                             ETPS_17);
		QelSetNodeVisibility(tiles[i], 0);
		QelSetNodeMaterialFlag(tiles[i], QEL_EMF_LIGHTING, 0);
		QelScaleTileTexture(tiles[i], 24, 0);
		QEL_HANDLE zone = QelAddZoneManager(0, 12000);
		QelSetNodePosition(zone, ox * SCALE, 0, oz * SCALE);
		QelSetZoneManagerAttachTerrain(zone, tiles[i], STRUCTURE, 0, "../media/detailmap3.jpg", ox,
		                               oz, 16);
	}
	/* Each tile's highest sample, to tell when it has arrived. */
	int peak[4] = {0};
	for (int i = 0; i < 4; ++i)
		for (int z = 0; z < TILE; ++z)
			for (int x = 0; x < TILE; ++x)
			{
				const int at = ((i / 2) * (TILE - 1) + z) * MAP + (i % 2) * (TILE - 1) + x;
				if ((map[at] >> 24) > (map[peak[i]] >> 24))
					peak[i] = at;
			}
	/* Neighbours stitch their edges (sides: 0 -X, 1 +X, 2 -Z, 3 +Z), each from its own side. */
	QelAttachTile(tiles[0], tiles[1], 1), QelAttachTile(tiles[1], tiles[0], 0);
	QelAttachTile(tiles[2], tiles[3], 1), QelAttachTile(tiles[3], tiles[2], 0);
	QelAttachTile(tiles[0], tiles[2], 3), QelAttachTile(tiles[2], tiles[0], 2);
	QelAttachTile(tiles[1], tiles[3], 3), QelAttachTile(tiles[3], tiles[1], 2);

	/* The camera stands in a valley of the first tile, looking across the land towards the
	 * sun, which sets in the direction (sx, sy, sz). */
	const int cx = 35, cz = 60;
	const float ground = (float)(map[cz * MAP + cx] >> 24) * HEIGHT;
	const float sx = 0.69f, sy = 0.12f, sz = 0.71f;
	const float eyeX = cx * SCALE, eyeY = ground + 220, eyeZ = cz * SCALE;
	QEL_HANDLE camera = QelAddFPSCamera(0, 100, 600, -1, 0, 0, 0, 0);
	QelSetNodePosition(camera, eyeX, eyeY, eyeZ);
	QelSetCameraTarget(camera, eyeX + 700, eyeY + 30, eyeZ + 700);
	QelSetCameraClipDistance(camera, 40000);
	QelHideMouse();

	/* The sky: 32 segments, 16 rings over a hemisphere, radius 1000, no texture. Its colours
	 * are the vertices': a gradient, a warm band along the horizon, a glow where the sun sets. */
	QEL_HANDLE sky = QelAddSkyDomeToScene(0, 32, 16, 1.0, 1.0, 1000);
	QelSetSkyDomeColor(sky, 250, 150, 80, 25, 30, 80);
	QelSetSkyDomeColorBand(sky, 255, 110, 60, 15, 0.6f, 0);
	/* The dome's points are in its own units: a direction times its radius. */
	QelSetSkyDomeColorPoint(sky, 255, 230, 170, sx * 1000, sy * 1000, sz * 1000, 450, 0.9f, 1);

	/* The sun far away in the glow's direction; the flare's glow sits on it. */
	QEL_HANDLE sun = QelAddLensFlare(paint_texture("flare", 256, 64, flare));
	QelSetNodePosition(sun, eyeX + sx * 30000, eyeY + sy * 30000, eyeZ + sz * 30000);
	QelSetFlareScale(sun, 1.5f, 0.25f);

	/* Twelve root clouds, up to two generations of children within 6 cloud widths. */
	QEL_HANDLE clouds = QelAddClouds(paint_texture("puff", 64, 64, puff), 6, 2, 80);
	QelSetNodePosition(clouds, eyeX, eyeY + 2000, eyeZ);

	/* Grass maps for the whole structure map: density (alpha) and height (green) on the low,
	 * gentle ground, colours from the ground's own, warmed by the evening light. */
	QEL_HANDLE grassMap = QelCreateImage(MAP, MAP, ECF_A8R8G8B8);
	QEL_HANDLE colourMap = QelCreateImage(MAP, MAP, ECF_A8R8G8B8);
	uint32_t* density = QelLockImage(grassMap);
	uint32_t* colour = QelLockImage(colourMap);
	for (int i = 0; i < MAP * MAP; ++i)
	{
		const int h = (int)(map[i] >> 24);
		const int r = (int)(map[i] >> 16 & 255), g = (int)(map[i] >> 8 & 255);
		density[i] = argb(h < 120 ? 255 : 0, 0, 120 + h / 3, 0);
		colour[i] = argb(255, r + 50, g, 30);
	}
	QelUnlockImage(grassMap);
	QelUnlockImage(colourMap);
	QEL_HANDLE grassAtlas = paint_texture("blades", 256, 128, blades);

	QEL_HANDLE grass = 0;
	int coloured[4] = {0};
	while (QelRunning())
	{
		/* A streamed tile takes its heights from the structure map, but its drawn colours
		 * stay as they were: give each tile the map's colours once it has arrived, which is
		 * when it answers the map's height at its highest sample. */
		for (int i = 0; i < 4; ++i)
		{
			const int mx = peak[i] % MAP, mz = peak[i] / MAP;
			const float expected = (float)(map[peak[i]] >> 24) * HEIGHT;
			if (!coloured[i] &&
			    QelGetTerrainTileHeight(tiles[i], mx * SCALE, mz * SCALE) == expected)
			{
				QelSetTileColor(tiles[i], structure, (i % 2) * (TILE - 1), (i / 2) * (TILE - 1));
				coloured[i] = 1;
			}
		}
		/* Once the first tile has arrived, the grass grows on it: one patch in front of the
		 * camera, its blades standing on the tile's heights. */
		if (!grass && coloured[0])
		{
			grass =
			    QelAddGrass(tiles[0], (int)(eyeX + 400) / PATCH, (int)(eyeZ + 400) / PATCH, PATCH,
			                0.5f, 4000, 0, 0, structure, colourMap, grassMap, grassAtlas);
			/* The tile does not pass the frame on to its children: the patch, placed in the
			 * tile's frame (at the origin), is moved under the root to be drawn. */
			QelSetNodeParent(grass, QelGetRootSceneNode());
			QelSetGrassWind(grass, 20, 3);
			QelSetGrassDensity(grass, 4000, 3000);
		}
		QelBeginScene(25, 30, 80);
		QelDrawScene();
		QelEndScene();
	}
	QelUnlockImage(structure);
	QelStop();
	return 0;
}
