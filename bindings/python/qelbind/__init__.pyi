# Type stubs of the qelbind package, written by tools/apigen.py from include/qelbind.h.
# Do not edit: change the header and run python3 tools/apigen.py.
import ctypes
import enum
import os
from typing import Any, Callable, Dict, Iterator, Optional, Tuple, Union

_Text = Union[str, bytes, "os.PathLike[str]", None]
_Vector = Union["QEL_VECTOR", Tuple[float, float, float]]
_Numbers = Any  # a list or tuple of numbers, or a buffer of them
_Records = Any  # a list of records (or of tuples of their fields), or a ctypes array
_Buffer = Any  # a list, or a buffer of the C element type (array.array, numpy): not copied

__version__: str
backend: str
library_path: str
API: Dict[str, Any]
functions: Dict[str, Callable[..., Any]]
lib: ctypes.CDLL

class QelError(RuntimeError):
    function: str
    message: str
    result: Any
    def __init__(self, function: str, message: str, result: Any = ...) -> None: ...

class QelWarning(RuntimeWarning): ...

def set_errors(mode: str) -> str: ...
def get_errors() -> str: ...

class Record(ctypes.Structure):
    def __iter__(self) -> Iterator[Any]: ...

class QEL_VECTOR(Record):
    x: float
    y: float
    z: float
    def __init__(self, x: float = ..., y: float = ..., z: float = ...) -> None: ...

class QEL_GUI_EVENT(Record):
    type: int
    id: int
    caller: int
    element: int
    menuCommand: int
    unused: int
    def __init__(self, type: int = ..., id: int = ..., caller: int = ..., element: int = ..., menuCommand: int = ..., unused: int = ...) -> None: ...

class QEL_KEY_EVENT(Record):
    key: int
    direction: int
    flags: int
    def __init__(self, key: int = ..., direction: int = ..., flags: int = ...) -> None: ...

class QEL_MOUSE_EVENT(Record):
    action: int
    delta: float
    x: int
    y: int
    def __init__(self, action: int = ..., delta: float = ..., x: int = ..., y: int = ...) -> None: ...

class QEL_VERT(Record):
    x: float
    y: float
    z: float
    normal_x: float
    normal_y: float
    normal_z: float
    vcolor: int
    texture_x: float
    texture_y: float
    def __init__(self, x: float = ..., y: float = ..., z: float = ..., normal_x: float = ..., normal_y: float = ..., normal_z: float = ..., vcolor: int = ..., texture_x: float = ..., texture_y: float = ...) -> None: ...

class SKeyMap(Record):
    Action: int
    KeyCode: int
    def __init__(self, Action: int = ..., KeyCode: int = ...) -> None: ...

class QEL_PARTICLE_EMITTER(Record):
    min_box_x: float
    min_box_y: float
    min_box_z: float
    max_box_x: float
    max_box_y: float
    max_box_z: float
    direction_x: float
    direction_y: float
    direction_z: float
    min_particles_per_second: int
    max_particles_per_second: int
    min_start_color_red: int
    min_start_color_green: int
    min_start_color_blue: int
    max_start_color_red: int
    max_start_color_green: int
    max_start_color_blue: int
    min_lifetime: int
    max_lifetime: int
    max_angle_degrees: int
    def __init__(self, min_box_x: float = ..., min_box_y: float = ..., min_box_z: float = ..., max_box_x: float = ..., max_box_y: float = ..., max_box_z: float = ..., direction_x: float = ..., direction_y: float = ..., direction_z: float = ..., min_particles_per_second: int = ..., max_particles_per_second: int = ..., min_start_color_red: int = ..., min_start_color_green: int = ..., min_start_color_blue: int = ..., max_start_color_red: int = ..., max_start_color_green: int = ..., max_start_color_blue: int = ..., min_lifetime: int = ..., max_lifetime: int = ..., max_angle_degrees: int = ...) -> None: ...

class QEL_SHADER(Record):
    material_type: int
    callback: Any
    next: Any
    def __init__(self, material_type: int = ..., callback: Any = ..., next: Any = ...) -> None: ...

class QEL_DEVICE_TYPES(enum.IntEnum):
    QEL_EDT_NULL = 0
    QEL_EDT_SOFTWARE = 1
    QEL_EDT_SOFTWARE2 = 2
    QEL_EDT_OPENGL = 3
    QEL_EDT_DIRECT3D8 = 4
    QEL_EDT_DIRECT3D9 = 5

class QEL_VIDEO_FEATURE_QUERY(enum.IntEnum):
    QEL_EVDF_RENDER_TO_TARGET = 0
    QEL_EVDF_HARDWARE_TL = 1
    QEL_EVDF_MULTITEXTURE = 2
    QEL_EVDF_BILINEAR_FILTER = 3
    QEL_EVDF_MIP_MAP = 4
    QEL_EVDF_MIP_MAP_AUTO_UPDATE = 5
    QEL_EVDF_STENCIL_BUFFER = 6
    QEL_EVDF_VERTEX_SHADER_1_1 = 7
    QEL_EVDF_VERTEX_SHADER_2_0 = 8
    QEL_EVDF_VERTEX_SHADER_3_0 = 9
    QEL_EVDF_PIXEL_SHADER_1_1 = 10
    QEL_EVDF_PIXEL_SHADER_1_2 = 11
    QEL_EVDF_PIXEL_SHADER_1_3 = 12
    QEL_EVDF_PIXEL_SHADER_1_4 = 13
    QEL_EVDF_PIXEL_SHADER_2_0 = 14
    QEL_EVDF_PIXEL_SHADER_3_0 = 15
    QEL_EVDF_ARB_VERTEX_PROGRAM_1 = 16
    QEL_EVDF_ARB_FRAGMENT_PROGRAM_1 = 17
    QEL_EVDF_ARB_GLSL = 18
    QEL_EVDF_HLSL = 19
    QEL_EVDF_TEXTURE_NPOT = 20
    QEL_EVDF_FRAMEBUFFER_OBJECT = 21

class QEL_GUI_EVENT_TYPE(enum.IntEnum):
    QEL_EGET_ELEMENT_FOCUS_LOST = 0
    QEL_EGET_ELEMENT_FOCUSED = 1
    QEL_EGET_ELEMENT_HOVERED = 2
    QEL_EGET_ELEMENT_LEFT = 3
    QEL_EGET_ELEMENT_CLOSED = 4
    QEL_EGET_BUTTON_CLICKED = 5
    QEL_EGET_SCROLL_BAR_CHANGED = 6
    QEL_EGET_CHECKBOX_CHANGED = 7
    QEL_EGET_LISTBOX_CHANGED = 8
    QEL_EGET_LISTBOX_SELECTED_AGAIN = 9
    QEL_EGET_FILE_SELECTED = 10
    QEL_EGET_DIRECTORY_SELECTED = 11
    QEL_EGET_FILE_CHOOSE_DIALOG_CANCELLED = 12
    QEL_EGET_MESSAGEBOX_YES = 13
    QEL_EGET_MESSAGEBOX_NO = 14
    QEL_EGET_MESSAGEBOX_OK = 15
    QEL_EGET_MESSAGEBOX_CANCEL = 16
    QEL_EGET_EDITBOX_ENTER = 17
    QEL_EGET_EDITBOX_CHANGED = 18
    QEL_EGET_EDITBOX_MARKING_CHANGED = 19
    QEL_EGET_TAB_CHANGED = 20
    QEL_EGET_MENU_ITEM_SELECTED = 21
    QEL_EGET_COMBO_BOX_CHANGED = 22
    QEL_EGET_SPINBOX_CHANGED = 23
    QEL_EGET_TABLE_CHANGED = 24
    QEL_EGET_TABLE_HEADER_CHANGED = 25
    QEL_EGET_TABLE_SELECTED_AGAIN = 26
    QEL_EGET_TREEVIEW_NODE_DESELECT = 27
    QEL_EGET_TREEVIEW_NODE_SELECT = 28
    QEL_EGET_TREEVIEW_NODE_EXPAND = 29
    QEL_EGET_TREEVIEW_NODE_COLLAPSE = 30

class EGUI_DEFAULT_COLOR(enum.IntEnum):
    EGDC_3D_DARK_SHADOW = 0
    EGDC_3D_SHADOW = 1
    EGDC_3D_FACE = 2
    EGDC_3D_HIGH_LIGHT = 3
    EGDC_3D_LIGHT = 4
    EGDC_ACTIVE_BORDER = 5
    EGDC_ACTIVE_CAPTION = 6
    EGDC_APP_WORKSPACE = 7
    EGDC_BUTTON_TEXT = 8
    EGDC_GRAY_TEXT = 9
    EGDC_HIGH_LIGHT = 10
    EGDC_HIGH_LIGHT_TEXT = 11
    EGDC_INACTIVE_BORDER = 12
    EGDC_INACTIVE_CAPTION = 13
    EGDC_TOOLTIP = 14
    EGDC_TOOLTIP_BACKGROUND = 15
    EGDC_SCROLLBAR = 16
    EGDC_WINDOW = 17
    EGDC_WINDOW_SYMBOL = 18
    EGDC_ICON = 19
    EGDC_ICON_HIGH_LIGHT = 20
    EGDC_GRAY_WINDOW_SYMBOL = 21
    EGDC_EDITABLE = 22
    EGDC_GRAY_EDITABLE = 23
    EGDC_FOCUSED_EDITABLE = 24
    EGDC_COUNT = 25

class EGUI_DEFAULT_SIZE(enum.IntEnum):
    EGDS_SCROLLBAR_SIZE = 0
    EGDS_MENU_HEIGHT = 1
    EGDS_WINDOW_BUTTON_WIDTH = 2
    EGDS_CHECK_BOX_WIDTH = 3
    EGDS_MESSAGE_BOX_WIDTH = 4
    EGDS_MESSAGE_BOX_HEIGHT = 5
    EGDS_BUTTON_WIDTH = 6
    EGDS_BUTTON_HEIGHT = 7
    EGDS_TEXT_DISTANCE_X = 8
    EGDS_TEXT_DISTANCE_Y = 9
    EGDS_TITLEBARTEXT_DISTANCE_X = 10
    EGDS_TITLEBARTEXT_DISTANCE_Y = 11
    EGDS_MESSAGE_BOX_GAP_SPACE = 12
    EGDS_MESSAGE_BOX_MIN_TEXT_WIDTH = 13
    EGDS_MESSAGE_BOX_MAX_TEXT_WIDTH = 14
    EGDS_MESSAGE_BOX_MIN_TEXT_HEIGHT = 15
    EGDS_MESSAGE_BOX_MAX_TEXT_HEIGHT = 16
    EGDS_BUTTON_PRESSED_IMAGE_OFFSET_X = 17
    EGDS_BUTTON_PRESSED_IMAGE_OFFSET_Y = 18
    EGDS_BUTTON_PRESSED_TEXT_OFFSET_X = 19
    EGDS_BUTTON_PRESSED_TEXT_OFFSET_Y = 20
    EGDS_COUNT = 21

class QEL_GUI_SKIN_TYPE(enum.IntEnum):
    QEL_GUI_SKIN_CLASSIC = 0
    QEL_GUI_SKIN_METALLIC = 1
    QEL_GUI_SKIN_BURNING = 2

class QEL_MOUSE_EVENTS(enum.IntEnum):
    QEL_EMIE_LMOUSE_PRESSED_DOWN = 0
    QEL_EMIE_RMOUSE_PRESSED_DOWN = 1
    QEL_EMIE_MMOUSE_PRESSED_DOWN = 2
    QEL_EMIE_LMOUSE_LEFT_UP = 3
    QEL_EMIE_RMOUSE_LEFT_UP = 4
    QEL_EMIE_MMOUSE_LEFT_UP = 5
    QEL_EMIE_MOUSE_MOVED = 6
    QEL_EMIE_MOUSE_WHEEL = 7

class EKEY_CODE(enum.IntEnum):
    KEY_LBUTTON = 1
    KEY_RBUTTON = 2
    KEY_CANCEL = 3
    KEY_MBUTTON = 4
    KEY_XBUTTON1 = 5
    KEY_XBUTTON2 = 6
    KEY_BACK = 8
    KEY_TAB = 9
    KEY_CLEAR = 12
    KEY_RETURN = 13
    KEY_SHIFT = 16
    KEY_CONTROL = 17
    KEY_MENU = 18
    KEY_PAUSE = 19
    KEY_CAPITAL = 20
    KEY_KANA = 21
    KEY_HANGUEL = 21
    KEY_HANGUL = 21
    KEY_JUNJA = 23
    KEY_FINAL = 24
    KEY_HANJA = 25
    KEY_KANJI = 25
    KEY_ESCAPE = 27
    KEY_CONVERT = 28
    KEY_NONCONVERT = 29
    KEY_ACCEPT = 30
    KEY_MODECHANGE = 31
    KEY_SPACE = 32
    KEY_PRIOR = 33
    KEY_NEXT = 34
    KEY_END = 35
    KEY_HOME = 36
    KEY_LEFT = 37
    KEY_UP = 38
    KEY_RIGHT = 39
    KEY_DOWN = 40
    KEY_SELECT = 41
    KEY_PRINT = 42
    KEY_EXECUT = 43
    KEY_SNAPSHOT = 44
    KEY_INSERT = 45
    KEY_DELETE = 46
    KEY_HELP = 47
    KEY_KEY_0 = 48
    KEY_KEY_1 = 49
    KEY_KEY_2 = 50
    KEY_KEY_3 = 51
    KEY_KEY_4 = 52
    KEY_KEY_5 = 53
    KEY_KEY_6 = 54
    KEY_KEY_7 = 55
    KEY_KEY_8 = 56
    KEY_KEY_9 = 57
    KEY_KEY_A = 65
    KEY_KEY_B = 66
    KEY_KEY_C = 67
    KEY_KEY_D = 68
    KEY_KEY_E = 69
    KEY_KEY_F = 70
    KEY_KEY_G = 71
    KEY_KEY_H = 72
    KEY_KEY_I = 73
    KEY_KEY_J = 74
    KEY_KEY_K = 75
    KEY_KEY_L = 76
    KEY_KEY_M = 77
    KEY_KEY_N = 78
    KEY_KEY_O = 79
    KEY_KEY_P = 80
    KEY_KEY_Q = 81
    KEY_KEY_R = 82
    KEY_KEY_S = 83
    KEY_KEY_T = 84
    KEY_KEY_U = 85
    KEY_KEY_V = 86
    KEY_KEY_W = 87
    KEY_KEY_X = 88
    KEY_KEY_Y = 89
    KEY_KEY_Z = 90
    KEY_LWIN = 91
    KEY_RWIN = 92
    KEY_APPS = 93
    KEY_SLEEP = 95
    KEY_NUMPAD0 = 96
    KEY_NUMPAD1 = 97
    KEY_NUMPAD2 = 98
    KEY_NUMPAD3 = 99
    KEY_NUMPAD4 = 100
    KEY_NUMPAD5 = 101
    KEY_NUMPAD6 = 102
    KEY_NUMPAD7 = 103
    KEY_NUMPAD8 = 104
    KEY_NUMPAD9 = 105
    KEY_MULTIPLY = 106
    KEY_ADD = 107
    KEY_SEPARATOR = 108
    KEY_SUBTRACT = 109
    KEY_DECIMAL = 110
    KEY_DIVIDE = 111
    KEY_F1 = 112
    KEY_F2 = 113
    KEY_F3 = 114
    KEY_F4 = 115
    KEY_F5 = 116
    KEY_F6 = 117
    KEY_F7 = 118
    KEY_F8 = 119
    KEY_F9 = 120
    KEY_F10 = 121
    KEY_F11 = 122
    KEY_F12 = 123
    KEY_F13 = 124
    KEY_F14 = 125
    KEY_F15 = 126
    KEY_F16 = 127
    KEY_F17 = 128
    KEY_F18 = 129
    KEY_F19 = 130
    KEY_F20 = 131
    KEY_F21 = 132
    KEY_F22 = 133
    KEY_F23 = 134
    KEY_F24 = 135
    KEY_NUMLOCK = 144
    KEY_SCROLL = 145
    KEY_LSHIFT = 160
    KEY_RSHIFT = 161
    KEY_LCONTROL = 162
    KEY_RCONTROL = 163
    KEY_LMENU = 164
    KEY_RMENU = 165
    KEY_OEM_1 = 186
    KEY_PLUS = 187
    KEY_COMMA = 188
    KEY_MINUS = 189
    KEY_PERIOD = 190
    KEY_OEM_2 = 191
    KEY_OEM_3 = 192
    KEY_OEM_4 = 219
    KEY_OEM_5 = 220
    KEY_OEM_6 = 221
    KEY_OEM_7 = 222
    KEY_OEM_8 = 223
    KEY_OEM_AX = 225
    KEY_OEM_102 = 226
    KEY_ATTN = 246
    KEY_CRSEL = 247
    KEY_EXSEL = 248
    KEY_EREOF = 249
    KEY_PLAY = 250
    KEY_ZOOM = 251
    KEY_PA1 = 253
    KEY_OEM_CLEAR = 254

class QEL_COLOR_FORMAT(enum.IntEnum):
    ECF_A1R5G5B5 = 0
    ECF_R5G6B5 = 1
    ECF_R8G8B8 = 2
    ECF_A8R8G8B8 = 3

class QEL_TEXTURE_CREATION_FLAG(enum.IntEnum):
    ETCF_ALWAYS_16_BIT = 0
    ETCF_ALWAYS_32_BIT = 1
    ETCF_OPTIMIZED_FOR_QUALITY = 2
    ETCF_OPTIMIZED_FOR_SPEED = 3
    ETCF_CREATE_MIP_MAPS = 4
    ETCF_NO_ALPHA_CHANNEL = 5

class QEL_TEXTURE_BLEND(enum.IntEnum):
    BLEND_SCREEN = 0
    BLEND_ADD = 1
    BLEND_SUBTRACT = 2
    BLEND_MULTIPLY = 3
    BLEND_DIVIDE = 4

class QEL_MESH_FILE_FORMAT(enum.IntEnum):
    EMWT_IRR_MESH = 0
    EMWT_COLLADA = 1
    EMWT_STL = 2
    QEL_EMWT_IRR_MESH = 0
    QEL_EMWT_COLLADA = 1
    QEL_EMWT_STL = 2

class QEL_MATERIAL_FLAGS(enum.IntEnum):
    QEL_EMF_WIREFRAME = 0
    QEL_EMF_GOURAUD_SHADING = 1
    QEL_EMF_LIGHTING = 2
    QEL_EMF_ZBUFFER = 3
    QEL_EMF_ZWRITE_ENABLE = 4
    QEL_EMF_BACK_FACE_CULLING = 5
    QEL_EMF_BILINEAR_FILTER = 6
    QEL_EMF_TRILINEAR_FILTER = 7
    QEL_EMF_ANISOTROPIC_FILTER = 8
    QEL_EMF_FOG_ENABLE = 9
    QEL_EMF_NORMALIZE_NORMALS = 10

class QEL_MATERIAL_TYPES(enum.IntEnum):
    QEL_EMT_SOLID = 0
    QEL_EMT_SOLID_2_LAYER = 1
    QEL_EMT_LIGHTMAP = 2
    QEL_EMT_LIGHTMAP_ADD = 3
    QEL_EMT_LIGHTMAP_M2 = 4
    QEL_EMT_LIGHTMAP_M4 = 5
    QEL_EMT_LIGHTMAP_LIGHTING = 6
    QEL_EMT_LIGHTMAP_LIGHTING_M2 = 7
    QEL_EMT_LIGHTMAP_LIGHTING_M4 = 8
    QEL_EMT_DETAIL_MAP = 9
    QEL_EMT_SPHERE_MAP = 10
    QEL_EMT_REFLECTION_2_LAYER = 11
    QEL_EMT_TRANSPARENT_ADD_COLOR = 12
    QEL_EMT_TRANSPARENT_ALPHA_CHANNEL = 13
    QEL_EMT_TRANSPARENT_ALPHA_CHANNEL_REF = 14
    QEL_EMT_TRANSPARENT_VERTEX_ALPHA = 15
    QEL_EMT_TRANSPARENT_REFLECTION_2_LAYER = 16
    QEL_EMT_NORMAL_MAP_SOLID = 17
    QEL_EMT_NORMAL_MAP_TRANSPARENT_ADD_COLOR = 18
    QEL_EMT_NORMAL_MAP_TRANSPARENT_VERTEX_ALPHA = 19
    QEL_EMT_PARALLAX_MAP_SOLID = 20
    QEL_EMT_PARALLAX_MAP_TRANSPARENT_ADD_COLOR = 21
    QEL_EMT_PARALLAX_MAP_TRANSPARENT_VERTEX_ALPHA = 22
    QEL_EMT_ONE_TEXTURE_BLEND = 23
    QEL_EMT_FOUR_DETAIL_MAP = 24
    QEL_EMT_TRANSPARENT_ADD_ALPHA_CHANNEL_REF = 25
    QEL_EMT_FORCE_32BIT = 2147483647

class QEL_DEBUG(enum.IntEnum):
    EDS_OFF = 0
    EDS_BBOX = 1
    EDS_NORMALS = 2
    EDS_SKELETON = 4
    EDS_MESH_WIRE_OVERLAY = 8
    EDS_HALF_TRANSPARENCY = 16
    EDS_BBOX_BUFFERS = 32
    EDS_FULL = -1

class QEL_MD2_ANIM_SEQUENCES(enum.IntEnum):
    QEL_EMAT_STAND = 0
    QEL_EMAT_RUN = 1
    QEL_EMAT_ATTACK = 2
    QEL_EMAT_PAIN_A = 3
    QEL_EMAT_PAIN_B = 4
    QEL_EMAT_PAIN_C = 5
    QEL_EMAT_JUMP = 6
    QEL_EMAT_FLIP = 7
    QEL_EMAT_SALUTE = 8
    QEL_EMAT_FALLBACK = 9
    QEL_EMAT_WAVE = 10
    QEL_EMAT_POINT = 11
    QEL_EMAT_CROUCH_STAND = 12
    QEL_EMAT_CROUCH_WALK = 13
    QEL_EMAT_CROUCH_ATTACK = 14
    QEL_EMAT_CROUCH_PAIN = 15
    QEL_EMAT_CROUCH_DEATH = 16
    QEL_EMAT_DEATH_FALLBACK = 17
    QEL_EMAT_DEATH_FALLFORWARD = 18
    QEL_EMAT_DEATH_FALLBACKSLOW = 19
    QEL_EMAT_BOOM = 20

class QEL_JOINT_MODE(enum.IntEnum):
    QEL_JOINT_MODE_NONE = 0
    QEL_JOINT_MODE_READ = 1
    QEL_JOINT_MODE_CONTROL = 2

class EKEY_ACTION(enum.IntEnum):
    EKA_MOVE_FORWARD = 0
    EKA_MOVE_BACKWARD = 1
    EKA_STRAFE_LEFT = 2
    EKA_STRAFE_RIGHT = 3
    EKA_JUMP_UP = 4

class E_LIGHT_TYPE(enum.IntEnum):
    ELT_POINT = 0
    ELT_SPOT = 1
    ELT_DIRECTIONAL = 2

class QEL_SHADER_CONSTANTS(enum.IntEnum):
    QEL_NO_PRESET = 0
    QEL_INVERSE_WORLD = 1
    QEL_WORLD_VIEW_PROJECTION = 2
    QEL_CAMERA_POSITION = 3
    QEL_TRANSPOSED_WORLD = 4

class QEL_VERTEX_SHADER_VERSION(enum.IntEnum):
    EVST_VS_1_1 = 0
    EVST_VS_2_0 = 1
    EVST_VS_2_a = 2
    EVST_VS_3_0 = 3

class QEL_PIXEL_SHADER_VERSION(enum.IntEnum):
    EPST_PS_1_1 = 0
    EPST_PS_1_2 = 1
    EPST_PS_1_3 = 2
    EPST_PS_1_4 = 3
    EPST_PS_2_0 = 4
    EPST_PS_2_a = 5
    EPST_PS_2_b = 6
    EPST_PS_3_0 = 7

class QEL_TERRAIN_PATCH_SIZE(enum.IntEnum):
    ETPS_9 = 9
    ETPS_17 = 17
    ETPS_33 = 33
    ETPS_65 = 65
    ETPS_129 = 129

class EGUI_ALIGNMENT(enum.IntEnum):
    EGUIA_UPPERLEFT = 0
    EGUIA_LOWERRIGHT = 1
    EGUIA_CENTER = 2
    EGUIA_SCALE = 3

class EMESSAGE_BOX_FLAG(enum.IntEnum):
    EMBF_OK = 1
    EMBF_CANCEL = 2
    EMBF_YES = 4
    EMBF_NO = 8

class QEL_LOG_LEVEL(enum.IntEnum):
    QEL_LOG_INFORMATION = 0
    QEL_LOG_WARNING = 1
    QEL_LOG_ERROR = 2
    QEL_LOG_NONE = 3

class QEL_VOICE_STATE(enum.IntEnum):
    QEL_VOICE_ENDED = 0
    QEL_VOICE_PLAYING = 1
    QEL_VOICE_PAUSED = 2

