/* Lesson 19: a material viewer (the engine's tutorial 22).
 *
 * Two cubes, a light and a big cube around them; GUI controls beside them set what the
 * materials and the light are made of. Each colour control is a captioned box of four edit
 * boxes (alpha, red, green, blue), a swatch showing the colour, and a "set" button that takes
 * the numbers typed. A cube's controls add its material type (a combo box of the engine's
 * built-in types), a texture for each of its first two layers (a combo box of every texture the
 * driver holds, QelGetTextureCount and QelGetTextureByIndex, plus one to clear it), lighting on
 * and off, and the colour of its vertices (QelSetMeshVertexColors on the mesh the cube shows,
 * QelGetNodeMesh). Some material types need other vertices: each cube has two hidden twins, one
 * copy with two texture coordinates and one with tangents, and the one the type needs is shown.
 * Four textures to try are made from images filled here (QelCreateTextureFromImage); the File
 * menu loads more.
 *
 * The tutorial writes each control as a GUI element class of its own, with its own event
 * handler; a flat program builds the same elements from static texts (an empty static text
 * stands for a plain element that only holds others, QelAddGUIStaticText) and answers the GUI
 * event queue in its loop. Left out: the tutorial's choice of driver at a console prompt (the
 * first argument chooses) and its caption, the driver's name (here the lesson's). The tutorial
 * reads its controls' first colours from the materials and the light; the flat interface sets
 * colours but does not read them back, so the lesson starts the controls at the colours a new
 * material and a new white light have. The tutorial's light control puts all three light
 * colours into its ambient control and leaves its diffuse and specular controls, and so the
 * light's colours, uninitialised; the lesson (and its twin) shows each in its own control.
 * Where the tutorial's texture combo box brings its control to the front when it opens, the
 * lesson does so when the combo box gets the focus.
 *
 * Different by design: a lit material in the engine takes its diffuse colour from the vertex
 * colours unless told otherwise, so the tutorial's diffuse control changes nothing there and its
 * vertex colours show instead. The flat interface keeps a material's colours its own: once the
 * lesson sets a diffuse (or ambient) colour, that colour shows and the vertex colours no longer
 * tint the lit cube. The lesson therefore applies the material colours only when one is set.
 */
#include <qelbind.h>

#include <stdio.h>
#include <string.h>

enum
{
	GUI_ID_OPEN_TEXTURE = 1,
	GUI_ID_QUIT,
	GUI_ID_MAX
};

/* A new id for each "set" button. */
static int unique_id(void)
{
	static int unique = GUI_ID_MAX;
	return ++unique;
}

/* The engine's built-in material types, by the names it gives them. */
static const char* const materialNames[] = {"solid",
                                            "solid_2layer",
                                            "lightmap",
                                            "lightmap_add",
                                            "lightmap_m2",
                                            "lightmap_m4",
                                            "lightmap_light",
                                            "lightmap_light_m2",
                                            "lightmap_light_m4",
                                            "detail_map",
                                            "sphere_map",
                                            "reflection_2layer",
                                            "trans_add",
                                            "trans_alphach",
                                            "trans_alphach_ref",
                                            "trans_vertex_alpha",
                                            "trans_reflection_2layer",
                                            "normalmap_solid",
                                            "normalmap_trans_add",
                                            "normalmap_trans_vertexalpha",
                                            "parallaxmap_solid",
                                            "parallaxmap_trans_add",
                                            "parallaxmap_trans_vertexalpha",
                                            "onetexture_blend"};
enum
{
	MATERIAL_COUNT = sizeof(materialNames) / sizeof(materialNames[0])
};

/* Which vertices each type needs: 0 standard, 1 two texture coordinates, 2 tangents. */
static const int vertexTypes[MATERIAL_COUNT] = {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1,
                                                0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 2, 0};

/* The name used in the texture lists to take a layer's texture away. */
static const char* const clearTexture = "CLEAR texture";

/* ASCII as UTF-16, cut to the buffer. */
static void utf16(QEL_WCHAR* out, size_t size, const char* text)
{
	size_t n = 0;
	for (; text[n] && n + 1 < size; ++n)
		out[n] = (QEL_WCHAR)(unsigned char)text[n];
	out[n] = 0;
}

