/** \file qelbind.h
 * Qelbind: a flat C interface to the Irrlicht 3D engine.
 *
 * Every function takes and returns plain values: 32-bit integers, floats,
 * addresses, zero-terminated strings. Engine and library objects cross as
 * handles (QEL_HANDLE, an integer as wide as a pointer; 0 means none).
 * Flags read only the low byte of their argument (256 is false, 257 true);
 * colour components likewise read their low byte (0 to 255).
 * 8-bit strings: file names, node names, shader sources.
 * 16-bit strings (QEL_WCHAR, UTF-16): captions, GUI text, bitmap-font text.
 *
 * Valid only between a successful QelStart and QelStop, and only from the
 * thread that called QelStart: a call from another thread is refused with a
 * log line.
 * Every function checks its arguments: a 0 handle where an object is needed,
 * a NULL address, a call without a device or an out-of-range value is refused
 * with one log line and the function's failure value, never a crash. Handles
 * are trusted to be live ones the library returned, unless checked mode is on
 * (environment variable QEL_CHECK_HANDLES=1 when QelStart runs): then a handle
 * that was never issued, has ended or is of another kind is refused too, at a
 * few nanoseconds a call.
 * Ownership: the engine owns nodes, meshes, textures and fonts (handles are
 * borrowed); images and the library's own records are released at QelStop.
 *
 * This header is self-contained: it includes no engine header. The reference (docs/reference,
 * target "reference") adds each parameter's unit, range and default, and ownership. */
#ifndef QELBIND_H
#define QELBIND_H

#include <stddef.h>
#include <stdint.h>

/* Windows: the functions come from qelbind.dll (QEL_STATIC: linked from the objects instead)
 * and use the C calling convention, also on 32-bit, so their exported names are the plain ones
 * (no leading underscore, no @bytes suffix) and every caller binds them by the same name. */
#if defined(_WIN32)
#if defined(QEL_BUILDING)
#define QEL_API __declspec(dllexport)
#elif defined(QEL_STATIC)
#define QEL_API
#else
#define QEL_API __declspec(dllimport)
#endif
#define QEL_CALL __cdecl
#else
#define QEL_API __attribute__((visibility("default")))
#define QEL_CALL
#endif

#define QEL_CONCAT2(a, b) a##b
#define QEL_CONCAT(a, b)  QEL_CONCAT2(a, b)
#if defined(__cplusplus)
#define QEL_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define QEL_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#else
#define QEL_STATIC_ASSERT(cond, msg)                                                               \
	typedef char QEL_CONCAT(qel_static_assert_, __LINE__)[(cond) ? 1 : -1]
#endif
/* Header-side conveniences are static inline: they are not exported by the library. */
#define QEL_INLINE static inline

