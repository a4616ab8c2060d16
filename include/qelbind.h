/* Qelbind: a flat C interface to the Irrlicht 3D engine.
 *
 * Every function takes and returns plain values: 32-bit integers, floats,
 * addresses, zero-terminated strings. Engine and library objects cross as
 * handles (QEL_HANDLE, an integer as wide as a pointer; 0 means none).
 * Flags read only the low byte of their argument (256 is false, 257 true);
 * colour components likewise read their low byte (0 to 255).
 * 8-bit strings: file names, node names, shader sources.
 * 16-bit strings (QEL_WCHAR, UTF-16): captions, GUI text, bitmap-font text.
 *
 * Valid only between a successful QelStart and QelStop; handles are not
 * validated.
 *
 * This header is self-contained: it includes no engine header.
 */
#ifndef QELBIND_H
#define QELBIND_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#if defined(QEL_BUILDING)
#define QEL_API __declspec(dllexport)
#else
#define QEL_API __declspec(dllimport)
#endif
#define QEL_CALL __cdecl
#else
#define QEL_API __attribute__((visibility("default")))
#define QEL_CALL
#endif

#define QEL_CONCAT2(a, b) a##b
#define QEL_CONCAT(a, b) QEL_CONCAT2(a, b)
#if defined(__cplusplus)
#define QEL_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define QEL_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#else
#define QEL_STATIC_ASSERT(cond, msg) \
	typedef char QEL_CONCAT(qel_static_assert_, __LINE__)[(cond) ? 1 : -1]
#endif
/* Header-side conveniences are static inline: they are not exported by the library. */
#define QEL_INLINE static inline