static unsigned component(unsigned color, int i)
{
	return (color >> (24 - 8 * i)) & 0xff; /* 0 alpha, 1 red, 2 green, 3 blue */
}

/* ---- a colour control ----------------------------------------------------------------- */

typedef struct ColorControl
{
	QEL_HANDLE edits[4]; /* alpha, red, green, blue */
	QEL_HANDLE swatch;
	int setId;
	unsigned color; /* packed ARGB */
	int dirty;
} ColorControl;

static void edits_from_color(ColorControl* c, unsigned color)
{
	c->dirty = 1;
	for (int i = 0; i < 4; ++i)
	{
		char digits[8];
		QEL_WCHAR text[8];
		snprintf(digits, sizeof digits, "%u", component(color, i));
		utf16(text, 8, digits);
		QelSetGUIText(c->edits[i], text);
	}
	QelSetGUIStaticTextBackground(c->swatch, (int)component(color, 0), (int)component(color, 1),
	                              (int)component(color, 2), (int)component(color, 3));
}

static void set_color(ColorControl* c, unsigned color)
{
	c->color = color;
	edits_from_color(c, color);
}

/* The edits' numbers, as the engine's strtoul10 reads them (digits up to the first other
 * character), each at most 255. */
static unsigned color_from_edits(const ColorControl* c)
{
	unsigned color = 0;
	for (int i = 0; i < 4; ++i)
	{
		unsigned value = 0;
		for (const QEL_WCHAR* t = QelGetGUIText(c->edits[i]); *t >= '0' && *t <= '9'; ++t)
			value = value * 10 + (unsigned)(*t - '0');
		color |= (value > 255 ? 255 : value) << (24 - 8 * i);
	}
	return color;
}

/* A label and an edit box for one number. */
static QEL_HANDLE number_edit(QEL_HANDLE parent, int x, int y, const QEL_WCHAR* label)
{
	QelAddGUIStaticText(label, x, y, x + 10, y + 15, 0, 0, parent, -1, 0);
	return QelAddGUIEditBox(u"0", x + 20, y, x + 50, y + 15, 1, parent, -1);
}

/* An 80 by 75 control at (x, y) in the parent (0: the root). */
static void color_control(ColorControl* c, QEL_HANDLE parent, int x, int y, const QEL_WCHAR* text)
{
	c->setId = unique_id();
	QEL_HANDLE element = QelAddGUIStaticText(u"", x, y, x + 80, y + 75, 0, 0, parent, -1, 0);
	/* The framed box may reach beyond the element's parent. */
	QEL_HANDLE group = QelAddGUIStaticText(u"", 0, 0, 80, 75, 1, 0, element, -1, 0);
	QelSetGUINotClipped(group, 1);
	QelAddGUIStaticText(text, 0, 0, 80, 15, 0, 0, group, -1, 0);
	c->edits[0] = number_edit(group, 0, 15, u"a");
	c->edits[1] = number_edit(group, 0, 30, u"r");
	c->edits[2] = number_edit(group, 0, 45, u"g");
	c->edits[3] = number_edit(group, 0, 60, u"b");
	c->swatch = QelAddGUIStaticText(u"", 60, 15, 80, 75, 1, 0, group, -1, 1);
	QelAddGUIButton(60, 35, 80, 50, group, c->setId, u"set", NULL);
	set_color(c, 0);
}

/* "set" takes the typed numbers. */
static void color_clicked(ColorControl* c, int id)
{
	if (id == c->setId)
		set_color(c, color_from_edits(c));
}

/* ---- the colours of a material or a light ----------------------------------------------- */

typedef struct AllColors
{
	ColorControl ambient, diffuse, specular, emissive;
	int hasEmissive;
} AllColors;

static void all_colors(AllColors* a, int x, int y, const QEL_WCHAR* description, int hasEmissive)
{
	QEL_HANDLE element = QelAddGUIStaticText(u"", x, y, x + 60, y + 250, 0, 0, 0, -1, 0);
	QelAddGUIStaticText(description, 0, 0, 60, 15, 0, 0, element, -1, 0);
	color_control(&a->ambient, element, 0, 15, u"ambient");
	color_control(&a->diffuse, element, 0, 90, u"diffuse");
	color_control(&a->specular, element, 0, 165, u"specular");
	a->hasEmissive = hasEmissive;
	if (hasEmissive)
		color_control(&a->emissive, element, 0, 240, u"emissive");
}