class QEL_DISTANCE_MODEL(enum.IntEnum):
    QEL_DISTANCE_NONE = 0
    QEL_DISTANCE_INVERSE = 1
    QEL_DISTANCE_INVERSE_CLAMPED = 2
    QEL_DISTANCE_LINEAR = 3
    QEL_DISTANCE_LINEAR_CLAMPED = 4
    QEL_DISTANCE_EXPONENT = 5
    QEL_DISTANCE_EXPONENT_CLAMPED = 6

QEL_EDT_NULL: QEL_DEVICE_TYPES
QEL_EDT_SOFTWARE: QEL_DEVICE_TYPES
QEL_EDT_SOFTWARE2: QEL_DEVICE_TYPES
QEL_EDT_OPENGL: QEL_DEVICE_TYPES
QEL_EDT_DIRECT3D8: QEL_DEVICE_TYPES
QEL_EDT_DIRECT3D9: QEL_DEVICE_TYPES
QEL_EVDF_RENDER_TO_TARGET: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_HARDWARE_TL: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_MULTITEXTURE: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_BILINEAR_FILTER: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_MIP_MAP: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_MIP_MAP_AUTO_UPDATE: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_STENCIL_BUFFER: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_VERTEX_SHADER_1_1: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_VERTEX_SHADER_2_0: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_VERTEX_SHADER_3_0: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_PIXEL_SHADER_1_1: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_PIXEL_SHADER_1_2: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_PIXEL_SHADER_1_3: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_PIXEL_SHADER_1_4: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_PIXEL_SHADER_2_0: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_PIXEL_SHADER_3_0: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_ARB_VERTEX_PROGRAM_1: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_ARB_FRAGMENT_PROGRAM_1: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_ARB_GLSL: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_HLSL: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_TEXTURE_NPOT: QEL_VIDEO_FEATURE_QUERY
QEL_EVDF_FRAMEBUFFER_OBJECT: QEL_VIDEO_FEATURE_QUERY
QEL_EGET_ELEMENT_FOCUS_LOST: QEL_GUI_EVENT_TYPE
QEL_EGET_ELEMENT_FOCUSED: QEL_GUI_EVENT_TYPE
QEL_EGET_ELEMENT_HOVERED: QEL_GUI_EVENT_TYPE
QEL_EGET_ELEMENT_LEFT: QEL_GUI_EVENT_TYPE
QEL_EGET_ELEMENT_CLOSED: QEL_GUI_EVENT_TYPE
QEL_EGET_BUTTON_CLICKED: QEL_GUI_EVENT_TYPE
QEL_EGET_SCROLL_BAR_CHANGED: QEL_GUI_EVENT_TYPE
QEL_EGET_CHECKBOX_CHANGED: QEL_GUI_EVENT_TYPE
QEL_EGET_LISTBOX_CHANGED: QEL_GUI_EVENT_TYPE
QEL_EGET_LISTBOX_SELECTED_AGAIN: QEL_GUI_EVENT_TYPE
QEL_EGET_FILE_SELECTED: QEL_GUI_EVENT_TYPE
QEL_EGET_DIRECTORY_SELECTED: QEL_GUI_EVENT_TYPE
QEL_EGET_FILE_CHOOSE_DIALOG_CANCELLED: QEL_GUI_EVENT_TYPE
QEL_EGET_MESSAGEBOX_YES: QEL_GUI_EVENT_TYPE
QEL_EGET_MESSAGEBOX_NO: QEL_GUI_EVENT_TYPE
QEL_EGET_MESSAGEBOX_OK: QEL_GUI_EVENT_TYPE
QEL_EGET_MESSAGEBOX_CANCEL: QEL_GUI_EVENT_TYPE
QEL_EGET_EDITBOX_ENTER: QEL_GUI_EVENT_TYPE
QEL_EGET_EDITBOX_CHANGED: QEL_GUI_EVENT_TYPE
QEL_EGET_EDITBOX_MARKING_CHANGED: QEL_GUI_EVENT_TYPE
QEL_EGET_TAB_CHANGED: QEL_GUI_EVENT_TYPE
QEL_EGET_MENU_ITEM_SELECTED: QEL_GUI_EVENT_TYPE
QEL_EGET_COMBO_BOX_CHANGED: QEL_GUI_EVENT_TYPE
QEL_EGET_SPINBOX_CHANGED: QEL_GUI_EVENT_TYPE
QEL_EGET_TABLE_CHANGED: QEL_GUI_EVENT_TYPE
QEL_EGET_TABLE_HEADER_CHANGED: QEL_GUI_EVENT_TYPE
QEL_EGET_TABLE_SELECTED_AGAIN: QEL_GUI_EVENT_TYPE
QEL_EGET_TREEVIEW_NODE_DESELECT: QEL_GUI_EVENT_TYPE
QEL_EGET_TREEVIEW_NODE_SELECT: QEL_GUI_EVENT_TYPE
QEL_EGET_TREEVIEW_NODE_EXPAND: QEL_GUI_EVENT_TYPE
QEL_EGET_TREEVIEW_NODE_COLLAPSE: QEL_GUI_EVENT_TYPE
EGDC_3D_DARK_SHADOW: EGUI_DEFAULT_COLOR
EGDC_3D_SHADOW: EGUI_DEFAULT_COLOR
EGDC_3D_FACE: EGUI_DEFAULT_COLOR
EGDC_3D_HIGH_LIGHT: EGUI_DEFAULT_COLOR
EGDC_3D_LIGHT: EGUI_DEFAULT_COLOR
EGDC_ACTIVE_BORDER: EGUI_DEFAULT_COLOR
EGDC_ACTIVE_CAPTION: EGUI_DEFAULT_COLOR
EGDC_APP_WORKSPACE: EGUI_DEFAULT_COLOR
EGDC_BUTTON_TEXT: EGUI_DEFAULT_COLOR
EGDC_GRAY_TEXT: EGUI_DEFAULT_COLOR
EGDC_HIGH_LIGHT: EGUI_DEFAULT_COLOR
EGDC_HIGH_LIGHT_TEXT: EGUI_DEFAULT_COLOR
EGDC_INACTIVE_BORDER: EGUI_DEFAULT_COLOR
EGDC_INACTIVE_CAPTION: EGUI_DEFAULT_COLOR
EGDC_TOOLTIP: EGUI_DEFAULT_COLOR
EGDC_TOOLTIP_BACKGROUND: EGUI_DEFAULT_COLOR
EGDC_SCROLLBAR: EGUI_DEFAULT_COLOR
EGDC_WINDOW: EGUI_DEFAULT_COLOR
EGDC_WINDOW_SYMBOL: EGUI_DEFAULT_COLOR
EGDC_ICON: EGUI_DEFAULT_COLOR
EGDC_ICON_HIGH_LIGHT: EGUI_DEFAULT_COLOR
EGDC_GRAY_WINDOW_SYMBOL: EGUI_DEFAULT_COLOR
EGDC_EDITABLE: EGUI_DEFAULT_COLOR
EGDC_GRAY_EDITABLE: EGUI_DEFAULT_COLOR
EGDC_FOCUSED_EDITABLE: EGUI_DEFAULT_COLOR
EGDC_COUNT: EGUI_DEFAULT_COLOR
EGDS_SCROLLBAR_SIZE: EGUI_DEFAULT_SIZE
EGDS_MENU_HEIGHT: EGUI_DEFAULT_SIZE
EGDS_WINDOW_BUTTON_WIDTH: EGUI_DEFAULT_SIZE
EGDS_CHECK_BOX_WIDTH: EGUI_DEFAULT_SIZE
EGDS_MESSAGE_BOX_WIDTH: EGUI_DEFAULT_SIZE
EGDS_MESSAGE_BOX_HEIGHT: EGUI_DEFAULT_SIZE
EGDS_BUTTON_WIDTH: EGUI_DEFAULT_SIZE
EGDS_BUTTON_HEIGHT: EGUI_DEFAULT_SIZE
EGDS_TEXT_DISTANCE_X: EGUI_DEFAULT_SIZE
EGDS_TEXT_DISTANCE_Y: EGUI_DEFAULT_SIZE
EGDS_TITLEBARTEXT_DISTANCE_X: EGUI_DEFAULT_SIZE
EGDS_TITLEBARTEXT_DISTANCE_Y: EGUI_DEFAULT_SIZE
EGDS_MESSAGE_BOX_GAP_SPACE: EGUI_DEFAULT_SIZE
EGDS_MESSAGE_BOX_MIN_TEXT_WIDTH: EGUI_DEFAULT_SIZE
EGDS_MESSAGE_BOX_MAX_TEXT_WIDTH: EGUI_DEFAULT_SIZE
EGDS_MESSAGE_BOX_MIN_TEXT_HEIGHT: EGUI_DEFAULT_SIZE
EGDS_MESSAGE_BOX_MAX_TEXT_HEIGHT: EGUI_DEFAULT_SIZE
EGDS_BUTTON_PRESSED_IMAGE_OFFSET_X: EGUI_DEFAULT_SIZE
EGDS_BUTTON_PRESSED_IMAGE_OFFSET_Y: EGUI_DEFAULT_SIZE
EGDS_BUTTON_PRESSED_TEXT_OFFSET_X: EGUI_DEFAULT_SIZE
EGDS_BUTTON_PRESSED_TEXT_OFFSET_Y: EGUI_DEFAULT_SIZE
EGDS_COUNT: EGUI_DEFAULT_SIZE
QEL_GUI_SKIN_CLASSIC: QEL_GUI_SKIN_TYPE
QEL_GUI_SKIN_METALLIC: QEL_GUI_SKIN_TYPE
QEL_GUI_SKIN_BURNING: QEL_GUI_SKIN_TYPE
QEL_EMIE_LMOUSE_PRESSED_DOWN: QEL_MOUSE_EVENTS
QEL_EMIE_RMOUSE_PRESSED_DOWN: QEL_MOUSE_EVENTS
QEL_EMIE_MMOUSE_PRESSED_DOWN: QEL_MOUSE_EVENTS
QEL_EMIE_LMOUSE_LEFT_UP: QEL_MOUSE_EVENTS
QEL_EMIE_RMOUSE_LEFT_UP: QEL_MOUSE_EVENTS
QEL_EMIE_MMOUSE_LEFT_UP: QEL_MOUSE_EVENTS
QEL_EMIE_MOUSE_MOVED: QEL_MOUSE_EVENTS
QEL_EMIE_MOUSE_WHEEL: QEL_MOUSE_EVENTS
KEY_LBUTTON: EKEY_CODE
KEY_RBUTTON: EKEY_CODE
KEY_CANCEL: EKEY_CODE
KEY_MBUTTON: EKEY_CODE
KEY_XBUTTON1: EKEY_CODE
KEY_XBUTTON2: EKEY_CODE
KEY_BACK: EKEY_CODE
KEY_TAB: EKEY_CODE
KEY_CLEAR: EKEY_CODE
KEY_RETURN: EKEY_CODE
KEY_SHIFT: EKEY_CODE
KEY_CONTROL: EKEY_CODE
KEY_MENU: EKEY_CODE
KEY_PAUSE: EKEY_CODE
KEY_CAPITAL: EKEY_CODE
KEY_KANA: EKEY_CODE
KEY_HANGUEL: EKEY_CODE
KEY_HANGUL: EKEY_CODE
KEY_JUNJA: EKEY_CODE
KEY_FINAL: EKEY_CODE
KEY_HANJA: EKEY_CODE
KEY_KANJI: EKEY_CODE
KEY_ESCAPE: EKEY_CODE
KEY_CONVERT: EKEY_CODE
KEY_NONCONVERT: EKEY_CODE
KEY_ACCEPT: EKEY_CODE
KEY_MODECHANGE: EKEY_CODE
KEY_SPACE: EKEY_CODE
KEY_PRIOR: EKEY_CODE
KEY_NEXT: EKEY_CODE
KEY_END: EKEY_CODE
KEY_HOME: EKEY_CODE
KEY_LEFT: EKEY_CODE
KEY_UP: EKEY_CODE
KEY_RIGHT: EKEY_CODE
KEY_DOWN: EKEY_CODE
KEY_SELECT: EKEY_CODE
KEY_PRINT: EKEY_CODE
KEY_EXECUT: EKEY_CODE
KEY_SNAPSHOT: EKEY_CODE
KEY_INSERT: EKEY_CODE
KEY_DELETE: EKEY_CODE
KEY_HELP: EKEY_CODE
KEY_KEY_0: EKEY_CODE
KEY_KEY_1: EKEY_CODE
KEY_KEY_2: EKEY_CODE
KEY_KEY_3: EKEY_CODE
KEY_KEY_4: EKEY_CODE
KEY_KEY_5: EKEY_CODE
KEY_KEY_6: EKEY_CODE
KEY_KEY_7: EKEY_CODE
KEY_KEY_8: EKEY_CODE
KEY_KEY_9: EKEY_CODE
KEY_KEY_A: EKEY_CODE
KEY_KEY_B: EKEY_CODE
KEY_KEY_C: EKEY_CODE
KEY_KEY_D: EKEY_CODE
KEY_KEY_E: EKEY_CODE
KEY_KEY_F: EKEY_CODE
KEY_KEY_G: EKEY_CODE
KEY_KEY_H: EKEY_CODE
KEY_KEY_I: EKEY_CODE
KEY_KEY_J: EKEY_CODE
KEY_KEY_K: EKEY_CODE
KEY_KEY_L: EKEY_CODE
KEY_KEY_M: EKEY_CODE
KEY_KEY_N: EKEY_CODE
KEY_KEY_O: EKEY_CODE
KEY_KEY_P: EKEY_CODE
KEY_KEY_Q: EKEY_CODE
KEY_KEY_R: EKEY_CODE
KEY_KEY_S: EKEY_CODE
KEY_KEY_T: EKEY_CODE
KEY_KEY_U: EKEY_CODE
KEY_KEY_V: EKEY_CODE
KEY_KEY_W: EKEY_CODE
KEY_KEY_X: EKEY_CODE
KEY_KEY_Y: EKEY_CODE
KEY_KEY_Z: EKEY_CODE
KEY_LWIN: EKEY_CODE
KEY_RWIN: EKEY_CODE
KEY_APPS: EKEY_CODE
KEY_SLEEP: EKEY_CODE
KEY_NUMPAD0: EKEY_CODE
KEY_NUMPAD1: EKEY_CODE
KEY_NUMPAD2: EKEY_CODE
KEY_NUMPAD3: EKEY_CODE
KEY_NUMPAD4: EKEY_CODE
KEY_NUMPAD5: EKEY_CODE
KEY_NUMPAD6: EKEY_CODE
KEY_NUMPAD7: EKEY_CODE
KEY_NUMPAD8: EKEY_CODE
KEY_NUMPAD9: EKEY_CODE
KEY_MULTIPLY: EKEY_CODE
KEY_ADD: EKEY_CODE
KEY_SEPARATOR: EKEY_CODE
KEY_SUBTRACT: EKEY_CODE
KEY_DECIMAL: EKEY_CODE
KEY_DIVIDE: EKEY_CODE
KEY_F1: EKEY_CODE
KEY_F2: EKEY_CODE
KEY_F3: EKEY_CODE
KEY_F4: EKEY_CODE
KEY_F5: EKEY_CODE
KEY_F6: EKEY_CODE
KEY_F7: EKEY_CODE
KEY_F8: EKEY_CODE
KEY_F9: EKEY_CODE
KEY_F10: EKEY_CODE
KEY_F11: EKEY_CODE
KEY_F12: EKEY_CODE
KEY_F13: EKEY_CODE
KEY_F14: EKEY_CODE
KEY_F15: EKEY_CODE
KEY_F16: EKEY_CODE
KEY_F17: EKEY_CODE
KEY_F18: EKEY_CODE
KEY_F19: EKEY_CODE
KEY_F20: EKEY_CODE
KEY_F21: EKEY_CODE
KEY_F22: EKEY_CODE
KEY_F23: EKEY_CODE
KEY_F24: EKEY_CODE
KEY_NUMLOCK: EKEY_CODE
KEY_SCROLL: EKEY_CODE
KEY_LSHIFT: EKEY_CODE
KEY_RSHIFT: EKEY_CODE
KEY_LCONTROL: EKEY_CODE
KEY_RCONTROL: EKEY_CODE
KEY_LMENU: EKEY_CODE
KEY_RMENU: EKEY_CODE
KEY_OEM_1: EKEY_CODE
KEY_PLUS: EKEY_CODE
KEY_COMMA: EKEY_CODE
KEY_MINUS: EKEY_CODE
KEY_PERIOD: EKEY_CODE
KEY_OEM_2: EKEY_CODE
KEY_OEM_3: EKEY_CODE
KEY_OEM_4: EKEY_CODE
KEY_OEM_5: EKEY_CODE
KEY_OEM_6: EKEY_CODE
KEY_OEM_7: EKEY_CODE
KEY_OEM_8: EKEY_CODE
KEY_OEM_AX: EKEY_CODE
KEY_OEM_102: EKEY_CODE
KEY_ATTN: EKEY_CODE
KEY_CRSEL: EKEY_CODE
KEY_EXSEL: EKEY_CODE
KEY_EREOF: EKEY_CODE
KEY_PLAY: EKEY_CODE
KEY_ZOOM: EKEY_CODE
KEY_PA1: EKEY_CODE
KEY_OEM_CLEAR: EKEY_CODE
ECF_A1R5G5B5: QEL_COLOR_FORMAT
ECF_R5G6B5: QEL_COLOR_FORMAT
ECF_R8G8B8: QEL_COLOR_FORMAT
ECF_A8R8G8B8: QEL_COLOR_FORMAT
ETCF_ALWAYS_16_BIT: QEL_TEXTURE_CREATION_FLAG
ETCF_ALWAYS_32_BIT: QEL_TEXTURE_CREATION_FLAG
ETCF_OPTIMIZED_FOR_QUALITY: QEL_TEXTURE_CREATION_FLAG
ETCF_OPTIMIZED_FOR_SPEED: QEL_TEXTURE_CREATION_FLAG
ETCF_CREATE_MIP_MAPS: QEL_TEXTURE_CREATION_FLAG
ETCF_NO_ALPHA_CHANNEL: QEL_TEXTURE_CREATION_FLAG
BLEND_SCREEN: QEL_TEXTURE_BLEND
BLEND_ADD: QEL_TEXTURE_BLEND
BLEND_SUBTRACT: QEL_TEXTURE_BLEND
BLEND_MULTIPLY: QEL_TEXTURE_BLEND
BLEND_DIVIDE: QEL_TEXTURE_BLEND
EMWT_IRR_MESH: QEL_MESH_FILE_FORMAT
EMWT_COLLADA: QEL_MESH_FILE_FORMAT
EMWT_STL: QEL_MESH_FILE_FORMAT
QEL_EMWT_IRR_MESH: QEL_MESH_FILE_FORMAT
QEL_EMWT_COLLADA: QEL_MESH_FILE_FORMAT
QEL_EMWT_STL: QEL_MESH_FILE_FORMAT
QEL_EMF_WIREFRAME: QEL_MATERIAL_FLAGS
QEL_EMF_GOURAUD_SHADING: QEL_MATERIAL_FLAGS
QEL_EMF_LIGHTING: QEL_MATERIAL_FLAGS
QEL_EMF_ZBUFFER: QEL_MATERIAL_FLAGS
QEL_EMF_ZWRITE_ENABLE: QEL_MATERIAL_FLAGS
QEL_EMF_BACK_FACE_CULLING: QEL_MATERIAL_FLAGS
QEL_EMF_BILINEAR_FILTER: QEL_MATERIAL_FLAGS
QEL_EMF_TRILINEAR_FILTER: QEL_MATERIAL_FLAGS
QEL_EMF_ANISOTROPIC_FILTER: QEL_MATERIAL_FLAGS
QEL_EMF_FOG_ENABLE: QEL_MATERIAL_FLAGS
QEL_EMF_NORMALIZE_NORMALS: QEL_MATERIAL_FLAGS
QEL_EMT_SOLID: QEL_MATERIAL_TYPES
QEL_EMT_SOLID_2_LAYER: QEL_MATERIAL_TYPES
QEL_EMT_LIGHTMAP: QEL_MATERIAL_TYPES
QEL_EMT_LIGHTMAP_ADD: QEL_MATERIAL_TYPES
QEL_EMT_LIGHTMAP_M2: QEL_MATERIAL_TYPES
QEL_EMT_LIGHTMAP_M4: QEL_MATERIAL_TYPES
QEL_EMT_LIGHTMAP_LIGHTING: QEL_MATERIAL_TYPES
QEL_EMT_LIGHTMAP_LIGHTING_M2: QEL_MATERIAL_TYPES
QEL_EMT_LIGHTMAP_LIGHTING_M4: QEL_MATERIAL_TYPES
QEL_EMT_DETAIL_MAP: QEL_MATERIAL_TYPES
QEL_EMT_SPHERE_MAP: QEL_MATERIAL_TYPES
QEL_EMT_REFLECTION_2_LAYER: QEL_MATERIAL_TYPES
QEL_EMT_TRANSPARENT_ADD_COLOR: QEL_MATERIAL_TYPES
QEL_EMT_TRANSPARENT_ALPHA_CHANNEL: QEL_MATERIAL_TYPES
QEL_EMT_TRANSPARENT_ALPHA_CHANNEL_REF: QEL_MATERIAL_TYPES
QEL_EMT_TRANSPARENT_VERTEX_ALPHA: QEL_MATERIAL_TYPES
QEL_EMT_TRANSPARENT_REFLECTION_2_LAYER: QEL_MATERIAL_TYPES
QEL_EMT_NORMAL_MAP_SOLID: QEL_MATERIAL_TYPES
QEL_EMT_NORMAL_MAP_TRANSPARENT_ADD_COLOR: QEL_MATERIAL_TYPES
QEL_EMT_NORMAL_MAP_TRANSPARENT_VERTEX_ALPHA: QEL_MATERIAL_TYPES
QEL_EMT_PARALLAX_MAP_SOLID: QEL_MATERIAL_TYPES
QEL_EMT_PARALLAX_MAP_TRANSPARENT_ADD_COLOR: QEL_MATERIAL_TYPES
QEL_EMT_PARALLAX_MAP_TRANSPARENT_VERTEX_ALPHA: QEL_MATERIAL_TYPES
QEL_EMT_ONE_TEXTURE_BLEND: QEL_MATERIAL_TYPES
QEL_EMT_FOUR_DETAIL_MAP: QEL_MATERIAL_TYPES
QEL_EMT_TRANSPARENT_ADD_ALPHA_CHANNEL_REF: QEL_MATERIAL_TYPES
QEL_EMT_FORCE_32BIT: QEL_MATERIAL_TYPES
EDS_OFF: QEL_DEBUG
EDS_BBOX: QEL_DEBUG
EDS_NORMALS: QEL_DEBUG
EDS_SKELETON: QEL_DEBUG
EDS_MESH_WIRE_OVERLAY: QEL_DEBUG
EDS_HALF_TRANSPARENCY: QEL_DEBUG
EDS_BBOX_BUFFERS: QEL_DEBUG
EDS_FULL: QEL_DEBUG
QEL_EMAT_STAND: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_RUN: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_ATTACK: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_PAIN_A: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_PAIN_B: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_PAIN_C: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_JUMP: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_FLIP: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_SALUTE: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_FALLBACK: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_WAVE: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_POINT: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_CROUCH_STAND: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_CROUCH_WALK: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_CROUCH_ATTACK: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_CROUCH_PAIN: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_CROUCH_DEATH: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_DEATH_FALLBACK: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_DEATH_FALLFORWARD: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_DEATH_FALLBACKSLOW: QEL_MD2_ANIM_SEQUENCES
QEL_EMAT_BOOM: QEL_MD2_ANIM_SEQUENCES
QEL_JOINT_MODE_NONE: QEL_JOINT_MODE
QEL_JOINT_MODE_READ: QEL_JOINT_MODE
QEL_JOINT_MODE_CONTROL: QEL_JOINT_MODE
EKA_MOVE_FORWARD: EKEY_ACTION
EKA_MOVE_BACKWARD: EKEY_ACTION
EKA_STRAFE_LEFT: EKEY_ACTION
EKA_STRAFE_RIGHT: EKEY_ACTION
EKA_JUMP_UP: EKEY_ACTION
ELT_POINT: E_LIGHT_TYPE
ELT_SPOT: E_LIGHT_TYPE
ELT_DIRECTIONAL: E_LIGHT_TYPE
QEL_NO_PRESET: QEL_SHADER_CONSTANTS
QEL_INVERSE_WORLD: QEL_SHADER_CONSTANTS
QEL_WORLD_VIEW_PROJECTION: QEL_SHADER_CONSTANTS
QEL_CAMERA_POSITION: QEL_SHADER_CONSTANTS
QEL_TRANSPOSED_WORLD: QEL_SHADER_CONSTANTS
EVST_VS_1_1: QEL_VERTEX_SHADER_VERSION
EVST_VS_2_0: QEL_VERTEX_SHADER_VERSION
EVST_VS_2_a: QEL_VERTEX_SHADER_VERSION
EVST_VS_3_0: QEL_VERTEX_SHADER_VERSION
EPST_PS_1_1: QEL_PIXEL_SHADER_VERSION
EPST_PS_1_2: QEL_PIXEL_SHADER_VERSION
EPST_PS_1_3: QEL_PIXEL_SHADER_VERSION
EPST_PS_1_4: QEL_PIXEL_SHADER_VERSION
EPST_PS_2_0: QEL_PIXEL_SHADER_VERSION
EPST_PS_2_a: QEL_PIXEL_SHADER_VERSION
EPST_PS_2_b: QEL_PIXEL_SHADER_VERSION
EPST_PS_3_0: QEL_PIXEL_SHADER_VERSION
ETPS_9: QEL_TERRAIN_PATCH_SIZE
ETPS_17: QEL_TERRAIN_PATCH_SIZE
ETPS_33: QEL_TERRAIN_PATCH_SIZE
ETPS_65: QEL_TERRAIN_PATCH_SIZE
ETPS_129: QEL_TERRAIN_PATCH_SIZE
EGUIA_UPPERLEFT: EGUI_ALIGNMENT
EGUIA_LOWERRIGHT: EGUI_ALIGNMENT
EGUIA_CENTER: EGUI_ALIGNMENT
EGUIA_SCALE: EGUI_ALIGNMENT
EMBF_OK: EMESSAGE_BOX_FLAG
EMBF_CANCEL: EMESSAGE_BOX_FLAG
EMBF_YES: EMESSAGE_BOX_FLAG
EMBF_NO: EMESSAGE_BOX_FLAG
QEL_LOG_INFORMATION: QEL_LOG_LEVEL
QEL_LOG_WARNING: QEL_LOG_LEVEL
QEL_LOG_ERROR: QEL_LOG_LEVEL
QEL_LOG_NONE: QEL_LOG_LEVEL
QEL_VOICE_ENDED: QEL_VOICE_STATE
QEL_VOICE_PLAYING: QEL_VOICE_STATE
QEL_VOICE_PAUSED: QEL_VOICE_STATE
QEL_DISTANCE_NONE: QEL_DISTANCE_MODEL
QEL_DISTANCE_INVERSE: QEL_DISTANCE_MODEL
QEL_DISTANCE_INVERSE_CLAMPED: QEL_DISTANCE_MODEL
QEL_DISTANCE_LINEAR: QEL_DISTANCE_MODEL
QEL_DISTANCE_LINEAR_CLAMPED: QEL_DISTANCE_MODEL
QEL_DISTANCE_EXPONENT: QEL_DISTANCE_MODEL
QEL_DISTANCE_EXPONENT_CLAMPED: QEL_DISTANCE_MODEL
QEL_VERSION_MAJOR: int
QEL_VERSION_MINOR: int
QEL_VERSION_PATCH: int
QEL_VERSION_STRING: str
QEL_VERSION: int