#ifdef __cplusplus
extern "C" {
#endif

/* A handle: the address of an engine or library object, 0 for none. */
typedef uintptr_t QEL_HANDLE;

/* A UTF-16 code unit; wide strings are zero-terminated arrays of these. */
#if defined(__cplusplus)
typedef char16_t QEL_WCHAR;
#else
typedef uint_least16_t QEL_WCHAR;
#endif

/* Three floats, the engine's vector3df. */
typedef struct QEL_VECTOR
{
	float x, y, z;
} QEL_VECTOR;
QEL_STATIC_ASSERT(sizeof(QEL_VECTOR) == 12, "QEL_VECTOR is 12 bytes");

/* ======================================================================
 * Device, frame loop, statistics, GUI text
 * ==================================================================== */

/* Driver index for QelStart. Linux has no Direct3D: 4 and 5 fail. */
typedef enum QEL_DEVICE_TYPES
{
	QEL_EDT_NULL = 0,
	QEL_EDT_SOFTWARE = 1,
	QEL_EDT_SOFTWARE2 = 2, /* the same software renderer as 1 */
	QEL_EDT_OPENGL = 3,
	QEL_EDT_DIRECT3D8 = 4,
	QEL_EDT_DIRECT3D9 = 5
} QEL_DEVICE_TYPES;

/* Feature for QelQueryFeature. */
typedef enum QEL_VIDEO_FEATURE_QUERY
{
	QEL_EVDF_RENDER_TO_TARGET = 0,
	QEL_EVDF_HARDWARE_TL,
	QEL_EVDF_MULTITEXTURE,
	QEL_EVDF_BILINEAR_FILTER,
	QEL_EVDF_MIP_MAP,
	QEL_EVDF_MIP_MAP_AUTO_UPDATE,
	QEL_EVDF_STENCIL_BUFFER,
	QEL_EVDF_VERTEX_SHADER_1_1,
	QEL_EVDF_VERTEX_SHADER_2_0,
	QEL_EVDF_VERTEX_SHADER_3_0,
	QEL_EVDF_PIXEL_SHADER_1_1,
	QEL_EVDF_PIXEL_SHADER_1_2,
	QEL_EVDF_PIXEL_SHADER_1_3,
	QEL_EVDF_PIXEL_SHADER_1_4,
	QEL_EVDF_PIXEL_SHADER_2_0,
	QEL_EVDF_PIXEL_SHADER_3_0,
	QEL_EVDF_ARB_VERTEX_PROGRAM_1,
	QEL_EVDF_ARB_FRAGMENT_PROGRAM_1,
	QEL_EVDF_ARB_GLSL,
	QEL_EVDF_HLSL,
	QEL_EVDF_TEXTURE_NPOT,
	QEL_EVDF_FRAMEBUFFER_OBJECT
} QEL_VIDEO_FEATURE_QUERY;

/* Create the device and window. Returns 1 when ready, 0 on failure. */
QEL_API int QEL_CALL QelStart(int driverType, int width, int height, int bits, int fullscreen,
							  int stencil, int captureEvents, int vsync);
/* Release the device and everything the library made with it. */
QEL_API void QEL_CALL QelStop(void);
/* Process window events. Returns 1 while the window is open, else 0. */
QEL_API int QEL_CALL QelRunning(void);
/* Begin a frame, clearing to the colour (alpha 0). */
QEL_API void QEL_CALL QelBeginScene(int red, int green, int blue);
/* Draw the 3D scene. */
QEL_API void QEL_CALL QelDrawScene(void);
/* Draw the scene into a render-target texture, then clear the screen to black. */
QEL_API void QEL_CALL QelDrawSceneToTexture(QEL_HANDLE texture);
/* Draw the GUI. */
QEL_API void QEL_CALL QelDrawGUI(void);
/* End the frame and show it. */
QEL_API void QEL_CALL QelEndScene(void);
/* Frames per second as the driver counts them. */
QEL_API int QEL_CALL QelGetFPS(void);
/* Primitives drawn in the last frame. */
QEL_API unsigned int QEL_CALL QelGetPrimitivesDrawn(void);
/* Set the window caption (UTF-16). */
QEL_API void QEL_CALL QelSetWindowCaption(const QEL_WCHAR* caption);
/* Returns 1 when the driver has the feature (QEL_VIDEO_FEATURE_QUERY), else 0. */
QEL_API int QEL_CALL QelQueryFeature(int feature);
/* The engine's virtual time in milliseconds. */
QEL_API unsigned int QEL_CALL QelGetTime(void);
/* Let transparent materials write depth by their own z-write flag. */
QEL_API void QEL_CALL QelTransparentZWrite(void);
/* Add GUI static text (UTF-16). Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddStaticText(const QEL_WCHAR* text, int left, int top, int right,
											 int bottom, int border, int wordWrap);

/* ======================================================================
 * Input event queues and cursor
 * ==================================================================== */
/* @section keyboardmouse */

/* ======================================================================
 * Archives and working directory
 * ==================================================================== */
/* @section filing */

/* ======================================================================
 * Textures, images, 2D drawing, bitmap fonts, screenshots
 * ==================================================================== */
/* @section 2d */

/* Colour format of QelCreateTexture and QelCreateImage, numbered as the engine's. */
typedef enum QEL_COLOR_FORMAT
{
	ECF_A1R5G5B5 = 0,
	ECF_R5G6B5 = 1,
	ECF_R8G8B8 = 2,
	ECF_A8R8G8B8 = 3
} QEL_COLOR_FORMAT;

/* Texture creation flag for QelSetTextureCreationFlag (the library maps each to the engine's bit). */
typedef enum QEL_TEXTURE_CREATION_FLAG
{
	ETCF_ALWAYS_16_BIT = 0,
	ETCF_ALWAYS_32_BIT = 1,
	ETCF_OPTIMIZED_FOR_QUALITY = 2,
	ETCF_OPTIMIZED_FOR_SPEED = 3,
	ETCF_CREATE_MIP_MAPS = 4,
	ETCF_NO_ALPHA_CHANNEL = 5
} QEL_TEXTURE_CREATION_FLAG;

/* Blend mode of QelBlendTextures. */
typedef enum QEL_TEXTURE_BLEND
{
	BLEND_SCREEN = 0,
	BLEND_ADD = 1,
	BLEND_SUBTRACT = 2, /* texture 2 minus texture 1 */
	BLEND_MULTIPLY = 3,
	BLEND_DIVIDE = 4    /* a div b, 255 where b is 0 */
} QEL_TEXTURE_BLEND;

/* Turn a creation flag (QEL_TEXTURE_CREATION_FLAG) on or off for textures made afterwards.
 * An unknown flag changes nothing. */
QEL_API void QEL_CALL QelSetTextureCreationFlag(int flag, int value);
/* Load an image into main memory. Returns its handle (never released), 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelGetImage(const char* filename);
/* Load a texture, or return the one already loaded under that name. Returns 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelGetTexture(const char* filename);
/* Make a texture to draw the scene into. Returns 0 when the driver cannot render to textures. */
QEL_API QEL_HANDLE QEL_CALL QelCreateRenderTargetTexture(int width, int height);
/* Make an empty texture registered under the name (QEL_COLOR_FORMAT; the driver may choose
 * another). Returns 0 on failure, also for an empty name. */
QEL_API QEL_HANDLE QEL_CALL QelCreateTexture(const char* name, int width, int height, int format);
/* Make an empty image in main memory (QEL_COLOR_FORMAT). Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelCreateImage(int width, int height, int format);
/* Remove a texture from the driver's cache; its handle is invalid afterwards. */
QEL_API void QEL_CALL QelRemoveTexture(QEL_HANDLE texture);
/* Lock a texture's pixels: rows top to bottom in its colour format. Returns the address of the
 * first pixel, NULL when it cannot be locked (null driver). */
QEL_API void* QEL_CALL QelLockTexture(QEL_HANDLE texture);
/* Unlock a texture and rebuild its mip-map levels from the edited pixels. */
QEL_API void QEL_CALL QelUnlockTexture(QEL_HANDLE texture);
/* Lock an image's pixels. Returns the address of the first pixel. */
QEL_API void* QEL_CALL QelLockImage(QEL_HANDLE image);
/* Unlock an image. */
QEL_API void QEL_CALL QelUnlockImage(QEL_HANDLE image);
/* Turn the height map in a texture into a normal map in place; amplitude scales the heights. */
QEL_API void QEL_CALL QelMakeNormalMapTexture(QEL_HANDLE texture, float amplitude);
/* Blend texture 2 into texture 1 (QEL_TEXTURE_BLEND), pixel by pixel at the same place, over the
 * part of texture 1 from (startColumn, startRow) to its bottom right. Texture 2 is only read.
 * Returns 0 done (also for an unknown mode, which changes nothing), 1 colour formats differ,
 * 2 format is not ECF_A8R8G8B8, 3 texture 2 is smaller than texture 1 or the pixels are not
 * packed rows; on 1 to 3 neither texture changes. */
QEL_API int QEL_CALL QelBlendTextures(QEL_HANDLE texture1, QEL_HANDLE texture2, int startColumn,
									  int startRow, int mode);
/* Make every pixel of the colour fully transparent (seen when drawn with alpha). */
QEL_API void QEL_CALL QelColorKeyTexture(QEL_HANDLE texture, int red, int green, int blue);

/* Draw a whole texture at its own size at (x, y), without alpha blending. */
QEL_API void QEL_CALL QelDraw2DImage(QEL_HANDLE texture, int x, int y);
/* Draw the source rectangle of a texture unscaled at (x, y), blended by its alpha channel when
 * useAlpha is true. */
QEL_API void QEL_CALL QelDraw2DImageElement(QEL_HANDLE texture, int x, int y, int sourceLeft,
											int sourceTop, int sourceRight, int sourceBottom,
											int useAlpha);
/* Load a bitmap font from an image in the engine's font layout, or return the cached one.
 * Returns 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelGetFont(const char* filename);
/* Draw white UTF-16 text from the rectangle's top left corner; the text is not clipped. */
QEL_API void QEL_CALL Qel2DFontDraw(QEL_HANDLE font, const QEL_WCHAR* text, int left, int top,
									int right, int bottom);
/* Save what the window shows to an image file; the extension picks the format (".bmp",
 * ".png", ".jpg", ".tga", ...). Fails silently. */
QEL_API void QEL_CALL QelSaveScreenShot(const char* filename);

/* ======================================================================
 * Meshes and mesh data; standard scene nodes and scene files
 * ==================================================================== */
/* @section scene */

/* A vertex, laid out as the engine's S3DVertex. */
typedef struct QEL_VERT
{
	float x, y, z;                      /* position */
	float normal_x, normal_y, normal_z; /* normal */
	uint32_t vcolor;                    /* packed ARGB, alpha in bits 24 to 31 */
	float texture_x, texture_y;         /* texture coordinates u, v */
} QEL_VERT;
QEL_STATIC_ASSERT(sizeof(QEL_VERT) == 36, "QEL_VERT is 36 bytes");


/* ======================================================================
 * Node operations and materials
 * ==================================================================== */
/* @section node */

/* ======================================================================
 * Animation and animators
 * ==================================================================== */
/* @section animation */

/* ======================================================================
 * Cameras
 * ==================================================================== */
/* @section camera */

/* ======================================================================
 * Lights, fog and shadows
 * ==================================================================== */
/* @section lighting */

/* ======================================================================
 * Collision and picking
 * ==================================================================== */
/* @section collision */

/* ======================================================================
 * Particle systems and affectors
 * ==================================================================== */
/* @section particles */

/* ======================================================================
 * Shader materials and material colours
 * ==================================================================== */
/* @section shaders */

/* A shader material made by the library; the list of them is freed by QelStop. */
typedef struct QEL_SHADER
{
	int material_type; /* the material type to give nodes */
	void* callback;    /* the record's constant-setting callback */
	struct QEL_SHADER* next;
} QEL_SHADER;


/* ======================================================================
 * Engine heightmap terrain
 * ==================================================================== */
/* @section terrain */

#ifdef __cplusplus
}
#endif

#endif /* QELBIND_H */