static void all_clicked(AllColors* a, int id)
{
	color_clicked(&a->ambient, id);
	color_clicked(&a->diffuse, id);
	color_clicked(&a->specular, id);
	if (a->hasEmissive)
		color_clicked(&a->emissive, id);
}

static void all_reset(AllColors* a)
{
	a->ambient.dirty = a->diffuse.dirty = a->specular.dirty = a->emissive.dirty = 0;
}

/* ---- a texture list -------------------------------------------------------------------- */

typedef struct TextureControl
{
	QEL_HANDLE element, combo;
	int dirty;
} TextureControl;

/* Every texture the driver holds, then the clearing entry; the chosen one stays chosen. */
static void update_textures(TextureControl* t)
{
	QEL_WCHAR old[256] = {0};
	const int oldSelected = QelGetGUISelected(t->combo);
	if (oldSelected >= 0)
	{
		const QEL_WCHAR* item = QelGetGUIItemText(t->combo, oldSelected);
		size_t n = 0;
		for (; item[n] && n + 1 < 256; ++n)
			old[n] = item[n];
		old[n] = 0;
	}
	QelClearGUIItems(t->combo);
	int selectNew = -1;
	for (int i = 0; i < QelGetTextureCount(); ++i)
	{
		QEL_WCHAR name[256];
		utf16(name, 256, QelGetTextureName(QelGetTextureByIndex(i)));
		QelAddGUIItem(t->combo, name);
		if (old[0] && selectNew < 0 && memcmp(name, old, sizeof name) == 0)
			selectNew = i;
	}
	QEL_WCHAR clear[32];
	utf16(clear, 32, clearTexture);
	const int last = QelAddGUIItem(t->combo, clear);
	if (memcmp(clear, old, sizeof clear) == 0)
		selectNew = last;
	if (selectNew >= 0)
		QelSetGUISelected(t->combo, selectNew);
	t->dirty = 1;
}

static void texture_control(TextureControl* t, int x, int y)
{
	t->element = QelAddGUIStaticText(u"", x, y, x + 100, y + 15, 0, 0, 0, -1, 0);
	t->combo = QelAddGUIComboBox(0, 0, 100, 15, t->element, -1);
	t->dirty = 1;
	update_textures(t);
}

/* The chosen texture, 0 for none or the clearing entry. */
static QEL_HANDLE chosen_texture(const TextureControl* t)
{
	const int selected = QelGetGUISelected(t->combo);
	if (selected < 0)
		return 0;
	char name[256];
	const QEL_WCHAR* item = QelGetGUIItemText(t->combo, selected);
	size_t n = 0;
	for (; item[n] && n + 1 < sizeof name; ++n)
		name[n] = (char)item[n];
	name[n] = 0;
	for (int i = 0; i < QelGetTextureCount(); ++i)
		if (strcmp(QelGetTextureName(QelGetTextureByIndex(i)), name) == 0)
			return QelGetTextureByIndex(i);
	return 0;
}

/* ---- a cube's controls ----------------------------------------------------------------- */

typedef struct MeshNodeControl
{
	QEL_HANDLE nodes[3];  /* standard, two texture coordinates, tangents */
	QEL_HANDLE meshes[3]; /* the meshes they show */
	AllColors colors;
	QEL_HANDLE lighting, info, material;
	TextureControl textures[2];
	ColorControl vertexColors;
} MeshNodeControl;

