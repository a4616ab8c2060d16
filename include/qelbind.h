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
QEL_STATIC_ASSERT(sizeof(void*) != 4 || sizeof(QEL_SHADER) == 12, "QEL_SHADER is 12 bytes");

/* What a shader constant sends: the caller's floats, or a value computed at every send. */
typedef enum QEL_SHADER_CONSTANTS
{
	QEL_NO_PRESET = 0,             /* count floats from the caller's array */
	QEL_INVERSE_WORLD = 1,         /* 16: inverse world matrix (unchanged if not invertible) */
	QEL_WORLD_VIEW_PROJECTION = 2, /* 16: projection x view x world */
	QEL_CAMERA_POSITION = 3,       /* 3: active camera position; skipped without a camera */
	QEL_TRANSPOSED_WORLD = 4       /* 16: transposed world matrix */
} QEL_SHADER_CONSTANTS;

/* Vertex shader compile target. */
typedef enum QEL_VERTEX_SHADER_VERSION
{
	EVST_VS_1_1 = 0,
	EVST_VS_2_0 = 1,
	EVST_VS_2_a = 2,
	EVST_VS_3_0 = 3
} QEL_VERTEX_SHADER_VERSION;

/* Pixel shader compile target. */
typedef enum QEL_PIXEL_SHADER_VERSION
{
	EPST_PS_1_1 = 0,
	EPST_PS_1_2 = 1,
	EPST_PS_1_3 = 2,
	EPST_PS_1_4 = 3,
	EPST_PS_2_0 = 4,
	EPST_PS_2_a = 5,
	EPST_PS_2_b = 6,
	EPST_PS_3_0 = 7
} QEL_PIXEL_SHADER_VERSION;

/* Add a material from assembly program texts (either may be 0). Returns its record, 0 on failure. */
QEL_API QEL_SHADER* QEL_CALL QelAddShaderMaterial(const char* vertexProgram,
												  const char* pixelProgram, int baseMaterial);
/* Add a material from assembly program files. Returns its record, 0 on failure. */
QEL_API QEL_SHADER* QEL_CALL QelAddShaderMaterialFromFiles(const char* vertexFile,
														   const char* pixelFile, int baseMaterial);
/* Add a material from high-level (GLSL) program texts. Returns its record, 0 on failure. */
QEL_API QEL_SHADER* QEL_CALL QelAddHighLevelShaderMaterial(const char* vertexProgram,
														   const char* vertexEntryPoint,
														   int vertexTarget,
														   const char* pixelProgram,
														   const char* pixelEntryPoint,
														   int pixelTarget, int baseMaterial);
/* Add a material from high-level program files. Returns its record, 0 on failure or missing file. */
QEL_API QEL_SHADER* QEL_CALL QelAddHighLevelShaderMaterialFromFiles(
	const char* vertexFile, const char* vertexEntryPoint, int vertexTarget, const char* pixelFile,
	const char* pixelEntryPoint, int pixelTarget, int baseMaterial);
/* Send a named vertex constant (high-level materials only; name is copied). Returns 0. */
QEL_API int QEL_CALL QelCreateNamedVertexShaderConstant(QEL_SHADER* shader, const char* name,
														int preset, const float* data, int count);
/* Send a named pixel constant (high-level materials only; name is copied). Returns 0. */
QEL_API int QEL_CALL QelCreateNamedPixelShaderConstant(QEL_SHADER* shader, const char* name,
													   int preset, const float* data, int count);
/* Send a vertex constant from a register on (assembly only; data must hold 4 x ceil(count/4)
 * floats and stay valid). Returns 0. */
QEL_API int QEL_CALL QelCreateAddressedVertexShaderConstant(QEL_SHADER* shader, int address,
															int preset, const float* data,
															int count);
/* Send a pixel constant from a register on (assembly only; data must hold 4 x ceil(count/4)
 * floats and stay valid). Returns 0. */
QEL_API int QEL_CALL QelCreateAddressedPixelShaderConstant(QEL_SHADER* shader, int address,
														   int preset, const float* data,
														   int count);
/* Set a material's shininess. */
QEL_API void QEL_CALL QelMaterialSetShininess(QEL_HANDLE material, float value);
/* Set a material's specular colour (components 0 to 255). */
QEL_API void QEL_CALL QelMaterialSetSpecularColor(QEL_HANDLE material, int alpha, int red,
												  int green, int blue);
/* Set a material's diffuse colour; it is used instead of the vertex colours under lighting. */
QEL_API void QEL_CALL QelMaterialSetDiffuseColor(QEL_HANDLE material, int alpha, int red,
												 int green, int blue);
/* Set a material's ambient colour. */
QEL_API void QEL_CALL QelMaterialSetAmbientColor(QEL_HANDLE material, int alpha, int red,
												 int green, int blue);
/* Set a material's emissive colour. */
QEL_API void QEL_CALL QelMaterialSetEmissiveColor(QEL_HANDLE material, int alpha, int red,
												  int green, int blue);
/* Set a material's type parameter. */
QEL_API void QEL_CALL QelMaterialSetMaterialTypeParam(QEL_HANDLE material, float value);


/* ======================================================================
 * Engine heightmap terrain
 * ==================================================================== */
/* @section terrain */

#ifdef __cplusplus
}
#endif

#endif /* QELBIND_H */
