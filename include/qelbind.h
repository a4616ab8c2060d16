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

/* Standard MD2 sequence for QelPlayNodeMD2Animation. */
typedef enum QEL_MD2_ANIM_SEQUENCES
{
	QEL_EMAT_STAND = 0,
	QEL_EMAT_RUN,
	QEL_EMAT_ATTACK,
	QEL_EMAT_PAIN_A,
	QEL_EMAT_PAIN_B,
	QEL_EMAT_PAIN_C,
	QEL_EMAT_JUMP,
	QEL_EMAT_FLIP,
	QEL_EMAT_SALUTE,
	QEL_EMAT_FALLBACK,
	QEL_EMAT_WAVE,
	QEL_EMAT_POINT,
	QEL_EMAT_CROUCH_STAND,
	QEL_EMAT_CROUCH_WALK,
	QEL_EMAT_CROUCH_ATTACK,
	QEL_EMAT_CROUCH_PAIN,
	QEL_EMAT_CROUCH_DEATH,
	QEL_EMAT_DEATH_FALLBACK,
	QEL_EMAT_DEATH_FALLFORWARD,
	QEL_EMAT_DEATH_FALLBACKSLOW,
	QEL_EMAT_BOOM
} QEL_MD2_ANIM_SEQUENCES;

/* Who moves the joints of a skinned mesh, for QelSetJointMode. */
typedef enum QEL_JOINT_MODE
{
	QEL_JOINT_MODE_NONE = 0,    /* the animation alone */
	QEL_JOINT_MODE_READ = 1,    /* the animation, and joint nodes follow it */
	QEL_JOINT_MODE_CONTROL = 2  /* the joint nodes, set by the caller */
} QEL_JOINT_MODE;

/* Loop an animated mesh node over the frames first to last. */
QEL_API void QEL_CALL QelSetNodeAnimationRange(QEL_HANDLE node, int first, int last);
/* Loop a standard MD2 sequence (QEL_MD2_ANIM_SEQUENCES); other values and non-MD2 meshes change nothing. */
QEL_API void QEL_CALL QelPlayNodeMD2Animation(QEL_HANDLE node, int sequence);
/* Set the frame animation speed in frames per second; 0 stops it. */
QEL_API void QEL_CALL QelSetNodeAnimationSpeed(QEL_HANDLE node, int framesPerSecond);
/* The current frame, truncated toward zero (12.9 gives 12). */
QEL_API int QEL_CALL QelGetNodeAnimationFrame(QEL_HANDLE node);
/* Jump to a frame. */
QEL_API void QEL_CALL QelSetNodeAnimationFrame(QEL_HANDLE node, int frame);
/* Blend time in seconds between the previous and the next animation of a skinned mesh. */
QEL_API void QEL_CALL QelSetTransitionTime(QEL_HANDLE node, float seconds);
/* Move the joints of a skinned mesh to the current frame, absolute positions included. */
QEL_API void QEL_CALL QelAnimateJoints(QEL_HANDLE node);
/* Set who moves the joints (QEL_JOINT_MODE); other values change nothing. */
QEL_API void QEL_CALL QelSetJointMode(QEL_HANDLE node, int mode);

/* Make the group the node's own selector and let the node collide with it, sliding 0.0005.
 * Returns the animator, owned by the node. */
QEL_API QEL_HANDLE QEL_CALL QelAddCollisionAnimator(QEL_HANDLE selector, QEL_HANDLE node,
													float radiusX, float radiusY, float radiusZ,
													float gravityX, float gravityY, float gravityZ,
													float offsetX, float offsetY, float offsetZ);
/* Remove the node from the scene after milliseconds. Returns the animator, owned by the node. */
QEL_API QEL_HANDLE QEL_CALL QelAddDeleteAnimator(QEL_HANDLE node, int milliseconds);
/* Circle the node about the centre in the horizontal plane (speed in radians per millisecond).
 * Returns the animator, owned by the node. */
QEL_API QEL_HANDLE QEL_CALL QelAddFlyCircleAnimator(QEL_HANDLE node, float centerX, float centerY,
													float centerZ, float radius, float speed);
/* Move the node from start to end in milliseconds, again and again when loop is set.
 * Returns the animator, owned by the node. */
QEL_API QEL_HANDLE QEL_CALL QelAddFlyStraightAnimator(QEL_HANDLE node, float startX, float startY,
													  float startZ, float endX, float endY,
													  float endZ, int milliseconds, int loop);
/* Turn the node continuously (degrees per 10 ms about each axis). Returns the animator. */
QEL_API QEL_HANDLE QEL_CALL QelAddRotationAnimator(QEL_HANDLE node, float speedX, float speedY,
												   float speedZ);
/* Move the node along a spline through count points (xs[i], ys[i], zs[i]), copied.
 * Returns the animator, owned by the node. */
QEL_API QEL_HANDLE QEL_CALL QelAddSplineAnimator(QEL_HANDLE node, int count, const float* xs,
												 const float* ys, const float* zs, int startTime,
												 float speed, float tightness);