static void mesh_node_control(MeshNodeControl* m, QEL_HANDLE node, const char* name, int x, int y,
                              const QEL_WCHAR* description)
{
	char copy[64];
	float px, py, pz;
	QelGetNodePosition(node, &px, &py, &pz);
	m->nodes[0] = node;
	m->meshes[0] = QelGetNodeMesh(node, name);
	snprintf(copy, sizeof copy, "%s with two texture coordinates", name);
	m->meshes[1] = QelCreateMeshWith2TCoords(m->meshes[0], copy);
	snprintf(copy, sizeof copy, "%s with tangents", name);
	m->meshes[2] = QelCreateMeshWithTangents(m->meshes[0], copy);
	for (int i = 1; i < 3; ++i)
	{
		m->nodes[i] = QelAddMeshToScene(m->meshes[i]);
		QelSetNodePosition(m->nodes[i], px, py, pz);
	}
	QelSetNodeMaterialFlag(node, QEL_EMF_LIGHTING, 1);

	/* A new material's colours: white, but no emissive light. */
	all_colors(&m->colors, x, y, description, 1);
	set_color(&m->colors.ambient, 0xffffffffu);
	set_color(&m->colors.diffuse, 0xffffffffu);
	set_color(&m->colors.specular, 0xffffffffu);
	set_color(&m->colors.emissive, 0);
	/* Those are the material's colours already: applied, they would only stop the engine taking
	 * the diffuse colour from the vertices (see above). */
	all_reset(&m->colors);

	m->lighting = QelAddGUIButton(x, y + 320, x + 60, y + 335, 0, -1, u"Lighting", NULL);
	QelSetGUIButtonPushMode(m->lighting, 1);
	QelSetGUIButtonPressed(m->lighting, 1);
	m->info = QelAddGUIStaticText(u"", x + 60, y + 320, x + 100, y + 335, 1, 0, 0, -1, 0);
	QelSetGUIStaticTextAlignment(m->info, EGUIA_CENTER, EGUIA_CENTER);

	m->material = QelAddGUIComboBox(x, y + 335, x + 100, y + 350, 0, -1);
	for (int i = 0; i < MATERIAL_COUNT; ++i)
	{
		QEL_WCHAR item[40];
		utf16(item, 40, materialNames[i]);
		QelAddGUIItem(m->material, item);
	}
	QelSetGUISelected(m->material, QEL_EMT_SOLID);

	texture_control(&m->textures[0], x, y + 350);
	texture_control(&m->textures[1], x, y + 365);

	color_control(&m->vertexColors, 0, x, y + 380, u"Vertex colors");
	QEL_VERT first[24];
	if (QelGetMeshVertexCount(m->meshes[0], 0) <= 24)
	{
		QelGetMeshVertices(m->meshes[0], 0, first);
		set_color(&m->vertexColors, first[0].vcolor);
	}
}

static void update_material(MeshNodeControl* m, int i)
{
	const QEL_HANDLE material = QelGetMaterial(m->nodes[i], 0);
	const ColorControl* c[4] = {&m->colors.ambient, &m->colors.diffuse, &m->colors.emissive,
	                            &m->colors.specular};
	void (*set[4])(QEL_HANDLE, int, int, int,
	               int) = {QelMaterialSetAmbientColor, QelMaterialSetDiffuseColor,
	                       QelMaterialSetEmissiveColor, QelMaterialSetSpecularColor};
	for (int k = 0; k < 4; ++k)
		if (c[k]->dirty)
			set[k](material, (int)component(c[k]->color, 0), (int)component(c[k]->color, 1),
			       (int)component(c[k]->color, 2), (int)component(c[k]->color, 3));
	QelSetNodeMaterialFlag(m->nodes[i], QEL_EMF_LIGHTING, QelGetGUIButtonPressed(m->lighting));
	for (int layer = 0; layer < 2; ++layer)
		if (m->textures[layer].dirty)
			QelSetNodeMaterialTexture(m->nodes[i], chosen_texture(&m->textures[layer]), layer);
	if (m->vertexColors.dirty)
		QelSetMeshVertexColors(m->meshes[i], m->vertexColors.color);
}

/* Once a frame: the node the material type needs is shown, and every changed value applied. */
static void update_mesh_node(MeshNodeControl* m)
{
	const int selected = QelGetGUISelected(m->material);
	if (selected >= 0 && selected < MATERIAL_COUNT)
	{
		const int shown = vertexTypes[selected];
		QelSetNodeMaterialType(m->nodes[shown], selected);
		for (int i = 0; i < 3; ++i)
			QelSetNodeVisibility(m->nodes[i], i == shown);
	}
	for (int i = 0; i < 3; ++i)
		update_material(m, i);
	QelSetGUIText(m->info, QelGetGUIButtonPressed(m->lighting) ? u"on" : u"off");
	all_reset(&m->colors);
	m->textures[0].dirty = m->textures[1].dirty = 0;
	m->vertexColors.dirty = 0;
}