QEL_LOG_CALLBACK: Any  # ctypes.CFUNCTYPE(...): wrap a Python function in it

def QelStart(driverType: int, width: int, height: int, bits: int, fullscreen: int, stencil: int, captureEvents: int, vsync: int) -> int:
    """QelStart(driverType: int, width: int, height: int, bits: int, fullscreen: int, stencil: int, captureEvents: int, vsync: int) -> int

C: int QelStart(int driverType, int width, int height, int bits, int fullscreen, int stencil, int captureEvents, int vsync)

Create the device and window: driver (QEL_DEVICE_TYPES), size in pixels, colour bits, then flags for full screen, stencil buffer, event capture (1: input reaches the queues) and vsync. Returns 1 when ready, 0 on failure."""

def QelStop() -> None:
    """QelStop() -> None

C: void QelStop(void)

Release the device and everything the library made with it."""

def QelRunning() -> int:
    """QelRunning() -> int

C: int QelRunning(void)

Process window events. Returns 1 while the window is open, else 0."""

def QelBeginScene(red: int, green: int, blue: int) -> None:
    """QelBeginScene(red: int, green: int, blue: int) -> None

C: void QelBeginScene(int red, int green, int blue)

Begin a frame, clearing to the colour (alpha 0)."""

def QelDrawScene() -> None:
    """QelDrawScene() -> None

C: void QelDrawScene(void)

Draw the 3D scene."""

def QelDrawSceneToTexture(texture: Optional[int]) -> None:
    """QelDrawSceneToTexture(texture: Optional[int]) -> None

C: void QelDrawSceneToTexture(QEL_HANDLE texture)

Draw the scene into a render-target texture, then clear the screen to black."""

def QelDrawGUI() -> None:
    """QelDrawGUI() -> None

C: void QelDrawGUI(void)

Draw the GUI."""

def QelEndScene() -> None:
    """QelEndScene() -> None

C: void QelEndScene(void)

End the frame and show it."""

def QelGetFPS() -> int:
    """QelGetFPS() -> int

C: int QelGetFPS(void)

Frames per second as the driver counts them."""

def QelGetPrimitivesDrawn() -> int:
    """QelGetPrimitivesDrawn() -> int

C: unsigned int QelGetPrimitivesDrawn(void)

Primitives drawn in the last frame."""

def QelSetWindowCaption(caption: Optional[str]) -> None:
    """QelSetWindowCaption(caption: Optional[str]) -> None

C: void QelSetWindowCaption(const QEL_WCHAR* caption)

Set the window caption (UTF-16)."""

def QelQueryFeature(feature: int) -> int:
    """QelQueryFeature(feature: int) -> int

C: int QelQueryFeature(int feature)

Returns 1 when the driver has the feature (QEL_VIDEO_FEATURE_QUERY), else 0."""

def QelGetTime() -> int:
    """QelGetTime() -> int

C: unsigned int QelGetTime(void)

The engine's virtual time in milliseconds."""

def QelTransparentZWrite() -> None:
    """QelTransparentZWrite() -> None

C: void QelTransparentZWrite(void)

Let transparent materials write depth by their own z-write flag."""

def QelAddStaticText(text: Optional[str], left: int, top: int, right: int, bottom: int, border: int, wordWrap: int) -> int:
    """QelAddStaticText(text: Optional[str], left: int, top: int, right: int, bottom: int, border: int, wordWrap: int) -> int

C: QEL_HANDLE QelAddStaticText(const QEL_WCHAR* text, int left, int top, int right, int bottom, int border, int wordWrap)

Add GUI static text (UTF-16). Returns its handle, 0 on failure."""

def QelSetGUIText(element: Optional[int], text: Optional[str]) -> None:
    """QelSetGUIText(element: Optional[int], text: Optional[str]) -> None

C: void QelSetGUIText(QEL_HANDLE element, const QEL_WCHAR* text)

Set an element's text (a window's caption, a button's label)."""

def QelGetGUIText(element: Optional[int]) -> Any:
    """QelGetGUIText(element: Optional[int]) -> Any

C: const QEL_WCHAR* QelGetGUIText(QEL_HANDLE element)

An element's text as UTF-16, valid until the next call that returns a GUI string; empty on failure."""

def QelSetGUIVisible(element: Optional[int], visible: int) -> None:
    """QelSetGUIVisible(element: Optional[int], visible: int) -> None

C: void QelSetGUIVisible(QEL_HANDLE element, int visible)

Show (1) or hide (0) an element and its children."""

def QelGetGUIVisible(element: Optional[int]) -> int:
    """QelGetGUIVisible(element: Optional[int]) -> int

C: int QelGetGUIVisible(QEL_HANDLE element)

Returns 1 when the element is set visible, else 0."""

def QelSetGUIEnabled(element: Optional[int], enabled: int) -> None:
    """QelSetGUIEnabled(element: Optional[int], enabled: int) -> None

C: void QelSetGUIEnabled(QEL_HANDLE element, int enabled)

Enable (1) or disable (0) an element and its children's input."""

def QelGetGUIEnabled(element: Optional[int]) -> int:
    """QelGetGUIEnabled(element: Optional[int]) -> int

C: int QelGetGUIEnabled(QEL_HANDLE element)

Returns 1 when the element and its parents are enabled, else 0."""

def QelSetGUIRectangle(element: Optional[int], left: int, top: int, right: int, bottom: int) -> None:
    """QelSetGUIRectangle(element: Optional[int], left: int, top: int, right: int, bottom: int) -> None

C: void QelSetGUIRectangle(QEL_HANDLE element, int left, int top, int right, int bottom)

Move and resize an element: left, top, right, bottom in pixels of its parent."""

def QelGetGUIRectangle(element: Optional[int]) -> Tuple[int, int, int, int, int]:
    """QelGetGUIRectangle(element: Optional[int]) -> Tuple[int, int, int, int, int]

C: int QelGetGUIRectangle(QEL_HANDLE element, int* left, int* top, int* right, int* bottom)

Write an element's rectangle in window pixels; returns 1, or 0 on failure (nothing written)."""

def QelSetGUIToolTip(element: Optional[int], text: Optional[str]) -> None:
    """QelSetGUIToolTip(element: Optional[int], text: Optional[str]) -> None

C: void QelSetGUIToolTip(QEL_HANDLE element, const QEL_WCHAR* text)

Set the tool-tip shown while the pointer rests on the element ("" for none)."""

def QelSetGUIId(element: Optional[int], id: int) -> None:
    """QelSetGUIId(element: Optional[int], id: int) -> None

C: void QelSetGUIId(QEL_HANDLE element, int id)

Set an element's id."""

def QelGetGUIId(element: Optional[int]) -> int:
    """QelGetGUIId(element: Optional[int]) -> int

C: int QelGetGUIId(QEL_HANDLE element)

An element's id; -1 on failure."""

def QelGetGUIElementById(id: int, start: Optional[int]) -> int:
    """QelGetGUIElementById(id: int, start: Optional[int]) -> int

C: QEL_HANDLE QelGetGUIElementById(int id, QEL_HANDLE start)

The first element with the id below start (0: the whole GUI), searched depth first; 0 when none has it."""

def QelSetGUIFocus(element: Optional[int]) -> None:
    """QelSetGUIFocus(element: Optional[int]) -> None

C: void QelSetGUIFocus(QEL_HANDLE element)

Give the element the keyboard focus; 0 takes it from whoever has it."""

def QelGetGUIFocus() -> int:
    """QelGetGUIFocus() -> int

C: QEL_HANDLE QelGetGUIFocus(void)

The element with the keyboard focus; 0 for none."""

def QelBringGUIToFront(element: Optional[int]) -> None:
    """QelBringGUIToFront(element: Optional[int]) -> None

C: void QelBringGUIToFront(QEL_HANDLE element)

Draw the element above its siblings and give it their input first."""

def QelRemoveGUIElement(element: Optional[int]) -> None:
    """QelRemoveGUIElement(element: Optional[int]) -> None

C: void QelRemoveGUIElement(QEL_HANDLE element)

Remove an element and its children; their handles end and their queued events are dropped."""

def QelGetGUIElementAt(x: int, y: int) -> int:
    """QelGetGUIElementAt(x: int, y: int) -> int

C: QEL_HANDLE QelGetGUIElementAt(int x, int y)

The topmost visible element under the window point (x, y) in pixels; 0 for none."""

def QelGetGUIParent(element: Optional[int]) -> int:
    """QelGetGUIParent(element: Optional[int]) -> int

C: QEL_HANDLE QelGetGUIParent(QEL_HANDLE element)

The element's parent; 0 for the GUI root or on failure."""

def QelSetGUIParent(element: Optional[int], parent: Optional[int]) -> None:
    """QelSetGUIParent(element: Optional[int], parent: Optional[int]) -> None

C: void QelSetGUIParent(QEL_HANDLE element, QEL_HANDLE parent)

Move an element under another parent (0: the GUI root), its rectangle kept relative; a parent inside the element is refused."""

def QelGUIEventAvailable() -> int:
    """QelGUIEventAvailable() -> int

C: int QelGUIEventAvailable(void)

Returns 1 while a GUI event is waiting, else 0."""

def QelReadGUIEvent() -> Any:
    """QelReadGUIEvent() -> Any

C: const QEL_GUI_EVENT* QelReadGUIEvent(void)

The oldest unread GUI event (copy it before the next QelRunning); all zero when none waits or without a device."""

def QelGetGUIChosenFile() -> Optional[str]:
    """QelGetGUIChosenFile() -> Optional[str]

C: const char* QelGetGUIChosenFile(void)

The file the last QEL_EGET_FILE_SELECTED event chose, an absolute UTF-8 path; "" before any."""

def QelGetGUIChosenFolder() -> Optional[str]:
    """QelGetGUIChosenFolder() -> Optional[str]

C: const char* QelGetGUIChosenFolder(void)

The folder of the last QEL_EGET_FILE_SELECTED or QEL_EGET_DIRECTORY_SELECTED event, UTF-8; "" before any."""

def QelSetGUISkin(type: int) -> None:
    """QelSetGUISkin(type: int) -> None

C: void QelSetGUISkin(int type)

Replace the skin by a fresh one of the type (QEL_GUI_SKIN_TYPE); the font stays."""

def QelSetGUISkinColor(which: int, alpha: int, red: int, green: int, blue: int) -> None:
    """QelSetGUISkinColor(which: int, alpha: int, red: int, green: int, blue: int) -> None

C: void QelSetGUISkinColor(int which, int alpha, int red, int green, int blue)

Set a skin colour (EGUI_DEFAULT_COLOR), components 0 to 255."""

def QelGetGUISkinColor(which: int) -> int:
    """QelGetGUISkinColor(which: int) -> int

C: unsigned int QelGetGUISkinColor(int which)

A skin colour (EGUI_DEFAULT_COLOR) as packed ARGB; 0 on failure."""

def QelSetGUISkinSize(which: int, size: int) -> None:
    """QelSetGUISkinSize(which: int, size: int) -> None

C: void QelSetGUISkinSize(int which, int size)

Set a skin size (EGUI_DEFAULT_SIZE) in pixels, 0 to 1000."""

def QelGetGUISkinSize(which: int) -> int:
    """QelGetGUISkinSize(which: int) -> int

C: int QelGetGUISkinSize(int which)

A skin size (EGUI_DEFAULT_SIZE) in pixels; 0 on failure."""

def QelSetGUITransparency(alpha: int) -> None:
    """QelSetGUITransparency(alpha: int) -> None

C: void QelSetGUITransparency(int alpha)

Set the alpha of every skin colour, 0 (invisible) to 255 (opaque), as the engine's user-interface tutorial does."""

def QelSetGUIFont(font: Optional[int]) -> None:
    """QelSetGUIFont(font: Optional[int]) -> None

C: void QelSetGUIFont(QEL_HANDLE font)

Draw the GUI's text in a bitmap font from QelGetFont; 0 restores the built-in font."""

def QelSetGUIOverrideFont(element: Optional[int], font: Optional[int]) -> None:
    """QelSetGUIOverrideFont(element: Optional[int], font: Optional[int]) -> None

C: void QelSetGUIOverrideFont(QEL_HANDLE element, QEL_HANDLE font)

Draw one static text, button or edit box in its own font (0: the skin's again)."""

def QelSetGUIOverrideColor(element: Optional[int], alpha: int, red: int, green: int, blue: int) -> None:
    """QelSetGUIOverrideColor(element: Optional[int], alpha: int, red: int, green: int, blue: int) -> None

C: void QelSetGUIOverrideColor(QEL_HANDLE element, int alpha, int red, int green, int blue)

Draw one static text or edit box's text in its own colour, components 0 to 255."""

def QelKeyEventAvailable() -> int:
    """QelKeyEventAvailable() -> int

C: int QelKeyEventAvailable(void)

Returns 1 while a key event is waiting, else 0."""

def QelReadKeyEvent() -> QEL_KEY_EVENT:
    """QelReadKeyEvent() -> QEL_KEY_EVENT

C: const QEL_KEY_EVENT* QelReadKeyEvent(void)

The oldest unread key event (copy it before the next QelRunning); all zero when none waits or without a device."""

def QelMouseEventAvailable() -> int:
    """QelMouseEventAvailable() -> int

C: int QelMouseEventAvailable(void)

Returns 1 while a mouse event is waiting, else 0."""

def QelReadMouseEvent() -> QEL_MOUSE_EVENT:
    """QelReadMouseEvent() -> QEL_MOUSE_EVENT

C: const QEL_MOUSE_EVENT* QelReadMouseEvent(void)

The oldest unread mouse event (copy it before the next QelRunning); all zero when none waits or without a device."""

def QelDisplayMouse(visible: int) -> None:
    """QelDisplayMouse(visible: int) -> None

C: void QelDisplayMouse(int visible)

Show (1) or hide (0) the mouse pointer."""

def QelSetMousePosition() -> Tuple[float, float]:
    """QelSetMousePosition() -> Tuple[float, float]

C: void QelSetMousePosition(float* x, float* y)

Move the pointer to the relative window position (*x, *y), 0 to 1; writes the previous one back."""

def QelHideMouse() -> None:
    """QelHideMouse() -> None

C: void QelHideMouse(void)

Hide the mouse pointer."""

def QelShowMouse() -> None:
    """QelShowMouse() -> None

C: void QelShowMouse(void)

Show the mouse pointer."""

def QelAddZipFile(file: _Text, ignoreCase: int, ignorePaths: int) -> None:
    """QelAddZipFile(file: _Text, ignoreCase: int, ignorePaths: int) -> None

C: void QelAddZipFile(const char* file, int ignoreCase, int ignorePaths)

Mount a zip archive: its files load by name, in any letter case with ignoreCase, by bare name with ignorePaths. A missing archive is only logged by the engine."""

def QelChangeWorkingDirectory(directory: _Text) -> None:
    """QelChangeWorkingDirectory(directory: _Text) -> None

C: void QelChangeWorkingDirectory(const char* directory)

Resolve relative file names against the directory; a missing one changes nothing."""

def QelGetWorkingDirectory() -> Optional[str]:
    """QelGetWorkingDirectory() -> Optional[str]

C: const char* QelGetWorkingDirectory(void)

The current working directory (owned by the engine, valid until the next directory call); "" without a device."""

def QelSetTextureCreationFlag(flag: int, value: int) -> None:
    """QelSetTextureCreationFlag(flag: int, value: int) -> None

C: void QelSetTextureCreationFlag(int flag, int value)

Turn a creation flag (QEL_TEXTURE_CREATION_FLAG) on or off for textures made afterwards. An unknown flag changes nothing."""

def QelGetImage(filename: _Text) -> int:
    """QelGetImage(filename: _Text) -> int

C: QEL_HANDLE QelGetImage(const char* filename)

Load an image into main memory. Returns its handle (never released), 0 on failure."""

def QelGetTexture(filename: _Text) -> int:
    """QelGetTexture(filename: _Text) -> int

C: QEL_HANDLE QelGetTexture(const char* filename)

Load a texture, or return the one already loaded under that name. Returns 0 on failure."""

def QelCreateRenderTargetTexture(width: int, height: int) -> int:
    """QelCreateRenderTargetTexture(width: int, height: int) -> int

C: QEL_HANDLE QelCreateRenderTargetTexture(int width, int height)

Make a texture to draw the scene into. Returns 0 when the driver cannot render to textures."""

def QelCreateTexture(name: _Text, width: int, height: int, format: int) -> int:
    """QelCreateTexture(name: _Text, width: int, height: int, format: int) -> int

C: QEL_HANDLE QelCreateTexture(const char* name, int width, int height, int format)

Make an empty texture registered under the name (QEL_COLOR_FORMAT; the driver may choose another). Returns 0 on failure, also for an empty name."""

def QelCreateImage(width: int, height: int, format: int) -> int:
    """QelCreateImage(width: int, height: int, format: int) -> int

C: QEL_HANDLE QelCreateImage(int width, int height, int format)

Make an empty image in main memory (QEL_COLOR_FORMAT). Returns its handle, 0 on failure."""

def QelRemoveTexture(texture: Optional[int]) -> None:
    """QelRemoveTexture(texture: Optional[int]) -> None

C: void QelRemoveTexture(QEL_HANDLE texture)

Remove a texture from the driver's cache; its handle is invalid afterwards."""

def QelLockTexture(texture: Optional[int]) -> Optional[int]:
    """QelLockTexture(texture: Optional[int]) -> Optional[int]

C: void* QelLockTexture(QEL_HANDLE texture)

Lock a texture's pixels: rows top to bottom in its colour format. Returns the address of the first pixel, NULL when it cannot be locked (null driver)."""

def QelUnlockTexture(texture: Optional[int]) -> None:
    """QelUnlockTexture(texture: Optional[int]) -> None

C: void QelUnlockTexture(QEL_HANDLE texture)

Unlock a texture and rebuild its mip-map levels from the edited pixels."""

def QelLockImage(image: Optional[int]) -> Optional[int]:
    """QelLockImage(image: Optional[int]) -> Optional[int]

C: void* QelLockImage(QEL_HANDLE image)

Lock an image's pixels. Returns the address of the first pixel."""

def QelUnlockImage(image: Optional[int]) -> None:
    """QelUnlockImage(image: Optional[int]) -> None

C: void QelUnlockImage(QEL_HANDLE image)

Unlock an image."""

def QelMakeNormalMapTexture(texture: Optional[int], amplitude: float) -> None:
    """QelMakeNormalMapTexture(texture: Optional[int], amplitude: float) -> None

C: void QelMakeNormalMapTexture(QEL_HANDLE texture, float amplitude)

Turn the height map in a texture into a normal map in place; amplitude scales the heights."""

def QelBlendTextures(texture1: Optional[int], texture2: Optional[int], startColumn: int, startRow: int, mode: int) -> int:
    """QelBlendTextures(texture1: Optional[int], texture2: Optional[int], startColumn: int, startRow: int, mode: int) -> int

C: int QelBlendTextures(QEL_HANDLE texture1, QEL_HANDLE texture2, int startColumn, int startRow, int mode)

Blend texture 2 into texture 1 (QEL_TEXTURE_BLEND), pixel by pixel at the same place, over the part of texture 1 from (startColumn, startRow) to its bottom right. Texture 2 is only read. Returns 0 done (also for an unknown mode, which changes nothing), 1 colour formats differ, 2 format is not ECF_A8R8G8B8, 3 texture 2 is smaller than texture 1, the pixels are not packed rows or a texture is 0; on 1 to 3 neither texture changes."""

def QelColorKeyTexture(texture: Optional[int], red: int, green: int, blue: int) -> None:
    """QelColorKeyTexture(texture: Optional[int], red: int, green: int, blue: int) -> None

C: void QelColorKeyTexture(QEL_HANDLE texture, int red, int green, int blue)

Make every pixel of the colour fully transparent (seen when drawn with alpha)."""

def QelDraw2DImage(texture: Optional[int], x: int, y: int) -> None:
    """QelDraw2DImage(texture: Optional[int], x: int, y: int) -> None

C: void QelDraw2DImage(QEL_HANDLE texture, int x, int y)

Draw a whole texture at its own size at (x, y), without alpha blending."""

def QelDraw2DImageElement(texture: Optional[int], x: int, y: int, sourceLeft: int, sourceTop: int, sourceRight: int, sourceBottom: int, useAlpha: int) -> None:
    """QelDraw2DImageElement(texture: Optional[int], x: int, y: int, sourceLeft: int, sourceTop: int, sourceRight: int, sourceBottom: int, useAlpha: int) -> None

C: void QelDraw2DImageElement(QEL_HANDLE texture, int x, int y, int sourceLeft, int sourceTop, int sourceRight, int sourceBottom, int useAlpha)

Draw the source rectangle of a texture unscaled at (x, y), blended by its alpha channel when useAlpha is true."""

def QelGetFont(filename: _Text) -> int:
    """QelGetFont(filename: _Text) -> int

C: QEL_HANDLE QelGetFont(const char* filename)

Load a bitmap font from an image in the engine's font layout, or return the cached one. Returns 0 on failure."""

def Qel2DFontDraw(font: Optional[int], text: Optional[str], left: int, top: int, right: int, bottom: int) -> None:
    """Qel2DFontDraw(font: Optional[int], text: Optional[str], left: int, top: int, right: int, bottom: int) -> None

C: void Qel2DFontDraw(QEL_HANDLE font, const QEL_WCHAR* text, int left, int top, int right, int bottom)

Draw white UTF-16 text from the rectangle's top left corner; the text is not clipped."""

def QelSaveScreenShot(filename: _Text) -> None:
    """QelSaveScreenShot(filename: _Text) -> None

C: void QelSaveScreenShot(const char* filename)

Save what the window shows to an image file; the extension picks the format (".bmp", ".png", ".jpg", ".tga", ...). Fails silently."""

def QelGetMesh(file: _Text) -> int:
    """QelGetMesh(file: _Text) -> int

C: QEL_HANDLE QelGetMesh(const char* file)

Load a mesh (or take it from the mesh cache). Returns its handle, 0 on failure."""

def QelWriteMesh(mesh: Optional[int], format: int, file: _Text) -> int:
    """QelWriteMesh(mesh: Optional[int], format: int, file: _Text) -> int

C: int QelWriteMesh(QEL_HANDLE mesh, int format, const char* file)

Write frame 0 of the mesh. Returns 3 written, 2 writer failed, 1 no file, 0 no writer."""

