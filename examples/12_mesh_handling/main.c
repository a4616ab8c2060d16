/* Lesson 12: making a mesh by hand.
 *
 * A mesh is vertices (position, normal, colour, texture coordinates) and triangles that index
 * them. Here a height function fills a 255 x 255 grid, each vertex coloured by its height and
 * given a normal from its neighbours; QelCreateMesh turns the arrays into a mesh (it copies
 * them), and a light flying over it shows the shape. Keys 1, 2 and 3 pick another function
 * (the new heights are written over the mesh's vertices: the triangles stay), W toggles
 * wireframe.
 *
 * The vertex records (QEL_VERT) are laid out as the engine's, so the arrays are built in plain
 * C. Indices are 16-bit: one mesh holds at most 65536 vertices, which this grid just fits.
 */
#include <qelbind.h>

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <stdlib.h>

enum
{
	SIZE = 255 /* grid points along each side */
};

typedef float height_func(int16_t x, int16_t y, float s);
typedef uint32_t colour_func(float x, float y, float z);

static float eggbox(int16_t x, int16_t y, float s)
{
	const float r = 4.f * sqrtf((float)(x * x + y * y)) / s;
	const float z = expf(-r * 2) * (cosf(0.2f * x) + cosf(0.2f * y));
	return 0.25f + 0.25f * z;
}

static float moresine(int16_t x, int16_t y, float s)
{
	const float xx = 0.3f * (float)x / s;
	const float yy = 12 * y / s;
	const float z = sinf(xx * xx + yy) * sinf(xx + yy * yy);
	return 0.25f + 0.25f * z;
}

static float justexp(int16_t x, int16_t y, float s)
{
	const float xx = 6 * x / s;
	const float yy = 6 * y / s;
	const float z = (xx * xx + yy * yy);
	return 0.3f * z * cosf(xx * yy);
}

/* Colours are packed ARGB, alpha in the top byte. */
static uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
{
	return (a & 255) << 24 | (r & 255) << 16 | (g & 255) << 8 | (b & 255);
}

static uint32_t grey(float x, float y, float z)
{
	(void)x, (void)y;
	const uint32_t n = (uint32_t)(255.f * z);
	return argb(255, n, n, n);
}

static uint32_t yellow(float x, float y, float z)
{
	(void)z;
	return argb(255, 128 + (uint32_t)(127.f * x), 128 + (uint32_t)(127.f * y), 255);
}

static float heights[SIZE * SIZE];

static float height_at(int x, int y)
{
	return heights[y * SIZE + x];
}

/* Heights from the function over a grid centred on the origin. */
static void generate(height_func* f)
{
	const float s = sqrtf((float)(SIZE * SIZE + SIZE * SIZE));
	for (int y = 0; y < SIZE; ++y)
		for (int x = 0; x < SIZE; ++x)
			heights[y * SIZE + x] = f((int16_t)(int)((float)x - SIZE * 0.5f),
			                          (int16_t)(int)((float)y - SIZE * 0.5f), s);
}

/* Fill the vertices from the heights, scaled up by scale. */
static void fill_vertices(QEL_VERT* vertices, float scale, colour_func* colour)
{
	for (int y = 0; y < SIZE; ++y)
		for (int x = 0; x < SIZE; ++x)
		{
			/* Slopes from the neighbours; at the border the missing one mirrors. */
			const float zc = height_at(x, y);
			const float zr = x < SIZE - 1 ? height_at(x + 1, y) : zc + zc - height_at(x - 1, y);
			const float zl = x > 0 ? height_at(x - 1, y) : zc + zc - zr;
			const float zd = y < SIZE - 1 ? height_at(x, y + 1) : zc + zc - height_at(x, y - 1);
			const float zu = y > 0 ? height_at(x, y - 1) : zc + zc - zd;
			float nx = scale * 2 * (zl - zr), ny = 4, nz = scale * 2 * (zd - zu);
			const float length = sqrtf(nx * nx + ny * ny + nz * nz);
			nx /= length, ny /= length, nz /= length;

			const float u = (float)x / SIZE, v = (float)y / SIZE;
			QEL_VERT* p = &vertices[y * SIZE + x];
			p->x = (float)x, p->y = scale * zc, p->z = (float)y;
			p->normal_x = nx, p->normal_y = ny, p->normal_z = nz;
			p->vcolor = colour(u, v, zc);
			p->texture_x = u, p->texture_y = v;
		}
}

int main(int argc, char** argv)
{
	/* OpenGL, or the software renderer when the first argument says "software". */
	const int driver =
	    argc > 1 && strcmp(argv[1], "software") == 0 ? QEL_EDT_SOFTWARE : QEL_EDT_OPENGL;
	if (!QelStart(driver, 800, 600, 32, 0, 0, 1, 0))
	{
		fprintf(stderr, "12_mesh_handling: no device\n");
		return 1;
	}
	QelSetWindowCaption(u"Mesh Handling - Qelbind Lesson 12");

	static QEL_VERT vertices[SIZE * SIZE];
	static uint16_t indices[6 * (SIZE - 1) * (SIZE - 1)];
	int count = 0;
	for (int y = 0; y < SIZE - 1; ++y)
		for (int x = 0; x < SIZE - 1; ++x)
		{
			/* Two triangles per grid square. */
			const uint16_t n = (uint16_t)(y * SIZE + x);
			const uint16_t quad[6] = {n, n + SIZE, n + SIZE + 1, n + SIZE + 1, n + 1, n};
			for (int k = 0; k < 6; ++k)
				indices[count++] = quad[k];
		}
	generate(eggbox);
	fill_vertices(vertices, 50.f, grey);
	QEL_HANDLE mesh = QelCreateMesh("heightfield", SIZE * SIZE, vertices, count, indices);
	QEL_HANDLE node = QelAddMeshToScene(mesh);
	/* The surface is seen from below too. */
	QelSetNodeMaterialFlag(node, QEL_EMF_BACK_FACE_CULLING, 0);

	/* Light falls off over its radius: attenuation 1/500 per unit, linear. */
	QEL_HANDLE light = QelAddLight(0, 0, 100, 0, 1.0f, 0.6f, 0.7f, 500);
	QelSetLightAttenuation(light, 0, 1.f / 500.f, 0);
	QelAddFlyCircleAnimator(light, 0, 150, 0, 250, 0.001f);

	QEL_HANDLE camera = QelAddFPSCamera(0, 100, 500, -1, 0, 0, 0, 0);
	QelSetNodePosition(camera, -20, 150, -20);
	QelSetCameraTarget(camera, 200, -80, 150);
	QelSetCameraClipDistance(camera, 20000);

	int wireframe = 0;
	while (QelRunning())
	{
		while (QelKeyEventAvailable())
		{
			const QEL_KEY_EVENT* event = QelReadKeyEvent();
			if (event->direction != 1)
				continue;
			height_func* f = 0;
			colour_func* colour = yellow;
			if (event->key == KEY_KEY_W)
				QelSetNodeMaterialFlag(node, QEL_EMF_WIREFRAME, wireframe = !wireframe);
			else if (event->key == KEY_KEY_1)
				f = eggbox, colour = grey;
			else if (event->key == KEY_KEY_2)
				f = moresine;
			else if (event->key == KEY_KEY_3)
				f = justexp;
			if (f)
			{
				generate(f);
				fill_vertices(vertices, 50.f, colour);
				QelSetMeshVertices(mesh, 0, vertices);
			}
		}
		QelBeginScene(0, 0, 0);
		QelDrawScene();
		QelEndScene();
	}
	QelStop();
	return 0;
}
