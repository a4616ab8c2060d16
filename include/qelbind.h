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

/* An emitter description, passed by value (80 bytes). Colours have no alpha: particles start
 * with alpha 0. */
typedef struct QEL_PARTICLE_EMITTER
{
	float min_box_x, min_box_y, min_box_z;       /* emission box, minimum corner */
	float max_box_x, max_box_y, max_box_z;       /* emission box, maximum corner */
	float direction_x, direction_y, direction_z; /* start direction and speed */
	uint32_t min_particles_per_second;
	uint32_t max_particles_per_second;
	int32_t min_start_color_red, min_start_color_green, min_start_color_blue; /* 0 to 255 */
	int32_t max_start_color_red, max_start_color_green, max_start_color_blue; /* 0 to 255 */
	uint32_t min_lifetime;                                                    /* milliseconds */
	uint32_t max_lifetime;                                                    /* milliseconds */
	int32_t max_angle_degrees; /* largest random deviation from the direction */
} QEL_PARTICLE_EMITTER;
QEL_STATIC_ASSERT(sizeof(QEL_PARTICLE_EMITTER) == 80, "QEL_PARTICLE_EMITTER is 80 bytes");

/* Add a particle system node (parent 0: the scene root); with addDefaultEmitter clear it emits
 * nothing until an emitter is added. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddParticleSystemToScene(int addDefaultEmitter, QEL_HANDLE parent,
	                                                    int id, float x, float y, float z,
	                                                    float rotX, float rotY, float rotZ,
	                                                    float scaleX, float scaleY, float scaleZ);
/* Set the size of the system's particles, for its emitter now and for emitters added later. */
QEL_API void QEL_CALL QelSetParticleSize(QEL_HANDLE ps, float width, float height);
/* Give the system a box emitter, replacing (and invalidating) its previous one. Returns the
 * emitter handle. */
QEL_API QEL_HANDLE QEL_CALL QelAddParticleEmitter(QEL_HANDLE ps, QEL_PARTICLE_EMITTER emitter);
/* Give the system an emitter on the vertices of an animated mesh node, replacing its previous
 * one; the record's box is not read. Returns the emitter handle. */
QEL_API QEL_HANDLE QEL_CALL QelAddAnimatedMeshSceneNodeEmitter(QEL_HANDLE ps, QEL_HANDLE node,
	                                                           int useNormalDirection,
	                                                           float normalDirectionModifier,
	                                                           int everyMeshVertex,
	                                                           QEL_PARTICLE_EMITTER emitter);
/* Set an emitter's start direction and speed. */
QEL_API void QEL_CALL QelSetParticleEmitterDirection(QEL_HANDLE emitter, float x, float y, float z);
/* Set an emitter's lowest emission rate (particles per second). */
QEL_API void QEL_CALL QelSetParticleEmitterMinParticlesPerSecond(QEL_HANDLE emitter,
	                                                             unsigned int rate);
/* Set an emitter's highest emission rate (particles per second). */
QEL_API void QEL_CALL QelSetParticleEmitterMaxParticlesPerSecond(QEL_HANDLE emitter,
	                                                             unsigned int rate);
/* Set an emitter's darkest start colour (alpha 0). */
QEL_API void QEL_CALL QelSetParticleEmitterMinStartColor(QEL_HANDLE emitter, int red, int green,
	                                                     int blue);
/* Set an emitter's brightest start colour (alpha 0). */
QEL_API void QEL_CALL QelSetParticleEmitterMaxStartColor(QEL_HANDLE emitter, int red, int green,
	                                                     int blue);

/* Add a fade-out affector towards the colour (alpha 0). Returns the affector handle. */
QEL_API QEL_HANDLE QEL_CALL QelAddFadeOutParticleAffector(QEL_HANDLE ps, unsigned int fadeOutTime,
	                                                      int red, int green, int blue);
/* Add a gravity affector. Returns the affector handle. */
QEL_API QEL_HANDLE QEL_CALL QelAddGravityParticleAffector(QEL_HANDLE ps, float x, float y, float z,
	                                                      unsigned int timeForceLost);
/* Add an attraction affector (attract 0 pushes away). Returns the affector handle. */
QEL_API QEL_HANDLE QEL_CALL QelAddParticleAttractionAffector(QEL_HANDLE ps, float x, float y,
	                                                         float z, float speed, int attract,
	                                                         int affectX, int affectY, int affectZ);
/* Add a rotation affector: speed about each axis, then the pivot. Returns the affector handle. */
QEL_API QEL_HANDLE QEL_CALL QelAddRotationAffector(QEL_HANDLE ps, float speedX, float speedY,
	                                               float speedZ, float pivotX, float pivotY,
	                                               float pivotZ);