def QelClearUnusedMeshes() -> None:
    """QelClearUnusedMeshes() -> None

C: void QelClearUnusedMeshes(void)

Drop every cached mesh that nothing else uses."""

def QelRemoveMesh(mesh: Optional[int]) -> None:
    """QelRemoveMesh(mesh: Optional[int]) -> None

C: void QelRemoveMesh(QEL_HANDLE mesh)

Remove the mesh from the mesh cache."""

def QelAddHillPlaneMesh(name: _Text, tileWidth: float, tileHeight: float, tileCountX: int, tileCountY: int, material: Optional[int], hillHeight: float, hillCountX: float, hillCountY: float, textureRepeatX: float, textureRepeatY: float) -> int:
    """QelAddHillPlaneMesh(name: _Text, tileWidth: float, tileHeight: float, tileCountX: int, tileCountY: int, material: Optional[int], hillHeight: float, hillCountX: float, hillCountY: float, textureRepeatX: float, textureRepeatY: float) -> int

C: QEL_HANDLE QelAddHillPlaneMesh(const char* name, float tileWidth, float tileHeight, int tileCountX, int tileCountY, QEL_HANDLE material, float hillHeight, float hillCountX, float hillCountY, float textureRepeatX, float textureRepeatY)

Build a hill-plane mesh registered under the name (material 0: default). Returns the mesh, 0 on failure."""

def QelGetMeshIndexCount(mesh: Optional[int], frame: int) -> int:
    """QelGetMeshIndexCount(mesh: Optional[int], frame: int) -> int

C: int QelGetMeshIndexCount(QEL_HANDLE mesh, int frame)

Number of indices of buffer 0."""

def QelGetMeshIndices(mesh: Optional[int], frame: int, indices: Any) -> None:
    """QelGetMeshIndices(mesh: Optional[int], frame: int, indices: Any) -> None

C: void QelGetMeshIndices(QEL_HANDLE mesh, int frame, uint16_t* indices)

Copy the indices of buffer 0 into the array (QelGetMeshIndexCount entries)."""

def QelSetMeshIndices(mesh: Optional[int], frame: int, indices: _Numbers) -> None:
    """QelSetMeshIndices(mesh: Optional[int], frame: int, indices: _Numbers) -> None

C: void QelSetMeshIndices(QEL_HANDLE mesh, int frame, const uint16_t* indices)

Copy the array over the indices of buffer 0; the count stays."""

def QelGetMeshVertexCount(mesh: Optional[int], frame: int) -> int:
    """QelGetMeshVertexCount(mesh: Optional[int], frame: int) -> int

C: int QelGetMeshVertexCount(QEL_HANDLE mesh, int frame)

Number of vertices of buffer 0."""

def QelGetMeshVertices(mesh: Optional[int], frame: int, vertices: Any) -> None:
    """QelGetMeshVertices(mesh: Optional[int], frame: int, vertices: Any) -> None

C: void QelGetMeshVertices(QEL_HANDLE mesh, int frame, QEL_VERT* vertices)

Copy the vertices of buffer 0 into the array (QelGetMeshVertexCount records)."""

def QelSetMeshVertices(mesh: Optional[int], frame: int, vertices: _Records) -> None:
    """QelSetMeshVertices(mesh: Optional[int], frame: int, vertices: _Records) -> None

C: void QelSetMeshVertices(QEL_HANDLE mesh, int frame, const QEL_VERT* vertices)

Copy the array over the vertices of buffer 0 and recompute the buffer's box."""

def QelCreateMesh(name: _Text, vertexCount: int, vertices: _Records, indexCount: int, indices: _Numbers) -> int:
    """QelCreateMesh(name: _Text, vertexCount: int, vertices: _Records, indexCount: int, indices: _Numbers) -> int

C: QEL_HANDLE QelCreateMesh(const char* name, int vertexCount, const QEL_VERT* vertices, int indexCount, const uint16_t* indices)

Build a one-buffer mesh registered under the name; prints two progress lines. Returns the mesh (never 0), which the library keeps until QelStop: clearing or removing it from the cache leaves the handle valid."""

def QelGetRootSceneNode() -> int:
    """QelGetRootSceneNode() -> int

C: QEL_HANDLE QelGetRootSceneNode(void)

The scene's root node (never 0)."""

def QelAddMeshToScene(mesh: Optional[int]) -> int:
    """QelAddMeshToScene(mesh: Optional[int]) -> int

C: QEL_HANDLE QelAddMeshToScene(QEL_HANDLE mesh)

Show an animated mesh. Returns the node, 0 when the mesh is 0."""

def QelAddMeshToSceneAsOcttree(mesh: Optional[int]) -> int:
    """QelAddMeshToSceneAsOcttree(mesh: Optional[int]) -> int

C: QEL_HANDLE QelAddMeshToSceneAsOcttree(QEL_HANDLE mesh)

Show a mesh partitioned into an octree. Returns the node, 0 when the mesh is 0."""

def QelAddStaticMeshForNormalMappingToScene(mesh: Optional[int]) -> int:
    """QelAddStaticMeshForNormalMappingToScene(mesh: Optional[int]) -> int

C: QEL_HANDLE QelAddStaticMeshForNormalMappingToScene(QEL_HANDLE mesh)

Show a tangent copy of frame 0 for normal mapping. Returns the node, 0 on failure; mesh must not be 0."""

def QelLoadScene(file: _Text) -> None:
    """QelLoadScene(file: _Text) -> None

C: void QelLoadScene(const char* file)

Add the nodes of a scene file (engine .irr format); a missing file adds nothing."""

def QelSaveScene(file: _Text) -> None:
    """QelSaveScene(file: _Text) -> None

C: void QelSaveScene(const char* file)

Save the whole scene graph (engine .irr format)."""

def QelGetSceneNodeFromId(id: int) -> int:
    """QelGetSceneNodeFromId(id: int) -> int

C: QEL_HANDLE QelGetSceneNodeFromId(int id)

The first node with the id. Returns 0 when none."""

def QelGetSceneNodeFromName(name: _Text) -> int:
    """QelGetSceneNodeFromName(name: _Text) -> int

C: QEL_HANDLE QelGetSceneNodeFromName(const char* name)

The first node with the name. Returns 0 when none."""

def QelAddBillBoardToScene(width: float, height: float, x: float, y: float, z: float) -> int:
    """QelAddBillBoardToScene(width: float, height: float, x: float, y: float, z: float) -> int

C: QEL_HANDLE QelAddBillBoardToScene(float width, float height, float x, float y, float z)

Add a white billboard of the size at the position. Returns the node, 0 on failure."""

def QelAddSkyBoxToScene(top: Optional[int], bottom: Optional[int], left: Optional[int], right: Optional[int], front: Optional[int], back: Optional[int]) -> int:
    """QelAddSkyBoxToScene(top: Optional[int], bottom: Optional[int], left: Optional[int], right: Optional[int], front: Optional[int], back: Optional[int]) -> int

C: QEL_HANDLE QelAddSkyBoxToScene(QEL_HANDLE top, QEL_HANDLE bottom, QEL_HANDLE left, QEL_HANDLE right, QEL_HANDLE front, QEL_HANDLE back)

Add a skybox of six textures. Returns the node, 0 on failure."""

def QelAddTestSceneNode() -> int:
    """QelAddTestSceneNode() -> int

C: QEL_HANDLE QelAddTestSceneNode(void)

Add a test cube of size 10. Returns the node, 0 on failure."""

def QelAddCubeSceneNode(size: float) -> int:
    """QelAddCubeSceneNode(size: float) -> int

C: QEL_HANDLE QelAddCubeSceneNode(float size)

Add a cube of the size. Returns the node, 0 on failure."""

def QelAddSphereSceneNode(radius: float, polyCount: int) -> int:
    """QelAddSphereSceneNode(radius: float, polyCount: int) -> int

C: QEL_HANDLE QelAddSphereSceneNode(float radius, int polyCount)

Add a sphere. Returns the node, 0 on failure."""

def QelAddSphereSceneMesh(name: _Text, radius: float, polyCount: int) -> int:
    """QelAddSphereSceneMesh(name: _Text, radius: float, polyCount: int) -> int

C: QEL_HANDLE QelAddSphereSceneMesh(const char* name, float radius, int polyCount)

Build a sphere mesh registered under the name. Returns the mesh, 0 on failure."""

def QelAddWaterSurfaceSceneNode(mesh: Optional[int], waveHeight: float, waveSpeed: float, waveLength: float, parent: Optional[int], id: int, px: float, py: float, pz: float, rx: float, ry: float, rz: float, sx: float, sy: float, sz: float) -> int:
    """QelAddWaterSurfaceSceneNode(mesh: Optional[int], waveHeight: float, waveSpeed: float, waveLength: float, parent: Optional[int], id: int, px: float, py: float, pz: float, rx: float, ry: float, rz: float, sx: float, sy: float, sz: float) -> int

C: QEL_HANDLE QelAddWaterSurfaceSceneNode(QEL_HANDLE mesh, float waveHeight, float waveSpeed, float waveLength, QEL_HANDLE parent, int id, float px, float py, float pz, float rx, float ry, float rz, float sx, float sy, float sz)

Add a water surface showing frame 0 of the mesh (parent 0: root; mesh must not be 0). Returns the node, 0 on failure."""

def QelDraw3DLine(startX: float, startY: float, startZ: float, endX: float, endY: float, endZ: float, red: int, green: int, blue: int) -> None:
    """QelDraw3DLine(startX: float, startY: float, startZ: float, endX: float, endY: float, endZ: float, red: int, green: int, blue: int) -> None

C: void QelDraw3DLine(float startX, float startY, float startZ, float endX, float endY, float endZ, int red, int green, int blue)

Draw an unlit line in world coordinates into the current frame."""

def QelGetNodeParent(node: Optional[int]) -> int:
    """QelGetNodeParent(node: Optional[int]) -> int

C: QEL_HANDLE QelGetNodeParent(QEL_HANDLE node)

The node's parent. Returns 0 for the root."""

def QelSetNodeParent(node: Optional[int], parent: Optional[int]) -> None:
    """QelSetNodeParent(node: Optional[int], parent: Optional[int]) -> None

C: void QelSetNodeParent(QEL_HANDLE node, QEL_HANDLE parent)

Move the node under the parent."""

def QelAddChildToParent(child: Optional[int], parent: Optional[int]) -> None:
    """QelAddChildToParent(child: Optional[int], parent: Optional[int]) -> None

C: void QelAddChildToParent(QEL_HANDLE child, QEL_HANDLE parent)

Move the child under the parent."""

def QelGetNodeID(node: Optional[int]) -> int:
    """QelGetNodeID(node: Optional[int]) -> int

C: int QelGetNodeID(QEL_HANDLE node)

The node's id."""

def QelSetNodeID(node: Optional[int], id: int) -> None:
    """QelSetNodeID(node: Optional[int], id: int) -> None

C: void QelSetNodeID(QEL_HANDLE node, int id)

Set the node's id."""

def QelGetNodeName(node: Optional[int]) -> Optional[str]:
    """QelGetNodeName(node: Optional[int]) -> Optional[str]

C: const char* QelGetNodeName(QEL_HANDLE node)

The node's name; the string belongs to the node. "" for node 0."""

def QelSetNodeName(node: Optional[int], name: _Text) -> None:
    """QelSetNodeName(node: Optional[int], name: _Text) -> None

C: void QelSetNodeName(QEL_HANDLE node, const char* name)

Set the node's name."""

def QelDebugDataVisible(node: Optional[int], state: int) -> None:
    """QelDebugDataVisible(node: Optional[int], state: int) -> None

C: void QelDebugDataVisible(QEL_HANDLE node, int state)

Choose the node's debug drawing (QEL_DEBUG bits)."""

def QelGetMaterialCount(node: Optional[int]) -> int:
    """QelGetMaterialCount(node: Optional[int]) -> int

C: int QelGetMaterialCount(QEL_HANDLE node)

Number of materials of the node."""

def QelGetMaterial(node: Optional[int], index: int) -> int:
    """QelGetMaterial(node: Optional[int], index: int) -> int

C: QEL_HANDLE QelGetMaterial(QEL_HANDLE node, int index)

Handle of the node's material (never 0; index below the count)."""

def QelSetNodeMaterialTexture(node: Optional[int], texture: Optional[int], layer: int) -> None:
    """QelSetNodeMaterialTexture(node: Optional[int], texture: Optional[int], layer: int) -> None

C: void QelSetNodeMaterialTexture(QEL_HANDLE node, QEL_HANDLE texture, int layer)

Set texture layer 0 to 3 of every material; other layers change nothing."""

def QelSetNodeMaterialFlag(node: Optional[int], flag: int, value: int) -> None:
    """QelSetNodeMaterialFlag(node: Optional[int], flag: int, value: int) -> None

C: void QelSetNodeMaterialFlag(QEL_HANDLE node, int flag, int value)

Set a QEL_MATERIAL_FLAGS field on every material; other values change nothing."""

def QelSetNodeMaterialType(node: Optional[int], type: int) -> None:
    """QelSetNodeMaterialType(node: Optional[int], type: int) -> None

C: void QelSetNodeMaterialType(QEL_HANDLE node, int type)

Set the material type of every material."""

def QelSetNodePosition(node: Optional[int], x: float, y: float, z: float) -> None:
    """QelSetNodePosition(node: Optional[int], x: float, y: float, z: float) -> None

C: void QelSetNodePosition(QEL_HANDLE node, float x, float y, float z)

Set the position relative to the parent."""

def QelSetNodeRotation(node: Optional[int], x: float, y: float, z: float) -> None:
    """QelSetNodeRotation(node: Optional[int], x: float, y: float, z: float) -> None

C: void QelSetNodeRotation(QEL_HANDLE node, float x, float y, float z)

Set the rotation in degrees relative to the parent."""

def QelSetNodeScale(node: Optional[int], x: float, y: float, z: float) -> None:
    """QelSetNodeScale(node: Optional[int], x: float, y: float, z: float) -> None

C: void QelSetNodeScale(QEL_HANDLE node, float x, float y, float z)

Set the scale."""

def QelGetNodePosition(node: Optional[int]) -> Tuple[float, float, float]:
    """QelGetNodePosition(node: Optional[int]) -> Tuple[float, float, float]

C: void QelGetNodePosition(QEL_HANDLE node, float* x, float* y, float* z)

Read the position relative to the parent."""

def QelGetNodeAbsolutePosition(node: Optional[int]) -> Tuple[float, float, float]:
    """QelGetNodeAbsolutePosition(node: Optional[int]) -> Tuple[float, float, float]

C: void QelGetNodeAbsolutePosition(QEL_HANDLE node, float* x, float* y, float* z)

Read the world position as of the node's last transformation update."""

def QelGetNodeRotation(node: Optional[int]) -> Tuple[float, float, float]:
    """QelGetNodeRotation(node: Optional[int]) -> Tuple[float, float, float]

C: void QelGetNodeRotation(QEL_HANDLE node, float* x, float* y, float* z)

Read the rotation in degrees."""

def QelGetJointNode(node: Optional[int], joint: _Text) -> int:
    """QelGetJointNode(node: Optional[int], joint: _Text) -> int

C: QEL_HANDLE QelGetJointNode(QEL_HANDLE node, const char* joint)

A node following the named joint of an animated mesh node. Returns 0 when none."""

def QelGetMS3DJointNode(node: Optional[int], joint: _Text) -> int:
    """QelGetMS3DJointNode(node: Optional[int], joint: _Text) -> int

C: QEL_HANDLE QelGetMS3DJointNode(QEL_HANDLE node, const char* joint)

As QelGetJointNode (for MilkShape meshes). Returns 0 when none."""

def QelGetDirectXJointNode(node: Optional[int], joint: _Text) -> int:
    """QelGetDirectXJointNode(node: Optional[int], joint: _Text) -> int

C: QEL_HANDLE QelGetDirectXJointNode(QEL_HANDLE node, const char* joint)

As QelGetJointNode (for DirectX meshes). Returns 0 when none."""

def QelAddNodeShadow(node: Optional[int]) -> int:
    """QelAddNodeShadow(node: Optional[int]) -> int

C: QEL_HANDLE QelAddNodeShadow(QEL_HANDLE node)

Give an animated mesh node a stencil shadow volume. Returns the shadow node, 0 without a stencil buffer."""

def QelSetNodeVisibility(node: Optional[int], visible: int) -> None:
    """QelSetNodeVisibility(node: Optional[int], visible: int) -> None

C: void QelSetNodeVisibility(QEL_HANDLE node, int visible)

Show or hide the node and its children."""

def QelRemoveNode(node: Optional[int]) -> None:
    """QelRemoveNode(node: Optional[int]) -> None

C: void QelRemoveNode(QEL_HANDLE node)

Remove the node and its children from the scene; the handle is invalid afterwards."""

def QelRemoveAllNodes() -> None:
    """QelRemoveAllNodes() -> None

C: void QelRemoveAllNodes(void)

Remove every node of the scene."""

def QelGetNodeFirstChild(node: Optional[int]) -> Tuple[int, int]:
    """QelGetNodeFirstChild(node: Optional[int]) -> Tuple[int, int]

C: QEL_HANDLE QelGetNodeFirstChild(QEL_HANDLE node, int* position)

Start the walk. Returns the first child, 0 when the node has none."""

def QelGetNodeNextChild(node: Optional[int]) -> Tuple[int, int]:
    """QelGetNodeNextChild(node: Optional[int]) -> Tuple[int, int]

C: QEL_HANDLE QelGetNodeNextChild(QEL_HANDLE node, int* position)

The child at the position, then advance. Returns 0 past the last child."""

def QelIsNodeLastChild(node: Optional[int], position: _Numbers) -> int:
    """QelIsNodeLastChild(node: Optional[int], position: _Numbers) -> int

C: int QelIsNodeLastChild(QEL_HANDLE node, const int* position)

Returns 1 when the position is past the last child (also for node 0 or a NULL position), else 0."""

def QelSetNodeAnimationRange(node: Optional[int], first: int, last: int) -> None:
    """QelSetNodeAnimationRange(node: Optional[int], first: int, last: int) -> None

C: void QelSetNodeAnimationRange(QEL_HANDLE node, int first, int last)

Loop an animated mesh node over the frames first to last."""

def QelPlayNodeMD2Animation(node: Optional[int], sequence: int) -> None:
    """QelPlayNodeMD2Animation(node: Optional[int], sequence: int) -> None

C: void QelPlayNodeMD2Animation(QEL_HANDLE node, int sequence)

Loop a standard MD2 sequence (QEL_MD2_ANIM_SEQUENCES); other values and non-MD2 meshes change nothing."""

def QelSetNodeAnimationSpeed(node: Optional[int], framesPerSecond: int) -> None:
    """QelSetNodeAnimationSpeed(node: Optional[int], framesPerSecond: int) -> None

C: void QelSetNodeAnimationSpeed(QEL_HANDLE node, int framesPerSecond)

Set the frame animation speed in frames per second; 0 stops it."""

def QelGetNodeAnimationFrame(node: Optional[int]) -> int:
    """QelGetNodeAnimationFrame(node: Optional[int]) -> int

C: int QelGetNodeAnimationFrame(QEL_HANDLE node)

The current frame, truncated toward zero (12.9 gives 12)."""

def QelSetNodeAnimationFrame(node: Optional[int], frame: int) -> None:
    """QelSetNodeAnimationFrame(node: Optional[int], frame: int) -> None

C: void QelSetNodeAnimationFrame(QEL_HANDLE node, int frame)

Jump to a frame."""

def QelSetTransitionTime(node: Optional[int], seconds: float) -> None:
    """QelSetTransitionTime(node: Optional[int], seconds: float) -> None

C: void QelSetTransitionTime(QEL_HANDLE node, float seconds)

Blend time in seconds between the previous and the next animation of a skinned mesh."""

def QelAnimateJoints(node: Optional[int]) -> None:
    """QelAnimateJoints(node: Optional[int]) -> None

C: void QelAnimateJoints(QEL_HANDLE node)

Move the joints of a skinned mesh to the current frame, absolute positions included."""

def QelSetJointMode(node: Optional[int], mode: int) -> None:
    """QelSetJointMode(node: Optional[int], mode: int) -> None

C: void QelSetJointMode(QEL_HANDLE node, int mode)

Set who moves the joints (QEL_JOINT_MODE); other values change nothing."""

def QelAddCollisionAnimator(selector: Optional[int], node: Optional[int], radiusX: float, radiusY: float, radiusZ: float, gravityX: float, gravityY: float, gravityZ: float, offsetX: float, offsetY: float, offsetZ: float) -> int:
    """QelAddCollisionAnimator(selector: Optional[int], node: Optional[int], radiusX: float, radiusY: float, radiusZ: float, gravityX: float, gravityY: float, gravityZ: float, offsetX: float, offsetY: float, offsetZ: float) -> int

C: QEL_HANDLE QelAddCollisionAnimator(QEL_HANDLE selector, QEL_HANDLE node, float radiusX, float radiusY, float radiusZ, float gravityX, float gravityY, float gravityZ, float offsetX, float offsetY, float offsetZ)

Make the selector the node's own and collide the node with it. Returns the animator (the node owns it), 0 on failure."""

def QelAddDeleteAnimator(node: Optional[int], milliseconds: int) -> int:
    """QelAddDeleteAnimator(node: Optional[int], milliseconds: int) -> int

C: QEL_HANDLE QelAddDeleteAnimator(QEL_HANDLE node, int milliseconds)

Remove the node from the scene after milliseconds. Returns the animator (the node owns it), 0 on failure."""

def QelAddFlyCircleAnimator(node: Optional[int], centerX: float, centerY: float, centerZ: float, radius: float, speed: float) -> int:
    """QelAddFlyCircleAnimator(node: Optional[int], centerX: float, centerY: float, centerZ: float, radius: float, speed: float) -> int

C: QEL_HANDLE QelAddFlyCircleAnimator(QEL_HANDLE node, float centerX, float centerY, float centerZ, float radius, float speed)

Circle the node horizontally about the centre (radians per ms). Returns the animator (the node owns it), 0 on failure."""

def QelAddFlyStraightAnimator(node: Optional[int], startX: float, startY: float, startZ: float, endX: float, endY: float, endZ: float, milliseconds: int, loop: int) -> int:
    """QelAddFlyStraightAnimator(node: Optional[int], startX: float, startY: float, startZ: float, endX: float, endY: float, endZ: float, milliseconds: int, loop: int) -> int

C: QEL_HANDLE QelAddFlyStraightAnimator(QEL_HANDLE node, float startX, float startY, float startZ, float endX, float endY, float endZ, int milliseconds, int loop)

Move the node from start to end in milliseconds, repeating when loop is set. Returns the animator (the node owns it), 0 on failure."""

def QelAddRotationAnimator(node: Optional[int], speedX: float, speedY: float, speedZ: float) -> int:
    """QelAddRotationAnimator(node: Optional[int], speedX: float, speedY: float, speedZ: float) -> int

C: QEL_HANDLE QelAddRotationAnimator(QEL_HANDLE node, float speedX, float speedY, float speedZ)

Turn the node continuously (degrees per 10 ms about each axis). Returns the animator (the node owns it), 0 on failure."""

def QelAddSplineAnimator(node: Optional[int], count: int, xs: _Numbers, ys: _Numbers, zs: _Numbers, startTime: int, speed: float, tightness: float) -> int:
    """QelAddSplineAnimator(node: Optional[int], count: int, xs: _Numbers, ys: _Numbers, zs: _Numbers, startTime: int, speed: float, tightness: float) -> int

C: QEL_HANDLE QelAddSplineAnimator(QEL_HANDLE node, int count, const float* xs, const float* ys, const float* zs, int startTime, float speed, float tightness)

Move the node along a spline through count points (xs[i], ys[i], zs[i]), copied. Returns the animator (the node owns it), 0 on failure."""

def QelRemoveAnimator(node: Optional[int], animator: Optional[int]) -> None:
    """QelRemoveAnimator(node: Optional[int], animator: Optional[int]) -> None

C: void QelRemoveAnimator(QEL_HANDLE node, QEL_HANDLE animator)

Detach an animator from its node; its handle is invalid afterwards."""

def QelAddCamera(x: float, y: float, z: float, targetX: float, targetY: float, targetZ: float) -> int:
    """QelAddCamera(x: float, y: float, z: float, targetX: float, targetY: float, targetZ: float) -> int

C: QEL_HANDLE QelAddCamera(float x, float y, float z, float targetX, float targetY, float targetZ)

Add a camera at the position looking at the target; it becomes active (near 1, far 3000, field of view PI / 2.5). Returns its handle, 0 on failure."""