#ifdef __cplusplus
extern "C" {
#endif

/** A handle: the address of an engine or library object, 0 for none. */
typedef uintptr_t QEL_HANDLE;

/** A UTF-16 code unit; wide strings are zero-terminated arrays of these. */
#if defined(__cplusplus)
typedef char16_t QEL_WCHAR;
#else
typedef uint_least16_t QEL_WCHAR;
#endif

/** Three floats, the engine's vector3df. */
typedef struct QEL_VECTOR
{
	float x, y, z; /**< components */
} QEL_VECTOR;
QEL_STATIC_ASSERT(sizeof(QEL_VECTOR) == 12, "QEL_VECTOR is 12 bytes");

/** \defgroup system System: device, frame loop, statistics
 * QelStart opens the device and its window; every other function is valid only from a successful
 * QelStart until QelStop, which releases the device and every object the library made with it.
 * A frame is QelBeginScene, QelDrawScene, QelDrawGUI, QelEndScene inside a QelRunning loop.
 * \{ */
/* clang-format off */

/** Driver index for QelStart. Null, software, Burning's (6) and OpenGL work on Linux and
 * Windows; Direct3D 9 on Windows only; Direct3D 8 is not built: 4 fails. */
typedef enum QEL_DEVICE_TYPES
{
	QEL_EDT_NULL = 0,      /**< no window: logic, tests, file work */
	QEL_EDT_SOFTWARE = 1,  /**< the engine's software renderer (needs a window) */
	QEL_EDT_SOFTWARE2 = 2, /**< the same software renderer as 1 */
	QEL_EDT_OPENGL = 3,    /**< OpenGL */
	QEL_EDT_DIRECT3D8 = 4, /**< Direct3D 8: fails (not built) */
	QEL_EDT_DIRECT3D9 = 5, /**< Direct3D 9: Windows only (fails on Linux) */
	QEL_EDT_BURNINGSVIDEO = 6 /**< the engine's Burning's Video software renderer (sorts transparency, has render targets) */
} QEL_DEVICE_TYPES;

/** Feature for QelQueryFeature. */
typedef enum QEL_VIDEO_FEATURE_QUERY
{
	QEL_EVDF_RENDER_TO_TARGET = 0,   /**< drawing into textures (QelCreateRenderTargetTexture) */
	QEL_EVDF_HARDWARE_TL,            /**< hardware transform and lighting */
	QEL_EVDF_MULTITEXTURE,           /**< more than one texture per material */
	QEL_EVDF_BILINEAR_FILTER,        /**< bilinear texture filtering */
	QEL_EVDF_MIP_MAP,                /**< mip-maps */
	QEL_EVDF_MIP_MAP_AUTO_UPDATE,    /**< mip-maps rebuilt by the driver */
	QEL_EVDF_STENCIL_BUFFER,         /**< a stencil buffer (shadow volumes) */
	QEL_EVDF_VERTEX_SHADER_1_1,      /**< vertex shader 1.1 */
	QEL_EVDF_VERTEX_SHADER_2_0,      /**< vertex shader 2.0 */
	QEL_EVDF_VERTEX_SHADER_3_0,      /**< vertex shader 3.0 */
	QEL_EVDF_PIXEL_SHADER_1_1,       /**< pixel shader 1.1 */
	QEL_EVDF_PIXEL_SHADER_1_2,       /**< pixel shader 1.2 */
	QEL_EVDF_PIXEL_SHADER_1_3,       /**< pixel shader 1.3 */
	QEL_EVDF_PIXEL_SHADER_1_4,       /**< pixel shader 1.4 */
	QEL_EVDF_PIXEL_SHADER_2_0,       /**< pixel shader 2.0 */
	QEL_EVDF_PIXEL_SHADER_3_0,       /**< pixel shader 3.0 */
	QEL_EVDF_ARB_VERTEX_PROGRAM_1,   /**< ARB vertex programs (OpenGL assembly) */
	QEL_EVDF_ARB_FRAGMENT_PROGRAM_1, /**< ARB fragment programs (OpenGL assembly) */
	QEL_EVDF_ARB_GLSL,               /**< GLSL shaders */
	QEL_EVDF_HLSL,                   /**< HLSL shaders (Direct3D only) */
	QEL_EVDF_TEXTURE_NPOT,           /**< textures of any size, not only powers of two */
	QEL_EVDF_FRAMEBUFFER_OBJECT      /**< OpenGL frame buffer objects */
} QEL_VIDEO_FEATURE_QUERY;

/** Create the device and window: driver (QEL_DEVICE_TYPES), size in pixels, colour bits, then flags for full screen,
 * stencil buffer, event capture (1: input reaches the queues) and vsync. Returns 1 when ready, 0 on failure. */
QEL_API int QEL_CALL QelStart(int driverType, int width, int height, int bits, int fullscreen, int stencil, int captureEvents, int vsync);
QEL_API void QEL_CALL QelStop(void); /**< Release the device and everything the library made with it. */
QEL_API int QEL_CALL QelRunning(void); /**< Process window events. Returns 1 while the window is open, else 0. */
QEL_API void QEL_CALL QelBeginScene(int red, int green, int blue); /**< Begin a frame, clearing to the colour (alpha 0). */
QEL_API void QEL_CALL QelDrawScene(void); /**< Draw the 3D scene. */
QEL_API void QEL_CALL QelDrawSceneToTexture(QEL_HANDLE texture); /**< Draw the scene into a render-target texture, then clear the screen to black. */
QEL_API void QEL_CALL QelDrawGUI(void); /**< Draw the GUI. */
QEL_API void QEL_CALL QelEndScene(void); /**< End the frame and show it. */
QEL_API int QEL_CALL QelGetFPS(void); /**< Frames per second as the driver counts them. */
QEL_API unsigned int QEL_CALL QelGetPrimitivesDrawn(void); /**< Primitives drawn in the last frame. */
QEL_API void QEL_CALL QelSetWindowCaption(const QEL_WCHAR* caption); /**< Set the window caption (UTF-16). */
QEL_API int QEL_CALL QelQueryFeature(int feature); /**< Returns 1 when the driver has the feature (QEL_VIDEO_FEATURE_QUERY), else 0. */
QEL_API unsigned int QEL_CALL QelGetTime(void); /**< The engine's virtual time in milliseconds. */
QEL_API unsigned int QEL_CALL QelGetRealTime(void); /**< The system's clock in milliseconds (from the epoch on Linux, the system's start on Windows), not paused or scaled as the virtual time; 0 without a device. */
QEL_API void QEL_CALL QelSleep(int milliseconds); /**< Pause the calling program for 0 to 60000 ms; the virtual time runs on. */
QEL_API void QEL_CALL QelSetWindowResizable(int resizable); /**< Let the user resize the window (1) or keep its size (0). */
QEL_API void QEL_CALL QelTransparentZWrite(void); /**< Let transparent materials write depth by their own z-write flag. */

/* clang-format on */
/** \} */

/** \defgroup gui GUI
 * GUI elements are drawn by QelDrawGUI; rectangles are left, top, right, bottom in window pixels.
 * The calls here work on any element; the widgets are in the guiwidgets family. What the user does
 * with the GUI is queued whether QelStart captured events or not (QelRunning fills the queue, the
 * caller reads it oldest first), and the widgets take keys and the mouse in both modes: the key
 * and mouse queues see only what the GUI did not use.
 * \{ */
/* clang-format off */

/** Add GUI static text (UTF-16). Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddStaticText(const QEL_WCHAR* text, int left, int top, int right, int bottom, int border, int wordWrap);

/** Kind of a GUI event (the engine's numbering). */
typedef enum QEL_GUI_EVENT_TYPE
{
	QEL_EGET_ELEMENT_FOCUS_LOST = 0,         /**< the caller lost the focus to the event's element */
	QEL_EGET_ELEMENT_FOCUSED = 1,            /**< the caller gained the focus from the event's element */
	QEL_EGET_ELEMENT_HOVERED = 2,            /**< the pointer entered the caller */
	QEL_EGET_ELEMENT_LEFT = 3,               /**< the pointer left the caller */
	QEL_EGET_ELEMENT_CLOSED = 4,             /**< a window or context menu closed */
	QEL_EGET_BUTTON_CLICKED = 5,             /**< a button was clicked */
	QEL_EGET_SCROLL_BAR_CHANGED = 6,         /**< a scroll bar moved */
	QEL_EGET_CHECKBOX_CHANGED = 7,           /**< a check box changed */
	QEL_EGET_LISTBOX_CHANGED = 8,            /**< a list box's selection changed */
	QEL_EGET_LISTBOX_SELECTED_AGAIN = 9,     /**< a list box item was chosen again (double click, enter) */
	QEL_EGET_FILE_SELECTED = 10,             /**< a file dialog chose a file (QelGetGUIChosenFile) */
	QEL_EGET_DIRECTORY_SELECTED = 11,        /**< a file dialog chose a folder (QelGetGUIChosenFolder) */
	QEL_EGET_FILE_CHOOSE_DIALOG_CANCELLED = 12, /**< a file dialog was cancelled */
	QEL_EGET_MESSAGEBOX_YES = 13,            /**< a message box's Yes */
	QEL_EGET_MESSAGEBOX_NO = 14,             /**< a message box's No */
	QEL_EGET_MESSAGEBOX_OK = 15,             /**< a message box's OK */
	QEL_EGET_MESSAGEBOX_CANCEL = 16,         /**< a message box's Cancel */
	QEL_EGET_EDITBOX_ENTER = 17,             /**< Enter was pressed in an edit box */
	QEL_EGET_EDITBOX_CHANGED = 18,           /**< an edit box's text changed */
	QEL_EGET_EDITBOX_MARKING_CHANGED = 19,   /**< an edit box's marked text changed */
	QEL_EGET_TAB_CHANGED = 20,               /**< another tab became active */
	QEL_EGET_MENU_ITEM_SELECTED = 21,        /**< a menu item was chosen; the record carries its command id */
	QEL_EGET_COMBO_BOX_CHANGED = 22,         /**< a combo box's selection changed */
	QEL_EGET_SPINBOX_CHANGED = 23,           /**< a spin box's value changed */
	QEL_EGET_TABLE_CHANGED = 24,             /**< a table's selected row changed */
	QEL_EGET_TABLE_HEADER_CHANGED = 25,      /**< a table's column header was clicked */
	QEL_EGET_TABLE_SELECTED_AGAIN = 26,      /**< a table row was chosen again */
	QEL_EGET_TREEVIEW_NODE_DESELECT = 27,    /**< a tree node lost the selection */
	QEL_EGET_TREEVIEW_NODE_SELECT = 28,      /**< a tree node was selected */
	QEL_EGET_TREEVIEW_NODE_EXPAND = 29,      /**< a tree node was expanded */
	QEL_EGET_TREEVIEW_NODE_COLLAPSE = 30     /**< a tree node was collapsed */
} QEL_GUI_EVENT_TYPE;

/** A queued GUI event. */
typedef struct QEL_GUI_EVENT
{
	uint32_t type;       /**< QEL_GUI_EVENT_TYPE */
	int32_t id;          /**< the caller's id */
	QEL_HANDLE caller;   /**< the element the event comes from */
	QEL_HANDLE element;  /**< the other element the engine names (focus changes), else 0 */
	int32_t menuCommand; /**< the chosen item's command id for QEL_EGET_MENU_ITEM_SELECTED, else -1 */
	int32_t unused;      /**< always 0 */
} QEL_GUI_EVENT;
QEL_STATIC_ASSERT(sizeof(QEL_GUI_EVENT) == 16 + 2 * sizeof(QEL_HANDLE), "QEL_GUI_EVENT is 16 bytes and two handles");

/** Skin colours (the engine's numbering). */
typedef enum EGUI_DEFAULT_COLOR
{
	EGDC_3D_DARK_SHADOW = 0,      /**< dark shadow of three-dimensional elements */
	EGDC_3D_SHADOW = 1,           /**< shadow of three-dimensional elements */
	EGDC_3D_FACE = 2,             /**< face of three-dimensional elements */
	EGDC_3D_HIGH_LIGHT = 3,       /**< highlight of three-dimensional elements */
	EGDC_3D_LIGHT = 4,            /**< light of three-dimensional elements */
	EGDC_ACTIVE_BORDER = 5,       /**< active window border */
	EGDC_ACTIVE_CAPTION = 6,      /**< active window caption text */
	EGDC_APP_WORKSPACE = 7,       /**< background of multiple-document windows */
	EGDC_BUTTON_TEXT = 8,         /**< text on buttons */
	EGDC_GRAY_TEXT = 9,           /**< text of disabled elements */
	EGDC_HIGH_LIGHT = 10,         /**< selected items */
	EGDC_HIGH_LIGHT_TEXT = 11,    /**< text of selected items */
	EGDC_INACTIVE_BORDER = 12,    /**< inactive window border */
	EGDC_INACTIVE_CAPTION = 13,   /**< inactive window caption */
	EGDC_TOOLTIP = 14,            /**< tool-tip text */
	EGDC_TOOLTIP_BACKGROUND = 15, /**< tool-tip background */
	EGDC_SCROLLBAR = 16,          /**< scroll bar background */
	EGDC_WINDOW = 17,             /**< window background */
	EGDC_WINDOW_SYMBOL = 18,      /**< window symbols (close button cross) */
	EGDC_ICON = 19,               /**< icons */
	EGDC_ICON_HIGH_LIGHT = 20,    /**< selected icons */
	EGDC_GRAY_WINDOW_SYMBOL = 21, /**< symbols of disabled elements */
	EGDC_EDITABLE = 22,           /**< editable field background */
	EGDC_GRAY_EDITABLE = 23,      /**< disabled editable field background */
	EGDC_FOCUSED_EDITABLE = 24,   /**< focused editable field background */
	EGDC_COUNT = 25               /**< number of colours */
} EGUI_DEFAULT_COLOR;

/** Skin sizes in pixels (the engine's numbering). */
typedef enum EGUI_DEFAULT_SIZE
{
	EGDS_SCROLLBAR_SIZE = 0,                 /**< scroll bar width */
	EGDS_MENU_HEIGHT = 1,                    /**< menu bar height */
	EGDS_WINDOW_BUTTON_WIDTH = 2,            /**< window title button width */
	EGDS_CHECK_BOX_WIDTH = 3,                /**< check box width and height */
	EGDS_MESSAGE_BOX_WIDTH = 4,              /**< (unused by the engine) */
	EGDS_MESSAGE_BOX_HEIGHT = 5,             /**< (unused by the engine) */
	EGDS_BUTTON_WIDTH = 6,                   /**< default button width */
	EGDS_BUTTON_HEIGHT = 7,                  /**< default button height */
	EGDS_TEXT_DISTANCE_X = 8,                /**< text inset from the left */
	EGDS_TEXT_DISTANCE_Y = 9,                /**< text inset from the top */
	EGDS_TITLEBARTEXT_DISTANCE_X = 10,       /**< title text inset from the left */
	EGDS_TITLEBARTEXT_DISTANCE_Y = 11,       /**< title text inset from the top */
	EGDS_MESSAGE_BOX_GAP_SPACE = 12,         /**< gap around a message box's contents */
	EGDS_MESSAGE_BOX_MIN_TEXT_WIDTH = 13,    /**< least message text width */
	EGDS_MESSAGE_BOX_MAX_TEXT_WIDTH = 14,    /**< largest message text width */
	EGDS_MESSAGE_BOX_MIN_TEXT_HEIGHT = 15,   /**< least message text height */
	EGDS_MESSAGE_BOX_MAX_TEXT_HEIGHT = 16,   /**< largest message text height */
	EGDS_BUTTON_PRESSED_IMAGE_OFFSET_X = 17, /**< pressed image shift to the right */
	EGDS_BUTTON_PRESSED_IMAGE_OFFSET_Y = 18, /**< pressed image shift down */
	EGDS_BUTTON_PRESSED_TEXT_OFFSET_X = 19,  /**< pressed text shift to the right */
	EGDS_BUTTON_PRESSED_TEXT_OFFSET_Y = 20,  /**< pressed text shift down */
	EGDS_COUNT = 21                          /**< number of sizes */
} EGUI_DEFAULT_SIZE;

/** Skin types for QelSetGUISkin (the engine's numbering). */
typedef enum QEL_GUI_SKIN_TYPE
{
	QEL_GUI_SKIN_CLASSIC = 0,  /**< the engine's classic Windows look */
	QEL_GUI_SKIN_METALLIC = 1, /**< the classic look with metallic gradients */
	QEL_GUI_SKIN_BURNING = 2   /**< the engine's dark "burning" look */
} QEL_GUI_SKIN_TYPE;

QEL_API void QEL_CALL QelSetGUIText(QEL_HANDLE element, const QEL_WCHAR* text); /**< Set an element's text (a window's caption, a button's label). */
/** An element's text as UTF-16, valid until the next call that returns a GUI string; empty on failure. */
QEL_API const QEL_WCHAR* QEL_CALL QelGetGUIText(QEL_HANDLE element);
QEL_API void QEL_CALL QelSetGUIVisible(QEL_HANDLE element, int visible); /**< Show (1) or hide (0) an element and its children. */
QEL_API int QEL_CALL QelGetGUIVisible(QEL_HANDLE element); /**< Returns 1 when the element is set visible, else 0. */
QEL_API void QEL_CALL QelSetGUIEnabled(QEL_HANDLE element, int enabled); /**< Enable (1) or disable (0) an element and its children's input. */
QEL_API int QEL_CALL QelGetGUIEnabled(QEL_HANDLE element); /**< Returns 1 when the element and its parents are enabled, else 0. */
/** Move and resize an element: left, top, right, bottom in pixels of its parent. */
QEL_API void QEL_CALL QelSetGUIRectangle(QEL_HANDLE element, int left, int top, int right, int bottom);
/** Write an element's rectangle in window pixels; returns 1, or 0 on failure (nothing written). */
QEL_API int QEL_CALL QelGetGUIRectangle(QEL_HANDLE element, int* left, int* top, int* right, int* bottom);
QEL_API void QEL_CALL QelSetGUIToolTip(QEL_HANDLE element, const QEL_WCHAR* text); /**< Set the tool-tip shown while the pointer rests on the element ("" for none). */
QEL_API void QEL_CALL QelSetGUIId(QEL_HANDLE element, int id); /**< Set an element's id. */
QEL_API int QEL_CALL QelGetGUIId(QEL_HANDLE element); /**< An element's id; -1 on failure. */
/** The first element with the id below start (0: the whole GUI), searched depth first; 0 when none has it. */
QEL_API QEL_HANDLE QEL_CALL QelGetGUIElementById(int id, QEL_HANDLE start);
QEL_API void QEL_CALL QelSetGUIFocus(QEL_HANDLE element); /**< Give the element the keyboard focus; 0 takes it from whoever has it. */
QEL_API QEL_HANDLE QEL_CALL QelGetGUIFocus(void); /**< The element with the keyboard focus; 0 for none. */
QEL_API void QEL_CALL QelSetGUINotClipped(QEL_HANDLE element, int notClipped); /**< 1: the element draws beyond its parent's rectangle (clipped by the window only); 0 (the default): inside it. */
QEL_API void QEL_CALL QelBringGUIToFront(QEL_HANDLE element); /**< Draw the element above its siblings and give it their input first. */
/** Remove an element and its children; their handles end and their queued events are dropped. */
QEL_API void QEL_CALL QelRemoveGUIElement(QEL_HANDLE element);
/** The topmost visible element under the window point (x, y) in pixels; 0 for none. */
QEL_API QEL_HANDLE QEL_CALL QelGetGUIElementAt(int x, int y);
QEL_API QEL_HANDLE QEL_CALL QelGetGUIParent(QEL_HANDLE element); /**< The element's parent; 0 for the GUI root or on failure. */
/** Move an element under another parent (0: the GUI root), its rectangle kept relative; a parent inside the element is refused. */
QEL_API void QEL_CALL QelSetGUIParent(QEL_HANDLE element, QEL_HANDLE parent);

QEL_API int QEL_CALL QelGUIEventAvailable(void); /**< Returns 1 while a GUI event is waiting, else 0. */
/** The oldest unread GUI event (copy it before the next QelRunning); all zero when none waits or without a device. */
QEL_API const QEL_GUI_EVENT* QEL_CALL QelReadGUIEvent(void);
/** The file the last QEL_EGET_FILE_SELECTED event chose, an absolute UTF-8 path; "" before any. */
QEL_API const char* QEL_CALL QelGetGUIChosenFile(void);
/** The folder of the last QEL_EGET_FILE_SELECTED or QEL_EGET_DIRECTORY_SELECTED event, UTF-8; "" before any. */
QEL_API const char* QEL_CALL QelGetGUIChosenFolder(void);

QEL_API void QEL_CALL QelSetGUISkin(int type); /**< Replace the skin by a fresh one of the type (QEL_GUI_SKIN_TYPE); the font stays. */
QEL_API void QEL_CALL QelSetGUISkinColor(int which, int alpha, int red, int green, int blue); /**< Set a skin colour (EGUI_DEFAULT_COLOR), components 0 to 255. */
QEL_API unsigned int QEL_CALL QelGetGUISkinColor(int which); /**< A skin colour (EGUI_DEFAULT_COLOR) as packed ARGB; 0 on failure. */
QEL_API void QEL_CALL QelSetGUISkinSize(int which, int size); /**< Set a skin size (EGUI_DEFAULT_SIZE) in pixels, 0 to 1000. */
QEL_API int QEL_CALL QelGetGUISkinSize(int which); /**< A skin size (EGUI_DEFAULT_SIZE) in pixels; 0 on failure. */
/** Set the alpha of every skin colour, 0 (invisible) to 255 (opaque), as the engine's user-interface tutorial does. */
QEL_API void QEL_CALL QelSetGUITransparency(int alpha);
QEL_API void QEL_CALL QelSetGUIFont(QEL_HANDLE font); /**< Draw the GUI's text in a bitmap font from QelGetFont; 0 restores the built-in font. */
/** Draw one static text, button or edit box in its own font (0: the skin's again). */
QEL_API void QEL_CALL QelSetGUIOverrideFont(QEL_HANDLE element, QEL_HANDLE font);
/** Draw one static text or edit box's text in its own colour, components 0 to 255. */
QEL_API void QEL_CALL QelSetGUIOverrideColor(QEL_HANDLE element, int alpha, int red, int green, int blue);

/* clang-format on */
/** \} */

/** \defgroup keyboardmouse Input event queues and cursor
 * Key and mouse events reach the queues only when QelStart was called with captureEvents 1;
 * QelRunning fills them, the caller reads them oldest first. The GUI sees each event first: what
 * a widget uses (a click on a button, a key typed into a focused edit box) is not queued.
 * \{ */
/* clang-format off */

/** A queued key event. */
typedef struct QEL_KEY_EVENT
{
	uint32_t key;       /**< EKEY_CODE */
	uint32_t direction; /**< 1 went down, 0 came up */
	uint32_t flags;     /**< bit 0 shift held, bit 1 control held */
} QEL_KEY_EVENT;
QEL_STATIC_ASSERT(sizeof(QEL_KEY_EVENT) == 12, "QEL_KEY_EVENT is 12 bytes");

/** A queued mouse event. */
typedef struct QEL_MOUSE_EVENT
{
	uint32_t action; /**< QEL_MOUSE_EVENTS */
	float delta;     /**< wheel movement of a QEL_EMIE_MOUSE_WHEEL event */
	int32_t x;       /**< cursor column in window pixels */
	int32_t y;       /**< cursor row in window pixels, 0 at the top */
} QEL_MOUSE_EVENT;
QEL_STATIC_ASSERT(sizeof(QEL_MOUSE_EVENT) == 16, "QEL_MOUSE_EVENT is 16 bytes");

/** Kind of a mouse event (the engine's numbering). */
typedef enum QEL_MOUSE_EVENTS
{
	QEL_EMIE_LMOUSE_PRESSED_DOWN = 0, /**< left button pressed */
	QEL_EMIE_RMOUSE_PRESSED_DOWN = 1, /**< right button pressed */
	QEL_EMIE_MMOUSE_PRESSED_DOWN = 2, /**< middle button pressed */
	QEL_EMIE_LMOUSE_LEFT_UP = 3,      /**< left button released */
	QEL_EMIE_RMOUSE_LEFT_UP = 4,      /**< right button released */
	QEL_EMIE_MMOUSE_LEFT_UP = 5,      /**< middle button released */
	QEL_EMIE_MOUSE_MOVED = 6,         /**< the cursor moved */
	QEL_EMIE_MOUSE_WHEEL = 7          /**< the wheel turned; delta says how far (positive away from the user) */
} QEL_MOUSE_EVENTS;

/** The engine's key codes. */
typedef enum EKEY_CODE
{
	KEY_LBUTTON = 0x01,    /**< left mouse button */
	KEY_RBUTTON = 0x02,    /**< right mouse button */
	KEY_CANCEL = 0x03,     /**< control-break */
	KEY_MBUTTON = 0x04,    /**< middle mouse button */
	KEY_XBUTTON1 = 0x05,   /**< first extra mouse button */
	KEY_XBUTTON2 = 0x06,   /**< second extra mouse button */
	KEY_BACK = 0x08,       /**< backspace */
	KEY_TAB = 0x09,        /**< tab */
	KEY_CLEAR = 0x0C,      /**< clear */
	KEY_RETURN = 0x0D,     /**< return (enter) */
	KEY_SHIFT = 0x10,      /**< shift (X reports KEY_LSHIFT) */
	KEY_CONTROL = 0x11,    /**< control (X reports KEY_LCONTROL) */
	KEY_MENU = 0x12,       /**< alt */
	KEY_PAUSE = 0x13,      /**< pause */
	KEY_CAPITAL = 0x14,    /**< caps lock */
	KEY_KANA = 0x15,       /**< IME kana mode */
	KEY_HANGUEL = 0x15,    /**< IME hangul mode (old name) */
	KEY_HANGUL = 0x15,     /**< IME hangul mode */
	KEY_JUNJA = 0x17,      /**< IME junja mode */
	KEY_FINAL = 0x18,      /**< IME final mode */
	KEY_HANJA = 0x19,      /**< IME hanja mode */
	KEY_KANJI = 0x19,      /**< IME kanji mode */
	KEY_ESCAPE = 0x1B,     /**< escape */
	KEY_CONVERT = 0x1C,    /**< IME convert */
	KEY_NONCONVERT = 0x1D, /**< IME nonconvert */
	KEY_ACCEPT = 0x1E,     /**< IME accept */
	KEY_MODECHANGE = 0x1F, /**< IME mode change */
	KEY_SPACE = 0x20,      /**< space bar */
	KEY_PRIOR = 0x21,      /**< page up */
	KEY_NEXT = 0x22,       /**< page down */
	KEY_END = 0x23,        /**< end */
	KEY_HOME = 0x24,       /**< home */
	KEY_LEFT = 0x25,       /**< left arrow */
	KEY_UP = 0x26,         /**< up arrow */
	KEY_RIGHT = 0x27,      /**< right arrow */
	KEY_DOWN = 0x28,       /**< down arrow */
	KEY_SELECT = 0x29,     /**< select */
	KEY_PRINT = 0x2A,      /**< print */
	KEY_EXECUT = 0x2B,     /**< execute */
	KEY_SNAPSHOT = 0x2C,   /**< print screen */
	KEY_INSERT = 0x2D,     /**< insert */
	KEY_DELETE = 0x2E,     /**< delete */
	KEY_HELP = 0x2F,       /**< help */
	KEY_KEY_0 = 0x30,      /**< 0 key */
	KEY_KEY_1 = 0x31,      /**< 1 key */
	KEY_KEY_2 = 0x32,      /**< 2 key */
	KEY_KEY_3 = 0x33,      /**< 3 key */
	KEY_KEY_4 = 0x34,      /**< 4 key */
	KEY_KEY_5 = 0x35,      /**< 5 key */
	KEY_KEY_6 = 0x36,      /**< 6 key */
	KEY_KEY_7 = 0x37,      /**< 7 key */
	KEY_KEY_8 = 0x38,      /**< 8 key */
	KEY_KEY_9 = 0x39,      /**< 9 key */
	KEY_KEY_A = 0x41,      /**< A key */
	KEY_KEY_B = 0x42,      /**< B key */
	KEY_KEY_C = 0x43,      /**< C key */
	KEY_KEY_D = 0x44,      /**< D key */
	KEY_KEY_E = 0x45,      /**< E key */
	KEY_KEY_F = 0x46,      /**< F key */
	KEY_KEY_G = 0x47,      /**< G key */
	KEY_KEY_H = 0x48,      /**< H key */
	KEY_KEY_I = 0x49,      /**< I key */
	KEY_KEY_J = 0x4A,      /**< J key */
	KEY_KEY_K = 0x4B,      /**< K key */
	KEY_KEY_L = 0x4C,      /**< L key */
	KEY_KEY_M = 0x4D,      /**< M key */
	KEY_KEY_N = 0x4E,      /**< N key */
	KEY_KEY_O = 0x4F,      /**< O key */
	KEY_KEY_P = 0x50,      /**< P key */
	KEY_KEY_Q = 0x51,      /**< Q key */
	KEY_KEY_R = 0x52,      /**< R key */
	KEY_KEY_S = 0x53,      /**< S key */
	KEY_KEY_T = 0x54,      /**< T key */
	KEY_KEY_U = 0x55,      /**< U key */
	KEY_KEY_V = 0x56,      /**< V key */
	KEY_KEY_W = 0x57,      /**< W key */
	KEY_KEY_X = 0x58,      /**< X key */
	KEY_KEY_Y = 0x59,      /**< Y key */
	KEY_KEY_Z = 0x5A,      /**< Z key */
	KEY_LWIN = 0x5B,       /**< left Windows key */
	KEY_RWIN = 0x5C,       /**< right Windows key */
	KEY_APPS = 0x5D,       /**< applications key */
	KEY_SLEEP = 0x5F,      /**< sleep */
	KEY_NUMPAD0 = 0x60,    /**< keypad 0 */
	KEY_NUMPAD1 = 0x61,    /**< keypad 1 */
	KEY_NUMPAD2 = 0x62,    /**< keypad 2 */
	KEY_NUMPAD3 = 0x63,    /**< keypad 3 */
	KEY_NUMPAD4 = 0x64,    /**< keypad 4 */
	KEY_NUMPAD5 = 0x65,    /**< keypad 5 */
	KEY_NUMPAD6 = 0x66,    /**< keypad 6 */
	KEY_NUMPAD7 = 0x67,    /**< keypad 7 */
	KEY_NUMPAD8 = 0x68,    /**< keypad 8 */
	KEY_NUMPAD9 = 0x69,    /**< keypad 9 */
	KEY_MULTIPLY = 0x6A,   /**< keypad multiply */
	KEY_ADD = 0x6B,        /**< keypad plus */
	KEY_SEPARATOR = 0x6C,  /**< keypad separator */
	KEY_SUBTRACT = 0x6D,   /**< keypad minus */
	KEY_DECIMAL = 0x6E,    /**< keypad decimal point */
	KEY_DIVIDE = 0x6F,     /**< keypad divide */
	KEY_F1 = 0x70,         /**< F1 key */
	KEY_F2 = 0x71,         /**< F2 key */
	KEY_F3 = 0x72,         /**< F3 key */
	KEY_F4 = 0x73,         /**< F4 key */
	KEY_F5 = 0x74,         /**< F5 key */
	KEY_F6 = 0x75,         /**< F6 key */
	KEY_F7 = 0x76,         /**< F7 key */
	KEY_F8 = 0x77,         /**< F8 key */
	KEY_F9 = 0x78,         /**< F9 key */
	KEY_F10 = 0x79,        /**< F10 key */
	KEY_F11 = 0x7A,        /**< F11 key */
	KEY_F12 = 0x7B,        /**< F12 key */
	KEY_F13 = 0x7C,        /**< F13 key */
	KEY_F14 = 0x7D,        /**< F14 key */
	KEY_F15 = 0x7E,        /**< F15 key */
	KEY_F16 = 0x7F,        /**< F16 key */
	KEY_F17 = 0x80,        /**< F17 key */
	KEY_F18 = 0x81,        /**< F18 key */
	KEY_F19 = 0x82,        /**< F19 key */
	KEY_F20 = 0x83,        /**< F20 key */
	KEY_F21 = 0x84,        /**< F21 key */
	KEY_F22 = 0x85,        /**< F22 key */
	KEY_F23 = 0x86,        /**< F23 key */
	KEY_F24 = 0x87,        /**< F24 key */
	KEY_NUMLOCK = 0x90,    /**< num lock */
	KEY_SCROLL = 0x91,     /**< scroll lock */
	KEY_LSHIFT = 0xA0,     /**< left shift */
	KEY_RSHIFT = 0xA1,     /**< right shift */
	KEY_LCONTROL = 0xA2,   /**< left control */
	KEY_RCONTROL = 0xA3,   /**< right control */
	KEY_LMENU = 0xA4,      /**< left alt */
	KEY_RMENU = 0xA5,      /**< right alt */
	KEY_OEM_1 = 0xBA,      /**< semicolon key on US keyboards */
	KEY_PLUS = 0xBB,       /**< plus (equals) key */
	KEY_COMMA = 0xBC,      /**< comma key */
	KEY_MINUS = 0xBD,      /**< minus key */
	KEY_PERIOD = 0xBE,     /**< full stop key */
	KEY_OEM_2 = 0xBF,      /**< slash key on US keyboards */
	KEY_OEM_3 = 0xC0,      /**< grave accent key on US keyboards */
	KEY_OEM_4 = 0xDB,      /**< left bracket key on US keyboards */
	KEY_OEM_5 = 0xDC,      /**< backslash key on US keyboards */
	KEY_OEM_6 = 0xDD,      /**< right bracket key on US keyboards */
	KEY_OEM_7 = 0xDE,      /**< quote key on US keyboards */
	KEY_OEM_8 = 0xDF,      /**< OEM specific */
	KEY_OEM_AX = 0xE1,     /**< Japanese AX key */
	KEY_OEM_102 = 0xE2,    /**< angle bracket key of 102-key keyboards */
	KEY_ATTN = 0xF6,       /**< attn */
	KEY_CRSEL = 0xF7,      /**< crsel */
	KEY_EXSEL = 0xF8,      /**< exsel */
	KEY_EREOF = 0xF9,      /**< erase EOF */
	KEY_PLAY = 0xFA,       /**< play */
	KEY_ZOOM = 0xFB,       /**< zoom */
	KEY_PA1 = 0xFD,        /**< PA1 */
	KEY_OEM_CLEAR = 0xFE   /**< clear */
} EKEY_CODE;

QEL_API int QEL_CALL QelKeyEventAvailable(void); /**< Returns 1 while a key event is waiting, else 0. */
QEL_API const QEL_KEY_EVENT* QEL_CALL QelReadKeyEvent(void); /**< The oldest unread key event (copy it before the next QelRunning); all zero when none waits or without a device. */
QEL_API int QEL_CALL QelMouseEventAvailable(void); /**< Returns 1 while a mouse event is waiting, else 0. */
/** The oldest unread mouse event (copy it before the next QelRunning); all zero when none waits or without a device. */
QEL_API const QEL_MOUSE_EVENT* QEL_CALL QelReadMouseEvent(void);
QEL_API void QEL_CALL QelDisplayMouse(int visible); /**< Show (1) or hide (0) the mouse pointer. */
/** Move the pointer to the relative window position (*x, *y), 0 to 1; writes the previous one back. */
QEL_API void QEL_CALL QelSetMousePosition(float* x, float* y);
QEL_INLINE void QelHideMouse(void) { QelDisplayMouse(0); } /**< Hide the mouse pointer. */
QEL_INLINE void QelShowMouse(void) { QelDisplayMouse(1); } /**< Show the mouse pointer. */

/* clang-format on */
/** \} */

/** \defgroup filing Archives and working directory
 * Where relative file names are looked up: the working directory and mounted zip archives.
 * \{ */
/* clang-format off */

/** Mount a zip archive: its files load by name, in any letter case with ignoreCase, by bare name with ignorePaths.
 * A missing archive is only logged by the engine. */
QEL_API void QEL_CALL QelAddZipFile(const char* file, int ignoreCase, int ignorePaths);
QEL_API void QEL_CALL QelChangeWorkingDirectory(const char* directory); /**< Resolve relative file names against the directory; a missing one changes nothing. */
QEL_API const char* QEL_CALL QelGetWorkingDirectory(void); /**< The current working directory (owned by the engine, valid until the next directory call); "" without a device. */

/* clang-format on */
/** \} */

/** \defgroup 2d Textures, images, 2D drawing, bitmap fonts, screenshots
 * Textures stay in the driver's cache until QelRemoveTexture or QelStop; fonts until QelStop;
 * images from QelGetImage and QelCreateImage are never released. Draw between QelBeginScene and
 * QelEndScene.
 * \{ */
/* clang-format off */

/** Colour format of QelCreateTexture and QelCreateImage, numbered as the engine's. */
typedef enum QEL_COLOR_FORMAT
{
	ECF_A1R5G5B5 = 0, /**< 16 bits: 1 alpha, 5 red, 5 green, 5 blue */
	ECF_R5G6B5 = 1,   /**< 16 bits: 5 red, 6 green, 5 blue */
	ECF_R8G8B8 = 2,   /**< 24 bits: 8 red, 8 green, 8 blue */
	ECF_A8R8G8B8 = 3  /**< 32 bits: 8 alpha, 8 red, 8 green, 8 blue */
} QEL_COLOR_FORMAT;

/** Texture creation flag for QelSetTextureCreationFlag (the library maps each to the engine's bit). */
typedef enum QEL_TEXTURE_CREATION_FLAG
{
	ETCF_ALWAYS_16_BIT = 0,         /**< make textures 16-bit */
	ETCF_ALWAYS_32_BIT = 1,         /**< make textures 32-bit (on by default) */
	ETCF_OPTIMIZED_FOR_QUALITY = 2, /**< let the driver favour quality */
	ETCF_OPTIMIZED_FOR_SPEED = 3,   /**< let the driver favour speed */
	ETCF_CREATE_MIP_MAPS = 4,       /**< make mip-maps (on by default) */
	ETCF_NO_ALPHA_CHANNEL = 5       /**< drop the alpha channel */
} QEL_TEXTURE_CREATION_FLAG;

/** Blend mode of QelBlendTextures. */
typedef enum QEL_TEXTURE_BLEND
{
	BLEND_SCREEN = 0,   /**< 255 - (255 - a)(255 - b) / 255 */
	BLEND_ADD = 1,      /**< a + b, up to 255 */
	BLEND_SUBTRACT = 2, /**< texture 2 minus texture 1 */
	BLEND_MULTIPLY = 3, /**< a b / 255 */
	BLEND_DIVIDE = 4    /**< a div b, 255 where b is 0 */
} QEL_TEXTURE_BLEND;

/** Turn a creation flag (QEL_TEXTURE_CREATION_FLAG) on or off for textures made afterwards. An unknown flag changes nothing. */
QEL_API void QEL_CALL QelSetTextureCreationFlag(int flag, int value);
QEL_API QEL_HANDLE QEL_CALL QelGetImage(const char* filename); /**< Load an image into main memory. Returns its handle (never released), 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelGetTexture(const char* filename); /**< Load a texture, or return the one already loaded under that name. Returns 0 on failure. */
/** Make a texture to draw the scene into. Returns 0 when the driver cannot render to textures. */
QEL_API QEL_HANDLE QEL_CALL QelCreateRenderTargetTexture(int width, int height);
/** Make an empty texture registered under the name (QEL_COLOR_FORMAT; the driver may choose another). Returns 0 on failure, also for an empty name. */
QEL_API QEL_HANDLE QEL_CALL QelCreateTexture(const char* name, int width, int height, int format);
/** Make an empty image in main memory (QEL_COLOR_FORMAT). Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelCreateImage(int width, int height, int format);
QEL_API void QEL_CALL QelRemoveTexture(QEL_HANDLE texture); /**< Remove a texture from the driver's cache; its handle is invalid afterwards. */
/** Lock a texture's pixels: rows top to bottom in its colour format. Returns the address of the first pixel, NULL when it cannot be locked (null driver). */
QEL_API void* QEL_CALL QelLockTexture(QEL_HANDLE texture);
QEL_API void QEL_CALL QelUnlockTexture(QEL_HANDLE texture); /**< Unlock a texture and rebuild its mip-map levels from the edited pixels. */
QEL_API void* QEL_CALL QelLockImage(QEL_HANDLE image); /**< Lock an image's pixels. Returns the address of the first pixel. */
QEL_API void QEL_CALL QelUnlockImage(QEL_HANDLE image); /**< Unlock an image. */
/** Turn the height map in a texture into a normal map in place; amplitude scales the heights. */
QEL_API void QEL_CALL QelMakeNormalMapTexture(QEL_HANDLE texture, float amplitude);
/** Blend texture 2 into texture 1 (QEL_TEXTURE_BLEND), pixel by pixel at the same place, over the part of texture 1
 * from (startColumn, startRow) to its bottom right. Texture 2 is only read. Returns 0 done (also for an unknown
 * mode, which changes nothing), 1 colour formats differ, 2 format is not ECF_A8R8G8B8, 3 texture 2 is smaller than
 * texture 1, the pixels are not packed rows or a texture is 0; on 1 to 3 neither texture changes. */
QEL_API int QEL_CALL QelBlendTextures(QEL_HANDLE texture1, QEL_HANDLE texture2, int startColumn, int startRow, int mode);
/** Make every pixel of the colour fully transparent (seen when drawn with alpha). */
QEL_API void QEL_CALL QelColorKeyTexture(QEL_HANDLE texture, int red, int green, int blue);

QEL_API void QEL_CALL QelDraw2DImage(QEL_HANDLE texture, int x, int y); /**< Draw a whole texture at its own size at (x, y), without alpha blending. */
/** Draw the source rectangle of a texture unscaled at (x, y), blended by its alpha channel when useAlpha is true. */
QEL_API void QEL_CALL QelDraw2DImageElement(QEL_HANDLE texture, int x, int y, int sourceLeft, int sourceTop, int sourceRight, int sourceBottom, int useAlpha);
/** Load a bitmap font from an image in the engine's font layout, or return the cached one. Returns 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelGetFont(const char* filename);
/** Draw white UTF-16 text from the rectangle's top left corner; the text is not clipped. */
QEL_API void QEL_CALL Qel2DFontDraw(QEL_HANDLE font, const QEL_WCHAR* text, int left, int top, int right, int bottom);
/** Save what the window shows to an image file; the extension picks the format (".bmp", ".png", ".jpg", ".tga", ...). Fails silently. */
QEL_API void QEL_CALL QelSaveScreenShot(const char* filename);

/* clang-format on */
/** \} */

/** \defgroup scene Meshes and mesh data; standard scene nodes and scene files
 * Meshes live in the engine's mesh cache; the data functions see only mesh buffer 0 of the given
 * frame. Standard scene nodes are children of the root with id -1, owned by the scene graph until
 * QelRemoveNode, QelRemoveAllNodes or QelStop.
 * \{ */
/* clang-format off */

/** A vertex, laid out as the engine's S3DVertex. */
typedef struct QEL_VERT
{
	float x, y, z;                      /**< position */
	float normal_x, normal_y, normal_z; /**< normal */
	uint32_t vcolor;                    /**< packed ARGB, alpha in bits 24 to 31 */
	float texture_x, texture_y;         /**< texture coordinates u, v */
} QEL_VERT;
QEL_STATIC_ASSERT(sizeof(QEL_VERT) == 36, "QEL_VERT is 36 bytes");

/** Mesh file format for QelWriteMesh. */
typedef enum QEL_MESH_FILE_FORMAT
{
	EMWT_IRR_MESH = 0,                 /**< the engine's own XML mesh format */
	EMWT_COLLADA = 1,                  /**< COLLADA 1.4 (.dae) */
	EMWT_STL = 2,                      /**< STL, ASCII (.stl) */
	QEL_EMWT_IRR_MESH = EMWT_IRR_MESH, /**< prefixed aliases of the three names */
	QEL_EMWT_COLLADA = EMWT_COLLADA,   /**< = EMWT_COLLADA */
	QEL_EMWT_STL = EMWT_STL            /**< = EMWT_STL */
} QEL_MESH_FILE_FORMAT;

QEL_API QEL_HANDLE QEL_CALL QelGetMesh(const char* file); /**< Load a mesh (or take it from the mesh cache). Returns its handle, 0 on failure. */
/** Write frame 0 of the mesh. Returns 3 written, 2 writer failed, 1 no file, 0 no writer. */
QEL_API int QEL_CALL QelWriteMesh(QEL_HANDLE mesh, int format, const char* file);
QEL_API void QEL_CALL QelClearUnusedMeshes(void); /**< Drop every cached mesh that nothing else uses. */
QEL_API void QEL_CALL QelRemoveMesh(QEL_HANDLE mesh); /**< Remove the mesh from the mesh cache. */
/** Build a hill-plane mesh registered under the name (material 0: default). Returns the mesh, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddHillPlaneMesh(const char* name, float tileWidth, float tileHeight, int tileCountX, int tileCountY, QEL_HANDLE material, float hillHeight, float hillCountX, float hillCountY, float textureRepeatX, float textureRepeatY);
QEL_API int QEL_CALL QelGetMeshIndexCount(QEL_HANDLE mesh, int frame); /**< Number of indices of buffer 0. */
/** Copy the indices of buffer 0 into the array (QelGetMeshIndexCount entries). */
QEL_API void QEL_CALL QelGetMeshIndices(QEL_HANDLE mesh, int frame, uint16_t* indices);
/** Copy the array over the indices of buffer 0; the count stays. */
QEL_API void QEL_CALL QelSetMeshIndices(QEL_HANDLE mesh, int frame, const uint16_t* indices);
QEL_API int QEL_CALL QelGetMeshVertexCount(QEL_HANDLE mesh, int frame); /**< Number of vertices of buffer 0. */
/** Copy the vertices of buffer 0 into the array (QelGetMeshVertexCount records). */
QEL_API void QEL_CALL QelGetMeshVertices(QEL_HANDLE mesh, int frame, QEL_VERT* vertices);
/** Copy the array over the vertices of buffer 0 and recompute the buffer's box. */
QEL_API void QEL_CALL QelSetMeshVertices(QEL_HANDLE mesh, int frame, const QEL_VERT* vertices);
/** Build a one-buffer mesh registered under the name; prints two progress lines. Returns the mesh (never 0),
 * which the library keeps until QelStop: clearing or removing it from the cache leaves the handle valid. */
QEL_API QEL_HANDLE QEL_CALL QelCreateMesh(const char* name, int vertexCount, const QEL_VERT* vertices, int indexCount, const uint16_t* indices);


QEL_API QEL_HANDLE QEL_CALL QelGetRootSceneNode(void); /**< The scene's root node (never 0). */
QEL_API QEL_HANDLE QEL_CALL QelAddMeshToScene(QEL_HANDLE mesh); /**< Show an animated mesh. Returns the node, 0 when the mesh is 0. */
QEL_API QEL_HANDLE QEL_CALL QelAddMeshToSceneAsOcttree(QEL_HANDLE mesh); /**< Show a mesh partitioned into an octree. Returns the node, 0 when the mesh is 0. */
/** Show a tangent copy of frame 0 for normal mapping. Returns the node, 0 on failure; mesh must not be 0. */
QEL_API QEL_HANDLE QEL_CALL QelAddStaticMeshForNormalMappingToScene(QEL_HANDLE mesh);
QEL_API void QEL_CALL QelLoadScene(const char* file); /**< Add the nodes of a scene file (engine .irr format); a missing file adds nothing. */
QEL_API void QEL_CALL QelSaveScene(const char* file); /**< Save the whole scene graph (engine .irr format). */
QEL_API QEL_HANDLE QEL_CALL QelGetSceneNodeFromId(int id); /**< The first node with the id. Returns 0 when none. */
QEL_API QEL_HANDLE QEL_CALL QelGetSceneNodeFromName(const char* name); /**< The first node with the name. Returns 0 when none. */
/** Add a white billboard of the size at the position. Returns the node, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddBillBoardToScene(float width, float height, float x, float y, float z);
/** Add a skybox of six textures. Returns the node, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddSkyBoxToScene(QEL_HANDLE top, QEL_HANDLE bottom, QEL_HANDLE left, QEL_HANDLE right, QEL_HANDLE front, QEL_HANDLE back);
/** Add the engine's own sky dome (H segments 1 to 256, V rings 1 to 256, (H + 1)(V + 1) <= 65536, texture share, sphere share 0 to 2, radius above 0), centred on the camera; the library's QelAddSkyDomeToScene sits 50 units higher and can be coloured. Returns the node, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddEngineSkyDome(QEL_HANDLE texture, int horizontalRes, int verticalRes, float texturePercentage, float spherePercentage, float radius, QEL_HANDLE parent, int id);
QEL_API QEL_HANDLE QEL_CALL QelAddTestSceneNode(void); /**< Add a test cube of size 10. Returns the node, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddCubeSceneNode(float size); /**< Add a cube of the size. Returns the node, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddSphereSceneNode(float radius, int polyCount); /**< Add a sphere. Returns the node, 0 on failure. */
/** Build a sphere mesh registered under the name. Returns the mesh, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddSphereSceneMesh(const char* name, float radius, int polyCount);
/** Add a water surface showing frame 0 of the mesh (parent 0: root; mesh must not be 0). Returns the node, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddWaterSurfaceSceneNode(QEL_HANDLE mesh, float waveHeight, float waveSpeed, float waveLength, QEL_HANDLE parent, int id, float px, float py, float pz, float rx, float ry, float rz, float sx, float sy, float sz);
/** Draw an unlit line in world coordinates into the current frame. */
QEL_API void QEL_CALL QelDraw3DLine(float startX, float startY, float startZ, float endX, float endY, float endZ, int red, int green, int blue);

/* clang-format on */
/** \} */

/** \defgroup node Node operations and materials
 * Works on any scene node. Positions are relative to the parent, rotations in degrees. Materials
 * are lit by default, so a model in a scene without lights is drawn black (add a light or clear
 * QEL_EMF_LIGHTING). The child walk's position is the caller's opaque 32-bit cursor, 0 past the
 * last child.
 * \{ */
/* clang-format off */

/** Material flag for QelSetNodeMaterialFlag; each sets a field on every material of the node. */
typedef enum QEL_MATERIAL_FLAGS
{
	QEL_EMF_WIREFRAME = 0,          /**< draw edges only */
	QEL_EMF_GOURAUD_SHADING = 1,    /**< smooth shading across triangles (on by default) */
	QEL_EMF_LIGHTING = 2,           /**< lit by lights (on by default: unlit scenes look black) */
	QEL_EMF_ZBUFFER = 3,            /**< depth test on or off */
	QEL_EMF_ZWRITE_ENABLE = 4,      /**< depth writes (on by default) */
	QEL_EMF_BACK_FACE_CULLING = 5,  /**< skip back faces (on by default) */
	QEL_EMF_BILINEAR_FILTER = 6,    /**< all four texture layers */
	QEL_EMF_TRILINEAR_FILTER = 7,   /**< all four texture layers */
	QEL_EMF_ANISOTROPIC_FILTER = 8, /**< all four texture layers */
	QEL_EMF_FOG_ENABLE = 9,         /**< take part in QelSetFog's fog */
	QEL_EMF_NORMALIZE_NORMALS = 10, /**< renormalise normals of scaled nodes */
	QEL_EMF_BLEND_OPERATION = 16    /**< blending on with the blend function in effect (engine 1.8; OpenGL); 11 to 15 still change nothing */
} QEL_MATERIAL_FLAGS;

/** Material type for QelSetNodeMaterialType (shader material numbers are passed the same way). */
typedef enum QEL_MATERIAL_TYPES
{
	QEL_EMT_SOLID = 0,                                  /**< opaque, one texture */
	QEL_EMT_SOLID_2_LAYER = 1,                          /**< two textures blended by vertex alpha */
	QEL_EMT_LIGHTMAP = 2,                               /**< texture 0 times the light map in texture 1 */
	QEL_EMT_LIGHTMAP_ADD = 3,                           /**< light map added */
	QEL_EMT_LIGHTMAP_M2 = 4,                            /**< light map, twice as bright */
	QEL_EMT_LIGHTMAP_M4 = 5,                            /**< light map, four times as bright */
	QEL_EMT_LIGHTMAP_LIGHTING = 6,                      /**< light map and dynamic lights */
	QEL_EMT_LIGHTMAP_LIGHTING_M2 = 7,                   /**< light map twice as bright, and lights */
	QEL_EMT_LIGHTMAP_LIGHTING_M4 = 8,                   /**< light map four times as bright, and lights */
	QEL_EMT_DETAIL_MAP = 9,                             /**< texture 1 as a detail map over texture 0 */
	QEL_EMT_SPHERE_MAP = 10,                            /**< sphere-mapped reflection */
	QEL_EMT_REFLECTION_2_LAYER = 11,                    /**< texture 0 with a reflection from texture 1 */
	QEL_EMT_TRANSPARENT_ADD_COLOR = 12,                 /**< added to the background by colour */
	QEL_EMT_TRANSPARENT_ALPHA_CHANNEL = 13,             /**< blended by the texture's alpha */
	QEL_EMT_TRANSPARENT_ALPHA_CHANNEL_REF = 14,         /**< texture alpha as a cut-out (alpha test) */
	QEL_EMT_TRANSPARENT_VERTEX_ALPHA = 15,              /**< blended by the vertex alpha */
	QEL_EMT_TRANSPARENT_REFLECTION_2_LAYER = 16,        /**< transparent reflection */
	QEL_EMT_NORMAL_MAP_SOLID = 17,                      /**< normal map in texture 1 (tangent meshes), opaque */
	QEL_EMT_NORMAL_MAP_TRANSPARENT_ADD_COLOR = 18,      /**< normal map, added by colour */
	QEL_EMT_NORMAL_MAP_TRANSPARENT_VERTEX_ALPHA = 19,   /**< normal map, blended by vertex alpha */
	QEL_EMT_PARALLAX_MAP_SOLID = 20,                    /**< parallax map in texture 1 (tangent meshes), opaque */
	QEL_EMT_PARALLAX_MAP_TRANSPARENT_ADD_COLOR = 21,    /**< parallax map, added by colour */
	QEL_EMT_PARALLAX_MAP_TRANSPARENT_VERTEX_ALPHA = 22, /**< parallax map, blended by vertex alpha */
	QEL_EMT_ONE_TEXTURE_BLEND = 23,                     /**< one texture with blend factors from the type parameter */
	QEL_EMT_FOUR_DETAIL_MAP = 24,                       /**< not built into the engine */
	QEL_EMT_TRANSPARENT_ADD_ALPHA_CHANNEL_REF = 25,     /**< not built into the engine */
	QEL_EMT_FORCE_32BIT = 2147483647                    /**< keeps the enumeration 32-bit; not a material */
} QEL_MATERIAL_TYPES;

/** Debug drawing for QelDebugDataVisible; bits combine. */
typedef enum QEL_DEBUG
{
	EDS_OFF = 0,                /**< no debug drawing */
	EDS_BBOX = 1,               /**< the node's bounding box */
	EDS_NORMALS = 2,            /**< vertex normals */
	EDS_SKELETON = 4,           /**< the skeleton of skinned meshes */
	EDS_MESH_WIRE_OVERLAY = 8,  /**< a wireframe over the mesh */
	EDS_HALF_TRANSPARENCY = 16, /**< the mesh half transparent */
	EDS_BBOX_BUFFERS = 32,      /**< the boxes of the mesh buffers */
	EDS_FULL = -1               /**< everything */
} QEL_DEBUG;

QEL_API QEL_HANDLE QEL_CALL QelGetNodeParent(QEL_HANDLE node); /**< The node's parent. Returns 0 for the root. */
QEL_API void QEL_CALL QelSetNodeParent(QEL_HANDLE node, QEL_HANDLE parent); /**< Move the node under the parent. */
QEL_API void QEL_CALL QelAddChildToParent(QEL_HANDLE child, QEL_HANDLE parent); /**< Move the child under the parent. */
QEL_API int QEL_CALL QelGetNodeID(QEL_HANDLE node); /**< The node's id. */
QEL_API void QEL_CALL QelSetNodeID(QEL_HANDLE node, int id); /**< Set the node's id. */
QEL_API const char* QEL_CALL QelGetNodeName(QEL_HANDLE node); /**< The node's name; the string belongs to the node. "" for node 0. */
QEL_API void QEL_CALL QelSetNodeName(QEL_HANDLE node, const char* name); /**< Set the node's name. */
QEL_API void QEL_CALL QelDebugDataVisible(QEL_HANDLE node, int state); /**< Choose the node's debug drawing (QEL_DEBUG bits). */
QEL_API int QEL_CALL QelGetMaterialCount(QEL_HANDLE node); /**< Number of materials of the node. */
QEL_API QEL_HANDLE QEL_CALL QelGetMaterial(QEL_HANDLE node, int index); /**< Handle of the node's material (never 0; index below the count). */
/** Set texture layer 0 to 3 of every material; other layers change nothing. */
QEL_API void QEL_CALL QelSetNodeMaterialTexture(QEL_HANDLE node, QEL_HANDLE texture, int layer);
/** Set a QEL_MATERIAL_FLAGS field on every material; other values change nothing. */
QEL_API void QEL_CALL QelSetNodeMaterialFlag(QEL_HANDLE node, int flag, int value);
QEL_API void QEL_CALL QelSetNodeMaterialType(QEL_HANDLE node, int type); /**< Set the material type of every material. */
QEL_API void QEL_CALL QelSetNodePosition(QEL_HANDLE node, float x, float y, float z); /**< Set the position relative to the parent. */
QEL_API void QEL_CALL QelSetNodeRotation(QEL_HANDLE node, float x, float y, float z); /**< Set the rotation in degrees relative to the parent. */
QEL_API void QEL_CALL QelSetNodeScale(QEL_HANDLE node, float x, float y, float z); /**< Set the scale. */
QEL_API void QEL_CALL QelGetNodePosition(QEL_HANDLE node, float* x, float* y, float* z); /**< Read the position relative to the parent. */
/** Read the world position as of the node's last transformation update. */
QEL_API void QEL_CALL QelGetNodeAbsolutePosition(QEL_HANDLE node, float* x, float* y, float* z);
QEL_API void QEL_CALL QelGetNodeRotation(QEL_HANDLE node, float* x, float* y, float* z); /**< Read the rotation in degrees. */
/** A node following the named joint of an animated mesh node. Returns 0 when none. */
QEL_API QEL_HANDLE QEL_CALL QelGetJointNode(QEL_HANDLE node, const char* joint);
QEL_API QEL_HANDLE QEL_CALL QelGetMS3DJointNode(QEL_HANDLE node, const char* joint); /**< As QelGetJointNode (for MilkShape meshes). Returns 0 when none. */
QEL_API QEL_HANDLE QEL_CALL QelGetDirectXJointNode(QEL_HANDLE node, const char* joint); /**< As QelGetJointNode (for DirectX meshes). Returns 0 when none. */
QEL_API QEL_HANDLE QEL_CALL QelAddNodeShadow(QEL_HANDLE node); /**< Give an animated mesh node a stencil shadow volume. Returns the shadow node, 0 without a stencil buffer. */
QEL_API void QEL_CALL QelSetNodeVisibility(QEL_HANDLE node, int visible); /**< Show or hide the node and its children. */
QEL_API void QEL_CALL QelRemoveNode(QEL_HANDLE node); /**< Remove the node and its children from the scene; the handle is invalid afterwards. */
QEL_API void QEL_CALL QelRemoveAllNodes(void); /**< Remove every node of the scene. */
QEL_API QEL_HANDLE QEL_CALL QelGetNodeFirstChild(QEL_HANDLE node, int* position); /**< Start the walk. Returns the first child, 0 when the node has none. */
QEL_API QEL_HANDLE QEL_CALL QelGetNodeNextChild(QEL_HANDLE node, int* position); /**< The child at the position, then advance. Returns 0 past the last child. */
QEL_API int QEL_CALL QelIsNodeLastChild(QEL_HANDLE node, const int* position); /**< Returns 1 when the position is past the last child (also for node 0 or a NULL position), else 0. */

/* clang-format on */
/** \} */

/** \defgroup animation Animation and animators
 * Frame animation of animated mesh nodes, and animators. A node owns its animators: their handles
 * stay valid while the node has them. Rotation speeds are degrees per 10 ms, fly-circle speeds
 * radians per ms.
 * \{ */
/* clang-format off */

/** Standard MD2 sequence for QelPlayNodeMD2Animation. */
typedef enum QEL_MD2_ANIM_SEQUENCES
{
	QEL_EMAT_STAND = 0,          /**< stand */
	QEL_EMAT_RUN,                /**< run */
	QEL_EMAT_ATTACK,             /**< attack */
	QEL_EMAT_PAIN_A,             /**< pain, first */
	QEL_EMAT_PAIN_B,             /**< pain, second */
	QEL_EMAT_PAIN_C,             /**< pain, third */
	QEL_EMAT_JUMP,               /**< jump */
	QEL_EMAT_FLIP,               /**< flip */
	QEL_EMAT_SALUTE,             /**< salute */
	QEL_EMAT_FALLBACK,           /**< fall back */
	QEL_EMAT_WAVE,               /**< wave */
	QEL_EMAT_POINT,              /**< point */
	QEL_EMAT_CROUCH_STAND,       /**< crouch */
	QEL_EMAT_CROUCH_WALK,        /**< crouch and walk */
	QEL_EMAT_CROUCH_ATTACK,      /**< crouch and attack */
	QEL_EMAT_CROUCH_PAIN,        /**< crouch, pain */
	QEL_EMAT_CROUCH_DEATH,       /**< crouch, die */
	QEL_EMAT_DEATH_FALLBACK,     /**< die falling back */
	QEL_EMAT_DEATH_FALLFORWARD,  /**< die falling forward */
	QEL_EMAT_DEATH_FALLBACKSLOW, /**< die falling back slowly */
	QEL_EMAT_BOOM                /**< explode */
} QEL_MD2_ANIM_SEQUENCES;

/** Who moves the joints of a skinned mesh, for QelSetJointMode. */
typedef enum QEL_JOINT_MODE
{
	QEL_JOINT_MODE_NONE = 0,   /**< the animation alone */
	QEL_JOINT_MODE_READ = 1,   /**< the animation, and joint nodes follow it */
	QEL_JOINT_MODE_CONTROL = 2 /**< the joint nodes, set by the caller */
} QEL_JOINT_MODE;

QEL_API void QEL_CALL QelSetNodeAnimationRange(QEL_HANDLE node, int first, int last); /**< Loop an animated mesh node over the frames first to last. */
/** Loop a standard MD2 sequence (QEL_MD2_ANIM_SEQUENCES); other values and non-MD2 meshes change nothing. */
QEL_API void QEL_CALL QelPlayNodeMD2Animation(QEL_HANDLE node, int sequence);
/** Play the MD2 sequence the model names (such as "idle" in the engine's gun.md2). Returns 1, 0 when the model has no sequence of that name or is no MD2. */
QEL_API int QEL_CALL QelPlayNodeMD2AnimationByName(QEL_HANDLE node, const char* name);
QEL_API void QEL_CALL QelSetNodeLoopMode(QEL_HANDLE node, int loop); /**< 1 (the default): an animated mesh node repeats its frames; 0: it stops on the last one. */
QEL_API void QEL_CALL QelSetNodeAnimationSpeed(QEL_HANDLE node, int framesPerSecond); /**< Set the frame animation speed in frames per second; 0 stops it. */
QEL_API int QEL_CALL QelGetNodeAnimationFrame(QEL_HANDLE node); /**< The current frame, truncated toward zero (12.9 gives 12). */
QEL_API void QEL_CALL QelSetNodeAnimationFrame(QEL_HANDLE node, int frame); /**< Jump to a frame. */
/** Blend time in seconds between the previous and the next animation of a skinned mesh. */
QEL_API void QEL_CALL QelSetTransitionTime(QEL_HANDLE node, float seconds);
QEL_API void QEL_CALL QelAnimateJoints(QEL_HANDLE node); /**< Move the joints of a skinned mesh to the current frame, absolute positions included. */
QEL_API void QEL_CALL QelSetJointMode(QEL_HANDLE node, int mode); /**< Set who moves the joints (QEL_JOINT_MODE); other values change nothing. */

/** Make the selector the node's own and collide the node with it. Returns the animator (the node owns it), 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddCollisionAnimator(QEL_HANDLE selector, QEL_HANDLE node, float radiusX, float radiusY, float radiusZ, float gravityX, float gravityY, float gravityZ, float offsetX, float offsetY, float offsetZ);
/** Give a running collision animator another ellipsoid (radii) and the node's offset from its centre (a camera's eye above the body), as when the player crouches. */
QEL_API void QEL_CALL QelSetCollisionAnimatorEllipsoid(QEL_HANDLE animator, float radiusX, float radiusY, float radiusZ, float offsetX, float offsetY, float offsetZ);
QEL_API void QEL_CALL QelSetCollisionAnimatorGravity(QEL_HANDLE animator, float x, float y, float z); /**< Set a collision animator's gravity (units per second squared); 0, 0, 0 stops the falling. */
QEL_API void QEL_CALL QelSetCollisionAnimatorActive(QEL_HANDLE animator, int active); /**< 1 (the default): the animator moves its node out of the walls; 0: the node passes through them. */
/** Remove the node from the scene after milliseconds. Returns the animator (the node owns it), 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddDeleteAnimator(QEL_HANDLE node, int milliseconds);
/** Circle the node horizontally about the centre (radians per ms). Returns the animator (the node owns it), 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddFlyCircleAnimator(QEL_HANDLE node, float centerX, float centerY, float centerZ, float radius, float speed);
/** Move the node from start to end in milliseconds, repeating when loop is set. Returns the animator (the node owns it), 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddFlyStraightAnimator(QEL_HANDLE node, float startX, float startY, float startZ, float endX, float endY, float endZ, int milliseconds, int loop);
/** Turn the node continuously (degrees per 10 ms about each axis). Returns the animator (the node owns it), 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddRotationAnimator(QEL_HANDLE node, float speedX, float speedY, float speedZ);
/** Move the node along a spline through count points (xs[i], ys[i], zs[i]), copied. Returns the animator (the node owns it), 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddSplineAnimator(QEL_HANDLE node, int count, const float* xs, const float* ys, const float* zs, int startTime, float speed, float tightness);
QEL_API void QEL_CALL QelRemoveAnimator(QEL_HANDLE node, QEL_HANDLE animator); /**< Detach an animator from its node; its handle is invalid afterwards. */

/* clang-format on */
/** \} */

/** \defgroup camera Cameras
 * A new camera becomes the active one and belongs to the scene graph. The engine's defaults: near
 * clip 1, far clip 3000, field of view PI / 2.5 radians (72 degrees).
 * \{ */
/* clang-format off */

/** Action of a first-person camera key (the engine's numbering). */
typedef enum EKEY_ACTION
{
	EKA_MOVE_FORWARD = 0,  /**< walk forward */
	EKA_MOVE_BACKWARD = 1, /**< walk backward */
	EKA_STRAFE_LEFT = 2,   /**< step left */
	EKA_STRAFE_RIGHT = 3,  /**< step right */
	EKA_JUMP_UP = 4        /**< jump (needs a jump speed and gravity) */
} EKEY_ACTION;

/** One key of a first-person camera's key map, laid out as the engine's record. */
typedef struct SKeyMap
{
	uint32_t Action;  /**< an EKEY_ACTION */
	uint32_t KeyCode; /**< an EKEY_CODE, the engine's key code */
} SKeyMap;
QEL_STATIC_ASSERT(sizeof(SKeyMap) == 8, "SKeyMap is 8 bytes");

/** Add a camera at the position looking at the target; it becomes active (near 1, far 3000, field of view PI / 2.5).
 * Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddCamera(float x, float y, float z, float targetX, float targetY, float targetZ);
/** Add a first-person camera (mouse look, keys move; move speed in units per second; keyMap 0: cursor keys). Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddFPSCamera(QEL_HANDLE parent, float rotateSpeed, float moveSpeed, int id, const SKeyMap* keyMap, int keyMapSize, int noVerticalMovement, float jumpSpeed);
/** Add an orbiting camera driven by the mouse. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddMayaCamera(QEL_HANDLE parent, float rotateSpeed, float zoomSpeed, float moveSpeed);
QEL_API void QEL_CALL QelSetActiveCamera(QEL_HANDLE camera); /**< Make the camera the one the scene is drawn through. */
QEL_API void QEL_CALL QelSetCameraTarget(QEL_HANDLE camera, float x, float y, float z); /**< Set the point the camera looks at. */
/** Write the point the camera looks at into the three floats (null addresses are skipped). */
QEL_API void QEL_CALL QelGetCameraTarget(QEL_HANDLE camera, float* x, float* y, float* z);
QEL_API void QEL_CALL QelSetCameraUpDirection(QEL_HANDLE camera, float x, float y, float z); /**< Set the camera's up vector (kept as given, not normalised). */
/** Write the camera's up vector, unit forward vector and side vector (forward x up) (null addresses are skipped). */
QEL_API void QEL_CALL QelGetCameraOrientation(QEL_HANDLE camera, QEL_VECTOR* up, QEL_VECTOR* forward, QEL_VECTOR* side);
QEL_API void QEL_CALL QelSetCameraClipDistance(QEL_HANDLE camera, float distance); /**< Set the far clipping distance (default 3000). */
QEL_API void QEL_CALL QelSetCameraFOV(QEL_HANDLE camera, float fov); /**< Set the field of view in radians (default PI / 2.5). */
/** Set the up vector to (-F.x, F.z, F.y) of the unit forward F: square to F when looking along y or +z. */
QEL_API void QEL_CALL QelSetCameraUpAtRightAngle(QEL_HANDLE camera);
/** Turn (radians) and move the camera in its own frame; the target ends one unit ahead. */
QEL_API void QEL_CALL QelRevolveCamera(QEL_HANDLE camera, float yaw, float pitch, float roll, float drive, float strafe, float elevate);
/** Rotate the vector in place about the axis (not normalised) by the angle in radians. */
QEL_API void QEL_CALL rotateVectorAroundAxis(QEL_VECTOR* vector, const QEL_VECTOR* axis, float angle);

/* clang-format on */
/** \} */

/** \defgroup lighting Lights, fog and shadows
 * Lights are scene nodes owned by the scene graph. Light colours are floats 0.0 to 1.0; spot cones
 * are in degrees (outer 45, inner 0 and falloff 2 by default).
 * \{ */
/* clang-format off */

/** Kind of light (the engine's numbering). */
typedef enum E_LIGHT_TYPE
{
	ELT_POINT = 0,      /**< shines every way from its position */
	ELT_SPOT = 1,       /**< a cone along the node's direction (QelSetLightOuterCone) */
	ELT_DIRECTIONAL = 2 /**< parallel light along the node's direction, as from the sun */
} E_LIGHT_TYPE;

/** Add a point light (colour 0.0 to 1.0, alpha 1.0) under the parent (0: the root). Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddLight(QEL_HANDLE parent, float x, float y, float z, float red, float green, float blue, float radius);
QEL_API void QEL_CALL QelSetAmbientLight(float red, float green, float blue); /**< Set the scene's ambient light (0.0 to 1.0, alpha 0). */
QEL_API void QEL_CALL QelSetLightAmbientColor(QEL_HANDLE light, float red, float green, float blue); /**< Set the light's ambient colour (alpha 0). */
QEL_API void QEL_CALL QelSetLightDiffuseColor(QEL_HANDLE light, float red, float green, float blue); /**< Set the light's diffuse colour (alpha 0). */
QEL_API void QEL_CALL QelSetLightSpecularColor(QEL_HANDLE light, float red, float green, float blue); /**< Set the light's specular colour (alpha 0). */
/** Set the light's constant, linear and quadratic attenuation. */
QEL_API void QEL_CALL QelSetLightAttenuation(QEL_HANDLE light, float constant, float linear, float quadratic);
QEL_API void QEL_CALL QelSetLightRadius(QEL_HANDLE light, float radius); /**< Set the light's radius (the attenuation stays as it is). */
QEL_API void QEL_CALL QelSetLightOuterCone(QEL_HANDLE light, float angle); /**< Set a spot light's outer cone angle in degrees (default 45). */
QEL_API void QEL_CALL QelSetLightInnerCone(QEL_HANDLE light, float angle); /**< Set a spot light's inner cone angle in degrees (default 0). */
QEL_API void QEL_CALL QelSetLightFalloff(QEL_HANDLE light, float falloff); /**< Set a spot light's falloff between its cones. */
QEL_API void QEL_CALL QelSetLightType(QEL_HANDLE light, E_LIGHT_TYPE type); /**< Set the light's kind (E_LIGHT_TYPE). */
QEL_API void QEL_CALL QelSetLightCastShadows(QEL_HANDLE light, int cast); /**< Set whether the light casts stencil shadows (low byte). */
QEL_API void QEL_CALL QelSetShadowColor(int alpha, int red, int green, int blue); /**< Set the colour of stencil shadows (0 to 255, alpha first). */
/** Set the fog (0 to 255, alpha 0): linear between start and end, else exponential by density. */
QEL_API void QEL_CALL QelSetFog(int red, int green, int blue, int linear, float start, float end, float density);

/* clang-format on */
/** \} */

/** \defgroup collision Collision and picking
 * Collision groups are the engine's triangle selectors; the library never releases a group's
 * creation reference. Picking tests bounding boxes unless it says otherwise.
 * \{ */
/* clang-format off */

/** A collision group from frame 0 of a mesh, as an octree for the node. Returns 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelGetCollisionGroupFromComplexMesh(QEL_HANDLE mesh, QEL_HANDLE node);
QEL_API QEL_HANDLE QEL_CALL QelGetCollisionGroupFromBox(QEL_HANDLE node); /**< A collision group from the node's bounding box. Returns 0 on failure. */
/** A collision group from a terrain at a level of detail. Returns 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelGetCollisionGroupFromTerrain(QEL_HANDLE terrain, int levelOfDetail);
QEL_API QEL_HANDLE QEL_CALL QelCreateCombinedCollisionGroup(void); /**< An empty combination of collision groups. Returns 0 on failure. */
/** Add a group to a combination (the combination holds its own reference). */
QEL_API void QEL_CALL QelAddCollisionGroupToCombination(QEL_HANDLE combined, QEL_HANDLE group);
QEL_API void QEL_CALL QelRemoveCollisionGroupFromCombination(QEL_HANDLE combined, QEL_HANDLE group); /**< Take a group out of a combination. */
QEL_API void QEL_CALL QelRemoveAllCollisionGroupsFromCombination(QEL_HANDLE combined); /**< Empty a combination. */

/** Cast the line start-end at a group. Returns 1 and writes the nearest hit to point; 0 on a miss, point untouched. */
QEL_API int QEL_CALL QelGetCollisionPoint(const QEL_VECTOR* start, const QEL_VECTOR* end, QEL_HANDLE group, QEL_VECTOR* point);
/** The same, also writing the unit normal of the triangle hit (its front side, by its winding). Returns 1 on a hit; 0 on a miss, nothing written. */
QEL_API int QEL_CALL QelGetCollisionPointAndNormal(const QEL_VECTOR* start, const QEL_VECTOR* end, QEL_HANDLE group, QEL_VECTOR* point, QEL_VECTOR* normal);
/** The world ray under the pixel (x, y) seen from the camera (0: the active one). */
QEL_API void QEL_CALL QelGetRayFromScreenCoordinates(int x, int y, QEL_HANDLE camera, QEL_VECTOR* start, QEL_VECTOR* end);
QEL_API QEL_HANDLE QEL_CALL QelGetCollisionNodeFromCamera(QEL_HANDLE camera); /**< The node whose box the camera looks at. Returns 0 when none. */
/** The nearest node whose box the line crosses. Returns 0 when none. */
QEL_API QEL_HANDLE QEL_CALL QelGetCollisionNodeFromRay(const QEL_VECTOR* start, const QEL_VECTOR* end);
QEL_API QEL_HANDLE QEL_CALL QelGetCollisionNodeFromScreenCoordinates(int x, int y); /**< The node whose box is under the pixel (x, y). Returns 0 when none. */
/** The pixel where the active camera shows a world position; far off the screen behind it. */
QEL_API void QEL_CALL QelGetScreenCoordinatesFrom3DPosition(int* x, int* y, float posX, float posY, float posZ);

/** Pick among the parent's children (descendants with recurse) by box: nearest farthest corner wins; id mask 0 takes any. Returns 0 when none. */
QEL_API QEL_HANDLE QEL_CALL QelGetChildCollisionNodeFromRay(QEL_HANDLE parent, int idMask, int recurse, const QEL_VECTOR* start, const QEL_VECTOR* end);
/** Pick the first child (descendant with recurse) whose box holds the point, faces included. Returns 0 when none. */
QEL_API QEL_HANDLE QEL_CALL QelGetChildCollisionNodeFromPoint(QEL_HANDLE parent, int idMask, int recurse, const QEL_VECTOR* point);

/** Give every mesh, octree, cube and terrain node a collision group and make the camera collide with them all. */
QEL_API void QEL_CALL QelSetupQelSceneCollision(QEL_HANDLE camera);

/* clang-format on */
/** \} */

/** \defgroup particles Particle systems and affectors
 * A particle system node owns its emitter and affectors: their handles stay valid while the node
 * has them.
 * \{ */
/* clang-format off */

/** An emitter description, passed by value (80 bytes). Colours have no alpha: particles start with alpha 0. */
typedef struct QEL_PARTICLE_EMITTER
{
	float min_box_x, min_box_y, min_box_z;       /**< emission box, minimum corner */
	float max_box_x, max_box_y, max_box_z;       /**< emission box, maximum corner */
	float direction_x, direction_y, direction_z; /**< start direction and speed */
	uint32_t min_particles_per_second;           /**< lowest emission rate, particles per second */
	uint32_t max_particles_per_second;           /**< highest emission rate, particles per second */
	int32_t min_start_color_red, min_start_color_green, min_start_color_blue; /**< darkest start colour, components 0 to 255 */
	int32_t max_start_color_red, max_start_color_green, max_start_color_blue; /**< brightest start colour, components 0 to 255 */
	uint32_t min_lifetime;                       /**< shortest particle life in milliseconds */
	uint32_t max_lifetime;                       /**< longest particle life in milliseconds */
	int32_t max_angle_degrees;                   /**< largest random turn of a particle's direction from the emitter's, in degrees */
} QEL_PARTICLE_EMITTER;
QEL_STATIC_ASSERT(sizeof(QEL_PARTICLE_EMITTER) == 80, "QEL_PARTICLE_EMITTER is 80 bytes");

/** Add a particle system node (parent 0: the scene root); with addDefaultEmitter clear it emits nothing until an
 * emitter is added. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddParticleSystemToScene(int addDefaultEmitter, QEL_HANDLE parent, int id, float x, float y, float z, float rotX, float rotY, float rotZ, float scaleX, float scaleY, float scaleZ);
/** Set the size of the system's particles, for its emitter now and for emitters added later. */
QEL_API void QEL_CALL QelSetParticleSize(QEL_HANDLE ps, float width, float height);
/** Give the system a box emitter, replacing (and invalidating) its previous one. Returns the emitter (never 0). */
QEL_API QEL_HANDLE QEL_CALL QelAddParticleEmitter(QEL_HANDLE ps, QEL_PARTICLE_EMITTER emitter);
/** Give the system an emitter on the vertices of an animated mesh node, replacing its previous one; the record's
 * box is not read. Returns the emitter (never 0). */
QEL_API QEL_HANDLE QEL_CALL QelAddAnimatedMeshSceneNodeEmitter(QEL_HANDLE ps, QEL_HANDLE node, int useNormalDirection, float normalDirectionModifier, int everyMeshVertex, QEL_PARTICLE_EMITTER emitter);
QEL_API void QEL_CALL QelSetParticleEmitterDirection(QEL_HANDLE emitter, float x, float y, float z); /**< Set an emitter's start direction and speed. */
/** Set an emitter's lowest emission rate (particles per second). */
QEL_API void QEL_CALL QelSetParticleEmitterMinParticlesPerSecond(QEL_HANDLE emitter, unsigned int rate);
/** Set an emitter's highest emission rate (particles per second). */
QEL_API void QEL_CALL QelSetParticleEmitterMaxParticlesPerSecond(QEL_HANDLE emitter, unsigned int rate);
/** Set an emitter's darkest start colour (alpha 0). */
QEL_API void QEL_CALL QelSetParticleEmitterMinStartColor(QEL_HANDLE emitter, int red, int green, int blue);
/** Set an emitter's brightest start colour (alpha 0). */
QEL_API void QEL_CALL QelSetParticleEmitterMaxStartColor(QEL_HANDLE emitter, int red, int green, int blue);

/** Add a fade-out affector towards the colour (alpha 0). Returns the affector (never 0). */
QEL_API QEL_HANDLE QEL_CALL QelAddFadeOutParticleAffector(QEL_HANDLE ps, unsigned int fadeOutTime, int red, int green, int blue);
/** Add a gravity affector. Returns the affector (never 0). */
QEL_API QEL_HANDLE QEL_CALL QelAddGravityParticleAffector(QEL_HANDLE ps, float x, float y, float z, unsigned int timeForceLost);
/** Add an attraction affector (attract 0 pushes away). Returns the affector (never 0). */
QEL_API QEL_HANDLE QEL_CALL QelAddParticleAttractionAffector(QEL_HANDLE ps, float x, float y, float z, float speed, int attract, int affectX, int affectY, int affectZ);
/** Add a rotation affector: speed about each axis, then the pivot. Returns the affector (never 0). */
QEL_API QEL_HANDLE QEL_CALL QelAddRotationAffector(QEL_HANDLE ps, float speedX, float speedY, float speedZ, float pivotX, float pivotY, float pivotZ);
QEL_API void QEL_CALL QelRemoveAffectors(QEL_HANDLE ps); /**< Remove and release every affector of the system; their handles become invalid. */
QEL_API void QEL_CALL QelSetParticleAffectorEnable(QEL_HANDLE affector, int enable); /**< Enable or disable any affector, the library's own included. */
QEL_API void QEL_CALL QelSetFadeOutParticleAffectorTime(QEL_HANDLE affector, unsigned int time); /**< Set a fade-out affector's time in milliseconds. */
/** Set a fade-out affector's target colour (alpha 0). */
QEL_API void QEL_CALL QelSetFadeOutParticleAffectorTargetColor(QEL_HANDLE affector, int red, int green, int blue);
QEL_API void QEL_CALL QelSetGravityParticleAffectorDirection(QEL_HANDLE affector, float x, float y, float z); /**< Set a gravity affector's gravity vector. */
/** Set a gravity affector's time until the emitter's force is lost, in milliseconds. */
QEL_API void QEL_CALL QelSetGravityParticleAffectorTimeForceLost(QEL_HANDLE affector, float time);
/** Set whether an attraction affector moves particles along x. */
QEL_API void QEL_CALL QelSetParticleAttractionAffectorAffectX(QEL_HANDLE affector, int affect);
/** Set whether an attraction affector moves particles along y. */
QEL_API void QEL_CALL QelSetParticleAttractionAffectorAffectY(QEL_HANDLE affector, int affect);
/** Set whether an attraction affector moves particles along z. */
QEL_API void QEL_CALL QelSetParticleAttractionAffectorAffectZ(QEL_HANDLE affector, int affect);
/** Set whether an attraction affector pulls (1) or pushes (0). */
QEL_API void QEL_CALL QelSetParticleAttractionAffectorAttract(QEL_HANDLE affector, int attract);
QEL_API void QEL_CALL QelSetParticleAttractionAffectorPoint(QEL_HANDLE affector, float x, float y, float z); /**< Set an attraction affector's point. */
QEL_API void QEL_CALL QelSetRotationAffectorPivotPoint(QEL_HANDLE affector, float x, float y, float z); /**< Set a rotation affector's pivot point. */

/** Add a push affector: particles in the shell [nearest, furthest) around the centre move by strength per second,
 * fading across the shell; column 0 switches the column falloff off; radial pushes away from the centre. Returns
 * the affector (never 0). */
QEL_API QEL_HANDLE QEL_CALL QelAddParticlePushAffector(QEL_HANDLE ps, float centerX, float centerY, float centerZ, float strengthX, float strengthY, float strengthZ, float furthest, float nearest, float column, int radial);
/** Set a push affector's shell width directly (the shell then runs from nearest to nearest + value). */
QEL_API void QEL_CALL QelSetFurthestDistanceOfEffect(QEL_HANDLE affector, float value);
/** Set a push affector's inner radius; the width stays, so the outer edge moves with it. */
QEL_API void QEL_CALL QelSetNearestDistanceOfEffect(QEL_HANDLE affector, float value);
QEL_API void QEL_CALL QelSetColumnDistanceOfEffect(QEL_HANDLE affector, float value); /**< Set a push affector's column radius (0: no column falloff). */
QEL_API void QEL_CALL QelSetCenterOfEffect(QEL_HANDLE affector, float x, float y, float z); /**< Move a push affector's centre. */
QEL_API void QEL_CALL QelSetStrengthOfEffect(QEL_HANDLE affector, float x, float y, float z); /**< Set a push affector's strength per second. */

/** Add a colour-morph affector: count packed ARGB colours, spread over the lifetime (times 0) or each ending at its
 * age in milliseconds; smooth blends. The arrays are copied. Returns the affector (never 0). */
QEL_API QEL_HANDLE QEL_CALL QelAddColorMorphAffector(QEL_HANDLE ps, unsigned int count, const uint32_t* colors, const uint32_t* times, int smooth);

/** Add a spline affector pulling particles along the closed spline through the positions of count vertices;
 * deleteAtEnd removes particles near the last point. Returns the affector (never 0). */
QEL_API QEL_HANDLE QEL_CALL QelAddSplineAffector(QEL_HANDLE ps, unsigned int count, const QEL_VERT* points, float speed, float tightness, float attraction, int deleteAtEnd);
/** Add a stop affector: switches the emitter off emissionTime ms (0: 1000) after its first run. Returns the affector (never 0). */
QEL_API QEL_HANDLE QEL_CALL QelAddStopParticleAffector(QEL_HANDLE ps, unsigned int emissionTime, QEL_HANDLE emitter);

/* clang-format on */
/** \} */

/** \defgroup shaders Shader materials and material colours
 * Shader materials and the colours of single materials. Shader records are the library's, freed by
 * QelStop.
 * \{ */
/* clang-format off */

/** A shader material made by the library; the list of them is freed by QelStop. */
typedef struct QEL_SHADER
{
	int material_type; /**< the material type to give nodes */
	void* callback;    /**< the record's constant-setting callback */
	struct QEL_SHADER* next; /**< the next record of the library's list; not for the caller */
} QEL_SHADER;
QEL_STATIC_ASSERT(sizeof(void*) != 4 || sizeof(QEL_SHADER) == 12, "QEL_SHADER is 12 bytes");

/** What a shader constant sends: the caller's floats, or a value computed at every send. */
typedef enum QEL_SHADER_CONSTANTS
{
	QEL_NO_PRESET = 0,             /**< count floats from the caller's array */
	QEL_INVERSE_WORLD = 1,         /**< 16: inverse world matrix (unchanged if not invertible) */
	QEL_WORLD_VIEW_PROJECTION = 2, /**< 16: projection x view x world */
	QEL_CAMERA_POSITION = 3,       /**< 3: active camera position; skipped without a camera */
	QEL_TRANSPOSED_WORLD = 4       /**< 16: transposed world matrix */
} QEL_SHADER_CONSTANTS;

/** Vertex shader compile target. */
typedef enum QEL_VERTEX_SHADER_VERSION
{
	EVST_VS_1_1 = 0, /**< vs_1_1 */
	EVST_VS_2_0 = 1, /**< vs_2_0 */
	EVST_VS_2_a = 2, /**< vs_2_a */
	EVST_VS_3_0 = 3  /**< vs_3_0 */
} QEL_VERTEX_SHADER_VERSION;

/** Pixel shader compile target. */
typedef enum QEL_PIXEL_SHADER_VERSION
{
	EPST_PS_1_1 = 0, /**< ps_1_1 */
	EPST_PS_1_2 = 1, /**< ps_1_2 */
	EPST_PS_1_3 = 2, /**< ps_1_3 */
	EPST_PS_1_4 = 3, /**< ps_1_4 */
	EPST_PS_2_0 = 4, /**< ps_2_0 */
	EPST_PS_2_a = 5, /**< ps_2_a */
	EPST_PS_2_b = 6, /**< ps_2_b */
	EPST_PS_3_0 = 7  /**< ps_3_0 */
} QEL_PIXEL_SHADER_VERSION;

/** Add a material from assembly program texts (either may be 0). Returns its record, 0 on failure. */
QEL_API QEL_SHADER* QEL_CALL QelAddShaderMaterial(const char* vertexProgram, const char* pixelProgram, int baseMaterial);
/** Add a material from assembly program files. Returns its record, 0 on failure. */
QEL_API QEL_SHADER* QEL_CALL QelAddShaderMaterialFromFiles(const char* vertexFile, const char* pixelFile, int baseMaterial);
/** Add a material from high-level (GLSL) program texts. Returns its record, 0 on failure. */
QEL_API QEL_SHADER* QEL_CALL QelAddHighLevelShaderMaterial(const char* vertexProgram, const char* vertexEntryPoint, int vertexTarget, const char* pixelProgram, const char* pixelEntryPoint, int pixelTarget, int baseMaterial);
/** Add a material from high-level program files. Returns its record, 0 on failure or missing file. */
QEL_API QEL_SHADER* QEL_CALL QelAddHighLevelShaderMaterialFromFiles(const char* vertexFile, const char* vertexEntryPoint, int vertexTarget, const char* pixelFile, const char* pixelEntryPoint, int pixelTarget, int baseMaterial);
/** Send a named vertex constant (high-level materials only; name is copied). Returns 0. */
QEL_API int QEL_CALL QelCreateNamedVertexShaderConstant(QEL_SHADER* shader, const char* name, int preset, const float* data, int count);
/** Send a named pixel constant (high-level materials only; name is copied). Returns 0. */
QEL_API int QEL_CALL QelCreateNamedPixelShaderConstant(QEL_SHADER* shader, const char* name, int preset, const float* data, int count);
/** Send a vertex constant from a register on (assembly only; data must hold 4 x ceil(count/4) floats and stay valid). Returns 0. */
QEL_API int QEL_CALL QelCreateAddressedVertexShaderConstant(QEL_SHADER* shader, int address, int preset, const float* data, int count);
/** Send a pixel constant from a register on (assembly only; data must hold 4 x ceil(count/4) floats and stay valid). Returns 0. */
QEL_API int QEL_CALL QelCreateAddressedPixelShaderConstant(QEL_SHADER* shader, int address, int preset, const float* data, int count);
QEL_API void QEL_CALL QelMaterialSetShininess(QEL_HANDLE material, float value); /**< Set a material's shininess. */
/** Set a material's specular colour (components 0 to 255). */
QEL_API void QEL_CALL QelMaterialSetSpecularColor(QEL_HANDLE material, int alpha, int red, int green, int blue);
/** Set a material's diffuse colour; it is used instead of the vertex colours under lighting. */
QEL_API void QEL_CALL QelMaterialSetDiffuseColor(QEL_HANDLE material, int alpha, int red, int green, int blue);
QEL_API void QEL_CALL QelMaterialSetAmbientColor(QEL_HANDLE material, int alpha, int red, int green, int blue); /**< Set a material's ambient colour. */
QEL_API void QEL_CALL QelMaterialSetEmissiveColor(QEL_HANDLE material, int alpha, int red, int green, int blue); /**< Set a material's emissive colour. */
QEL_API void QEL_CALL QelMaterialSetMaterialTypeParam(QEL_HANDLE material, float value); /**< Set a material's type parameter. */

/* clang-format on */
/** \} */

/** \defgroup terrain Engine heightmap terrain
 * The engine's own heightmap terrain node, owned by the scene graph.
 * \{ */
/* clang-format off */

/** Patch size of a terrain, in vertices along a side. */
typedef enum QEL_TERRAIN_PATCH_SIZE
{
	ETPS_9 = 9,    /**< 9 x 9 vertices */
	ETPS_17 = 17,  /**< 17 x 17 vertices (the engine's default) */
	ETPS_33 = 33,  /**< 33 x 33 vertices */
	ETPS_65 = 65,  /**< 65 x 65 vertices */
	ETPS_129 = 129 /**< 129 x 129 vertices */
} QEL_TERRAIN_PATCH_SIZE;

/** A heightmap terrain under the root node (rotation in degrees; colour components 0 to 255; patchSize a
 * QEL_TERRAIN_PATCH_SIZE). Returns 0 when the heightmap cannot be read. */
QEL_API QEL_HANDLE QEL_CALL QelAddTerrain(const char* heightmap, float posX, float posY, float posZ, float rotX, float rotY, float rotZ, float scaleX, float scaleY, float scaleZ, int alpha, int red, int green, int blue, int smoothing, int maxLOD, int patchSize);
/** Repeat the terrain's first and second texture scale1 and scale2 times. */
QEL_API void QEL_CALL QelScaleTexture(QEL_HANDLE terrain, float scale1, float scale2);
QEL_API float QEL_CALL QelGetTerrainHeight(QEL_HANDLE terrain, float x, float z); /**< The terrain's height under the world point (x, z). */

/* clang-format on */
/** \} */

/** \defgroup tiles Tiled terrain
 * The library's terrain tile: a heightmap cut from an image, streamed by zones. The scene owns each
 * tile, as the engine's nodes; an attached neighbour or a zone holds it while attached.
 * \{ */
/* clang-format off */

/** A heightmap tile under the root node, cut from the image (0: an empty tile) at the origin pixel, tileSize
 * samples per side (2 to 4097); rotation in degrees; reserved is ignored; patchSize a QEL_TERRAIN_PATCH_SIZE.
 * Returns the tile (never 0); its height queries answer 0 until a heightmap was loaded. */
QEL_API QEL_HANDLE QEL_CALL QelAddTerrainTile(QEL_HANDLE image, int tileSize, int originX, int originY, float posX, float posY, float posZ, float rotX, float rotY, float rotZ, float scaleX, float scaleY, float scaleZ, int reserved, int maxLOD, int patchSize);
/** The tile's height under the world point (x, z); -999999.9 off the tile, 0 for an empty tile. */
QEL_API float QEL_CALL QelGetTerrainTileHeight(QEL_HANDLE tile, float x, float z);
/** Repeat the tile's first and second texture scale1 and scale2 times (scale2 0: as the first). */
QEL_API void QEL_CALL QelScaleTileTexture(QEL_HANDLE tile, float scale1, float scale2);
/** Stitch the tile's edge on a side (0 -X, 1 +X, 2 -Z, 3 +Z) to a neighbouring tile; one-sided, so each tile attaches the other. Other sides do nothing. */
QEL_API void QEL_CALL QelAttachTile(QEL_HANDLE tile, QEL_HANDLE neighbour, int side);
/** Heights (alpha) and colours from a structure map at the origin pixel; the drawn surface follows at the tile's
 * next placement. Nothing for image 0 or an empty tile. */
QEL_API void QEL_CALL QelSetTileStructure(QEL_HANDLE tile, QEL_HANDLE image, int originX, int originY);
/** The drawn vertex colours from a colour map at the origin pixel. Nothing for image 0. */
QEL_API void QEL_CALL QelSetTileColor(QEL_HANDLE tile, QEL_HANDLE image, int originX, int originY);
/** One vertex colour (components 0 to 255, low byte) for every sample of the tile, as QelAddTerrain takes one; it replaces a colour map's. */
QEL_API void QEL_CALL QelSetTileVertexColor(QEL_HANDLE tile, int alpha, int red, int green, int blue);

/* clang-format on */
/** \} */

/** \defgroup sphere Spherical terrain
 * A planet built from six heightmap faces, owned by the scene as the engine's nodes are.
 * \{ */
/* clang-format off */

/** A planet under the root node from six heightmap files, faces +Y, +Z, -Z, +X, -X, -Y in that order (square images
 * of one size, 2 to 256 pixels; a height of h pushes the surface out by h / 40 over a radius of size - 1);
 * rotation in degrees; reserved1 to reserved6 are ignored; patchSize a QEL_TERRAIN_PATCH_SIZE. Returns the node
 * (never 0), which stays empty when a face file is missing or not an image. */
QEL_API QEL_HANDLE QEL_CALL QelAddSphericalTerrain(const char* face0, const char* face1, const char* face2, const char* face3, const char* face4, const char* face5, float posX, float posY, float posZ, float rotX, float rotY, float rotZ, float scaleX, float scaleY, float scaleZ, int reserved1, int reserved2, int reserved3, int reserved4, int reserved5, int reserved6, int maxLOD, int patchSize);
/** Put one texture on each face, faces 0 to 5, in a texture layer (0 to 3; other layers do nothing). */
QEL_API void QEL_CALL QelSetSphericalTerrainTexture(QEL_HANDLE terrain, QEL_HANDLE face0, QEL_HANDLE face1, QEL_HANDLE face2, QEL_HANDLE face3, QEL_HANDLE face4, QEL_HANDLE face5, int layer);
/** Colour each face's vertices from an image of the face's map, faces 0 to 5 (0: that face keeps its colours). */
QEL_API void QEL_CALL QelLoadSphericalTerrainVertexColor(QEL_HANDLE terrain, QEL_HANDLE face0, QEL_HANDLE face1, QEL_HANDLE face2, QEL_HANDLE face3, QEL_HANDLE face4, QEL_HANDLE face5);
/** Repeat every face's first and second texture scale1 and scale2 times (scale2 0: as the first). */
QEL_API void QEL_CALL QelScaleSphericalTexture(QEL_HANDLE terrain, float scale1, float scale2);
/** The world position of map position (x, z), in samples, on a face (0 to 5), without the terrain's rotation; (0,
 * 0, 0) for another face, an empty terrain or a position off the map. */
QEL_API void QEL_CALL QelGetSphericalTerrainSurfacePosition(QEL_HANDLE terrain, int face, float x, float z, float* outX, float* outY, float* outZ);
/** The surface position as above and the pitch and yaw (degrees, roll 0) of the direction from the terrain's centre to it, to stand an object there. */
QEL_API void QEL_CALL QelGetSphericalTerrainSurfacePositionAndAngle(QEL_HANDLE terrain, int face, float x, float z, float* outX, float* outY, float* outZ, float* angleX, float* angleY, float* angleZ);
/** The face (0 to 5) and map position as fractions of the face (0 to 1; times size - 1 they are map positions)
 * under the world point's direction from the terrain's centre. */
QEL_API void QEL_CALL QelGetSphericalTerrainLogicalSurfacePosition(QEL_HANDLE terrain, float x, float y, float z, int* face, float* u, float* v);

/* clang-format on */
/** \} */

/** \defgroup clouds Clouds
 * Volumetric clouds of layered billboards, owned by the scene as the engine's nodes are.
 * \{ */
/* clang-format off */

/** Add a field of volumetric clouds under the root node, drawn as alpha-blended billboards of the texture: lod is
 * the distance (in cloud widths) below which a cloud shows its children, max_depth the generations of children,
 * count the number of root clouds (0 to 32767). Returns the node (never 0). */
QEL_API QEL_HANDLE QEL_CALL QelAddClouds(QEL_HANDLE texture, unsigned int lod, int max_depth, int count);

/* clang-format on */
/** \} */

/** \defgroup grass Wind-bent grass
 * Wind-bent grass patches on a terrain, owned by the scene as the engine's nodes are; each holds
 * its wind. A patch whose terrain leaves the scene keeps its blades and stops following it.
 * \{ */
/* clang-format off */

/** Grows one patch of wind-bent grass, cell (gridX, gridZ) of a grid of patchSize-wide patches, on a terrain (child
 * of it), with a wind generator of its own (strength 30, regularity 3). The maps are image handles: heightMap
 * bounds the blades, colorMap colours them, grassMap's alpha is the density and its green the height (200 = 100 x
 * grassScale), sampled at offset (offsetX, offsetY); texture is an atlas of 4 x 2 blade pictures. Returns the
 * grass node (never 0). */
QEL_API QEL_HANDLE QEL_CALL QelAddGrass(QEL_HANDLE terrain, int gridX, int gridZ, int patchSize, float grassScale, unsigned int maxDensity, int offsetX, int offsetY, QEL_HANDLE heightMap, QEL_HANDLE colorMap, QEL_HANDLE grassMap, QEL_HANDLE texture);
/** Bounds the blades drawn (never adds blades beyond those made) and sets the draw distance. */
QEL_API void QEL_CALL QelSetGrassDensity(QEL_HANDLE grass, unsigned int density, float distance);
/** Sets the strength and regularity (non-zero: the larger, the slower it turns) of the wind. */
QEL_API void QEL_CALL QelSetGrassWind(QEL_HANDLE grass, float strength, float regularity);
QEL_API unsigned int QEL_CALL QelGetGrassDrawCount(QEL_HANDLE grass); /**< Returns the number of blades drawn by the last rebuild (0 when none were). */

/* clang-format on */
/** \} */

/** \defgroup skydome Coloured sky dome
 * A dome around the camera whose vertex colours paint a sky. Owned by the scene graph.
 * \{ */
/* clang-format off */
/** Add a textured dome around the camera (H segments, V rings, texture share, sphere share 0 to 2, radius), its
 * vertices white. Needs H >= 1, V >= 1, (H + 1)(V + 1) <= 65536. Returns the dome (never 0; owned by the scene). */
QEL_API QEL_HANDLE QEL_CALL QelAddSkyDomeToScene(QEL_HANDLE texture, unsigned int horizontalRes, unsigned int verticalRes, double texturePercentage, double spherePercentage, double radius);
/** Paint a cosine gradient from the zenith colour (top ring) to the horizon colour (last ring). Prints "Skydome: No
 * node" (etc.) and changes nothing without a dome. */
QEL_API void QEL_CALL QelSetSkyDomeColor(QEL_HANDLE dome, int horizonRed, int horizonGreen, int horizonBlue, int zenithRed, int zenithGreen, int zenithBlue);
/** Paint a soft band around a ring (0 = zenith), fading out V rings away; strength is the weight at the ring (at
 * most 1); additive adds (up to 255) instead of blending. */
QEL_API void QEL_CALL QelSetSkyDomeColorBand(QEL_HANDLE dome, int red, int green, int blue, int row, float strength, int additive);
/** Paint a soft spot around a point in the dome's coordinates (centre (0, 50, 0)), fading out at radius; strength and additive as for the band. */
QEL_API void QEL_CALL QelSetSkyDomeColorPoint(QEL_HANDLE dome, int red, int green, int blue, float x, float y, float z, float radius, float strength, int additive);

/* clang-format on */
/** \} */

/** \defgroup lensflare Lens flare
 * A lens flare drawn towards the screen centre, owned by the scene as the engine's nodes are.
 * \{ */
/* clang-format off */
/** Add a lens flare at the origin (move it with the node functions) drawn from a strip of square pictures: the glow
 * at the light, then discs across the screen centre. Returns the flare (never 0); without a texture it draws
 * nothing. */
QEL_API QEL_HANDLE QEL_CALL QelAddLensFlare(QEL_HANDLE texture);
/** Size the glow (times the texture height, default 0.5) and the discs (times 4 units, default 0.5). */
QEL_API void QEL_CALL QelSetFlareScale(QEL_HANDLE flare, float lightScale, float flareScale);

/* clang-format on */
/** \} */

/** \defgroup zone Zone manager
 * Zones show their children only while the camera is within a distance band. The scene owns each
 * zone, as the engine's nodes.
 * \{ */
/* clang-format off */

/** Add an invisible zone under the root that shows its children while the camera is between the near and far distances. Returns its handle (never 0). */
QEL_API QEL_HANDLE QEL_CALL QelAddZoneManager(float nearDistance, float farDistance);
/** Set the zone's show distances and whether new children grow its box (low byte). */
QEL_API void QEL_CALL QelSetZoneManagerProperties(QEL_HANDLE zone, float nearDistance, float farDistance, int growBox);
/** Set the zone's box to (x, y, z)-(x + width, y + height, z + depth). */
QEL_API void QEL_CALL QelSetZoneManagerBoundingBox(QEL_HANDLE zone, float x, float y, float z, float width, float height, float depth);
/** Stream the tile from the structure map (and textures for layers 1 and 0; 0 for none), step columns per frame,
 * while the camera is near. The names are copied; the zone holds the tile while attached. Tile 0 detaches the zone's
 * tile (the names are then not read). */
QEL_API void QEL_CALL QelSetZoneManagerAttachTerrain(QEL_HANDLE zone, QEL_HANDLE tile, const char* structureFile, const char* textureFile1, const char* textureFile2, int originX, int originY, int step);

/* clang-format on */
/** \} */

/** \defgroup billboards Billboard groups
 * Many camera-facing quads in one node, drawn in one call. The group is a node: the node functions
 * (texture, material flags, remove) take its handle. Positions are in the group's space, sizes in
 * world units, roll in degrees, colours low-byte 0 to 255. The scene owns each group, as the
 * engine's nodes.
 * \{ */
/* clang-format off */
QEL_API QEL_HANDLE QEL_CALL QelAddBillboardGroup(QEL_HANDLE parent, int id, float posX, float posY, float posZ, float rotX, float rotY, float rotZ, float scaleX, float scaleY, float scaleZ); /**< Add an empty group under parent (0: the root), rotation in degrees. Returns it, 0 on failure. */
QEL_API int QEL_CALL QelAddBillboardToGroup(QEL_HANDLE group, float x, float y, float z, float width, float height, float roll, int alpha, int red, int green, int blue); /**< Add a billboard facing the camera fully. Returns its index, -1 on failure. */
QEL_API int QEL_CALL QelAddAxisBillboardToGroup(QEL_HANDLE group, float x, float y, float z, float width, float height, float axisX, float axisY, float axisZ, float roll, int alpha, int red, int green, int blue); /**< Add a billboard that turns about the axis only, its height along it. Returns its index, -1 on failure. */
QEL_API int QEL_CALL QelRemoveBillboardFromGroup(QEL_HANDLE group, int index); /**< Remove one billboard; later ones move down one index. Returns 1 removed, 0 no such billboard. */
QEL_API int QEL_CALL QelGetBillboardGroupCount(QEL_HANDLE group); /**< Returns the number of billboards, 0 for no group. */
QEL_API int QEL_CALL QelSetBillboardGroupColor(QEL_HANDLE group, int index, int alpha, int red, int green, int blue); /**< Recolour one billboard. Returns 1 done, 0 failure (no group, no such billboard). */
QEL_API void QEL_CALL QelClearBillboardGroup(QEL_HANDLE group); /**< Remove every billboard. */
QEL_API void QEL_CALL QelUpdateBillboardGroup(QEL_HANDLE group); /**< Rebuild the corners for the active camera now (each drawing does it too). */
QEL_API void QEL_CALL QelSetBillboardGroupShadows(QEL_HANDLE group, float lightX, float lightY, float lightZ, float intensity, float ambient); /**< Shade each billboard by its direction n from the group's origin: ambient - dot(n, light) x intensity, clamped to 0 to 1; later billboards too. */
QEL_API void QEL_CALL QelResetBillboardGroupShadows(QEL_HANDLE group); /**< Give every billboard its own colour back and stop the shading. */
QEL_API void QEL_CALL QelSetBillboardGroupFarDistance(QEL_HANDLE group, float distance); /**< Set the margin beyond the group's radius (world units, default 256) from which all billboards face one way. */
/* clang-format on */
/** \} */

/** \defgroup guiwidgets GUI widgets
 * Buttons, boxes, lists, windows, dialogs, menus, tabs, tables and trees. Rectangles are left, top,
 * right, bottom in pixels of the parent; parent 0 puts the widget on the GUI root; id is the
 * caller's. Each widget is an element: the gui family's calls work on it, and what the user does
 * with it arrives in the GUI event queue.
 * \{ */
/* clang-format off */

/** Alignment of an edit box's text (the engine's numbering). */
typedef enum EGUI_ALIGNMENT
{
	EGUIA_UPPERLEFT = 0,  /**< left or top */
	EGUIA_LOWERRIGHT = 1, /**< right or bottom */
	EGUIA_CENTER = 2,     /**< centred */
	EGUIA_SCALE = 3       /**< stretched (for elements: with the parent) */
} EGUI_ALIGNMENT;

/** Buttons of a message box, or-ed together (the engine's numbering). */
typedef enum EMESSAGE_BOX_FLAG
{
	EMBF_OK = 1,     /**< an OK button */
	EMBF_CANCEL = 2, /**< a Cancel button */
	EMBF_YES = 4,    /**< a Yes button */
	EMBF_NO = 8      /**< a No button */
} EMESSAGE_BOX_FLAG;

/** Add a button with a UTF-16 label and tool-tip (either NULL for none). Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUIButton(int left, int top, int right, int bottom, QEL_HANDLE parent, int id, const QEL_WCHAR* text, const QEL_WCHAR* toolTip);
/** Show a texture on a button, and another while it is pressed (either 0 for none). */
QEL_API void QEL_CALL QelSetGUIButtonImage(QEL_HANDLE button, QEL_HANDLE texture, QEL_HANDLE pressedTexture);
QEL_API void QEL_CALL QelSetGUIButtonPushMode(QEL_HANDLE button, int push); /**< 1: each click toggles the button between pressed and released. */
QEL_API void QEL_CALL QelSetGUIButtonPressed(QEL_HANDLE button, int pressed); /**< Press (1) or release (0) a push button. */
QEL_API int QEL_CALL QelGetGUIButtonPressed(QEL_HANDLE button); /**< Returns 1 while the button is pressed, else 0. */

/** Add a check box with a UTF-16 label. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUICheckBox(int checked, int left, int top, int right, int bottom, QEL_HANDLE parent, int id, const QEL_WCHAR* text);
QEL_API void QEL_CALL QelSetGUICheckBoxChecked(QEL_HANDLE box, int checked); /**< Tick (1) or clear (0) a check box. */
QEL_API int QEL_CALL QelGetGUICheckBoxChecked(QEL_HANDLE box); /**< Returns 1 while the check box is ticked, else 0. */

/** Add an edit box holding the UTF-16 text, with a sunken border when border is 1. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUIEditBox(const QEL_WCHAR* text, int left, int top, int right, int bottom, int border, QEL_HANDLE parent, int id);
QEL_API void QEL_CALL QelSetGUIEditBoxPassword(QEL_HANDLE box, int password); /**< 1: show each character as an asterisk. */
QEL_API void QEL_CALL QelSetGUIEditBoxMaxLength(QEL_HANDLE box, int length); /**< Accept at most length characters, 0 for no limit. */
QEL_API void QEL_CALL QelSetGUIEditBoxMultiLine(QEL_HANDLE box, int multiLine); /**< 1: Enter starts a new line. */
QEL_API void QEL_CALL QelSetGUIEditBoxWordWrap(QEL_HANDLE box, int wordWrap); /**< 1: break lines at the right edge. */
/** Align the text horizontally and vertically (EGUI_ALIGNMENT, EGUIA_SCALE refused). */
QEL_API void QEL_CALL QelSetGUIEditBoxAlignment(QEL_HANDLE box, int horizontal, int vertical);
/** Add static text (UTF-16) under parent (0: the root) with an id; with fillBackground its rectangle is filled in the skin's face colour. Returns it, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUIStaticText(const QEL_WCHAR* text, int left, int top, int right, int bottom, int border, int wordWrap, QEL_HANDLE parent, int id, int fillBackground);
QEL_API void QEL_CALL QelSetGUIStaticTextBackground(QEL_HANDLE text, int alpha, int red, int green, int blue); /**< Fill a static text's rectangle in the colour (this turns the filling on). */
/** Place a static text's text in its rectangle (EGUI_ALIGNMENT, EGUIA_SCALE excepted). */
QEL_API void QEL_CALL QelSetGUIStaticTextAlignment(QEL_HANDLE text, int horizontal, int vertical);

/** Add a list box, its background drawn when background is 1. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUIListBox(int left, int top, int right, int bottom, QEL_HANDLE parent, int id, int background);
/** Add a combo box. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUIComboBox(int left, int top, int right, int bottom, QEL_HANDLE parent, int id);
QEL_API int QEL_CALL QelAddGUIItem(QEL_HANDLE list, const QEL_WCHAR* text); /**< Append an item to a list or combo box; returns its index, -1 on failure. */
/** Insert an item into a list or combo box before the index (the count appends); returns its index, -1 on failure. */
QEL_API int QEL_CALL QelInsertGUIItem(QEL_HANDLE list, int index, const QEL_WCHAR* text);
QEL_API void QEL_CALL QelRemoveGUIItem(QEL_HANDLE list, int index); /**< Remove the item at the index from a list or combo box. */
QEL_API void QEL_CALL QelClearGUIItems(QEL_HANDLE list); /**< Remove every item of a list or combo box. */
QEL_API int QEL_CALL QelGetGUIItemCount(QEL_HANDLE list); /**< The number of items of a list or combo box; 0 on failure. */
/** An item's UTF-16 text, valid until the next call that returns a GUI string; empty on failure. */
QEL_API const QEL_WCHAR* QEL_CALL QelGetGUIItemText(QEL_HANDLE list, int index);
QEL_API int QEL_CALL QelGetGUISelected(QEL_HANDLE list); /**< The selected item of a list or combo box; -1 for none or on failure. */
QEL_API void QEL_CALL QelSetGUISelected(QEL_HANDLE list, int index); /**< Select an item of a list or combo box; -1 selects none. */

/** Add a horizontal (1) or vertical (0) scroll bar, range 0 to 100. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUIScrollBar(int horizontal, int left, int top, int right, int bottom, QEL_HANDLE parent, int id);
QEL_API void QEL_CALL QelSetGUIScrollBarRange(QEL_HANDLE bar, int minimum, int maximum); /**< Set the positions' range; minimum above maximum is refused. */
QEL_API void QEL_CALL QelSetGUIScrollBarPosition(QEL_HANDLE bar, int position); /**< Move the thumb; clamped to the range. */
QEL_API int QEL_CALL QelGetGUIScrollBarPosition(QEL_HANDLE bar); /**< The thumb's position; 0 on failure. */
QEL_API void QEL_CALL QelSetGUIScrollBarSteps(QEL_HANDLE bar, int smallStep, int largeStep); /**< Steps of an arrow click and of a click beside the thumb, at least 1. */

/** Add a spin box showing the value, with a border when border is 1. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUISpinBox(float value, int left, int top, int right, int bottom, int border, QEL_HANDLE parent, int id);
QEL_API void QEL_CALL QelSetGUISpinBoxValue(QEL_HANDLE box, float value); /**< Set the value; clamped to the range. */
QEL_API float QEL_CALL QelGetGUISpinBoxValue(QEL_HANDLE box); /**< The spin box's value; 0 on failure. */
QEL_API void QEL_CALL QelSetGUISpinBoxRange(QEL_HANDLE box, float minimum, float maximum); /**< Set the value's range; minimum above maximum is refused. */
QEL_API void QEL_CALL QelSetGUISpinBoxStep(QEL_HANDLE box, float step); /**< The change of one arrow click, above 0. */
QEL_API void QEL_CALL QelSetGUISpinBoxDecimalPlaces(QEL_HANDLE box, int places); /**< Digits shown after the point, 0 to 9, or -1 for as many as needed. */

/** Add a window with a UTF-16 caption; modal 1 blocks input to everything else until it closes. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUIWindow(int left, int top, int right, int bottom, int modal, const QEL_WCHAR* text, QEL_HANDLE parent, int id);
QEL_API QEL_HANDLE QEL_CALL QelGetGUIWindowCloseButton(QEL_HANDLE window); /**< A window's close button (an element: hide it to keep the window open); 0 on failure. */
/** Add a centred message box with buttons (EMESSAGE_BOX_FLAG or-ed); it removes itself when one is pressed. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUIMessageBox(const QEL_WCHAR* caption, const QEL_WCHAR* text, int modal, int flags, QEL_HANDLE parent, int id);
/** Add a file open dialog starting in the folder (NULL: the working directory); it removes itself once a file is chosen or it is cancelled. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUIFileOpenDialog(const QEL_WCHAR* title, int modal, QEL_HANDLE parent, int id, const char* startFolder);

/** Add a context menu. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUIContextMenu(int left, int top, int right, int bottom, QEL_HANDLE parent, int id);
/** Add a menu bar along the parent's top edge. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUIMenuBar(QEL_HANDLE parent, int id);
/** Append a menu item with a UTF-16 text and command id; subMenu 1 gives it a sub-menu. Returns its index, -1 on failure. */
QEL_API int QEL_CALL QelAddGUIMenuItem(QEL_HANDLE menu, const QEL_WCHAR* text, int commandId, int enabled, int subMenu, int checked);
QEL_API void QEL_CALL QelAddGUIMenuSeparator(QEL_HANDLE menu); /**< Append a separator line to a menu. */
QEL_API QEL_HANDLE QEL_CALL QelGetGUISubMenu(QEL_HANDLE menu, int index); /**< The sub-menu of a menu item (a menu handle); 0 for none or on failure. */
QEL_API void QEL_CALL QelSetGUIMenuItemChecked(QEL_HANDLE menu, int index, int checked); /**< Show (1) or clear (0) a menu item's tick. */
QEL_API int QEL_CALL QelGetGUIMenuItemChecked(QEL_HANDLE menu, int index); /**< Returns 1 while the menu item is ticked, else 0. */
QEL_API void QEL_CALL QelSetGUIMenuItemEnabled(QEL_HANDLE menu, int index, int enabled); /**< Enable (1) or grey out (0) a menu item. */
QEL_API int QEL_CALL QelGetGUIMenuItemCount(QEL_HANDLE menu); /**< The number of items of a menu, separators included; 0 on failure. */

/** Add a tab control, its tabs' background filled when background is 1. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUITabControl(int left, int top, int right, int bottom, QEL_HANDLE parent, int background, int border, int id);
/** Add a tab with a UTF-16 caption; widgets made with it as parent show on that tab. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUITab(QEL_HANDLE tabControl, const QEL_WCHAR* caption, int id);
QEL_API void QEL_CALL QelSetGUIActiveTab(QEL_HANDLE tabControl, int index); /**< Show the tab at the index. */
QEL_API int QEL_CALL QelGetGUIActiveTab(QEL_HANDLE tabControl); /**< The index of the shown tab; -1 for none or on failure. */

/** Add an image showing the texture at its own size from (x, y), blended by its alpha when useAlpha is 1. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUIImage(QEL_HANDLE texture, int x, int y, int useAlpha, QEL_HANDLE parent, int id);
QEL_API void QEL_CALL QelSetGUIImage(QEL_HANDLE image, QEL_HANDLE texture); /**< Show another texture in an image (0 for none). */

/** Add a tool bar along the parent's top edge. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUIToolBar(QEL_HANDLE parent, int id);
/** Add a button to a tool bar: UTF-16 text and tool-tip (NULL for none), textures (0 for none), push mode. Returns the button's handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUIToolBarButton(QEL_HANDLE toolBar, int id, const QEL_WCHAR* text, const QEL_WCHAR* toolTip, QEL_HANDLE texture, QEL_HANDLE pressedTexture, int push, int useAlpha);

/** Add a table, its background drawn when background is 1. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUITable(int left, int top, int right, int bottom, QEL_HANDLE parent, int id, int background);
/** Append a column with a UTF-16 caption and its width in pixels. Returns its index, -1 on failure. */
QEL_API int QEL_CALL QelAddGUITableColumn(QEL_HANDLE table, const QEL_WCHAR* caption, int width);
QEL_API int QEL_CALL QelAddGUITableRow(QEL_HANDLE table); /**< Append an empty row. Returns its index, -1 on failure. */
QEL_API void QEL_CALL QelSetGUITableCell(QEL_HANDLE table, int row, int column, const QEL_WCHAR* text); /**< Set a cell's UTF-16 text. */
/** A cell's UTF-16 text, valid until the next call that returns a GUI string; empty on failure. */
QEL_API const QEL_WCHAR* QEL_CALL QelGetGUITableCell(QEL_HANDLE table, int row, int column);
QEL_API int QEL_CALL QelGetGUITableRowCount(QEL_HANDLE table); /**< The number of rows; 0 on failure. */
QEL_API void QEL_CALL QelClearGUITableRows(QEL_HANDLE table); /**< Remove every row, keeping the columns. */
QEL_API int QEL_CALL QelGetGUITableSelected(QEL_HANDLE table); /**< The selected row; -1 for none or on failure. */
QEL_API void QEL_CALL QelSetGUITableSelected(QEL_HANDLE table, int row); /**< Select a row; -1 selects none. */

/** Add a tree view with a vertical scroll bar, its background drawn when background is 1. Returns its handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUITreeView(int left, int top, int right, int bottom, QEL_HANDLE parent, int id, int background);
/** Append a node with a UTF-16 text below the parent node (0: the tree's root) of a tree view. Returns the node's handle, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddGUITreeNode(QEL_HANDLE tree, QEL_HANDLE parentNode, const QEL_WCHAR* text);
QEL_API void QEL_CALL QelSetGUITreeNodeExpanded(QEL_HANDLE node, int expanded); /**< Show (1) or hide (0) a node's children. */
QEL_API int QEL_CALL QelGetGUITreeNodeExpanded(QEL_HANDLE node); /**< Returns 1 while the node's children show, else 0. */
QEL_API void QEL_CALL QelSetGUITreeNodeSelected(QEL_HANDLE node); /**< Select a node of its tree. */
QEL_API QEL_HANDLE QEL_CALL QelGetGUITreeSelected(QEL_HANDLE tree); /**< A tree view's selected node; 0 for none or on failure. */
/** A tree node's UTF-16 text, valid until the next call that returns a GUI string; empty on failure. */
QEL_API const QEL_WCHAR* QEL_CALL QelGetGUITreeNodeText(QEL_HANDLE node);

/* clang-format on */
/** \} */

/** \defgroup errors Errors and log lines
 * Every refusal is one line "Function: reason": the calling thread's last one is kept for
 * QelGetLastError, and all of them are counted, so a binding can tell that one call was refused by
 * comparing QelGetErrorCount before and after it. Every line the library and the engine log passes
 * through one sink: the callback QelSetLogCallback installs, else standard output while a device
 * runs (as the engine's logger prints) and standard error without one. These work without a device.
 * \{ */
/* clang-format off */

/** Level of a log line, as the engine's ELOG_LEVEL numbers them (QelSetLogCallback, QelSetLogLevel). */
typedef enum QEL_LOG_LEVEL
{
	QEL_LOG_INFORMATION = 0, /**< progress and hardware information */
	QEL_LOG_WARNING = 1,     /**< something is not as expected */
	QEL_LOG_ERROR = 2,       /**< something failed: every refusal */
	QEL_LOG_NONE = 3         /**< as a filter: only lines of this level, which the engine never filters */
} QEL_LOG_LEVEL;

/** Receives one log line: its level (QEL_LOG_LEVEL), the UTF-8 text without a line break (valid during the call only), and the user value given to QelSetLogCallback. */
typedef void (QEL_CALL *QEL_LOG_CALLBACK)(int level, const char* message, void* user);

QEL_API const char* QEL_CALL QelGetLastError(void); /**< The calling thread's last refusal as UTF-8 "Function: reason", "" when none since QelClearError; valid until its next refusal; never fails. */
QEL_API void QEL_CALL QelClearError(void); /**< Forget the calling thread's last refusal: QelGetLastError returns "" until the next one; never fails. */
QEL_API unsigned int QEL_CALL QelGetErrorCount(void); /**< The number of refusals of all threads since the library was loaded (wraps past 2^32 - 1); never fails. */
QEL_API const unsigned int* QEL_CALL QelGetErrorCountAddress(void); /**< Where the count QelGetErrorCount returns lives, for bindings that read it without a call; valid while the library is loaded; never fails. */
QEL_API void QEL_CALL QelSetLogCallback(QEL_LOG_CALLBACK callback, void* user); /**< Send every log line to callback (with user), in every event mode; NULL restores the default output. */
QEL_API void QEL_CALL QelSetLogLevel(int level); /**< Drop log lines below the level (QEL_LOG_LEVEL, default QEL_LOG_INFORMATION); refusals are still kept and counted. */
/* clang-format on */
/** \} */

/** \defgroup arrays Array calls
 * Place, read and show many nodes in one call, for interpreted callers whose per-call cost is
 * far above the library's: element i of nodes takes the three floats at xyz[3 i], xyz[3 i + 1],
 * xyz[3 i + 2] (or visible[i]). A 0 handle, or one the checked mode refuses, is skipped; the
 * call then logs one line for all it skipped. Each returns the number of nodes it handled, 0 when
 * it was refused as a whole (a negative count, a NULL array).
 * \{ */
/* clang-format off */
QEL_API int QEL_CALL QelSetNodePositions(const QEL_HANDLE* nodes, const float* xyz, int count); /**< Set count positions relative to each parent. Returns the nodes placed, 0 on failure. */
QEL_API int QEL_CALL QelSetNodeRotations(const QEL_HANDLE* nodes, const float* xyz, int count); /**< Set count rotations in degrees relative to each parent. Returns the nodes turned, 0 on failure. */
QEL_API int QEL_CALL QelSetNodeScales(const QEL_HANDLE* nodes, const float* xyz, int count); /**< Set count scales. Returns the nodes scaled, 0 on failure. */
QEL_API int QEL_CALL QelGetNodePositions(const QEL_HANDLE* nodes, float* xyz, int count); /**< Read count positions relative to each parent (0, 0, 0 for a skipped node). Returns the nodes read, 0 on failure. */
QEL_API int QEL_CALL QelGetNodeRotations(const QEL_HANDLE* nodes, float* xyz, int count); /**< Read count rotations in degrees (0, 0, 0 for a skipped node). Returns the nodes read, 0 on failure. */
QEL_API int QEL_CALL QelGetNodeScales(const QEL_HANDLE* nodes, float* xyz, int count); /**< Read count scales (0, 0, 0 for a skipped node). Returns the nodes read, 0 on failure. */
QEL_API int QEL_CALL QelSetNodeVisibilities(const QEL_HANDLE* nodes, const int* visible, int count); /**< Show (low byte not 0) or hide count nodes and their children. Returns the nodes set, 0 on failure. */
/* clang-format on */
/** \} */

/** \defgroup sound Sound: sounds, voices, listener, music
 * Sound on OpenAL Soft, files decoded by libsndfile (WAV, Ogg Vorbis, FLAC, Opus, MP3). The audio
 * device opens at the first sound call (or QelStartSound) and closes at QelStop, which releases
 * every sound, voice and the music; with no audio device the mix goes to a silent output (one log
 * line) and everything else behaves the same. A sound is a file decoded into memory, cached by
 * name; a voice is one playing of a sound, flat or at a place in the world. A voice ends when it
 * has played out, is stopped, its sound is removed or the node it follows leaves the scene; its
 * handle is then refused. When no source is free, the oldest finished or the quietest
 * non-looping voice gives up its own; a looping one never does. The listener follows the active
 * camera unless it is given a node or a fixed place. One music stream at a time is decoded from
 * its file on a worker thread while it plays. Volumes 0 to 1, pitch 1 = unchanged, pan -1 (left)
 * to 1 (right), positions in world units, times in seconds. QelEndScene moves voices and the
 * listener with their nodes once a frame. A build without OpenAL Soft and libsndfile exports the
 * same functions, each refusing with "sound is not available in this build".
 * \{ */
/* clang-format off */

/** What QelGetVoiceState and QelGetMusicState return. */
typedef enum QEL_VOICE_STATE
{
	QEL_VOICE_ENDED = 0,   /**< ended (or no music); also the failure value */
	QEL_VOICE_PLAYING = 1, /**< playing */
	QEL_VOICE_PAUSED = 2   /**< paused, resumed where it stopped */
} QEL_VOICE_STATE;

/** How a 3D voice's volume falls with distance, for QelSetDistanceModel (OpenAL's models). */
typedef enum QEL_DISTANCE_MODEL
{
	QEL_DISTANCE_NONE = 0,             /**< no fall-off */
	QEL_DISTANCE_INVERSE = 1,          /**< reference / (reference + rolloff × (d − reference)) */
	QEL_DISTANCE_INVERSE_CLAMPED = 2,  /**< the same with d held between reference and maximum (default) */
	QEL_DISTANCE_LINEAR = 3,           /**< falls linearly to 0 at the maximum distance */
	QEL_DISTANCE_LINEAR_CLAMPED = 4,   /**< the same with d held between reference and maximum */
	QEL_DISTANCE_EXPONENT = 5,         /**< (d / reference) to the power −rolloff */
	QEL_DISTANCE_EXPONENT_CLAMPED = 6  /**< the same with d held between reference and maximum */
} QEL_DISTANCE_MODEL;

QEL_API int QEL_CALL QelStartSound(const char* deviceName); /**< Open the audio device by name (NULL: the default) before the first sound call would; 1 on success (also on the silent output), 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelLoadSound(const char* file); /**< Decode a sound file into memory, or return the one loaded under that name; 0 on failure. */
QEL_API float QEL_CALL QelGetSoundLength(QEL_HANDLE sound); /**< The sound's length in seconds; 0 on failure. */
QEL_API int QEL_CALL QelGetSoundChannels(QEL_HANDLE sound); /**< The sound's channels (1 or 2); 0 on failure. */
QEL_API int QEL_CALL QelGetSoundRate(QEL_HANDLE sound); /**< The sound's sample rate in Hz; 0 on failure. */
QEL_API void QEL_CALL QelRemoveSound(QEL_HANDLE sound); /**< End the voices playing the sound, then release it. */
QEL_API QEL_HANDLE QEL_CALL QelPlaySound(QEL_HANDLE sound, float volume, float pitch, float pan, int loop); /**< Play a sound flat, panned −1 (left) to 1 (right); the voice, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelPlaySound3D(QEL_HANDLE sound, float x, float y, float z, float volume, float pitch, int loop); /**< Play a sound at a place in the world (stereo sounds are mixed to mono); the voice, 0 on failure. */
QEL_API void QEL_CALL QelStopVoice(QEL_HANDLE voice); /**< Stop a voice; it ends. */
QEL_API void QEL_CALL QelPauseVoice(QEL_HANDLE voice); /**< Pause a voice where it is. */
QEL_API void QEL_CALL QelResumeVoice(QEL_HANDLE voice); /**< Resume a paused voice where it stopped. */
QEL_API int QEL_CALL QelGetVoiceState(QEL_HANDLE voice); /**< QEL_VOICE_PLAYING or QEL_VOICE_PAUSED; 0 (QEL_VOICE_ENDED) on failure. */
QEL_API float QEL_CALL QelGetVoiceTime(QEL_HANDLE voice); /**< Where the voice is in its sound, in seconds; 0 on failure. */
QEL_API void QEL_CALL QelSetVoiceTime(QEL_HANDLE voice, float seconds); /**< Move the voice to a time in its sound (seconds). */
QEL_API void QEL_CALL QelSetVoiceVolume(QEL_HANDLE voice, float volume); /**< Set a voice's volume (0 to 1). */
QEL_API void QEL_CALL QelSetVoicePitch(QEL_HANDLE voice, float pitch); /**< Set a voice's pitch (1 = unchanged, 2 = an octave up). */
QEL_API void QEL_CALL QelSetVoicePosition(QEL_HANDLE voice, float x, float y, float z); /**< Move a 3D voice to a place in the world (detaches it from its node). */
QEL_API void QEL_CALL QelSetVoiceDistance(QEL_HANDLE voice, float reference, float maximum); /**< Set the distance of full volume and the one beyond which it falls no more (world units, defaults 1 and unlimited). */
QEL_API void QEL_CALL QelSetVoiceRolloff(QEL_HANDLE voice, float rolloff); /**< Set how fast a 3D voice falls with distance (default 1, 0 = not at all). */
QEL_API void QEL_CALL QelAttachVoice(QEL_HANDLE voice, QEL_HANDLE node); /**< Make a 3D voice follow a node's absolute position and velocity (0: stay where it is); it ends when the node leaves the scene. */
QEL_API void QEL_CALL QelSetListenerNode(QEL_HANDLE node); /**< Hear from a node (facing its +z, up its +y); 0: from the active camera again (the default). */
QEL_API void QEL_CALL QelSetListenerPosition(float x, float y, float z, float targetX, float targetY, float targetZ, float upX, float upY, float upZ); /**< Hear from a fixed place, facing the target. */
QEL_API void QEL_CALL QelSetMasterVolume(float volume); /**< Set the volume of everything heard (0 to 1, default 1). */
QEL_API void QEL_CALL QelSetDistanceModel(int model); /**< Set how 3D voices fall with distance (QEL_DISTANCE_MODEL, default inverse clamped). */
QEL_API void QEL_CALL QelSetDopplerFactor(float factor); /**< Set how strongly movement shifts pitch (default 1, 0 = never). */
QEL_API void QEL_CALL QelSetSpeedOfSound(float speed); /**< Set the speed of sound in world units per second (default 343.3). */
QEL_API int QEL_CALL QelPlayMusic(const char* file, float volume, int loop); /**< Stream a music file in place of the one playing; 1 on success, 0 on failure. */
QEL_API void QEL_CALL QelStopMusic(void); /**< Stop the music and close its file. */
QEL_API void QEL_CALL QelPauseMusic(void); /**< Pause the music where it is. */
QEL_API void QEL_CALL QelResumeMusic(void); /**< Resume paused music where it stopped. */
QEL_API int QEL_CALL QelGetMusicState(void); /**< QEL_VOICE_PLAYING, QEL_VOICE_PAUSED, or 0 when no music plays or on failure. */
QEL_API void QEL_CALL QelSetMusicVolume(float volume); /**< Set the music's volume (0 to 1). */
QEL_API float QEL_CALL QelGetMusicTime(void); /**< Where the music is in its file, in seconds; 0 on failure. */
QEL_API void QEL_CALL QelSetMusicTime(float seconds); /**< Move the music to a time in its file (seconds). */
/* clang-format on */
/** \} */

/** \defgroup viewports Viewports and render targets
 * The viewport is the part of the render target the driver draws into (window pixels, left, top,
 * right, bottom); the scene's cameras fill it. A frame starts on the window; a render target stays
 * chosen until another is set.
 * \{ */
/* clang-format off */
QEL_API int QEL_CALL QelSetViewPort(int left, int top, int right, int bottom); /**< Draw into the rectangle (clipped to the render target) from now on. Returns 1, 0 for an empty rectangle. */
QEL_API int QEL_CALL QelGetViewPort(int* left, int* top, int* right, int* bottom); /**< Write the viewport's edges in pixels. Returns 1, 0 for a null pointer (nothing written). */
/** Draw into the render-target texture (0: the window) from now on, clearing colour and depth as asked, the colour to (alpha, red, green, blue). Returns 1, 0 when the texture is no render target or the driver refuses. */
QEL_API int QEL_CALL QelSetRenderTarget(QEL_HANDLE texture, int clearBack, int clearDepth, int alpha, int red, int green, int blue);
/* clang-format on */
/** \} */

/** \defgroup overlay2d 2D rectangles; images and text scaled, tinted, clipped
 * Drawn straight onto the render target between QelBeginScene and QelEndScene, in the order of
 * the calls; rectangles are left, top, right, bottom in pixels (right and bottom exclusive).
 * Colours are low-byte components; an alpha below 255 blends. Gradient corners are packed ARGB
 * (0xAARRGGBB).
 * \{ */
/* clang-format off */
QEL_API void QEL_CALL QelDraw2DRectangle(int left, int top, int right, int bottom, int alpha, int red, int green, int blue); /**< Fill the rectangle with the colour, blended by its alpha. */
/** Fill the rectangle with colours blended between its corners (packed ARGB). */
QEL_API void QEL_CALL QelDraw2DRectangleGradient(int left, int top, int right, int bottom, unsigned int leftTop, unsigned int rightTop, unsigned int leftBottom, unsigned int rightBottom);
QEL_API void QEL_CALL QelDraw2DRectangleOutline(int left, int top, int right, int bottom, int alpha, int red, int green, int blue); /**< Draw the rectangle's one-pixel border in the colour. */
/** Draw the source rectangle of a texture unscaled at (x, y), its colours multiplied by the tint; blended by the texture's alpha with useAlpha. */
QEL_API void QEL_CALL QelDraw2DImageTinted(QEL_HANDLE texture, int x, int y, int sourceLeft, int sourceTop, int sourceRight, int sourceBottom, int alpha, int red, int green, int blue, int useAlpha);
/** Draw the source rectangle of a texture unscaled at (x, y), only where it falls inside the clip rectangle. */
QEL_API void QEL_CALL QelDraw2DImageClipped(QEL_HANDLE texture, int x, int y, int sourceLeft, int sourceTop, int sourceRight, int sourceBottom, int clipLeft, int clipTop, int clipRight, int clipBottom, int useAlpha);
/** Draw the source rectangle of a texture stretched over the destination rectangle, tinted, with bilinear filtering when filter is 1. */
QEL_API void QEL_CALL QelDraw2DImageScaled(QEL_HANDLE texture, int left, int top, int right, int bottom, int sourceLeft, int sourceTop, int sourceRight, int sourceBottom, int alpha, int red, int green, int blue, int useAlpha, int filter);
QEL_API QEL_HANDLE QEL_CALL QelGetBuiltInFont(void); /**< The engine's built-in bitmap font, for Qel2DFontDraw and Qel2DFontDrawColored. Returns 0 without a device. */
/** Draw UTF-16 text in the colour from the rectangle's top left corner; the text is not clipped. */
QEL_API void QEL_CALL Qel2DFontDrawColored(QEL_HANDLE font, const QEL_WCHAR* text, int left, int top, int right, int bottom, int alpha, int red, int green, int blue);
/* clang-format on */
/** \} */

/** \defgroup cursor Mouse cursor position and icon; sprite banks
 * The cursor's position is in pixels of the window's client area, (0, 0) its top left corner;
 * QelDisplayMouse shows and hides it. A sprite bank holds textures, rectangles cut from them and
 * sprites, each a list of frames (a texture and a rectangle) shown for a frame time each; its
 * sprites are drawn in 2D, shown as icons in a list box, or made cursor icons, which the engine
 * numbers after its own (QEL_ECI_UP + 1 onwards). Indices count from 0; calls returning one
 * return -1 on failure.
 * \{ */
/* clang-format off */

/** Cursor icon for QelSetActiveCursorIcon, numbered as the engine's ECURSOR_ICON; added icons follow from 13. */
typedef enum QEL_CURSOR_ICON
{
	QEL_ECI_NORMAL = 0,   /**< the arrow */
	QEL_ECI_CROSS = 1,    /**< a cross hair */
	QEL_ECI_HAND = 2,     /**< a pointing hand */
	QEL_ECI_HELP = 3,     /**< an arrow with a question mark */
	QEL_ECI_IBEAM = 4,    /**< the text cursor */
	QEL_ECI_NO = 5,       /**< not allowed */
	QEL_ECI_WAIT = 6,     /**< busy */
	QEL_ECI_SIZEALL = 7,  /**< move in any direction */
	QEL_ECI_SIZENESW = 8, /**< resize from the top right or bottom left corner */
	QEL_ECI_SIZENWSE = 9, /**< resize from the top left or bottom right corner */
	QEL_ECI_SIZENS = 10,  /**< resize up and down */
	QEL_ECI_SIZEWE = 11,  /**< resize left and right */
	QEL_ECI_UP = 12       /**< an arrow pointing up */
} QEL_CURSOR_ICON;

QEL_API int QEL_CALL QelGetCursorPosition(int* x, int* y); /**< Write the cursor's window position in pixels. Returns 1, 0 for a null pointer (nothing written). */
QEL_API void QEL_CALL QelSetCursorPosition(int x, int y); /**< Move the cursor to the window position in pixels. */
QEL_API int QEL_CALL QelIsCursorVisible(void); /**< Returns 1 while the cursor shows over the window, else 0. */
QEL_API void QEL_CALL QelSetActiveCursorIcon(int icon); /**< Show the cursor as the icon (QEL_CURSOR_ICON, or one QelAddCursorIcon returned); another number is refused. */
QEL_API int QEL_CALL QelGetActiveCursorIcon(void); /**< Returns the icon the cursor shows (QEL_CURSOR_ICON), 0 without a device. */
QEL_API QEL_HANDLE QEL_CALL QelAddSpriteBank(const char* name); /**< Add an empty sprite bank under a new name. Returns its handle, 0 when the name is taken or on failure. */
QEL_API int QEL_CALL QelAddSpriteBankTexture(QEL_HANDLE bank, QEL_HANDLE texture); /**< Add a texture to the bank. Returns its index in the bank, -1 on failure. */
/** Add a rectangle of texture pixels (left and top inclusive, right and bottom exclusive) to the bank. Returns its index, -1 on failure (an empty rectangle). */
QEL_API int QEL_CALL QelAddSpriteBankRectangle(QEL_HANDLE bank, int left, int top, int right, int bottom);
QEL_API int QEL_CALL QelAddSprite(QEL_HANDLE bank, int frameTime); /**< Add a sprite without frames, each frame to show for frameTime ms (0: not animated). Returns its index, -1 on failure. */
/** Append a frame to the bank's sprite: the rectangle of the bank's texture, both by index. Returns the frame's index, -1 on failure. */
QEL_API int QEL_CALL QelAddSpriteFrame(QEL_HANDLE bank, int sprite, int texture, int rectangle);
QEL_API int QEL_CALL QelGetSpriteCount(QEL_HANDLE bank); /**< The number of sprites in the bank; 0 on failure. */
/** Draw the bank's sprite tinted at (x, y), its top left corner there or its centre when center is 1; the frame is the one shown currentTime - startTime ms after the start (ms as QelGetRealTime), the last one held after the end unless loop is 1. */
QEL_API void QEL_CALL QelDraw2DSprite(QEL_HANDLE bank, int sprite, int x, int y, int alpha, int red, int green, int blue, unsigned int startTime, unsigned int currentTime, int loop, int center);
/** Make the bank's sprite a cursor icon with its hot spot (the clicking point) at (hotX, hotY) of the sprite. Returns the new icon's number, -1 on failure. */
QEL_API int QEL_CALL QelAddCursorIcon(QEL_HANDLE bank, int sprite, int hotX, int hotY);
/** Show the bank's sprite for a cursor icon (the engine's or an added one), hot spot at (hotX, hotY). */
QEL_API void QEL_CALL QelChangeCursorIcon(int icon, QEL_HANDLE bank, int sprite, int hotX, int hotY);
QEL_API void QEL_CALL QelSetGUIListBoxSpriteBank(QEL_HANDLE list, QEL_HANDLE bank); /**< Let a list box show its items' icons from the bank (0: none). */
/** Append an item with a UTF-16 text and the bank's sprite as its icon (-1: none) to a list box. Returns its index, -1 on failure. */
QEL_API int QEL_CALL QelAddGUIIconItem(QEL_HANDLE list, const QEL_WCHAR* text, int icon);
/* clang-format on */
/** \} */

/** \defgroup occlusion Occlusion queries
 * A query draws a node's geometry invisibly after the scene and counts the pixels that pass the
 * depth test: 0 means the node is hidden behind what was drawn, and need not be drawn next time.
 * Needs a driver with occlusion queries (OpenGL); a node 0 in run and update means every query.
 * \{ */
/* clang-format off */
/** Give the node a query drawing the mesh (frame 0), or with mesh 0 the node's own (mesh, sphere, cube, octree, animated mesh nodes). Returns 1, 0 on failure (no queries on the driver). */
QEL_API int QEL_CALL QelAddOcclusionQuery(QEL_HANDLE node, QEL_HANDLE mesh);
QEL_API void QEL_CALL QelRemoveOcclusionQuery(QEL_HANDLE node); /**< Drop the node's query. */
QEL_API void QEL_CALL QelRunOcclusionQuery(QEL_HANDLE node, int visible); /**< Draw the node's query (0: every query) after the scene, into the picture too when visible is 1. */
QEL_API void QEL_CALL QelUpdateOcclusionQuery(QEL_HANDLE node, int block); /**< Fetch the query's count (0: every query), waiting for the card when block is 1. */
QEL_API int QEL_CALL QelGetOcclusionQueryResult(QEL_HANDLE node); /**< Returns the pixels that passed at the last update, -1 when none is known (no query, not run yet) or on failure. */
/* clang-format on */
/** \} */

/** \defgroup joysticks Joysticks
 * QelActivateJoysticks finds the joysticks once; from then on QelRunning keeps each one's axes,
 * buttons and hat as of the latest frame. Joysticks are numbered from 0; none present is no
 * failure, only a count of 0.
 * \{ */
/* clang-format off */
QEL_API int QEL_CALL QelActivateJoysticks(void); /**< Find the joysticks and start reading them. Returns how many there are, 0 when none (or without a device). */
QEL_API int QEL_CALL QelGetJoystickCount(void); /**< Returns the joysticks found by QelActivateJoysticks, 0 before it. */
QEL_API const char* QEL_CALL QelGetJoystickName(int joystick); /**< The joystick's name as the system gives it (owned by the library). "" for no such joystick. */
QEL_API int QEL_CALL QelGetJoystickAxisCount(int joystick); /**< Returns the joystick's number of axes, 0 for no such joystick. */
QEL_API int QEL_CALL QelGetJoystickButtonCount(int joystick); /**< Returns the joystick's number of buttons, 0 for no such joystick. */
QEL_API int QEL_CALL QelGetJoystickAxis(int joystick, int axis); /**< Returns the axis (0 x, 1 y, 2 z, 3 r, 4 u, 5 v) from -32768 to 32767, 0 at rest and for no such joystick or axis. */
QEL_API unsigned int QEL_CALL QelGetJoystickButtons(int joystick); /**< Returns the buttons held, bit n for button n, 0 for no such joystick. */
QEL_API int QEL_CALL QelGetJoystickPOV(int joystick); /**< Returns the hat's direction in hundredths of degrees (0 up, 9000 right), 65535 when centred, -1 for no such joystick. */
/* clang-format on */
/** \} */

/** \defgroup meshtools Generated meshes and the mesh manipulator
 * Meshes the engine's geometry creator builds, kept in the mesh cache under their name like
 * loaded ones, and the engine's mesh manipulator, which edits frame 0 of a mesh in place (every
 * node showing it changes). Colours are packed ARGB (0xAARRGGBB).
 * \{ */
/* clang-format off */
/** Build an arrow along +y: a cylinder of the width and height, then a cone up to the full height, in vertex colours. Returns the mesh (the cached one when the name is taken), 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddArrowMesh(const char* name, unsigned int cylinderColor, unsigned int coneColor, int cylinderSegments, int coneSegments, float height, float cylinderHeight, float cylinderWidth, float coneWidth);
/** Give every triangle texture coordinates from its vertices' places on the axis plane it faces most, times the resolution (texture repeats per unit). */
QEL_API void QEL_CALL QelMakePlanarTextureMapping(QEL_HANDLE mesh, float resolution);
/** Move the vertices: scaled, then turned (degrees), then moved, as a node with that position, rotation and scale would show them. */
QEL_API void QEL_CALL QelTransformMesh(QEL_HANDLE mesh, float x, float y, float z, float rotX, float rotY, float rotZ, float scaleX, float scaleY, float scaleZ);
QEL_API void QEL_CALL QelRecalculateMeshNormals(QEL_HANDLE mesh, int smooth, int angleWeighted); /**< Compute the normals from the triangles, averaged at shared vertices when smooth is 1 (weighted by angle with angleWeighted). */
/** Copy frame 0 with tangents and binormals for normal and parallax mapping, cached under the new name. Returns the copy, 0 on failure (also for a name already there). */
QEL_API QEL_HANDLE QEL_CALL QelCreateMeshWithTangents(QEL_HANDLE mesh, const char* name);
/** Copy frame 0 with a second set of texture coordinates (the first set copied) for lightmaps and detail maps, cached under the new name. Returns the copy, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelCreateMeshWith2TCoords(QEL_HANDLE mesh, const char* name);
/** The mesh a mesh, cube or sphere node shows, as a mesh handle cached under the name (the manipulator's edits then change the node). Returns it, 0 on failure (also for a name taken by another mesh). */
QEL_API QEL_HANDLE QEL_CALL QelGetNodeMesh(QEL_HANDLE node, const char* name);
QEL_API void QEL_CALL QelSetMeshVertexColors(QEL_HANDLE mesh, unsigned int color); /**< Give every vertex the colour (packed ARGB). */
QEL_API void QEL_CALL QelFlipMeshSurfaces(QEL_HANDLE mesh); /**< Turn every triangle to face the other way (the winding; QelRecalculateMeshNormals turns the normals after). */
/* clang-format on */
/** \} */

/** \defgroup emitters Particle emitter settings
 * Settings of a particle system's current emitter (QelAddParticleEmitter) that its record does
 * not carry. Sizes are world units.
 * \{ */
/* clang-format off */
/** Give new particles a random size between the two (one random share for width and height). Refused without an emitter. */
QEL_API void QEL_CALL QelSetParticleSizeRange(QEL_HANDLE ps, float minWidth, float minHeight, float maxWidth, float maxHeight);
/* clang-format on */
/** \} */

/** \defgroup textnodes Text scene nodes
 * Text that lives in the scene: a label drawn in screen pixels at its node's place, or text on a
 * billboard that faces the camera and grows and shrinks with distance. Font 0 is the GUI's
 * built-in font; a parent 0 is the root. The nodes are scene nodes for the node functions.
 * \{ */
/* clang-format off */
/** Add a label at (x, y, z), drawn centred there in the font and colour, always facing the screen at the font's size. Returns the node, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddTextSceneNode(QEL_HANDLE font, const QEL_WCHAR* text, int alpha, int red, int green, int blue, QEL_HANDLE parent, float x, float y, float z, int id);
/** Add text on a billboard of width x height world units at (x, y, z), coloured from topColor to bottomColor (packed ARGB). Returns the node, 0 on failure. */
QEL_API QEL_HANDLE QEL_CALL QelAddBillboardTextSceneNode(QEL_HANDLE font, const QEL_WCHAR* text, QEL_HANDLE parent, float width, float height, float x, float y, float z, int id, unsigned int topColor, unsigned int bottomColor);
/* clang-format on */
/** \} */

/** \defgroup textureinfo Texture format, size and textures from images
 * A driver may give a texture another format or size than asked (16-bit, powers of two): these
 * say what it chose, so that QelLockTexture's pixels can be read and written rightly.
 * \{ */
/* clang-format off */
QEL_API int QEL_CALL QelGetTextureFormat(QEL_HANDLE texture); /**< Returns the texture's colour format (QEL_COLOR_FORMAT), -1 on failure or for a format the header does not name. */
QEL_API int QEL_CALL QelGetTextureSize(QEL_HANDLE texture, int* width, int* height); /**< Write the texture's size in pixels as the driver made it. Returns 1, 0 on failure (nothing written). */
QEL_API int QEL_CALL QelGetTexturePitch(QEL_HANDLE texture); /**< Returns the bytes from one row of the locked pixels to the next, 0 on failure. */
/** Make a texture registered under the name from an image (QelGetImage, QelCreateImage); the image stays the caller's. Returns 0 on failure, also for an empty name. */
QEL_API QEL_HANDLE QEL_CALL QelCreateTextureFromImage(const char* name, QEL_HANDLE image);
QEL_API int QEL_CALL QelGetTextureCount(void); /**< Returns the number of textures the driver holds, 0 without a device. */
QEL_API QEL_HANDLE QEL_CALL QelGetTextureByIndex(int index); /**< The driver's texture at the index (0 to the count - 1, in the order of their names). Returns 0 on failure. */
QEL_API const char* QEL_CALL QelGetTextureName(QEL_HANDLE texture); /**< The name the texture is registered under (owned by the texture). "" on failure. */
/* clang-format on */
/** \} */

/** \defgroup lightmanager Empty scene nodes and light management
 * By default the driver lights every node with the lights nearest the camera, as many as it can
 * take (8 under OpenGL). A light manager chooses per node instead. Empty scene nodes draw nothing:
 * they group nodes, and for the zone mode each one is a zone.
 * \{ */
/* clang-format off */

/** Light manager mode for QelSetLightManagerMode. */
typedef enum QEL_LIGHT_MANAGER_MODE
{
	QEL_LM_NONE = 0,    /**< no manager: the driver's choice */
	QEL_LM_ALL = 1,     /**< every light for every node */
	QEL_LM_NEAREST = 2, /**< the lightsPerNode lights nearest each node */
	QEL_LM_ZONE = 3     /**< the lights under the same nearest empty scene node as the node */
} QEL_LIGHT_MANAGER_MODE;

QEL_API QEL_HANDLE QEL_CALL QelAddEmptySceneNode(QEL_HANDLE parent, int id); /**< Add a node that draws nothing under parent (0: the root). Returns it, 0 on failure. */
QEL_API int QEL_CALL QelSetLightManagerMode(int mode, int lightsPerNode); /**< Choose how each node's lights are picked (QEL_LIGHT_MANAGER_MODE). Returns 1, 0 for an unknown mode. */
/* clang-format on */
/** \} */

/** \defgroup quake3 Quake 3 level entities and shader nodes
 * A Quake 3 level (QelGetMesh of a .bsp) lists its entities: a class name each (such as
 * "info_player_deathmatch") and key-value pairs ("origin", "angle", ...). Its animated items
 * (flames, pulsing tubes) are drawn by shader scene nodes. Entities are numbered from 0.
 * \{ */
/* clang-format off */
QEL_API int QEL_CALL QelGetQuake3EntityCount(QEL_HANDLE mesh); /**< Returns the level's number of entities, 0 on failure (not a level). */
QEL_API const char* QEL_CALL QelGetQuake3EntityClassName(QEL_HANDLE mesh, int index); /**< The entity's class name (owned by the level). "" on failure. */
QEL_API const char* QEL_CALL QelGetQuake3EntityValue(QEL_HANDLE mesh, int index, const char* key); /**< The entity's text for the key (owned by the level). "" when it has none or on failure. */
QEL_API int QEL_CALL QelGetQuake3EntityOrigin(QEL_HANDLE mesh, int index, QEL_VECTOR* origin); /**< Write the entity's "origin" in the engine's axes (y up). Returns 1, 0 when it has none or on failure. */
QEL_API float QEL_CALL QelGetQuake3EntityAngle(QEL_HANDLE mesh, int index); /**< Returns the entity's "angle" in degrees about the vertical, 0 when it has none or on failure. */
QEL_API int QEL_CALL QelAddQuake3ShaderNodes(QEL_HANDLE mesh, QEL_HANDLE parent); /**< Add a shader scene node for each of the level's items under parent (0: the root). Returns how many, 0 on failure. */

/** Part of a level for QelAddQuake3PartNodes, numbered as the engine's eQ3MeshIndex. */
typedef enum QEL_Q3_PART
{
	QEL_Q3_ITEMS = 1,     /**< the items the level's shaders animate (flames, tubes, skulls) */
	QEL_Q3_FOG = 3,       /**< the fog volumes */
	QEL_Q3_UNRESOLVED = 4 /**< the surfaces whose shaders the loader did not find */
} QEL_Q3_PART;

/** Set how the Quake 3 loader builds the levels it loads next: lightmapped faces' material type (QEL_MATERIAL_TYPES) and brightness (1, 2 or 4 times), texture filter (QEL_EMF_BILINEAR_FILTER, _TRILINEAR_ or _ANISOTROPIC_), curve segments (1 to 64), all shader scripts or only the level's, buffers of one shader merged, surfaces without shader dropped. Returns 1, 0 for a value out of range. */
QEL_API int QEL_CALL QelSetQuake3LoadParameters(int lightmapMaterial, int modulate, int filter, int patchTesselation, int loadAllShaders, int mergeShaderBuffers, int cleanUnresolved);
/** Add a node per surface of the part (QEL_Q3_PART) under parent (0: the root): a shader scene node where the level has its shader, else a mesh node with blue and red stand-ins for missing textures; with labels, a billboard text of its name and id above each in the font (0: built-in); solid surfaces join the combined collision group (0: none). Returns the nodes made (labels not counted), 0 on failure. */
QEL_API int QEL_CALL QelAddQuake3PartNodes(QEL_HANDLE mesh, int part, QEL_HANDLE parent, QEL_HANDLE combined, int labels, QEL_HANDLE font);
/* clang-format on */
/** \} */

/** \defgroup version Version
 * The release this header belongs to, and the library's own at run time: a caller compares
 * QelGetVersion() with QEL_VERSION to find a header and a library that do not match. The build
 * reads these numbers; they are the one place the version is written.
 * \{ */
/* clang-format off */
#define QEL_VERSION_MAJOR  1       /**< Grows when a release breaks callers; the SONAME's number. */
#define QEL_VERSION_MINOR  3       /**< Grows when a release adds functions; reset by a major step. */
#define QEL_VERSION_PATCH  0       /**< Grows for fixes only; reset by a minor step. */
#define QEL_VERSION_STRING "1.3.0" /**< The three numbers as text, "major.minor.patch". */
#define QEL_VERSION (QEL_VERSION_MAJOR * 10000 + QEL_VERSION_MINOR * 100 + QEL_VERSION_PATCH) /**< This header's version as one integer. */
QEL_API int QEL_CALL QelGetVersion(void); /**< The library's version, major × 10000 + minor × 100 + patch; never fails. */
/* clang-format on */
/** \} */

#ifdef __cplusplus
}
#endif

#endif /* QELBIND_H */