static void mesh_node_event(MeshNodeControl* m, const QEL_GUI_EVENT* e)
{
	if (e->type == QEL_EGET_BUTTON_CLICKED)
	{
		all_clicked(&m->colors, e->id);
		color_clicked(&m->vertexColors, e->id);
	}
	for (int layer = 0; layer < 2; ++layer)
	{
		TextureControl* t = &m->textures[layer];
		if (e->caller != t->combo)
			continue;
		if (e->type == QEL_EGET_COMBO_BOX_CHANGED)
			t->dirty = 1;
		/* Its list must not open below the controls added after it. */
		if (e->type == QEL_EGET_ELEMENT_FOCUSED)
			QelBringGUIToFront(t->element);
	}
}

/* ---- the light ------------------------------------------------------------------------- */

static void update_light(AllColors* a, QEL_HANDLE light)
{
	void (*set[3])(QEL_HANDLE, float, float, float) = {
	    QelSetLightAmbientColor, QelSetLightDiffuseColor, QelSetLightSpecularColor};
	const ColorControl* c[3] = {&a->ambient, &a->diffuse, &a->specular};
	for (int k = 0; k < 3; ++k)
		if (c[k]->dirty)
			set[k](light, component(c[k]->color, 1) / 255.0f, component(c[k]->color, 2) / 255.0f,
			       component(c[k]->color, 3) / 255.0f);
}

/* Textures to try materials with: nine colours in squares, white, black, and grey whose alpha
 * grows down the image. */
static void create_default_textures(void)
{
	enum
	{
		W = 256,
		H = 256
	};
	QEL_HANDLE image = QelCreateImage(W, H, ECF_A8R8G8B8);
	uint32_t* pixels = image ? (uint32_t*)QelLockImage(image) : NULL;
	if (!pixels)
		return;
	const uint32_t caro[3][3] = {{0xff000000u, 0xff0000ffu, 0xff00ffffu},
	                             {0xff808080u, 0xff00ff00u, 0xffff00ffu},
	                             {0xffff0000u, 0xffffff00u, 0xffffffffu}};
	for (int y = 0; y < H; ++y)
		for (int x = 0; x < W; ++x)
			pixels[y * W + x] = caro[y < H / 3       ? 0
			                         : y < 2 * H / 3 ? 1
			                                         : 2][x < W / 3       ? 0
			                                              : x < 2 * W / 3 ? 1
			                                                              : 2];
	QelCreateTextureFromImage("CARO_A8R8G8B8", image);
	for (int i = 0; i < W * H; ++i)
		pixels[i] = 0xffffffffu;
	QelCreateTextureFromImage("WHITE_A8R8G8B8", image);
	for (int i = 0; i < W * H; ++i)
		pixels[i] = 0xff000000u;
	QelCreateTextureFromImage("BLACK_A8R8G8B8", image);
	for (int y = 0; y < H; ++y)
		for (int x = 0; x < W; ++x)
			pixels[y * W + x] =
			    (uint32_t)y << 24 | (uint32_t)x << 16 | (uint32_t)x << 8 | (uint32_t)x;
	QelCreateTextureFromImage("GRAYSCALE_A8R8G8B8", image);
	QelUnlockImage(image);
}