def QelAddFPSCamera(parent: Optional[int], rotateSpeed: float, moveSpeed: float, id: int, keyMap: _Records, keyMapSize: int, noVerticalMovement: int, jumpSpeed: float) -> int:
    """QelAddFPSCamera(parent: Optional[int], rotateSpeed: float, moveSpeed: float, id: int, keyMap: _Records, keyMapSize: int, noVerticalMovement: int, jumpSpeed: float) -> int

C: QEL_HANDLE QelAddFPSCamera(QEL_HANDLE parent, float rotateSpeed, float moveSpeed, int id, const SKeyMap* keyMap, int keyMapSize, int noVerticalMovement, float jumpSpeed)

Add a first-person camera (mouse look, keys move; move speed in units per second; keyMap 0: cursor keys). Returns its handle, 0 on failure."""

def QelAddMayaCamera(parent: Optional[int], rotateSpeed: float, zoomSpeed: float, moveSpeed: float) -> int:
    """QelAddMayaCamera(parent: Optional[int], rotateSpeed: float, zoomSpeed: float, moveSpeed: float) -> int

C: QEL_HANDLE QelAddMayaCamera(QEL_HANDLE parent, float rotateSpeed, float zoomSpeed, float moveSpeed)

Add an orbiting camera driven by the mouse. Returns its handle, 0 on failure."""

def QelSetActiveCamera(camera: Optional[int]) -> None:
    """QelSetActiveCamera(camera: Optional[int]) -> None

C: void QelSetActiveCamera(QEL_HANDLE camera)

Make the camera the one the scene is drawn through."""

def QelSetCameraTarget(camera: Optional[int], x: float, y: float, z: float) -> None:
    """QelSetCameraTarget(camera: Optional[int], x: float, y: float, z: float) -> None

C: void QelSetCameraTarget(QEL_HANDLE camera, float x, float y, float z)

Set the point the camera looks at."""

def QelGetCameraTarget(camera: Optional[int]) -> Tuple[float, float, float]:
    """QelGetCameraTarget(camera: Optional[int]) -> Tuple[float, float, float]

C: void QelGetCameraTarget(QEL_HANDLE camera, float* x, float* y, float* z)

Write the point the camera looks at into the three floats (null addresses are skipped)."""

def QelSetCameraUpDirection(camera: Optional[int], x: float, y: float, z: float) -> None:
    """QelSetCameraUpDirection(camera: Optional[int], x: float, y: float, z: float) -> None

C: void QelSetCameraUpDirection(QEL_HANDLE camera, float x, float y, float z)

Set the camera's up vector (kept as given, not normalised)."""

def QelGetCameraOrientation(camera: Optional[int]) -> Tuple[QEL_VECTOR, QEL_VECTOR, QEL_VECTOR]:
    """QelGetCameraOrientation(camera: Optional[int]) -> Tuple[QEL_VECTOR, QEL_VECTOR, QEL_VECTOR]

C: void QelGetCameraOrientation(QEL_HANDLE camera, QEL_VECTOR* up, QEL_VECTOR* forward, QEL_VECTOR* side)

Write the camera's up vector, unit forward vector and side vector (forward x up) (null addresses are skipped)."""

def QelSetCameraClipDistance(camera: Optional[int], distance: float) -> None:
    """QelSetCameraClipDistance(camera: Optional[int], distance: float) -> None

C: void QelSetCameraClipDistance(QEL_HANDLE camera, float distance)

Set the far clipping distance (default 3000)."""

def QelSetCameraFOV(camera: Optional[int], fov: float) -> None:
    """QelSetCameraFOV(camera: Optional[int], fov: float) -> None

C: void QelSetCameraFOV(QEL_HANDLE camera, float fov)

Set the field of view in radians (default PI / 2.5)."""

def QelSetCameraUpAtRightAngle(camera: Optional[int]) -> None:
    """QelSetCameraUpAtRightAngle(camera: Optional[int]) -> None

C: void QelSetCameraUpAtRightAngle(QEL_HANDLE camera)

Set the up vector to (-F.x, F.z, F.y) of the unit forward F: square to F when looking along y or +z."""

def QelRevolveCamera(camera: Optional[int], yaw: float, pitch: float, roll: float, drive: float, strafe: float, elevate: float) -> None:
    """QelRevolveCamera(camera: Optional[int], yaw: float, pitch: float, roll: float, drive: float, strafe: float, elevate: float) -> None

C: void QelRevolveCamera(QEL_HANDLE camera, float yaw, float pitch, float roll, float drive, float strafe, float elevate)

Turn (radians) and move the camera in its own frame; the target ends one unit ahead."""

def rotateVectorAroundAxis(axis: _Vector, angle: float) -> QEL_VECTOR:
    """rotateVectorAroundAxis(axis: _Vector, angle: float) -> QEL_VECTOR

C: void rotateVectorAroundAxis(QEL_VECTOR* vector, const QEL_VECTOR* axis, float angle)

Rotate the vector in place about the axis (not normalised) by the angle in radians."""

def QelAddLight(parent: Optional[int], x: float, y: float, z: float, red: float, green: float, blue: float, radius: float) -> int:
    """QelAddLight(parent: Optional[int], x: float, y: float, z: float, red: float, green: float, blue: float, radius: float) -> int

C: QEL_HANDLE QelAddLight(QEL_HANDLE parent, float x, float y, float z, float red, float green, float blue, float radius)

Add a point light (colour 0.0 to 1.0, alpha 1.0) under the parent (0: the root). Returns its handle, 0 on failure."""

def QelSetAmbientLight(red: float, green: float, blue: float) -> None:
    """QelSetAmbientLight(red: float, green: float, blue: float) -> None

C: void QelSetAmbientLight(float red, float green, float blue)

Set the scene's ambient light (0.0 to 1.0, alpha 0)."""

def QelSetLightAmbientColor(light: Optional[int], red: float, green: float, blue: float) -> None:
    """QelSetLightAmbientColor(light: Optional[int], red: float, green: float, blue: float) -> None

C: void QelSetLightAmbientColor(QEL_HANDLE light, float red, float green, float blue)

Set the light's ambient colour (alpha 0)."""

def QelSetLightDiffuseColor(light: Optional[int], red: float, green: float, blue: float) -> None:
    """QelSetLightDiffuseColor(light: Optional[int], red: float, green: float, blue: float) -> None

C: void QelSetLightDiffuseColor(QEL_HANDLE light, float red, float green, float blue)

Set the light's diffuse colour (alpha 0)."""

def QelSetLightSpecularColor(light: Optional[int], red: float, green: float, blue: float) -> None:
    """QelSetLightSpecularColor(light: Optional[int], red: float, green: float, blue: float) -> None

C: void QelSetLightSpecularColor(QEL_HANDLE light, float red, float green, float blue)

Set the light's specular colour (alpha 0)."""

def QelSetLightAttenuation(light: Optional[int], constant: float, linear: float, quadratic: float) -> None:
    """QelSetLightAttenuation(light: Optional[int], constant: float, linear: float, quadratic: float) -> None

C: void QelSetLightAttenuation(QEL_HANDLE light, float constant, float linear, float quadratic)

Set the light's constant, linear and quadratic attenuation."""

def QelSetLightRadius(light: Optional[int], radius: float) -> None:
    """QelSetLightRadius(light: Optional[int], radius: float) -> None

C: void QelSetLightRadius(QEL_HANDLE light, float radius)

Set the light's radius (the attenuation stays as it is)."""

def QelSetLightOuterCone(light: Optional[int], angle: float) -> None:
    """QelSetLightOuterCone(light: Optional[int], angle: float) -> None

C: void QelSetLightOuterCone(QEL_HANDLE light, float angle)

Set a spot light's outer cone angle in degrees (default 45)."""

def QelSetLightInnerCone(light: Optional[int], angle: float) -> None:
    """QelSetLightInnerCone(light: Optional[int], angle: float) -> None

C: void QelSetLightInnerCone(QEL_HANDLE light, float angle)

Set a spot light's inner cone angle in degrees (default 0)."""

def QelSetLightFalloff(light: Optional[int], falloff: float) -> None:
    """QelSetLightFalloff(light: Optional[int], falloff: float) -> None

C: void QelSetLightFalloff(QEL_HANDLE light, float falloff)

Set a spot light's falloff between its cones."""

def QelSetLightType(light: Optional[int], type: int) -> None:
    """QelSetLightType(light: Optional[int], type: int) -> None

C: void QelSetLightType(QEL_HANDLE light, E_LIGHT_TYPE type)

Set the light's kind (E_LIGHT_TYPE)."""

def QelSetLightCastShadows(light: Optional[int], cast: int) -> None:
    """QelSetLightCastShadows(light: Optional[int], cast: int) -> None

C: void QelSetLightCastShadows(QEL_HANDLE light, int cast)

Set whether the light casts stencil shadows (low byte)."""

def QelSetShadowColor(alpha: int, red: int, green: int, blue: int) -> None:
    """QelSetShadowColor(alpha: int, red: int, green: int, blue: int) -> None

C: void QelSetShadowColor(int alpha, int red, int green, int blue)

Set the colour of stencil shadows (0 to 255, alpha first)."""

def QelSetFog(red: int, green: int, blue: int, linear: int, start: float, end: float, density: float) -> None:
    """QelSetFog(red: int, green: int, blue: int, linear: int, start: float, end: float, density: float) -> None

C: void QelSetFog(int red, int green, int blue, int linear, float start, float end, float density)

Set the fog (0 to 255, alpha 0): linear between start and end, else exponential by density."""

def QelGetCollisionGroupFromComplexMesh(mesh: Optional[int], node: Optional[int]) -> int:
    """QelGetCollisionGroupFromComplexMesh(mesh: Optional[int], node: Optional[int]) -> int

C: QEL_HANDLE QelGetCollisionGroupFromComplexMesh(QEL_HANDLE mesh, QEL_HANDLE node)

A collision group from frame 0 of a mesh, as an octree for the node. Returns 0 on failure."""

def QelGetCollisionGroupFromBox(node: Optional[int]) -> int:
    """QelGetCollisionGroupFromBox(node: Optional[int]) -> int

C: QEL_HANDLE QelGetCollisionGroupFromBox(QEL_HANDLE node)

A collision group from the node's bounding box. Returns 0 on failure."""

def QelGetCollisionGroupFromTerrain(terrain: Optional[int], levelOfDetail: int) -> int:
    """QelGetCollisionGroupFromTerrain(terrain: Optional[int], levelOfDetail: int) -> int

C: QEL_HANDLE QelGetCollisionGroupFromTerrain(QEL_HANDLE terrain, int levelOfDetail)

A collision group from a terrain at a level of detail. Returns 0 on failure."""

def QelCreateCombinedCollisionGroup() -> int:
    """QelCreateCombinedCollisionGroup() -> int

C: QEL_HANDLE QelCreateCombinedCollisionGroup(void)

An empty combination of collision groups. Returns 0 on failure."""

def QelAddCollisionGroupToCombination(combined: Optional[int], group: Optional[int]) -> None:
    """QelAddCollisionGroupToCombination(combined: Optional[int], group: Optional[int]) -> None

C: void QelAddCollisionGroupToCombination(QEL_HANDLE combined, QEL_HANDLE group)

Add a group to a combination (the combination holds its own reference)."""

def QelRemoveCollisionGroupFromCombination(combined: Optional[int], group: Optional[int]) -> None:
    """QelRemoveCollisionGroupFromCombination(combined: Optional[int], group: Optional[int]) -> None

C: void QelRemoveCollisionGroupFromCombination(QEL_HANDLE combined, QEL_HANDLE group)

Take a group out of a combination."""

def QelRemoveAllCollisionGroupsFromCombination(combined: Optional[int]) -> None:
    """QelRemoveAllCollisionGroupsFromCombination(combined: Optional[int]) -> None

C: void QelRemoveAllCollisionGroupsFromCombination(QEL_HANDLE combined)

Empty a combination."""

def QelGetCollisionPoint(start: _Vector, end: _Vector, group: Optional[int]) -> Tuple[int, QEL_VECTOR]:
    """QelGetCollisionPoint(start: _Vector, end: _Vector, group: Optional[int]) -> Tuple[int, QEL_VECTOR]

C: int QelGetCollisionPoint(const QEL_VECTOR* start, const QEL_VECTOR* end, QEL_HANDLE group, QEL_VECTOR* point)

Cast the line start-end at a group. Returns 1 and writes the nearest hit to point; 0 on a miss, point untouched."""

def QelGetRayFromScreenCoordinates(x: int, y: int, camera: Optional[int]) -> Tuple[QEL_VECTOR, QEL_VECTOR]:
    """QelGetRayFromScreenCoordinates(x: int, y: int, camera: Optional[int]) -> Tuple[QEL_VECTOR, QEL_VECTOR]

C: void QelGetRayFromScreenCoordinates(int x, int y, QEL_HANDLE camera, QEL_VECTOR* start, QEL_VECTOR* end)

The world ray under the pixel (x, y) seen from the camera (0: the active one)."""

def QelGetCollisionNodeFromCamera(camera: Optional[int]) -> int:
    """QelGetCollisionNodeFromCamera(camera: Optional[int]) -> int

C: QEL_HANDLE QelGetCollisionNodeFromCamera(QEL_HANDLE camera)

The node whose box the camera looks at. Returns 0 when none."""

def QelGetCollisionNodeFromRay(start: _Vector, end: _Vector) -> int:
    """QelGetCollisionNodeFromRay(start: _Vector, end: _Vector) -> int

C: QEL_HANDLE QelGetCollisionNodeFromRay(const QEL_VECTOR* start, const QEL_VECTOR* end)

The nearest node whose box the line crosses. Returns 0 when none."""

def QelGetCollisionNodeFromScreenCoordinates(x: int, y: int) -> int:
    """QelGetCollisionNodeFromScreenCoordinates(x: int, y: int) -> int

C: QEL_HANDLE QelGetCollisionNodeFromScreenCoordinates(int x, int y)

The node whose box is under the pixel (x, y). Returns 0 when none."""

def QelGetScreenCoordinatesFrom3DPosition(posX: float, posY: float, posZ: float) -> Tuple[int, int]:
    """QelGetScreenCoordinatesFrom3DPosition(posX: float, posY: float, posZ: float) -> Tuple[int, int]

C: void QelGetScreenCoordinatesFrom3DPosition(int* x, int* y, float posX, float posY, float posZ)

The pixel where the active camera shows a world position; far off the screen behind it."""

def QelGetChildCollisionNodeFromRay(parent: Optional[int], idMask: int, recurse: int, start: _Vector, end: _Vector) -> int:
    """QelGetChildCollisionNodeFromRay(parent: Optional[int], idMask: int, recurse: int, start: _Vector, end: _Vector) -> int

C: QEL_HANDLE QelGetChildCollisionNodeFromRay(QEL_HANDLE parent, int idMask, int recurse, const QEL_VECTOR* start, const QEL_VECTOR* end)

Pick among the parent's children (descendants with recurse) by box: nearest farthest corner wins; id mask 0 takes any. Returns 0 when none."""

def QelGetChildCollisionNodeFromPoint(parent: Optional[int], idMask: int, recurse: int, point: _Vector) -> int:
    """QelGetChildCollisionNodeFromPoint(parent: Optional[int], idMask: int, recurse: int, point: _Vector) -> int

C: QEL_HANDLE QelGetChildCollisionNodeFromPoint(QEL_HANDLE parent, int idMask, int recurse, const QEL_VECTOR* point)

Pick the first child (descendant with recurse) whose box holds the point, faces included. Returns 0 when none."""

def QelSetupQelSceneCollision(camera: Optional[int]) -> None:
    """QelSetupQelSceneCollision(camera: Optional[int]) -> None

C: void QelSetupQelSceneCollision(QEL_HANDLE camera)

Give every mesh, octree, cube and terrain node a collision group and make the camera collide with them all."""

def QelAddParticleSystemToScene(addDefaultEmitter: int, parent: Optional[int], id: int, x: float, y: float, z: float, rotX: float, rotY: float, rotZ: float, scaleX: float, scaleY: float, scaleZ: float) -> int:
    """QelAddParticleSystemToScene(addDefaultEmitter: int, parent: Optional[int], id: int, x: float, y: float, z: float, rotX: float, rotY: float, rotZ: float, scaleX: float, scaleY: float, scaleZ: float) -> int

C: QEL_HANDLE QelAddParticleSystemToScene(int addDefaultEmitter, QEL_HANDLE parent, int id, float x, float y, float z, float rotX, float rotY, float rotZ, float scaleX, float scaleY, float scaleZ)

Add a particle system node (parent 0: the scene root); with addDefaultEmitter clear it emits nothing until an emitter is added. Returns its handle, 0 on failure."""

def QelSetParticleSize(ps: Optional[int], width: float, height: float) -> None:
    """QelSetParticleSize(ps: Optional[int], width: float, height: float) -> None

C: void QelSetParticleSize(QEL_HANDLE ps, float width, float height)

Set the size of the system's particles, for its emitter now and for emitters added later."""

def QelAddParticleEmitter(ps: Optional[int], emitter: Union[QEL_PARTICLE_EMITTER, Tuple[Any, ...]]) -> int:
    """QelAddParticleEmitter(ps: Optional[int], emitter: Union[QEL_PARTICLE_EMITTER, Tuple[Any, ...]]) -> int

C: QEL_HANDLE QelAddParticleEmitter(QEL_HANDLE ps, QEL_PARTICLE_EMITTER emitter)

Give the system a box emitter, replacing (and invalidating) its previous one. Returns the emitter (never 0)."""

def QelAddAnimatedMeshSceneNodeEmitter(ps: Optional[int], node: Optional[int], useNormalDirection: int, normalDirectionModifier: float, everyMeshVertex: int, emitter: Union[QEL_PARTICLE_EMITTER, Tuple[Any, ...]]) -> int:
    """QelAddAnimatedMeshSceneNodeEmitter(ps: Optional[int], node: Optional[int], useNormalDirection: int, normalDirectionModifier: float, everyMeshVertex: int, emitter: Union[QEL_PARTICLE_EMITTER, Tuple[Any, ...]]) -> int

C: QEL_HANDLE QelAddAnimatedMeshSceneNodeEmitter(QEL_HANDLE ps, QEL_HANDLE node, int useNormalDirection, float normalDirectionModifier, int everyMeshVertex, QEL_PARTICLE_EMITTER emitter)

Give the system an emitter on the vertices of an animated mesh node, replacing its previous one; the record's box is not read. Returns the emitter (never 0)."""

def QelSetParticleEmitterDirection(emitter: Optional[int], x: float, y: float, z: float) -> None:
    """QelSetParticleEmitterDirection(emitter: Optional[int], x: float, y: float, z: float) -> None

C: void QelSetParticleEmitterDirection(QEL_HANDLE emitter, float x, float y, float z)

Set an emitter's start direction and speed."""

def QelSetParticleEmitterMinParticlesPerSecond(emitter: Optional[int], rate: int) -> None:
    """QelSetParticleEmitterMinParticlesPerSecond(emitter: Optional[int], rate: int) -> None

C: void QelSetParticleEmitterMinParticlesPerSecond(QEL_HANDLE emitter, unsigned int rate)

Set an emitter's lowest emission rate (particles per second)."""

def QelSetParticleEmitterMaxParticlesPerSecond(emitter: Optional[int], rate: int) -> None:
    """QelSetParticleEmitterMaxParticlesPerSecond(emitter: Optional[int], rate: int) -> None

C: void QelSetParticleEmitterMaxParticlesPerSecond(QEL_HANDLE emitter, unsigned int rate)

Set an emitter's highest emission rate (particles per second)."""

def QelSetParticleEmitterMinStartColor(emitter: Optional[int], red: int, green: int, blue: int) -> None:
    """QelSetParticleEmitterMinStartColor(emitter: Optional[int], red: int, green: int, blue: int) -> None

C: void QelSetParticleEmitterMinStartColor(QEL_HANDLE emitter, int red, int green, int blue)

Set an emitter's darkest start colour (alpha 0)."""

def QelSetParticleEmitterMaxStartColor(emitter: Optional[int], red: int, green: int, blue: int) -> None:
    """QelSetParticleEmitterMaxStartColor(emitter: Optional[int], red: int, green: int, blue: int) -> None

C: void QelSetParticleEmitterMaxStartColor(QEL_HANDLE emitter, int red, int green, int blue)

Set an emitter's brightest start colour (alpha 0)."""

def QelAddFadeOutParticleAffector(ps: Optional[int], fadeOutTime: int, red: int, green: int, blue: int) -> int:
    """QelAddFadeOutParticleAffector(ps: Optional[int], fadeOutTime: int, red: int, green: int, blue: int) -> int

C: QEL_HANDLE QelAddFadeOutParticleAffector(QEL_HANDLE ps, unsigned int fadeOutTime, int red, int green, int blue)

Add a fade-out affector towards the colour (alpha 0). Returns the affector (never 0)."""

def QelAddGravityParticleAffector(ps: Optional[int], x: float, y: float, z: float, timeForceLost: int) -> int:
    """QelAddGravityParticleAffector(ps: Optional[int], x: float, y: float, z: float, timeForceLost: int) -> int

C: QEL_HANDLE QelAddGravityParticleAffector(QEL_HANDLE ps, float x, float y, float z, unsigned int timeForceLost)

Add a gravity affector. Returns the affector (never 0)."""

def QelAddParticleAttractionAffector(ps: Optional[int], x: float, y: float, z: float, speed: float, attract: int, affectX: int, affectY: int, affectZ: int) -> int:
    """QelAddParticleAttractionAffector(ps: Optional[int], x: float, y: float, z: float, speed: float, attract: int, affectX: int, affectY: int, affectZ: int) -> int

C: QEL_HANDLE QelAddParticleAttractionAffector(QEL_HANDLE ps, float x, float y, float z, float speed, int attract, int affectX, int affectY, int affectZ)

Add an attraction affector (attract 0 pushes away). Returns the affector (never 0)."""

def QelAddRotationAffector(ps: Optional[int], speedX: float, speedY: float, speedZ: float, pivotX: float, pivotY: float, pivotZ: float) -> int:
    """QelAddRotationAffector(ps: Optional[int], speedX: float, speedY: float, speedZ: float, pivotX: float, pivotY: float, pivotZ: float) -> int

C: QEL_HANDLE QelAddRotationAffector(QEL_HANDLE ps, float speedX, float speedY, float speedZ, float pivotX, float pivotY, float pivotZ)

Add a rotation affector: speed about each axis, then the pivot. Returns the affector (never 0)."""

def QelRemoveAffectors(ps: Optional[int]) -> None:
    """QelRemoveAffectors(ps: Optional[int]) -> None

C: void QelRemoveAffectors(QEL_HANDLE ps)

Remove and release every affector of the system; their handles become invalid."""

def QelSetParticleAffectorEnable(affector: Optional[int], enable: int) -> None:
    """QelSetParticleAffectorEnable(affector: Optional[int], enable: int) -> None

C: void QelSetParticleAffectorEnable(QEL_HANDLE affector, int enable)

Enable or disable any affector, the library's own included."""

def QelSetFadeOutParticleAffectorTime(affector: Optional[int], time: int) -> None:
    """QelSetFadeOutParticleAffectorTime(affector: Optional[int], time: int) -> None

C: void QelSetFadeOutParticleAffectorTime(QEL_HANDLE affector, unsigned int time)

Set a fade-out affector's time in milliseconds."""

def QelSetFadeOutParticleAffectorTargetColor(affector: Optional[int], red: int, green: int, blue: int) -> None:
    """QelSetFadeOutParticleAffectorTargetColor(affector: Optional[int], red: int, green: int, blue: int) -> None

C: void QelSetFadeOutParticleAffectorTargetColor(QEL_HANDLE affector, int red, int green, int blue)

Set a fade-out affector's target colour (alpha 0)."""

def QelSetGravityParticleAffectorDirection(affector: Optional[int], x: float, y: float, z: float) -> None:
    """QelSetGravityParticleAffectorDirection(affector: Optional[int], x: float, y: float, z: float) -> None

C: void QelSetGravityParticleAffectorDirection(QEL_HANDLE affector, float x, float y, float z)

Set a gravity affector's gravity vector."""

def QelSetGravityParticleAffectorTimeForceLost(affector: Optional[int], time: float) -> None:
    """QelSetGravityParticleAffectorTimeForceLost(affector: Optional[int], time: float) -> None

C: void QelSetGravityParticleAffectorTimeForceLost(QEL_HANDLE affector, float time)

Set a gravity affector's time until the emitter's force is lost, in milliseconds."""

def QelSetParticleAttractionAffectorAffectX(affector: Optional[int], affect: int) -> None:
    """QelSetParticleAttractionAffectorAffectX(affector: Optional[int], affect: int) -> None

C: void QelSetParticleAttractionAffectorAffectX(QEL_HANDLE affector, int affect)

Set whether an attraction affector moves particles along x."""

def QelSetParticleAttractionAffectorAffectY(affector: Optional[int], affect: int) -> None:
    """QelSetParticleAttractionAffectorAffectY(affector: Optional[int], affect: int) -> None

C: void QelSetParticleAttractionAffectorAffectY(QEL_HANDLE affector, int affect)

Set whether an attraction affector moves particles along y."""

def QelSetParticleAttractionAffectorAffectZ(affector: Optional[int], affect: int) -> None:
    """QelSetParticleAttractionAffectorAffectZ(affector: Optional[int], affect: int) -> None

C: void QelSetParticleAttractionAffectorAffectZ(QEL_HANDLE affector, int affect)

Set whether an attraction affector moves particles along z."""