/* Remove and release every affector of the system; their handles become invalid. */
QEL_API void QEL_CALL QelRemoveAffectors(QEL_HANDLE ps);
/* Enable or disable any affector, the library's own included. */
QEL_API void QEL_CALL QelSetParticleAffectorEnable(QEL_HANDLE affector, int enable);
/* Set a fade-out affector's time in milliseconds. */
QEL_API void QEL_CALL QelSetFadeOutParticleAffectorTime(QEL_HANDLE affector, unsigned int time);
/* Set a fade-out affector's target colour (alpha 0). */
QEL_API void QEL_CALL QelSetFadeOutParticleAffectorTargetColor(QEL_HANDLE affector, int red,
	                                                           int green, int blue);
/* Set a gravity affector's gravity vector. */
QEL_API void QEL_CALL QelSetGravityParticleAffectorDirection(QEL_HANDLE affector, float x, float y,
	                                                         float z);
/* Set a gravity affector's time until the emitter's force is lost, in milliseconds. */
QEL_API void QEL_CALL QelSetGravityParticleAffectorTimeForceLost(QEL_HANDLE affector, float time);
/* Set whether an attraction affector moves particles along x. */
QEL_API void QEL_CALL QelSetParticleAttractionAffectorAffectX(QEL_HANDLE affector, int affect);
/* Set whether an attraction affector moves particles along y. */
QEL_API void QEL_CALL QelSetParticleAttractionAffectorAffectY(QEL_HANDLE affector, int affect);
/* Set whether an attraction affector moves particles along z. */
QEL_API void QEL_CALL QelSetParticleAttractionAffectorAffectZ(QEL_HANDLE affector, int affect);
/* Set whether an attraction affector pulls (1) or pushes (0). */
QEL_API void QEL_CALL QelSetParticleAttractionAffectorAttract(QEL_HANDLE affector, int attract);
/* Set an attraction affector's point. */
QEL_API void QEL_CALL QelSetParticleAttractionAffectorPoint(QEL_HANDLE affector, float x, float y,
	                                                        float z);
/* Set a rotation affector's pivot point. */
QEL_API void QEL_CALL QelSetRotationAffectorPivotPoint(QEL_HANDLE affector, float x, float y,
	                                                   float z);

/* Add a push affector: particles in the shell [nearest, furthest) around the centre move by
 * strength per second, fading across the shell; column 0 switches the column falloff off; radial
 * pushes away from the centre. Returns the affector handle. */
QEL_API QEL_HANDLE QEL_CALL QelAddParticlePushAffector(QEL_HANDLE ps, float centerX, float centerY,
	                                                   float centerZ, float strengthX,
	                                                   float strengthY, float strengthZ,
	                                                   float furthest, float nearest, float column,
	                                                   int radial);
/* Set a push affector's shell width directly (the shell then runs from nearest to nearest + value).
 */
QEL_API void QEL_CALL QelSetFurthestDistanceOfEffect(QEL_HANDLE affector, float value);
/* Set a push affector's inner radius; the width stays, so the outer edge moves with it. */
QEL_API void QEL_CALL QelSetNearestDistanceOfEffect(QEL_HANDLE affector, float value);
/* Set a push affector's column radius (0: no column falloff). */
QEL_API void QEL_CALL QelSetColumnDistanceOfEffect(QEL_HANDLE affector, float value);
/* Move a push affector's centre. */
QEL_API void QEL_CALL QelSetCenterOfEffect(QEL_HANDLE affector, float x, float y, float z);
/* Set a push affector's strength per second. */
QEL_API void QEL_CALL QelSetStrengthOfEffect(QEL_HANDLE affector, float x, float y, float z);

/* Add a colour-morph affector: count packed ARGB colours, spread over the lifetime (times 0) or
 * each ending at its age in milliseconds; smooth blends. The arrays are copied. Returns the
 * affector handle. */
QEL_API QEL_HANDLE QEL_CALL QelAddColorMorphAffector(QEL_HANDLE ps, unsigned int count,
	                                                 const uint32_t* colors, const uint32_t* times,
	                                                 int smooth);

/* Add a spline affector pulling particles along the closed spline through the positions of count
 * vertices; deleteAtEnd removes particles near the last point. Returns the affector handle. */
QEL_API QEL_HANDLE QEL_CALL QelAddSplineAffector(QEL_HANDLE ps, unsigned int count,
	                                             const QEL_VERT* points, float speed,
	                                             float tightness, float attraction,
	                                             int deleteAtEnd);
/* Add a stop affector: switches the emitter off emissionTime ms (0: 1000) after its first run.
 * Returns the affector handle. */
QEL_API QEL_HANDLE QEL_CALL QelAddStopParticleAffector(QEL_HANDLE ps, unsigned int emissionTime,
	                                                   QEL_HANDLE emitter);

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