/* Detach an animator from its node; its handle is invalid afterwards. */
QEL_API void QEL_CALL QelRemoveAnimator(QEL_HANDLE node, QEL_HANDLE animator);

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

/* A collision group from frame 0 of a mesh, as an octree for the node. Returns 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelGetCollisionGroupFromComplexMesh(QEL_HANDLE mesh, QEL_HANDLE node);
/* A collision group from the node's bounding box. Returns 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelGetCollisionGroupFromBox(QEL_HANDLE node);
/* A collision group from a terrain at a level of detail. Returns 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelGetCollisionGroupFromTerrain(QEL_HANDLE terrain, int levelOfDetail);
/* An empty combination of collision groups. Returns 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelCreateCombinedCollisionGroup(void);
/* Add a group to a combination (the combination holds its own reference). */
QEL_API void QEL_CALL QelAddCollisionGroupToCombination(QEL_HANDLE combined, QEL_HANDLE group);
/* Take a group out of a combination. */
QEL_API void QEL_CALL QelRemoveCollisionGroupFromCombination(QEL_HANDLE combined, QEL_HANDLE group);
/* Empty a combination. */
QEL_API void QEL_CALL QelRemoveAllCollisionGroupsFromCombination(QEL_HANDLE combined);

/* Cast the line start-end against a group. Returns 1 and writes the nearest hit to point,
 * or 0 and leaves point untouched. */
QEL_API int QEL_CALL QelGetCollisionPoint(const QEL_VECTOR* start, const QEL_VECTOR* end,
										  QEL_HANDLE group, QEL_VECTOR* point);
/* The world ray under the pixel (x, y) seen from the camera (0: the active one). */
QEL_API void QEL_CALL QelGetRayFromScreenCoordinates(int x, int y, QEL_HANDLE camera,
													 QEL_VECTOR* start, QEL_VECTOR* end);
/* The node whose box the camera looks at. Returns 0 when none. */
QEL_API QEL_HANDLE QEL_CALL QelGetCollisionNodeFromCamera(QEL_HANDLE camera);
/* The nearest node whose box the line crosses. Returns 0 when none. */
QEL_API QEL_HANDLE QEL_CALL QelGetCollisionNodeFromRay(const QEL_VECTOR* start, const QEL_VECTOR* end);
/* The node whose box is under the pixel (x, y). Returns 0 when none. */
QEL_API QEL_HANDLE QEL_CALL QelGetCollisionNodeFromScreenCoordinates(int x, int y);
/* The pixel where the active camera shows a world position; far off the screen behind it. */
QEL_API void QEL_CALL QelGetScreenCoordinatesFrom3DPosition(int* x, int* y, float posX, float posY,
															float posZ);

/* Among the parent's children (all descendants with recurse), the visible node passing the id
 * mask (0: any) whose box the line crosses with the nearest farthest corner. Returns 0 when none. */
QEL_API QEL_HANDLE QEL_CALL QelGetChildCollisionNodeFromRay(QEL_HANDLE parent, int idMask,
															int recurse, const QEL_VECTOR* start,
															const QEL_VECTOR* end);
/* The first such node whose box holds the point, faces included. Returns 0 when none. */
QEL_API QEL_HANDLE QEL_CALL QelGetChildCollisionNodeFromPoint(QEL_HANDLE parent, int idMask,
															  int recurse, const QEL_VECTOR* point);

/* Give every mesh, octree, cube and terrain node a collision group and make the camera collide
 * with all of them (ellipsoid 3, 3, 3 raised by 6, gravity -1). */
QEL_API void QEL_CALL QelSetupQelSceneCollision(QEL_HANDLE camera);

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

/* Patch size of a terrain, in vertices along a side. */
typedef enum QEL_TERRAIN_PATCH_SIZE
{
	ETPS_9 = 9,
	ETPS_17 = 17,
	ETPS_33 = 33,
	ETPS_65 = 65,
	ETPS_129 = 129
} QEL_TERRAIN_PATCH_SIZE;

/* A heightmap terrain under the root node (rotation in degrees; colour components 0 to 255;
 * patchSize a QEL_TERRAIN_PATCH_SIZE). Returns 0 when the heightmap cannot be read. */
QEL_API QEL_HANDLE QEL_CALL QelAddTerrain(const char* heightmap, float posX, float posY, float posZ,
										  float rotX, float rotY, float rotZ, float scaleX,
										  float scaleY, float scaleZ, int alpha, int red, int green,
										  int blue, int smoothing, int maxLOD, int patchSize);
/* Repeat the terrain's first and second texture scale1 and scale2 times. */
QEL_API void QEL_CALL QelScaleTexture(QEL_HANDLE terrain, float scale1, float scale2);
/* The terrain's height under the world point (x, z). */
QEL_API float QEL_CALL QelGetTerrainHeight(QEL_HANDLE terrain, float x, float z);

#ifdef __cplusplus
}
#endif

#endif /* QELBIND_H */