def QelSetParticleAttractionAffectorAttract(affector: Optional[int], attract: int) -> None:
    """QelSetParticleAttractionAffectorAttract(affector: Optional[int], attract: int) -> None

C: void QelSetParticleAttractionAffectorAttract(QEL_HANDLE affector, int attract)

Set whether an attraction affector pulls (1) or pushes (0)."""

def QelSetParticleAttractionAffectorPoint(affector: Optional[int], x: float, y: float, z: float) -> None:
    """QelSetParticleAttractionAffectorPoint(affector: Optional[int], x: float, y: float, z: float) -> None

C: void QelSetParticleAttractionAffectorPoint(QEL_HANDLE affector, float x, float y, float z)

Set an attraction affector's point."""

def QelSetRotationAffectorPivotPoint(affector: Optional[int], x: float, y: float, z: float) -> None:
    """QelSetRotationAffectorPivotPoint(affector: Optional[int], x: float, y: float, z: float) -> None

C: void QelSetRotationAffectorPivotPoint(QEL_HANDLE affector, float x, float y, float z)

Set a rotation affector's pivot point."""

def QelAddParticlePushAffector(ps: Optional[int], centerX: float, centerY: float, centerZ: float, strengthX: float, strengthY: float, strengthZ: float, furthest: float, nearest: float, column: float, radial: int) -> int:
    """QelAddParticlePushAffector(ps: Optional[int], centerX: float, centerY: float, centerZ: float, strengthX: float, strengthY: float, strengthZ: float, furthest: float, nearest: float, column: float, radial: int) -> int

C: QEL_HANDLE QelAddParticlePushAffector(QEL_HANDLE ps, float centerX, float centerY, float centerZ, float strengthX, float strengthY, float strengthZ, float furthest, float nearest, float column, int radial)

Add a push affector: particles in the shell [nearest, furthest) around the centre move by strength per second, fading across the shell; column 0 switches the column falloff off; radial pushes away from the centre. Returns the affector (never 0)."""

def QelSetFurthestDistanceOfEffect(affector: Optional[int], value: float) -> None:
    """QelSetFurthestDistanceOfEffect(affector: Optional[int], value: float) -> None

C: void QelSetFurthestDistanceOfEffect(QEL_HANDLE affector, float value)

Set a push affector's shell width directly (the shell then runs from nearest to nearest + value)."""

def QelSetNearestDistanceOfEffect(affector: Optional[int], value: float) -> None:
    """QelSetNearestDistanceOfEffect(affector: Optional[int], value: float) -> None

C: void QelSetNearestDistanceOfEffect(QEL_HANDLE affector, float value)

Set a push affector's inner radius; the width stays, so the outer edge moves with it."""

def QelSetColumnDistanceOfEffect(affector: Optional[int], value: float) -> None:
    """QelSetColumnDistanceOfEffect(affector: Optional[int], value: float) -> None

C: void QelSetColumnDistanceOfEffect(QEL_HANDLE affector, float value)

Set a push affector's column radius (0: no column falloff)."""

def QelSetCenterOfEffect(affector: Optional[int], x: float, y: float, z: float) -> None:
    """QelSetCenterOfEffect(affector: Optional[int], x: float, y: float, z: float) -> None

C: void QelSetCenterOfEffect(QEL_HANDLE affector, float x, float y, float z)

Move a push affector's centre."""

def QelSetStrengthOfEffect(affector: Optional[int], x: float, y: float, z: float) -> None:
    """QelSetStrengthOfEffect(affector: Optional[int], x: float, y: float, z: float) -> None

C: void QelSetStrengthOfEffect(QEL_HANDLE affector, float x, float y, float z)

Set a push affector's strength per second."""

def QelAddColorMorphAffector(ps: Optional[int], count: int, colors: _Numbers, times: _Numbers, smooth: int) -> int:
    """QelAddColorMorphAffector(ps: Optional[int], count: int, colors: _Numbers, times: _Numbers, smooth: int) -> int

C: QEL_HANDLE QelAddColorMorphAffector(QEL_HANDLE ps, unsigned int count, const uint32_t* colors, const uint32_t* times, int smooth)

Add a colour-morph affector: count packed ARGB colours, spread over the lifetime (times 0) or each ending at its age in milliseconds; smooth blends. The arrays are copied. Returns the affector (never 0)."""

def QelAddSplineAffector(ps: Optional[int], count: int, points: _Records, speed: float, tightness: float, attraction: float, deleteAtEnd: int) -> int:
    """QelAddSplineAffector(ps: Optional[int], count: int, points: _Records, speed: float, tightness: float, attraction: float, deleteAtEnd: int) -> int

C: QEL_HANDLE QelAddSplineAffector(QEL_HANDLE ps, unsigned int count, const QEL_VERT* points, float speed, float tightness, float attraction, int deleteAtEnd)

Add a spline affector pulling particles along the closed spline through the positions of count vertices; deleteAtEnd removes particles near the last point. Returns the affector (never 0)."""

def QelAddStopParticleAffector(ps: Optional[int], emissionTime: int, emitter: Optional[int]) -> int:
    """QelAddStopParticleAffector(ps: Optional[int], emissionTime: int, emitter: Optional[int]) -> int

C: QEL_HANDLE QelAddStopParticleAffector(QEL_HANDLE ps, unsigned int emissionTime, QEL_HANDLE emitter)

Add a stop affector: switches the emitter off emissionTime ms (0: 1000) after its first run. Returns the affector (never 0)."""

def QelAddShaderMaterial(vertexProgram: _Text, pixelProgram: _Text, baseMaterial: int) -> Any:
    """QelAddShaderMaterial(vertexProgram: _Text, pixelProgram: _Text, baseMaterial: int) -> Any

C: QEL_SHADER* QelAddShaderMaterial(const char* vertexProgram, const char* pixelProgram, int baseMaterial)

Add a material from assembly program texts (either may be 0). Returns its record, 0 on failure."""

def QelAddShaderMaterialFromFiles(vertexFile: _Text, pixelFile: _Text, baseMaterial: int) -> Any:
    """QelAddShaderMaterialFromFiles(vertexFile: _Text, pixelFile: _Text, baseMaterial: int) -> Any

C: QEL_SHADER* QelAddShaderMaterialFromFiles(const char* vertexFile, const char* pixelFile, int baseMaterial)

Add a material from assembly program files. Returns its record, 0 on failure."""

def QelAddHighLevelShaderMaterial(vertexProgram: _Text, vertexEntryPoint: _Text, vertexTarget: int, pixelProgram: _Text, pixelEntryPoint: _Text, pixelTarget: int, baseMaterial: int) -> Any:
    """QelAddHighLevelShaderMaterial(vertexProgram: _Text, vertexEntryPoint: _Text, vertexTarget: int, pixelProgram: _Text, pixelEntryPoint: _Text, pixelTarget: int, baseMaterial: int) -> Any

C: QEL_SHADER* QelAddHighLevelShaderMaterial(const char* vertexProgram, const char* vertexEntryPoint, int vertexTarget, const char* pixelProgram, const char* pixelEntryPoint, int pixelTarget, int baseMaterial)

Add a material from high-level (GLSL) program texts. Returns its record, 0 on failure."""

def QelAddHighLevelShaderMaterialFromFiles(vertexFile: _Text, vertexEntryPoint: _Text, vertexTarget: int, pixelFile: _Text, pixelEntryPoint: _Text, pixelTarget: int, baseMaterial: int) -> Any:
    """QelAddHighLevelShaderMaterialFromFiles(vertexFile: _Text, vertexEntryPoint: _Text, vertexTarget: int, pixelFile: _Text, pixelEntryPoint: _Text, pixelTarget: int, baseMaterial: int) -> Any

C: QEL_SHADER* QelAddHighLevelShaderMaterialFromFiles(const char* vertexFile, const char* vertexEntryPoint, int vertexTarget, const char* pixelFile, const char* pixelEntryPoint, int pixelTarget, int baseMaterial)

Add a material from high-level program files. Returns its record, 0 on failure or missing file."""

def QelCreateNamedVertexShaderConstant(shader: Any, name: _Text, preset: int, data: _Numbers, count: int) -> int:
    """QelCreateNamedVertexShaderConstant(shader: Any, name: _Text, preset: int, data: _Numbers, count: int) -> int

C: int QelCreateNamedVertexShaderConstant(QEL_SHADER* shader, const char* name, int preset, const float* data, int count)

Send a named vertex constant (high-level materials only; name is copied). Returns 0."""

def QelCreateNamedPixelShaderConstant(shader: Any, name: _Text, preset: int, data: _Numbers, count: int) -> int:
    """QelCreateNamedPixelShaderConstant(shader: Any, name: _Text, preset: int, data: _Numbers, count: int) -> int

C: int QelCreateNamedPixelShaderConstant(QEL_SHADER* shader, const char* name, int preset, const float* data, int count)

Send a named pixel constant (high-level materials only; name is copied). Returns 0."""

def QelCreateAddressedVertexShaderConstant(shader: Any, address: int, preset: int, data: _Numbers, count: int) -> int:
    """QelCreateAddressedVertexShaderConstant(shader: Any, address: int, preset: int, data: _Numbers, count: int) -> int

C: int QelCreateAddressedVertexShaderConstant(QEL_SHADER* shader, int address, int preset, const float* data, int count)

Send a vertex constant from a register on (assembly only; data must hold 4 x ceil(count/4) floats and stay valid). Returns 0."""

def QelCreateAddressedPixelShaderConstant(shader: Any, address: int, preset: int, data: _Numbers, count: int) -> int:
    """QelCreateAddressedPixelShaderConstant(shader: Any, address: int, preset: int, data: _Numbers, count: int) -> int

C: int QelCreateAddressedPixelShaderConstant(QEL_SHADER* shader, int address, int preset, const float* data, int count)

Send a pixel constant from a register on (assembly only; data must hold 4 x ceil(count/4) floats and stay valid). Returns 0."""

def QelMaterialSetShininess(material: Optional[int], value: float) -> None:
    """QelMaterialSetShininess(material: Optional[int], value: float) -> None

C: void QelMaterialSetShininess(QEL_HANDLE material, float value)

Set a material's shininess."""

def QelMaterialSetSpecularColor(material: Optional[int], alpha: int, red: int, green: int, blue: int) -> None:
    """QelMaterialSetSpecularColor(material: Optional[int], alpha: int, red: int, green: int, blue: int) -> None

C: void QelMaterialSetSpecularColor(QEL_HANDLE material, int alpha, int red, int green, int blue)

Set a material's specular colour (components 0 to 255)."""

def QelMaterialSetDiffuseColor(material: Optional[int], alpha: int, red: int, green: int, blue: int) -> None:
    """QelMaterialSetDiffuseColor(material: Optional[int], alpha: int, red: int, green: int, blue: int) -> None

C: void QelMaterialSetDiffuseColor(QEL_HANDLE material, int alpha, int red, int green, int blue)

Set a material's diffuse colour; it is used instead of the vertex colours under lighting."""

def QelMaterialSetAmbientColor(material: Optional[int], alpha: int, red: int, green: int, blue: int) -> None:
    """QelMaterialSetAmbientColor(material: Optional[int], alpha: int, red: int, green: int, blue: int) -> None

C: void QelMaterialSetAmbientColor(QEL_HANDLE material, int alpha, int red, int green, int blue)

Set a material's ambient colour."""

def QelMaterialSetEmissiveColor(material: Optional[int], alpha: int, red: int, green: int, blue: int) -> None:
    """QelMaterialSetEmissiveColor(material: Optional[int], alpha: int, red: int, green: int, blue: int) -> None

C: void QelMaterialSetEmissiveColor(QEL_HANDLE material, int alpha, int red, int green, int blue)

Set a material's emissive colour."""

def QelMaterialSetMaterialTypeParam(material: Optional[int], value: float) -> None:
    """QelMaterialSetMaterialTypeParam(material: Optional[int], value: float) -> None

C: void QelMaterialSetMaterialTypeParam(QEL_HANDLE material, float value)

Set a material's type parameter."""

def QelAddTerrain(heightmap: _Text, posX: float, posY: float, posZ: float, rotX: float, rotY: float, rotZ: float, scaleX: float, scaleY: float, scaleZ: float, alpha: int, red: int, green: int, blue: int, smoothing: int, maxLOD: int, patchSize: int) -> int:
    """QelAddTerrain(heightmap: _Text, posX: float, posY: float, posZ: float, rotX: float, rotY: float, rotZ: float, scaleX: float, scaleY: float, scaleZ: float, alpha: int, red: int, green: int, blue: int, smoothing: int, maxLOD: int, patchSize: int) -> int

C: QEL_HANDLE QelAddTerrain(const char* heightmap, float posX, float posY, float posZ, float rotX, float rotY, float rotZ, float scaleX, float scaleY, float scaleZ, int alpha, int red, int green, int blue, int smoothing, int maxLOD, int patchSize)

A heightmap terrain under the root node (rotation in degrees; colour components 0 to 255; patchSize a QEL_TERRAIN_PATCH_SIZE). Returns 0 when the heightmap cannot be read."""

def QelScaleTexture(terrain: Optional[int], scale1: float, scale2: float) -> None:
    """QelScaleTexture(terrain: Optional[int], scale1: float, scale2: float) -> None

C: void QelScaleTexture(QEL_HANDLE terrain, float scale1, float scale2)

Repeat the terrain's first and second texture scale1 and scale2 times."""

def QelGetTerrainHeight(terrain: Optional[int], x: float, z: float) -> float:
    """QelGetTerrainHeight(terrain: Optional[int], x: float, z: float) -> float

C: float QelGetTerrainHeight(QEL_HANDLE terrain, float x, float z)

The terrain's height under the world point (x, z)."""

def QelAddTerrainTile(image: Optional[int], tileSize: int, originX: int, originY: int, posX: float, posY: float, posZ: float, rotX: float, rotY: float, rotZ: float, scaleX: float, scaleY: float, scaleZ: float, reserved: int, maxLOD: int, patchSize: int) -> int:
    """QelAddTerrainTile(image: Optional[int], tileSize: int, originX: int, originY: int, posX: float, posY: float, posZ: float, rotX: float, rotY: float, rotZ: float, scaleX: float, scaleY: float, scaleZ: float, reserved: int, maxLOD: int, patchSize: int) -> int

C: QEL_HANDLE QelAddTerrainTile(QEL_HANDLE image, int tileSize, int originX, int originY, float posX, float posY, float posZ, float rotX, float rotY, float rotZ, float scaleX, float scaleY, float scaleZ, int reserved, int maxLOD, int patchSize)

A heightmap tile under the root node, cut from the image (0: an empty tile) at the origin pixel, tileSize samples per side (2 to 4097); rotation in degrees; reserved is ignored; patchSize a QEL_TERRAIN_PATCH_SIZE. Returns the tile (never 0); its height queries answer 0 until a heightmap was loaded."""

def QelGetTerrainTileHeight(tile: Optional[int], x: float, z: float) -> float:
    """QelGetTerrainTileHeight(tile: Optional[int], x: float, z: float) -> float

C: float QelGetTerrainTileHeight(QEL_HANDLE tile, float x, float z)

The tile's height under the world point (x, z); -999999.9 off the tile, 0 for an empty tile."""

def QelScaleTileTexture(tile: Optional[int], scale1: float, scale2: float) -> None:
    """QelScaleTileTexture(tile: Optional[int], scale1: float, scale2: float) -> None

C: void QelScaleTileTexture(QEL_HANDLE tile, float scale1, float scale2)

Repeat the tile's first and second texture scale1 and scale2 times (scale2 0: as the first)."""

def QelAttachTile(tile: Optional[int], neighbour: Optional[int], side: int) -> None:
    """QelAttachTile(tile: Optional[int], neighbour: Optional[int], side: int) -> None

C: void QelAttachTile(QEL_HANDLE tile, QEL_HANDLE neighbour, int side)

Stitch the tile's edge on a side (0 -X, 1 +X, 2 -Z, 3 +Z) to a neighbouring tile; one-sided, so each tile attaches the other. Other sides do nothing."""

def QelSetTileStructure(tile: Optional[int], image: Optional[int], originX: int, originY: int) -> None:
    """QelSetTileStructure(tile: Optional[int], image: Optional[int], originX: int, originY: int) -> None

C: void QelSetTileStructure(QEL_HANDLE tile, QEL_HANDLE image, int originX, int originY)

Heights (alpha) and colours from a structure map at the origin pixel; the drawn surface follows at the tile's next placement. Nothing for image 0 or an empty tile."""

def QelSetTileColor(tile: Optional[int], image: Optional[int], originX: int, originY: int) -> None:
    """QelSetTileColor(tile: Optional[int], image: Optional[int], originX: int, originY: int) -> None

C: void QelSetTileColor(QEL_HANDLE tile, QEL_HANDLE image, int originX, int originY)

The drawn vertex colours from a colour map at the origin pixel. Nothing for image 0."""

def QelAddSphericalTerrain(face0: _Text, face1: _Text, face2: _Text, face3: _Text, face4: _Text, face5: _Text, posX: float, posY: float, posZ: float, rotX: float, rotY: float, rotZ: float, scaleX: float, scaleY: float, scaleZ: float, reserved1: int, reserved2: int, reserved3: int, reserved4: int, reserved5: int, reserved6: int, maxLOD: int, patchSize: int) -> int:
    """QelAddSphericalTerrain(face0: _Text, face1: _Text, face2: _Text, face3: _Text, face4: _Text, face5: _Text, posX: float, posY: float, posZ: float, rotX: float, rotY: float, rotZ: float, scaleX: float, scaleY: float, scaleZ: float, reserved1: int, reserved2: int, reserved3: int, reserved4: int, reserved5: int, reserved6: int, maxLOD: int, patchSize: int) -> int

C: QEL_HANDLE QelAddSphericalTerrain(const char* face0, const char* face1, const char* face2, const char* face3, const char* face4, const char* face5, float posX, float posY, float posZ, float rotX, float rotY, float rotZ, float scaleX, float scaleY, float scaleZ, int reserved1, int reserved2, int reserved3, int reserved4, int reserved5, int reserved6, int maxLOD, int patchSize)

A planet under the root node from six heightmap files, faces +Y, +Z, -Z, +X, -X, -Y in that order (square images of one size, 2 to 256 pixels; a height of h pushes the surface out by h / 40 over a radius of size - 1); rotation in degrees; reserved1 to reserved6 are ignored; patchSize a QEL_TERRAIN_PATCH_SIZE. Returns the node (never 0), which stays empty when a face file is missing or not an image."""

def QelSetSphericalTerrainTexture(terrain: Optional[int], face0: Optional[int], face1: Optional[int], face2: Optional[int], face3: Optional[int], face4: Optional[int], face5: Optional[int], layer: int) -> None:
    """QelSetSphericalTerrainTexture(terrain: Optional[int], face0: Optional[int], face1: Optional[int], face2: Optional[int], face3: Optional[int], face4: Optional[int], face5: Optional[int], layer: int) -> None

C: void QelSetSphericalTerrainTexture(QEL_HANDLE terrain, QEL_HANDLE face0, QEL_HANDLE face1, QEL_HANDLE face2, QEL_HANDLE face3, QEL_HANDLE face4, QEL_HANDLE face5, int layer)

Put one texture on each face, faces 0 to 5, in a texture layer (0 to 3; other layers do nothing)."""

def QelLoadSphericalTerrainVertexColor(terrain: Optional[int], face0: Optional[int], face1: Optional[int], face2: Optional[int], face3: Optional[int], face4: Optional[int], face5: Optional[int]) -> None:
    """QelLoadSphericalTerrainVertexColor(terrain: Optional[int], face0: Optional[int], face1: Optional[int], face2: Optional[int], face3: Optional[int], face4: Optional[int], face5: Optional[int]) -> None

C: void QelLoadSphericalTerrainVertexColor(QEL_HANDLE terrain, QEL_HANDLE face0, QEL_HANDLE face1, QEL_HANDLE face2, QEL_HANDLE face3, QEL_HANDLE face4, QEL_HANDLE face5)

Colour each face's vertices from an image of the face's map, faces 0 to 5 (0: that face keeps its colours)."""

def QelScaleSphericalTexture(terrain: Optional[int], scale1: float, scale2: float) -> None:
    """QelScaleSphericalTexture(terrain: Optional[int], scale1: float, scale2: float) -> None

C: void QelScaleSphericalTexture(QEL_HANDLE terrain, float scale1, float scale2)

Repeat every face's first and second texture scale1 and scale2 times (scale2 0: as the first)."""

def QelGetSphericalTerrainSurfacePosition(terrain: Optional[int], face: int, x: float, z: float) -> Tuple[float, float, float]:
    """QelGetSphericalTerrainSurfacePosition(terrain: Optional[int], face: int, x: float, z: float) -> Tuple[float, float, float]

C: void QelGetSphericalTerrainSurfacePosition(QEL_HANDLE terrain, int face, float x, float z, float* outX, float* outY, float* outZ)

The world position of map position (x, z), in samples, on a face (0 to 5), without the terrain's rotation; (0, 0, 0) for another face, an empty terrain or a position off the map."""

def QelGetSphericalTerrainSurfacePositionAndAngle(terrain: Optional[int], face: int, x: float, z: float) -> Tuple[float, float, float, float, float, float]:
    """QelGetSphericalTerrainSurfacePositionAndAngle(terrain: Optional[int], face: int, x: float, z: float) -> Tuple[float, float, float, float, float, float]

C: void QelGetSphericalTerrainSurfacePositionAndAngle(QEL_HANDLE terrain, int face, float x, float z, float* outX, float* outY, float* outZ, float* angleX, float* angleY, float* angleZ)

The surface position as above and the pitch and yaw (degrees, roll 0) of the direction from the terrain's centre to it, to stand an object there."""

def QelGetSphericalTerrainLogicalSurfacePosition(terrain: Optional[int], x: float, y: float, z: float) -> Tuple[int, float, float]:
    """QelGetSphericalTerrainLogicalSurfacePosition(terrain: Optional[int], x: float, y: float, z: float) -> Tuple[int, float, float]

C: void QelGetSphericalTerrainLogicalSurfacePosition(QEL_HANDLE terrain, float x, float y, float z, int* face, float* u, float* v)

The face (0 to 5) and map position as fractions of the face (0 to 1; times size - 1 they are map positions) under the world point's direction from the terrain's centre."""

def QelAddClouds(texture: Optional[int], lod: int, max_depth: int, count: int) -> int:
    """QelAddClouds(texture: Optional[int], lod: int, max_depth: int, count: int) -> int

C: QEL_HANDLE QelAddClouds(QEL_HANDLE texture, unsigned int lod, int max_depth, int count)

Add a field of volumetric clouds under the root node, drawn as alpha-blended billboards of the texture: lod is the distance (in cloud widths) below which a cloud shows its children, max_depth the generations of children, count the number of root clouds (0 to 32767). Returns the node (never 0)."""

def QelAddGrass(terrain: Optional[int], gridX: int, gridZ: int, patchSize: int, grassScale: float, maxDensity: int, offsetX: int, offsetY: int, heightMap: Optional[int], colorMap: Optional[int], grassMap: Optional[int], texture: Optional[int]) -> int:
    """QelAddGrass(terrain: Optional[int], gridX: int, gridZ: int, patchSize: int, grassScale: float, maxDensity: int, offsetX: int, offsetY: int, heightMap: Optional[int], colorMap: Optional[int], grassMap: Optional[int], texture: Optional[int]) -> int

C: QEL_HANDLE QelAddGrass(QEL_HANDLE terrain, int gridX, int gridZ, int patchSize, float grassScale, unsigned int maxDensity, int offsetX, int offsetY, QEL_HANDLE heightMap, QEL_HANDLE colorMap, QEL_HANDLE grassMap, QEL_HANDLE texture)

Grows one patch of wind-bent grass, cell (gridX, gridZ) of a grid of patchSize-wide patches, on a terrain (child of it), with a wind generator of its own (strength 30, regularity 3). The maps are image handles: heightMap bounds the blades, colorMap colours them, grassMap's alpha is the density and its green the height (200 = 100 x grassScale), sampled at offset (offsetX, offsetY); texture is an atlas of 4 x 2 blade pictures. Returns the grass node (never 0)."""

def QelSetGrassDensity(grass: Optional[int], density: int, distance: float) -> None:
    """QelSetGrassDensity(grass: Optional[int], density: int, distance: float) -> None

C: void QelSetGrassDensity(QEL_HANDLE grass, unsigned int density, float distance)

Bounds the blades drawn (never adds blades beyond those made) and sets the draw distance."""

def QelSetGrassWind(grass: Optional[int], strength: float, regularity: float) -> None:
    """QelSetGrassWind(grass: Optional[int], strength: float, regularity: float) -> None

C: void QelSetGrassWind(QEL_HANDLE grass, float strength, float regularity)

Sets the strength and regularity (non-zero: the larger, the slower it turns) of the wind."""