int main(int argc, char** argv)
{
	/* OpenGL, or the software renderer when the first argument says "software". */
	const int driver =
	    argc > 1 && strcmp(argv[1], "software") == 0 ? QEL_EDT_SOFTWARE : QEL_EDT_OPENGL;
	if (!QelStart(driver, 640, 480, 16, 0, 0, 0, 0))
	{
		fprintf(stderr, "19_material_viewer: no device\n");
		return 1;
	}
	QelSetWindowCaption(u"Material Viewer - Qelbind Lesson 19");

	QEL_HANDLE font = QelGetFont("../media/fonthaettenschweiler.bmp");
	if (font)
		QelSetGUIFont(font);
	/* Menus read better with highlights that are not see-through. */
	const unsigned workspace = QelGetGUISkinColor(EGDC_APP_WORKSPACE);
	for (int which = EGDC_HIGH_LIGHT, k = 0; k < 2; which = EGDC_3D_HIGH_LIGHT, ++k)
		QelSetGUISkinColor(which, 255, (int)component(workspace, 1), (int)component(workspace, 2),
		                   (int)component(workspace, 3));

	create_default_textures();

	QEL_HANDLE menu = QelAddGUIMenuBar(0, -1);
	QelAddGUIMenuItem(menu, u"File", -1, 1, 1, 0);
	QEL_HANDLE file = QelGetGUISubMenu(menu, 0);
	QelAddGUIMenuItem(file, u"Open texture ...", GUI_ID_OPEN_TEXTURE, 1, 0, 0);
	QelAddGUIMenuSeparator(file);
	QelAddGUIMenuItem(file, u"Quit", GUI_ID_QUIT, 1, 0, 0);

	QelAddCamera(0, 0, 0, 0, 0, 100);

	static MeshNodeControl left, right;
	QEL_HANDLE cube = QelAddCubeSceneNode(30);
	QelSetNodePosition(cube, -35, 0, 100);
	mesh_node_control(&left, cube, "left cube", 10, 20, u"left node");
	cube = QelAddCubeSceneNode(30);
	QelSetNodePosition(cube, 35, 0, 100);
	mesh_node_control(&right, cube, "right cube", 530, 20, u"right node");

	/* One white light between the cubes; its colours start as a new light's. */
	QEL_HANDLE light = QelAddLight(0, 0, 0, 0, 1, 1, 1, 100);
	static AllColors lightColors;
	all_colors(&lightColors, 270, 20, u"light", 0);
	set_color(&lightColors.ambient, 0xff000000u);
	set_color(&lightColors.diffuse, 0xffffffffu);
	set_color(&lightColors.specular, 0xffffffffu);

	/* A big cube around everything, seen from inside, glowing a little so that it shows. */
	QEL_HANDLE room = QelAddCubeSceneNode(200);
	QelSetNodeRotation(room, 45, 0, 0);
	QelSetNodeMaterialFlag(room, QEL_EMF_BACK_FACE_CULLING, 0);
	QelMaterialSetEmissiveColor(QelGetMaterial(room, 0), 255, 50, 50, 50);

	static ColorControl globalAmbient;
	color_control(&globalAmbient, 0, 270, 300, u"global ambient");
	set_color(&globalAmbient, 0);

	int running = 1;
	while (running && QelRunning())
	{
		while (QelGUIEventAvailable())
		{
			const QEL_GUI_EVENT* e = QelReadGUIEvent();
			if (e->type == QEL_EGET_MENU_ITEM_SELECTED && e->menuCommand == GUI_ID_OPEN_TEXTURE)
				QelAddGUIFileOpenDialog(u"Please select a texture file to open", 1, 0, -1, NULL);
			else if (e->type == QEL_EGET_MENU_ITEM_SELECTED && e->menuCommand == GUI_ID_QUIT)
				running = 0;
			else if (e->type == QEL_EGET_FILE_SELECTED)
			{
				QelGetTexture(QelGetGUIChosenFile());
				for (int i = 0; i < 2; ++i)
				{
					update_textures(&left.textures[i]);
					update_textures(&right.textures[i]);
				}
			}
			mesh_node_event(&left, e);
			mesh_node_event(&right, e);
			if (e->type == QEL_EGET_BUTTON_CLICKED)
			{
				all_clicked(&lightColors, e->id);
				color_clicked(&globalAmbient, e->id);
			}
		}
		update_mesh_node(&left);
		update_mesh_node(&right);
		update_light(&lightColors, light);
		all_reset(&lightColors);
		if (globalAmbient.dirty)
		{
			QelSetAmbientLight(component(globalAmbient.color, 1) / 255.0f,
			                   component(globalAmbient.color, 2) / 255.0f,
			                   component(globalAmbient.color, 3) / 255.0f);
			globalAmbient.dirty = 0;
		}

		const unsigned back = QelGetGUISkinColor(EGDC_APP_WORKSPACE);
		QelBeginScene((int)component(back, 1), (int)component(back, 2), (int)component(back, 3));
		QelDrawScene();
		QelDrawGUI();
		QelEndScene();
	}
	QelStop();
	return 0;
}