def QelGetGrassDrawCount(grass: Optional[int]) -> int:
    """QelGetGrassDrawCount(grass: Optional[int]) -> int

C: unsigned int QelGetGrassDrawCount(QEL_HANDLE grass)

Returns the number of blades drawn by the last rebuild (0 when none were)."""

def QelAddSkyDomeToScene(texture: Optional[int], horizontalRes: int, verticalRes: int, texturePercentage: float, spherePercentage: float, radius: float) -> int:
    """QelAddSkyDomeToScene(texture: Optional[int], horizontalRes: int, verticalRes: int, texturePercentage: float, spherePercentage: float, radius: float) -> int

C: QEL_HANDLE QelAddSkyDomeToScene(QEL_HANDLE texture, unsigned int horizontalRes, unsigned int verticalRes, double texturePercentage, double spherePercentage, double radius)

Add a textured dome around the camera (H segments, V rings, texture share, sphere share 0 to 2, radius), its vertices white. Needs H >= 1, V >= 1, (H + 1)(V + 1) <= 65536. Returns the dome (never 0; owned by the scene)."""

def QelSetSkyDomeColor(dome: Optional[int], horizonRed: int, horizonGreen: int, horizonBlue: int, zenithRed: int, zenithGreen: int, zenithBlue: int) -> None:
    """QelSetSkyDomeColor(dome: Optional[int], horizonRed: int, horizonGreen: int, horizonBlue: int, zenithRed: int, zenithGreen: int, zenithBlue: int) -> None

C: void QelSetSkyDomeColor(QEL_HANDLE dome, int horizonRed, int horizonGreen, int horizonBlue, int zenithRed, int zenithGreen, int zenithBlue)

Paint a cosine gradient from the zenith colour (top ring) to the horizon colour (last ring). Prints "Skydome: No node" (etc.) and changes nothing without a dome."""

def QelSetSkyDomeColorBand(dome: Optional[int], red: int, green: int, blue: int, row: int, strength: float, additive: int) -> None:
    """QelSetSkyDomeColorBand(dome: Optional[int], red: int, green: int, blue: int, row: int, strength: float, additive: int) -> None

C: void QelSetSkyDomeColorBand(QEL_HANDLE dome, int red, int green, int blue, int row, float strength, int additive)

Paint a soft band around a ring (0 = zenith), fading out V rings away; strength is the weight at the ring (at most 1); additive adds (up to 255) instead of blending."""

def QelSetSkyDomeColorPoint(dome: Optional[int], red: int, green: int, blue: int, x: float, y: float, z: float, radius: float, strength: float, additive: int) -> None:
    """QelSetSkyDomeColorPoint(dome: Optional[int], red: int, green: int, blue: int, x: float, y: float, z: float, radius: float, strength: float, additive: int) -> None

C: void QelSetSkyDomeColorPoint(QEL_HANDLE dome, int red, int green, int blue, float x, float y, float z, float radius, float strength, int additive)

Paint a soft spot around a point in the dome's coordinates (centre (0, 50, 0)), fading out at radius; strength and additive as for the band."""

def QelAddLensFlare(texture: Optional[int]) -> int:
    """QelAddLensFlare(texture: Optional[int]) -> int

C: QEL_HANDLE QelAddLensFlare(QEL_HANDLE texture)

Add a lens flare at the origin (move it with the node functions) drawn from a strip of square pictures: the glow at the light, then discs across the screen centre. Returns the flare (never 0); without a texture it draws nothing."""

def QelSetFlareScale(flare: Optional[int], lightScale: float, flareScale: float) -> None:
    """QelSetFlareScale(flare: Optional[int], lightScale: float, flareScale: float) -> None

C: void QelSetFlareScale(QEL_HANDLE flare, float lightScale, float flareScale)

Size the glow (times the texture height, default 0.5) and the discs (times 4 units, default 0.5)."""

def QelAddZoneManager(nearDistance: float, farDistance: float) -> int:
    """QelAddZoneManager(nearDistance: float, farDistance: float) -> int

C: QEL_HANDLE QelAddZoneManager(float nearDistance, float farDistance)

Add an invisible zone under the root that shows its children while the camera is between the near and far distances. Returns its handle (never 0)."""

def QelSetZoneManagerProperties(zone: Optional[int], nearDistance: float, farDistance: float, growBox: int) -> None:
    """QelSetZoneManagerProperties(zone: Optional[int], nearDistance: float, farDistance: float, growBox: int) -> None

C: void QelSetZoneManagerProperties(QEL_HANDLE zone, float nearDistance, float farDistance, int growBox)

Set the zone's show distances and whether new children grow its box (low byte)."""

def QelSetZoneManagerBoundingBox(zone: Optional[int], x: float, y: float, z: float, width: float, height: float, depth: float) -> None:
    """QelSetZoneManagerBoundingBox(zone: Optional[int], x: float, y: float, z: float, width: float, height: float, depth: float) -> None

C: void QelSetZoneManagerBoundingBox(QEL_HANDLE zone, float x, float y, float z, float width, float height, float depth)

Set the zone's box to (x, y, z)-(x + width, y + height, z + depth)."""

def QelSetZoneManagerAttachTerrain(zone: Optional[int], tile: Optional[int], structureFile: _Text, textureFile1: _Text, textureFile2: _Text, originX: int, originY: int, step: int) -> None:
    """QelSetZoneManagerAttachTerrain(zone: Optional[int], tile: Optional[int], structureFile: _Text, textureFile1: _Text, textureFile2: _Text, originX: int, originY: int, step: int) -> None

C: void QelSetZoneManagerAttachTerrain(QEL_HANDLE zone, QEL_HANDLE tile, const char* structureFile, const char* textureFile1, const char* textureFile2, int originX, int originY, int step)

Stream the tile from the structure map (and textures for layers 1 and 0; 0 for none), step columns per frame, while the camera is near. The names are copied; the zone holds the tile while attached. Tile 0 detaches the zone's tile (the names are then not read)."""

def QelAddBillboardGroup(parent: Optional[int], id: int, posX: float, posY: float, posZ: float, rotX: float, rotY: float, rotZ: float, scaleX: float, scaleY: float, scaleZ: float) -> int:
    """QelAddBillboardGroup(parent: Optional[int], id: int, posX: float, posY: float, posZ: float, rotX: float, rotY: float, rotZ: float, scaleX: float, scaleY: float, scaleZ: float) -> int

C: QEL_HANDLE QelAddBillboardGroup(QEL_HANDLE parent, int id, float posX, float posY, float posZ, float rotX, float rotY, float rotZ, float scaleX, float scaleY, float scaleZ)

Add an empty group under parent (0: the root), rotation in degrees. Returns it, 0 on failure."""

def QelAddBillboardToGroup(group: Optional[int], x: float, y: float, z: float, width: float, height: float, roll: float, alpha: int, red: int, green: int, blue: int) -> int:
    """QelAddBillboardToGroup(group: Optional[int], x: float, y: float, z: float, width: float, height: float, roll: float, alpha: int, red: int, green: int, blue: int) -> int

C: int QelAddBillboardToGroup(QEL_HANDLE group, float x, float y, float z, float width, float height, float roll, int alpha, int red, int green, int blue)

Add a billboard facing the camera fully. Returns its index, -1 on failure."""

def QelAddAxisBillboardToGroup(group: Optional[int], x: float, y: float, z: float, width: float, height: float, axisX: float, axisY: float, axisZ: float, roll: float, alpha: int, red: int, green: int, blue: int) -> int:
    """QelAddAxisBillboardToGroup(group: Optional[int], x: float, y: float, z: float, width: float, height: float, axisX: float, axisY: float, axisZ: float, roll: float, alpha: int, red: int, green: int, blue: int) -> int

C: int QelAddAxisBillboardToGroup(QEL_HANDLE group, float x, float y, float z, float width, float height, float axisX, float axisY, float axisZ, float roll, int alpha, int red, int green, int blue)

Add a billboard that turns about the axis only, its height along it. Returns its index, -1 on failure."""

def QelRemoveBillboardFromGroup(group: Optional[int], index: int) -> int:
    """QelRemoveBillboardFromGroup(group: Optional[int], index: int) -> int

C: int QelRemoveBillboardFromGroup(QEL_HANDLE group, int index)

Remove one billboard; later ones move down one index. Returns 1 removed, 0 no such billboard."""

def QelGetBillboardGroupCount(group: Optional[int]) -> int:
    """QelGetBillboardGroupCount(group: Optional[int]) -> int

C: int QelGetBillboardGroupCount(QEL_HANDLE group)

Returns the number of billboards, 0 for no group."""

def QelSetBillboardGroupColor(group: Optional[int], index: int, alpha: int, red: int, green: int, blue: int) -> int:
    """QelSetBillboardGroupColor(group: Optional[int], index: int, alpha: int, red: int, green: int, blue: int) -> int

C: int QelSetBillboardGroupColor(QEL_HANDLE group, int index, int alpha, int red, int green, int blue)

Recolour one billboard. Returns 1 done, 0 failure (no group, no such billboard)."""

def QelClearBillboardGroup(group: Optional[int]) -> None:
    """QelClearBillboardGroup(group: Optional[int]) -> None

C: void QelClearBillboardGroup(QEL_HANDLE group)

Remove every billboard."""

def QelUpdateBillboardGroup(group: Optional[int]) -> None:
    """QelUpdateBillboardGroup(group: Optional[int]) -> None

C: void QelUpdateBillboardGroup(QEL_HANDLE group)

Rebuild the corners for the active camera now (each drawing does it too)."""

def QelSetBillboardGroupShadows(group: Optional[int], lightX: float, lightY: float, lightZ: float, intensity: float, ambient: float) -> None:
    """QelSetBillboardGroupShadows(group: Optional[int], lightX: float, lightY: float, lightZ: float, intensity: float, ambient: float) -> None

C: void QelSetBillboardGroupShadows(QEL_HANDLE group, float lightX, float lightY, float lightZ, float intensity, float ambient)

Shade each billboard by its direction n from the group's origin: ambient - dot(n, light) x intensity, clamped to 0 to 1; later billboards too."""

def QelResetBillboardGroupShadows(group: Optional[int]) -> None:
    """QelResetBillboardGroupShadows(group: Optional[int]) -> None

C: void QelResetBillboardGroupShadows(QEL_HANDLE group)

Give every billboard its own colour back and stop the shading."""

def QelSetBillboardGroupFarDistance(group: Optional[int], distance: float) -> None:
    """QelSetBillboardGroupFarDistance(group: Optional[int], distance: float) -> None

C: void QelSetBillboardGroupFarDistance(QEL_HANDLE group, float distance)

Set the margin beyond the group's radius (world units, default 256) from which all billboards face one way."""

def QelAddGUIButton(left: int, top: int, right: int, bottom: int, parent: Optional[int], id: int, text: Optional[str], toolTip: Optional[str]) -> int:
    """QelAddGUIButton(left: int, top: int, right: int, bottom: int, parent: Optional[int], id: int, text: Optional[str], toolTip: Optional[str]) -> int

C: QEL_HANDLE QelAddGUIButton(int left, int top, int right, int bottom, QEL_HANDLE parent, int id, const QEL_WCHAR* text, const QEL_WCHAR* toolTip)

Add a button with a UTF-16 label and tool-tip (either NULL for none). Returns its handle, 0 on failure."""

def QelSetGUIButtonImage(button: Optional[int], texture: Optional[int], pressedTexture: Optional[int]) -> None:
    """QelSetGUIButtonImage(button: Optional[int], texture: Optional[int], pressedTexture: Optional[int]) -> None

C: void QelSetGUIButtonImage(QEL_HANDLE button, QEL_HANDLE texture, QEL_HANDLE pressedTexture)

Show a texture on a button, and another while it is pressed (either 0 for none)."""

def QelSetGUIButtonPushMode(button: Optional[int], push: int) -> None:
    """QelSetGUIButtonPushMode(button: Optional[int], push: int) -> None

C: void QelSetGUIButtonPushMode(QEL_HANDLE button, int push)

1: each click toggles the button between pressed and released."""

def QelSetGUIButtonPressed(button: Optional[int], pressed: int) -> None:
    """QelSetGUIButtonPressed(button: Optional[int], pressed: int) -> None

C: void QelSetGUIButtonPressed(QEL_HANDLE button, int pressed)

Press (1) or release (0) a push button."""

def QelGetGUIButtonPressed(button: Optional[int]) -> int:
    """QelGetGUIButtonPressed(button: Optional[int]) -> int

C: int QelGetGUIButtonPressed(QEL_HANDLE button)

Returns 1 while the button is pressed, else 0."""

def QelAddGUICheckBox(checked: int, left: int, top: int, right: int, bottom: int, parent: Optional[int], id: int, text: Optional[str]) -> int:
    """QelAddGUICheckBox(checked: int, left: int, top: int, right: int, bottom: int, parent: Optional[int], id: int, text: Optional[str]) -> int

C: QEL_HANDLE QelAddGUICheckBox(int checked, int left, int top, int right, int bottom, QEL_HANDLE parent, int id, const QEL_WCHAR* text)

Add a check box with a UTF-16 label. Returns its handle, 0 on failure."""

def QelSetGUICheckBoxChecked(box: Optional[int], checked: int) -> None:
    """QelSetGUICheckBoxChecked(box: Optional[int], checked: int) -> None

C: void QelSetGUICheckBoxChecked(QEL_HANDLE box, int checked)

Tick (1) or clear (0) a check box."""

def QelGetGUICheckBoxChecked(box: Optional[int]) -> int:
    """QelGetGUICheckBoxChecked(box: Optional[int]) -> int

C: int QelGetGUICheckBoxChecked(QEL_HANDLE box)

Returns 1 while the check box is ticked, else 0."""

def QelAddGUIEditBox(text: Optional[str], left: int, top: int, right: int, bottom: int, border: int, parent: Optional[int], id: int) -> int:
    """QelAddGUIEditBox(text: Optional[str], left: int, top: int, right: int, bottom: int, border: int, parent: Optional[int], id: int) -> int

C: QEL_HANDLE QelAddGUIEditBox(const QEL_WCHAR* text, int left, int top, int right, int bottom, int border, QEL_HANDLE parent, int id)

Add an edit box holding the UTF-16 text, with a sunken border when border is 1. Returns its handle, 0 on failure."""

def QelSetGUIEditBoxPassword(box: Optional[int], password: int) -> None:
    """QelSetGUIEditBoxPassword(box: Optional[int], password: int) -> None

C: void QelSetGUIEditBoxPassword(QEL_HANDLE box, int password)

1: show each character as an asterisk."""

def QelSetGUIEditBoxMaxLength(box: Optional[int], length: int) -> None:
    """QelSetGUIEditBoxMaxLength(box: Optional[int], length: int) -> None

C: void QelSetGUIEditBoxMaxLength(QEL_HANDLE box, int length)

Accept at most length characters, 0 for no limit."""

def QelSetGUIEditBoxMultiLine(box: Optional[int], multiLine: int) -> None:
    """QelSetGUIEditBoxMultiLine(box: Optional[int], multiLine: int) -> None

C: void QelSetGUIEditBoxMultiLine(QEL_HANDLE box, int multiLine)

1: Enter starts a new line."""

def QelSetGUIEditBoxWordWrap(box: Optional[int], wordWrap: int) -> None:
    """QelSetGUIEditBoxWordWrap(box: Optional[int], wordWrap: int) -> None

C: void QelSetGUIEditBoxWordWrap(QEL_HANDLE box, int wordWrap)

1: break lines at the right edge."""

def QelSetGUIEditBoxAlignment(box: Optional[int], horizontal: int, vertical: int) -> None:
    """QelSetGUIEditBoxAlignment(box: Optional[int], horizontal: int, vertical: int) -> None

C: void QelSetGUIEditBoxAlignment(QEL_HANDLE box, int horizontal, int vertical)

Align the text horizontally and vertically (EGUI_ALIGNMENT, EGUIA_SCALE refused)."""

def QelAddGUIListBox(left: int, top: int, right: int, bottom: int, parent: Optional[int], id: int, background: int) -> int:
    """QelAddGUIListBox(left: int, top: int, right: int, bottom: int, parent: Optional[int], id: int, background: int) -> int

C: QEL_HANDLE QelAddGUIListBox(int left, int top, int right, int bottom, QEL_HANDLE parent, int id, int background)

Add a list box, its background drawn when background is 1. Returns its handle, 0 on failure."""

def QelAddGUIComboBox(left: int, top: int, right: int, bottom: int, parent: Optional[int], id: int) -> int:
    """QelAddGUIComboBox(left: int, top: int, right: int, bottom: int, parent: Optional[int], id: int) -> int

C: QEL_HANDLE QelAddGUIComboBox(int left, int top, int right, int bottom, QEL_HANDLE parent, int id)

Add a combo box. Returns its handle, 0 on failure."""

def QelAddGUIItem(list: Optional[int], text: Optional[str]) -> int:
    """QelAddGUIItem(list: Optional[int], text: Optional[str]) -> int

C: int QelAddGUIItem(QEL_HANDLE list, const QEL_WCHAR* text)

Append an item to a list or combo box; returns its index, -1 on failure."""

def QelInsertGUIItem(list: Optional[int], index: int, text: Optional[str]) -> int:
    """QelInsertGUIItem(list: Optional[int], index: int, text: Optional[str]) -> int

C: int QelInsertGUIItem(QEL_HANDLE list, int index, const QEL_WCHAR* text)

Insert an item into a list or combo box before the index (the count appends); returns its index, -1 on failure."""

def QelRemoveGUIItem(list: Optional[int], index: int) -> None:
    """QelRemoveGUIItem(list: Optional[int], index: int) -> None

C: void QelRemoveGUIItem(QEL_HANDLE list, int index)

Remove the item at the index from a list or combo box."""

def QelClearGUIItems(list: Optional[int]) -> None:
    """QelClearGUIItems(list: Optional[int]) -> None

C: void QelClearGUIItems(QEL_HANDLE list)

Remove every item of a list or combo box."""

def QelGetGUIItemCount(list: Optional[int]) -> int:
    """QelGetGUIItemCount(list: Optional[int]) -> int

C: int QelGetGUIItemCount(QEL_HANDLE list)

The number of items of a list or combo box; 0 on failure."""

def QelGetGUIItemText(list: Optional[int], index: int) -> Any:
    """QelGetGUIItemText(list: Optional[int], index: int) -> Any

C: const QEL_WCHAR* QelGetGUIItemText(QEL_HANDLE list, int index)

An item's UTF-16 text, valid until the next call that returns a GUI string; empty on failure."""

def QelGetGUISelected(list: Optional[int]) -> int:
    """QelGetGUISelected(list: Optional[int]) -> int

C: int QelGetGUISelected(QEL_HANDLE list)

The selected item of a list or combo box; -1 for none or on failure."""

def QelSetGUISelected(list: Optional[int], index: int) -> None:
    """QelSetGUISelected(list: Optional[int], index: int) -> None

C: void QelSetGUISelected(QEL_HANDLE list, int index)

Select an item of a list or combo box; -1 selects none."""

def QelAddGUIScrollBar(horizontal: int, left: int, top: int, right: int, bottom: int, parent: Optional[int], id: int) -> int:
    """QelAddGUIScrollBar(horizontal: int, left: int, top: int, right: int, bottom: int, parent: Optional[int], id: int) -> int

C: QEL_HANDLE QelAddGUIScrollBar(int horizontal, int left, int top, int right, int bottom, QEL_HANDLE parent, int id)

Add a horizontal (1) or vertical (0) scroll bar, range 0 to 100. Returns its handle, 0 on failure."""

def QelSetGUIScrollBarRange(bar: Optional[int], minimum: int, maximum: int) -> None:
    """QelSetGUIScrollBarRange(bar: Optional[int], minimum: int, maximum: int) -> None

C: void QelSetGUIScrollBarRange(QEL_HANDLE bar, int minimum, int maximum)

Set the positions' range; minimum above maximum is refused."""

def QelSetGUIScrollBarPosition(bar: Optional[int], position: int) -> None:
    """QelSetGUIScrollBarPosition(bar: Optional[int], position: int) -> None

C: void QelSetGUIScrollBarPosition(QEL_HANDLE bar, int position)

Move the thumb; clamped to the range."""

def QelGetGUIScrollBarPosition(bar: Optional[int]) -> int:
    """QelGetGUIScrollBarPosition(bar: Optional[int]) -> int

C: int QelGetGUIScrollBarPosition(QEL_HANDLE bar)

The thumb's position; 0 on failure."""

def QelSetGUIScrollBarSteps(bar: Optional[int], smallStep: int, largeStep: int) -> None:
    """QelSetGUIScrollBarSteps(bar: Optional[int], smallStep: int, largeStep: int) -> None

C: void QelSetGUIScrollBarSteps(QEL_HANDLE bar, int smallStep, int largeStep)

Steps of an arrow click and of a click beside the thumb, at least 1."""

def QelAddGUISpinBox(value: float, left: int, top: int, right: int, bottom: int, border: int, parent: Optional[int], id: int) -> int:
    """QelAddGUISpinBox(value: float, left: int, top: int, right: int, bottom: int, border: int, parent: Optional[int], id: int) -> int

C: QEL_HANDLE QelAddGUISpinBox(float value, int left, int top, int right, int bottom, int border, QEL_HANDLE parent, int id)

Add a spin box showing the value, with a border when border is 1. Returns its handle, 0 on failure."""

def QelSetGUISpinBoxValue(box: Optional[int], value: float) -> None:
    """QelSetGUISpinBoxValue(box: Optional[int], value: float) -> None

C: void QelSetGUISpinBoxValue(QEL_HANDLE box, float value)

Set the value; clamped to the range."""

def QelGetGUISpinBoxValue(box: Optional[int]) -> float:
    """QelGetGUISpinBoxValue(box: Optional[int]) -> float

C: float QelGetGUISpinBoxValue(QEL_HANDLE box)

The spin box's value; 0 on failure."""

def QelSetGUISpinBoxRange(box: Optional[int], minimum: float, maximum: float) -> None:
    """QelSetGUISpinBoxRange(box: Optional[int], minimum: float, maximum: float) -> None

C: void QelSetGUISpinBoxRange(QEL_HANDLE box, float minimum, float maximum)

Set the value's range; minimum above maximum is refused."""

def QelSetGUISpinBoxStep(box: Optional[int], step: float) -> None:
    """QelSetGUISpinBoxStep(box: Optional[int], step: float) -> None

C: void QelSetGUISpinBoxStep(QEL_HANDLE box, float step)

The change of one arrow click, above 0."""

def QelSetGUISpinBoxDecimalPlaces(box: Optional[int], places: int) -> None:
    """QelSetGUISpinBoxDecimalPlaces(box: Optional[int], places: int) -> None

C: void QelSetGUISpinBoxDecimalPlaces(QEL_HANDLE box, int places)

Digits shown after the point, 0 to 9, or -1 for as many as needed."""

def QelAddGUIWindow(left: int, top: int, right: int, bottom: int, modal: int, text: Optional[str], parent: Optional[int], id: int) -> int:
    """QelAddGUIWindow(left: int, top: int, right: int, bottom: int, modal: int, text: Optional[str], parent: Optional[int], id: int) -> int

C: QEL_HANDLE QelAddGUIWindow(int left, int top, int right, int bottom, int modal, const QEL_WCHAR* text, QEL_HANDLE parent, int id)

Add a window with a UTF-16 caption; modal 1 blocks input to everything else until it closes. Returns its handle, 0 on failure."""

def QelGetGUIWindowCloseButton(window: Optional[int]) -> int:
    """QelGetGUIWindowCloseButton(window: Optional[int]) -> int

C: QEL_HANDLE QelGetGUIWindowCloseButton(QEL_HANDLE window)

A window's close button (an element: hide it to keep the window open); 0 on failure."""

def QelAddGUIMessageBox(caption: Optional[str], text: Optional[str], modal: int, flags: int, parent: Optional[int], id: int) -> int:
    """QelAddGUIMessageBox(caption: Optional[str], text: Optional[str], modal: int, flags: int, parent: Optional[int], id: int) -> int

C: QEL_HANDLE QelAddGUIMessageBox(const QEL_WCHAR* caption, const QEL_WCHAR* text, int modal, int flags, QEL_HANDLE parent, int id)

Add a centred message box with buttons (EMESSAGE_BOX_FLAG or-ed); it removes itself when one is pressed. Returns its handle, 0 on failure."""

def QelAddGUIFileOpenDialog(title: Optional[str], modal: int, parent: Optional[int], id: int, startFolder: _Text) -> int:
    """QelAddGUIFileOpenDialog(title: Optional[str], modal: int, parent: Optional[int], id: int, startFolder: _Text) -> int

C: QEL_HANDLE QelAddGUIFileOpenDialog(const QEL_WCHAR* title, int modal, QEL_HANDLE parent, int id, const char* startFolder)

Add a file open dialog starting in the folder (NULL: the working directory); it removes itself once a file is chosen or it is cancelled. Returns its handle, 0 on failure."""

def QelAddGUIContextMenu(left: int, top: int, right: int, bottom: int, parent: Optional[int], id: int) -> int:
    """QelAddGUIContextMenu(left: int, top: int, right: int, bottom: int, parent: Optional[int], id: int) -> int

C: QEL_HANDLE QelAddGUIContextMenu(int left, int top, int right, int bottom, QEL_HANDLE parent, int id)

Add a context menu. Returns its handle, 0 on failure."""

def QelAddGUIMenuBar(parent: Optional[int], id: int) -> int:
    """QelAddGUIMenuBar(parent: Optional[int], id: int) -> int

C: QEL_HANDLE QelAddGUIMenuBar(QEL_HANDLE parent, int id)

Add a menu bar along the parent's top edge. Returns its handle, 0 on failure."""

def QelAddGUIMenuItem(menu: Optional[int], text: Optional[str], commandId: int, enabled: int, subMenu: int, checked: int) -> int:
    """QelAddGUIMenuItem(menu: Optional[int], text: Optional[str], commandId: int, enabled: int, subMenu: int, checked: int) -> int

C: int QelAddGUIMenuItem(QEL_HANDLE menu, const QEL_WCHAR* text, int commandId, int enabled, int subMenu, int checked)

Append a menu item with a UTF-16 text and command id; subMenu 1 gives it a sub-menu. Returns its index, -1 on failure."""

def QelAddGUIMenuSeparator(menu: Optional[int]) -> None:
    """QelAddGUIMenuSeparator(menu: Optional[int]) -> None

C: void QelAddGUIMenuSeparator(QEL_HANDLE menu)

Append a separator line to a menu."""

def QelGetGUISubMenu(menu: Optional[int], index: int) -> int:
    """QelGetGUISubMenu(menu: Optional[int], index: int) -> int

C: QEL_HANDLE QelGetGUISubMenu(QEL_HANDLE menu, int index)

The sub-menu of a menu item (a menu handle); 0 for none or on failure."""

def QelSetGUIMenuItemChecked(menu: Optional[int], index: int, checked: int) -> None:
    """QelSetGUIMenuItemChecked(menu: Optional[int], index: int, checked: int) -> None

C: void QelSetGUIMenuItemChecked(QEL_HANDLE menu, int index, int checked)

Show (1) or clear (0) a menu item's tick."""

def QelGetGUIMenuItemChecked(menu: Optional[int], index: int) -> int:
    """QelGetGUIMenuItemChecked(menu: Optional[int], index: int) -> int

C: int QelGetGUIMenuItemChecked(QEL_HANDLE menu, int index)

Returns 1 while the menu item is ticked, else 0."""

def QelSetGUIMenuItemEnabled(menu: Optional[int], index: int, enabled: int) -> None:
    """QelSetGUIMenuItemEnabled(menu: Optional[int], index: int, enabled: int) -> None

C: void QelSetGUIMenuItemEnabled(QEL_HANDLE menu, int index, int enabled)

Enable (1) or grey out (0) a menu item."""

def QelGetGUIMenuItemCount(menu: Optional[int]) -> int:
    """QelGetGUIMenuItemCount(menu: Optional[int]) -> int

C: int QelGetGUIMenuItemCount(QEL_HANDLE menu)

The number of items of a menu, separators included; 0 on failure."""

def QelAddGUITabControl(left: int, top: int, right: int, bottom: int, parent: Optional[int], background: int, border: int, id: int) -> int:
    """QelAddGUITabControl(left: int, top: int, right: int, bottom: int, parent: Optional[int], background: int, border: int, id: int) -> int

C: QEL_HANDLE QelAddGUITabControl(int left, int top, int right, int bottom, QEL_HANDLE parent, int background, int border, int id)

Add a tab control, its tabs' background filled when background is 1. Returns its handle, 0 on failure."""

def QelAddGUITab(tabControl: Optional[int], caption: Optional[str], id: int) -> int:
    """QelAddGUITab(tabControl: Optional[int], caption: Optional[str], id: int) -> int

C: QEL_HANDLE QelAddGUITab(QEL_HANDLE tabControl, const QEL_WCHAR* caption, int id)

Add a tab with a UTF-16 caption; widgets made with it as parent show on that tab. Returns its handle, 0 on failure."""

def QelSetGUIActiveTab(tabControl: Optional[int], index: int) -> None:
    """QelSetGUIActiveTab(tabControl: Optional[int], index: int) -> None

C: void QelSetGUIActiveTab(QEL_HANDLE tabControl, int index)

Show the tab at the index."""

def QelGetGUIActiveTab(tabControl: Optional[int]) -> int:
    """QelGetGUIActiveTab(tabControl: Optional[int]) -> int

C: int QelGetGUIActiveTab(QEL_HANDLE tabControl)

The index of the shown tab; -1 for none or on failure."""

def QelAddGUIImage(texture: Optional[int], x: int, y: int, useAlpha: int, parent: Optional[int], id: int) -> int:
    """QelAddGUIImage(texture: Optional[int], x: int, y: int, useAlpha: int, parent: Optional[int], id: int) -> int

C: QEL_HANDLE QelAddGUIImage(QEL_HANDLE texture, int x, int y, int useAlpha, QEL_HANDLE parent, int id)

Add an image showing the texture at its own size from (x, y), blended by its alpha when useAlpha is 1. Returns its handle, 0 on failure."""

def QelSetGUIImage(image: Optional[int], texture: Optional[int]) -> None:
    """QelSetGUIImage(image: Optional[int], texture: Optional[int]) -> None

C: void QelSetGUIImage(QEL_HANDLE image, QEL_HANDLE texture)

Show another texture in an image (0 for none)."""

def QelAddGUIToolBar(parent: Optional[int], id: int) -> int:
    """QelAddGUIToolBar(parent: Optional[int], id: int) -> int

C: QEL_HANDLE QelAddGUIToolBar(QEL_HANDLE parent, int id)

Add a tool bar along the parent's top edge. Returns its handle, 0 on failure."""

def QelAddGUIToolBarButton(toolBar: Optional[int], id: int, text: Optional[str], toolTip: Optional[str], texture: Optional[int], pressedTexture: Optional[int], push: int, useAlpha: int) -> int:
    """QelAddGUIToolBarButton(toolBar: Optional[int], id: int, text: Optional[str], toolTip: Optional[str], texture: Optional[int], pressedTexture: Optional[int], push: int, useAlpha: int) -> int

C: QEL_HANDLE QelAddGUIToolBarButton(QEL_HANDLE toolBar, int id, const QEL_WCHAR* text, const QEL_WCHAR* toolTip, QEL_HANDLE texture, QEL_HANDLE pressedTexture, int push, int useAlpha)

Add a button to a tool bar: UTF-16 text and tool-tip (NULL for none), textures (0 for none), push mode. Returns the button's handle, 0 on failure."""

def QelAddGUITable(left: int, top: int, right: int, bottom: int, parent: Optional[int], id: int, background: int) -> int:
    """QelAddGUITable(left: int, top: int, right: int, bottom: int, parent: Optional[int], id: int, background: int) -> int

C: QEL_HANDLE QelAddGUITable(int left, int top, int right, int bottom, QEL_HANDLE parent, int id, int background)

Add a table, its background drawn when background is 1. Returns its handle, 0 on failure."""

def QelAddGUITableColumn(table: Optional[int], caption: Optional[str], width: int) -> int:
    """QelAddGUITableColumn(table: Optional[int], caption: Optional[str], width: int) -> int

C: int QelAddGUITableColumn(QEL_HANDLE table, const QEL_WCHAR* caption, int width)

Append a column with a UTF-16 caption and its width in pixels. Returns its index, -1 on failure."""

def QelAddGUITableRow(table: Optional[int]) -> int:
    """QelAddGUITableRow(table: Optional[int]) -> int

C: int QelAddGUITableRow(QEL_HANDLE table)

Append an empty row. Returns its index, -1 on failure."""

def QelSetGUITableCell(table: Optional[int], row: int, column: int, text: Optional[str]) -> None:
    """QelSetGUITableCell(table: Optional[int], row: int, column: int, text: Optional[str]) -> None

C: void QelSetGUITableCell(QEL_HANDLE table, int row, int column, const QEL_WCHAR* text)

Set a cell's UTF-16 text."""

def QelGetGUITableCell(table: Optional[int], row: int, column: int) -> Any:
    """QelGetGUITableCell(table: Optional[int], row: int, column: int) -> Any

C: const QEL_WCHAR* QelGetGUITableCell(QEL_HANDLE table, int row, int column)

A cell's UTF-16 text, valid until the next call that returns a GUI string; empty on failure."""

def QelGetGUITableRowCount(table: Optional[int]) -> int:
    """QelGetGUITableRowCount(table: Optional[int]) -> int

C: int QelGetGUITableRowCount(QEL_HANDLE table)

The number of rows; 0 on failure."""

def QelClearGUITableRows(table: Optional[int]) -> None:
    """QelClearGUITableRows(table: Optional[int]) -> None

C: void QelClearGUITableRows(QEL_HANDLE table)

Remove every row, keeping the columns."""

def QelGetGUITableSelected(table: Optional[int]) -> int:
    """QelGetGUITableSelected(table: Optional[int]) -> int

C: int QelGetGUITableSelected(QEL_HANDLE table)

The selected row; -1 for none or on failure."""

def QelSetGUITableSelected(table: Optional[int], row: int) -> None:
    """QelSetGUITableSelected(table: Optional[int], row: int) -> None

C: void QelSetGUITableSelected(QEL_HANDLE table, int row)

Select a row; -1 selects none."""

def QelAddGUITreeView(left: int, top: int, right: int, bottom: int, parent: Optional[int], id: int, background: int) -> int:
    """QelAddGUITreeView(left: int, top: int, right: int, bottom: int, parent: Optional[int], id: int, background: int) -> int

C: QEL_HANDLE QelAddGUITreeView(int left, int top, int right, int bottom, QEL_HANDLE parent, int id, int background)

Add a tree view with a vertical scroll bar, its background drawn when background is 1. Returns its handle, 0 on failure."""

def QelAddGUITreeNode(tree: Optional[int], parentNode: Optional[int], text: Optional[str]) -> int:
    """QelAddGUITreeNode(tree: Optional[int], parentNode: Optional[int], text: Optional[str]) -> int

C: QEL_HANDLE QelAddGUITreeNode(QEL_HANDLE tree, QEL_HANDLE parentNode, const QEL_WCHAR* text)

Append a node with a UTF-16 text below the parent node (0: the tree's root) of a tree view. Returns the node's handle, 0 on failure."""

def QelSetGUITreeNodeExpanded(node: Optional[int], expanded: int) -> None:
    """QelSetGUITreeNodeExpanded(node: Optional[int], expanded: int) -> None

C: void QelSetGUITreeNodeExpanded(QEL_HANDLE node, int expanded)

Show (1) or hide (0) a node's children."""

def QelGetGUITreeNodeExpanded(node: Optional[int]) -> int:
    """QelGetGUITreeNodeExpanded(node: Optional[int]) -> int

C: int QelGetGUITreeNodeExpanded(QEL_HANDLE node)

Returns 1 while the node's children show, else 0."""

def QelSetGUITreeNodeSelected(node: Optional[int]) -> None:
    """QelSetGUITreeNodeSelected(node: Optional[int]) -> None

C: void QelSetGUITreeNodeSelected(QEL_HANDLE node)

Select a node of its tree."""

def QelGetGUITreeSelected(tree: Optional[int]) -> int:
    """QelGetGUITreeSelected(tree: Optional[int]) -> int

C: QEL_HANDLE QelGetGUITreeSelected(QEL_HANDLE tree)

A tree view's selected node; 0 for none or on failure."""

def QelGetGUITreeNodeText(node: Optional[int]) -> Any:
    """QelGetGUITreeNodeText(node: Optional[int]) -> Any

C: const QEL_WCHAR* QelGetGUITreeNodeText(QEL_HANDLE node)

A tree node's UTF-16 text, valid until the next call that returns a GUI string; empty on failure."""

def QelGetLastError() -> Optional[str]:
    """QelGetLastError() -> Optional[str]

C: const char* QelGetLastError(void)

The calling thread's last refusal as UTF-8 "Function: reason", "" when none since QelClearError; valid until its next refusal; never fails."""

def QelClearError() -> None:
    """QelClearError() -> None

C: void QelClearError(void)

Forget the calling thread's last refusal: QelGetLastError returns "" until the next one; never fails."""

def QelGetErrorCount() -> int:
    """QelGetErrorCount() -> int

C: unsigned int QelGetErrorCount(void)

The number of refusals of all threads since the library was loaded (wraps past 2^32 - 1); never fails."""

def QelGetErrorCountAddress() -> Any:
    """QelGetErrorCountAddress() -> Any

C: const unsigned int* QelGetErrorCountAddress(void)

Where the count QelGetErrorCount returns lives, for bindings that read it without a call; valid while the library is loaded; never fails."""

def QelSetLogCallback(callback: Any, user: Any) -> None:
    """QelSetLogCallback(callback: Any, user: Any) -> None

C: void QelSetLogCallback(QEL_LOG_CALLBACK callback, void* user)

Send every log line to callback (with user), in every event mode; NULL restores the default output."""

def QelSetLogLevel(level: int) -> None:
    """QelSetLogLevel(level: int) -> None

C: void QelSetLogLevel(int level)

Drop log lines below the level (QEL_LOG_LEVEL, default QEL_LOG_INFORMATION); refusals are still kept and counted."""

def QelSetNodePositions(nodes: _Buffer, xyz: _Buffer, count: int) -> int:
    """QelSetNodePositions(nodes: _Buffer, xyz: _Buffer, count: int) -> int

C: int QelSetNodePositions(const QEL_HANDLE* nodes, const float* xyz, int count)

Set count positions relative to each parent. Returns the nodes placed, 0 on failure."""

def QelSetNodeRotations(nodes: _Buffer, xyz: _Buffer, count: int) -> int:
    """QelSetNodeRotations(nodes: _Buffer, xyz: _Buffer, count: int) -> int

C: int QelSetNodeRotations(const QEL_HANDLE* nodes, const float* xyz, int count)

Set count rotations in degrees relative to each parent. Returns the nodes turned, 0 on failure."""

def QelSetNodeScales(nodes: _Buffer, xyz: _Buffer, count: int) -> int:
    """QelSetNodeScales(nodes: _Buffer, xyz: _Buffer, count: int) -> int

C: int QelSetNodeScales(const QEL_HANDLE* nodes, const float* xyz, int count)

Set count scales. Returns the nodes scaled, 0 on failure."""

def QelGetNodePositions(nodes: _Buffer, xyz: _Buffer, count: int) -> int:
    """QelGetNodePositions(nodes: _Buffer, xyz: _Buffer, count: int) -> int

C: int QelGetNodePositions(const QEL_HANDLE* nodes, float* xyz, int count)

Read count positions relative to each parent (0, 0, 0 for a skipped node). Returns the nodes read, 0 on failure."""

def QelGetNodeRotations(nodes: _Buffer, xyz: _Buffer, count: int) -> int:
    """QelGetNodeRotations(nodes: _Buffer, xyz: _Buffer, count: int) -> int

C: int QelGetNodeRotations(const QEL_HANDLE* nodes, float* xyz, int count)

Read count rotations in degrees (0, 0, 0 for a skipped node). Returns the nodes read, 0 on failure."""

def QelGetNodeScales(nodes: _Buffer, xyz: _Buffer, count: int) -> int:
    """QelGetNodeScales(nodes: _Buffer, xyz: _Buffer, count: int) -> int

C: int QelGetNodeScales(const QEL_HANDLE* nodes, float* xyz, int count)

Read count scales (0, 0, 0 for a skipped node). Returns the nodes read, 0 on failure."""

def QelSetNodeVisibilities(nodes: _Buffer, visible: _Buffer, count: int) -> int:
    """QelSetNodeVisibilities(nodes: _Buffer, visible: _Buffer, count: int) -> int

C: int QelSetNodeVisibilities(const QEL_HANDLE* nodes, const int* visible, int count)

Show (low byte not 0) or hide count nodes and their children. Returns the nodes set, 0 on failure."""

def QelStartSound(deviceName: _Text) -> int:
    """QelStartSound(deviceName: _Text) -> int

C: int QelStartSound(const char* deviceName)

Open the audio device by name (NULL: the default) before the first sound call would; 1 on success (also on the silent output), 0 on failure."""

def QelLoadSound(file: _Text) -> int:
    """QelLoadSound(file: _Text) -> int

C: QEL_HANDLE QelLoadSound(const char* file)

Decode a sound file into memory, or return the one loaded under that name; 0 on failure."""

def QelGetSoundLength(sound: Optional[int]) -> float:
    """QelGetSoundLength(sound: Optional[int]) -> float

C: float QelGetSoundLength(QEL_HANDLE sound)

The sound's length in seconds; 0 on failure."""

def QelGetSoundChannels(sound: Optional[int]) -> int:
    """QelGetSoundChannels(sound: Optional[int]) -> int

C: int QelGetSoundChannels(QEL_HANDLE sound)

The sound's channels (1 or 2); 0 on failure."""

def QelGetSoundRate(sound: Optional[int]) -> int:
    """QelGetSoundRate(sound: Optional[int]) -> int

C: int QelGetSoundRate(QEL_HANDLE sound)

The sound's sample rate in Hz; 0 on failure."""

def QelRemoveSound(sound: Optional[int]) -> None:
    """QelRemoveSound(sound: Optional[int]) -> None

C: void QelRemoveSound(QEL_HANDLE sound)

End the voices playing the sound, then release it."""

def QelPlaySound(sound: Optional[int], volume: float, pitch: float, pan: float, loop: int) -> int:
    """QelPlaySound(sound: Optional[int], volume: float, pitch: float, pan: float, loop: int) -> int

C: QEL_HANDLE QelPlaySound(QEL_HANDLE sound, float volume, float pitch, float pan, int loop)

Play a sound flat, panned −1 (left) to 1 (right); the voice, 0 on failure."""

def QelPlaySound3D(sound: Optional[int], x: float, y: float, z: float, volume: float, pitch: float, loop: int) -> int:
    """QelPlaySound3D(sound: Optional[int], x: float, y: float, z: float, volume: float, pitch: float, loop: int) -> int

C: QEL_HANDLE QelPlaySound3D(QEL_HANDLE sound, float x, float y, float z, float volume, float pitch, int loop)

Play a sound at a place in the world (stereo sounds are mixed to mono); the voice, 0 on failure."""

def QelStopVoice(voice: Optional[int]) -> None:
    """QelStopVoice(voice: Optional[int]) -> None

C: void QelStopVoice(QEL_HANDLE voice)

Stop a voice; it ends."""

def QelPauseVoice(voice: Optional[int]) -> None:
    """QelPauseVoice(voice: Optional[int]) -> None

C: void QelPauseVoice(QEL_HANDLE voice)

Pause a voice where it is."""

def QelResumeVoice(voice: Optional[int]) -> None:
    """QelResumeVoice(voice: Optional[int]) -> None

C: void QelResumeVoice(QEL_HANDLE voice)

Resume a paused voice where it stopped."""

def QelGetVoiceState(voice: Optional[int]) -> int:
    """QelGetVoiceState(voice: Optional[int]) -> int

C: int QelGetVoiceState(QEL_HANDLE voice)

QEL_VOICE_PLAYING or QEL_VOICE_PAUSED; 0 (QEL_VOICE_ENDED) on failure."""

def QelGetVoiceTime(voice: Optional[int]) -> float:
    """QelGetVoiceTime(voice: Optional[int]) -> float

C: float QelGetVoiceTime(QEL_HANDLE voice)

Where the voice is in its sound, in seconds; 0 on failure."""

def QelSetVoiceTime(voice: Optional[int], seconds: float) -> None:
    """QelSetVoiceTime(voice: Optional[int], seconds: float) -> None

C: void QelSetVoiceTime(QEL_HANDLE voice, float seconds)

Move the voice to a time in its sound (seconds)."""

def QelSetVoiceVolume(voice: Optional[int], volume: float) -> None:
    """QelSetVoiceVolume(voice: Optional[int], volume: float) -> None

C: void QelSetVoiceVolume(QEL_HANDLE voice, float volume)

Set a voice's volume (0 to 1)."""

def QelSetVoicePitch(voice: Optional[int], pitch: float) -> None:
    """QelSetVoicePitch(voice: Optional[int], pitch: float) -> None

C: void QelSetVoicePitch(QEL_HANDLE voice, float pitch)

Set a voice's pitch (1 = unchanged, 2 = an octave up)."""

def QelSetVoicePosition(voice: Optional[int], x: float, y: float, z: float) -> None:
    """QelSetVoicePosition(voice: Optional[int], x: float, y: float, z: float) -> None

C: void QelSetVoicePosition(QEL_HANDLE voice, float x, float y, float z)

Move a 3D voice to a place in the world (detaches it from its node)."""

def QelSetVoiceDistance(voice: Optional[int], reference: float, maximum: float) -> None:
    """QelSetVoiceDistance(voice: Optional[int], reference: float, maximum: float) -> None

C: void QelSetVoiceDistance(QEL_HANDLE voice, float reference, float maximum)

Set the distance of full volume and the one beyond which it falls no more (world units, defaults 1 and unlimited)."""

def QelSetVoiceRolloff(voice: Optional[int], rolloff: float) -> None:
    """QelSetVoiceRolloff(voice: Optional[int], rolloff: float) -> None

C: void QelSetVoiceRolloff(QEL_HANDLE voice, float rolloff)

Set how fast a 3D voice falls with distance (default 1, 0 = not at all)."""

def QelAttachVoice(voice: Optional[int], node: Optional[int]) -> None:
    """QelAttachVoice(voice: Optional[int], node: Optional[int]) -> None

C: void QelAttachVoice(QEL_HANDLE voice, QEL_HANDLE node)

Make a 3D voice follow a node's absolute position and velocity (0: stay where it is); it ends when the node leaves the scene."""

def QelSetListenerNode(node: Optional[int]) -> None:
    """QelSetListenerNode(node: Optional[int]) -> None

C: void QelSetListenerNode(QEL_HANDLE node)

Hear from a node (facing its +z, up its +y); 0: from the active camera again (the default)."""

def QelSetListenerPosition(x: float, y: float, z: float, targetX: float, targetY: float, targetZ: float, upX: float, upY: float, upZ: float) -> None:
    """QelSetListenerPosition(x: float, y: float, z: float, targetX: float, targetY: float, targetZ: float, upX: float, upY: float, upZ: float) -> None

C: void QelSetListenerPosition(float x, float y, float z, float targetX, float targetY, float targetZ, float upX, float upY, float upZ)

Hear from a fixed place, facing the target."""

def QelSetMasterVolume(volume: float) -> None:
    """QelSetMasterVolume(volume: float) -> None

C: void QelSetMasterVolume(float volume)

Set the volume of everything heard (0 to 1, default 1)."""

def QelSetDistanceModel(model: int) -> None:
    """QelSetDistanceModel(model: int) -> None

C: void QelSetDistanceModel(int model)

Set how 3D voices fall with distance (QEL_DISTANCE_MODEL, default inverse clamped)."""

def QelSetDopplerFactor(factor: float) -> None:
    """QelSetDopplerFactor(factor: float) -> None

C: void QelSetDopplerFactor(float factor)

Set how strongly movement shifts pitch (default 1, 0 = never)."""

def QelSetSpeedOfSound(speed: float) -> None:
    """QelSetSpeedOfSound(speed: float) -> None

C: void QelSetSpeedOfSound(float speed)

Set the speed of sound in world units per second (default 343.3)."""

def QelPlayMusic(file: _Text, volume: float, loop: int) -> int:
    """QelPlayMusic(file: _Text, volume: float, loop: int) -> int

C: int QelPlayMusic(const char* file, float volume, int loop)

Stream a music file in place of the one playing; 1 on success, 0 on failure."""

def QelStopMusic() -> None:
    """QelStopMusic() -> None

C: void QelStopMusic(void)

Stop the music and close its file."""

def QelPauseMusic() -> None:
    """QelPauseMusic() -> None

C: void QelPauseMusic(void)

Pause the music where it is."""

def QelResumeMusic() -> None:
    """QelResumeMusic() -> None

C: void QelResumeMusic(void)

Resume paused music where it stopped."""

def QelGetMusicState() -> int:
    """QelGetMusicState() -> int

C: int QelGetMusicState(void)

QEL_VOICE_PLAYING, QEL_VOICE_PAUSED, or 0 when no music plays or on failure."""

def QelSetMusicVolume(volume: float) -> None:
    """QelSetMusicVolume(volume: float) -> None

C: void QelSetMusicVolume(float volume)

Set the music's volume (0 to 1)."""

def QelGetMusicTime() -> float:
    """QelGetMusicTime() -> float

C: float QelGetMusicTime(void)

Where the music is in its file, in seconds; 0 on failure."""

def QelSetMusicTime(seconds: float) -> None:
    """QelSetMusicTime(seconds: float) -> None

C: void QelSetMusicTime(float seconds)

Move the music to a time in its file (seconds)."""

def QelGetVersion() -> int:
    """QelGetVersion() -> int

C: int QelGetVersion(void)

The library's version, major × 10000 + minor × 100 + patch; never fails."""
