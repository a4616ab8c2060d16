{ Free Pascal unit for Qelbind, written by tools/apigen.py from include/qelbind.h. Do not
  edit: change the header and run python3 tools/apigen.py.

  Wide strings (captions, GUI text, bitmap-font text) are PWideChar: zero-terminated
  UTF-16, which is what a UnicodeString holds; pass PWideChar(UnicodeString(s)) or a
  string literal. File and node names are PAnsiChar (8-bit). Handles are QEL_HANDLE, an
  unsigned integer as wide as a pointer. The C types (cint, cfloat, ...) are declared here
  too. Compile with -FU<folder> (fpc -Fubindings/pascal -FUbuild/units ...) so that the
  compiled unit goes there and nothing is written beside this file. A refused call logs one
  line and returns its failure value; QelGetLastError tells the calling thread's last. }
unit qelbind;

{$mode objfpc}{$H+}
{$packrecords c}

interface

uses ctypes;

const
  { The library by its platform's name: qelbind.dll on Windows, libqelbind.so on Linux. }
{$IFDEF WINDOWS}
  QelLibrary = 'qelbind.dll';
{$ELSE}
  QelLibrary = 'qelbind';
{$ENDIF}

type
  { The C types the declarations use, so that a program needs no uses ctypes of its own. }
  cint = ctypes.cint;
  cuint = ctypes.cuint;
  cfloat = ctypes.cfloat;
  cdouble = ctypes.cdouble;
  cchar = ctypes.cchar;
  cint8 = ctypes.cint8;
  cuint8 = ctypes.cuint8;
  cint16 = ctypes.cint16;
  cuint16 = ctypes.cuint16;
  cint32 = ctypes.cint32;
  cuint32 = ctypes.cuint32;
  cint64 = ctypes.cint64;
  cuint64 = ctypes.cuint64;
  csize_t = ctypes.csize_t;
  pcint = ctypes.pcint;
  pcuint = ctypes.pcuint;
  pcfloat = ctypes.pcfloat;
  pcdouble = ctypes.pcdouble;
  pcuint16 = ctypes.pcuint16;
  pcuint32 = ctypes.pcuint32;
  pcint32 = ctypes.pcint32;
  QEL_HANDLE = PtrUInt;
  PQEL_HANDLE = ^QEL_HANDLE;
  QEL_WCHAR = WideChar;
  PQEL_VECTOR = ^QEL_VECTOR;
  PQEL_GUI_EVENT = ^QEL_GUI_EVENT;
  PQEL_KEY_EVENT = ^QEL_KEY_EVENT;
  PQEL_MOUSE_EVENT = ^QEL_MOUSE_EVENT;
  PQEL_VERT = ^QEL_VERT;
  PSKeyMap = ^SKeyMap;
  PQEL_PARTICLE_EMITTER = ^QEL_PARTICLE_EMITTER;
  PQEL_SHADER = ^QEL_SHADER;
  QEL_DEVICE_TYPES = cint;
  QEL_VIDEO_FEATURE_QUERY = cint;
  QEL_GUI_EVENT_TYPE = cint;
  EGUI_DEFAULT_COLOR = cint;
  EGUI_DEFAULT_SIZE = cint;
  QEL_GUI_SKIN_TYPE = cint;
  QEL_MOUSE_EVENTS = cint;
  EKEY_CODE = cint;
  QEL_COLOR_FORMAT = cint;
  QEL_TEXTURE_CREATION_FLAG = cint;
  QEL_TEXTURE_BLEND = cint;
  QEL_MESH_FILE_FORMAT = cint;
  QEL_MATERIAL_FLAGS = cint;
  QEL_MATERIAL_TYPES = cint;
  QEL_DEBUG = cint;
  QEL_MD2_ANIM_SEQUENCES = cint;
  QEL_JOINT_MODE = cint;
  EKEY_ACTION = cint;
  E_LIGHT_TYPE = cint;
  QEL_SHADER_CONSTANTS = cint;
  QEL_VERTEX_SHADER_VERSION = cint;
  QEL_PIXEL_SHADER_VERSION = cint;
  QEL_TERRAIN_PATCH_SIZE = cint;
  EGUI_ALIGNMENT = cint;
  EMESSAGE_BOX_FLAG = cint;
  QEL_LOG_LEVEL = cint;
  QEL_VOICE_STATE = cint;
  QEL_DISTANCE_MODEL = cint;
  QEL_CURSOR_ICON = cint;
  QEL_LIGHT_MANAGER_MODE = cint;
  QEL_Q3_PART = cint;
  QEL_LOG_CALLBACK = procedure(level: cint; message: PAnsiChar; user: Pointer); cdecl;

  QEL_VECTOR = record
    x: cfloat;
    y: cfloat;
    z: cfloat;
  end;

  QEL_GUI_EVENT = record
    &type: cuint32;
    id: cint32;
    caller: QEL_HANDLE;
    element: QEL_HANDLE;
    menuCommand: cint32;
    unused: cint32;
  end;

  QEL_KEY_EVENT = record
    key: cuint32;
    direction: cuint32;
    flags: cuint32;
  end;

  QEL_MOUSE_EVENT = record
    action: cuint32;
    delta: cfloat;
    x: cint32;
    y: cint32;
  end;

  QEL_VERT = record
    x: cfloat;
    y: cfloat;
    z: cfloat;
    normal_x: cfloat;
    normal_y: cfloat;
    normal_z: cfloat;
    vcolor: cuint32;
    texture_x: cfloat;
    texture_y: cfloat;
  end;

  SKeyMap = record
    Action: cuint32;
    KeyCode: cuint32;
  end;

  QEL_PARTICLE_EMITTER = record
    min_box_x: cfloat;
    min_box_y: cfloat;
    min_box_z: cfloat;
    max_box_x: cfloat;
    max_box_y: cfloat;
    max_box_z: cfloat;
    direction_x: cfloat;
    direction_y: cfloat;
    direction_z: cfloat;
    min_particles_per_second: cuint32;
    max_particles_per_second: cuint32;
    min_start_color_red: cint32;
    min_start_color_green: cint32;
    min_start_color_blue: cint32;
    max_start_color_red: cint32;
    max_start_color_green: cint32;
    max_start_color_blue: cint32;
    min_lifetime: cuint32;
    max_lifetime: cuint32;
    max_angle_degrees: cint32;
  end;

  QEL_SHADER = record
    material_type: cint;
    callback: Pointer;
    next: PQEL_SHADER;
  end;

{$if sizeof(QEL_VECTOR) <> 12}{$error QEL_VECTOR is not laid out as in C}{$endif}
{$ifdef CPU64}{$if sizeof(QEL_GUI_EVENT) <> 32}{$error QEL_GUI_EVENT is not laid out as in C}{$endif}{$endif}
{$if sizeof(QEL_KEY_EVENT) <> 12}{$error QEL_KEY_EVENT is not laid out as in C}{$endif}
{$if sizeof(QEL_MOUSE_EVENT) <> 16}{$error QEL_MOUSE_EVENT is not laid out as in C}{$endif}
{$if sizeof(QEL_VERT) <> 36}{$error QEL_VERT is not laid out as in C}{$endif}
{$if sizeof(SKeyMap) <> 8}{$error SKeyMap is not laid out as in C}{$endif}
{$if sizeof(QEL_PARTICLE_EMITTER) <> 80}{$error QEL_PARTICLE_EMITTER is not laid out as in C}{$endif}
{$ifdef CPU64}{$if sizeof(QEL_SHADER) <> 24}{$error QEL_SHADER is not laid out as in C}{$endif}{$endif}

const
  { QEL_DEVICE_TYPES }
  QEL_EDT_NULL = 0;
  QEL_EDT_SOFTWARE = 1;
  QEL_EDT_SOFTWARE2 = 2;
  QEL_EDT_OPENGL = 3;
  QEL_EDT_DIRECT3D8 = 4;
  QEL_EDT_DIRECT3D9 = 5;
  QEL_EDT_BURNINGSVIDEO = 6;
  { QEL_VIDEO_FEATURE_QUERY }
  QEL_EVDF_RENDER_TO_TARGET = 0;
  QEL_EVDF_HARDWARE_TL = 1;
  QEL_EVDF_MULTITEXTURE = 2;
  QEL_EVDF_BILINEAR_FILTER = 3;
  QEL_EVDF_MIP_MAP = 4;
  QEL_EVDF_MIP_MAP_AUTO_UPDATE = 5;
  QEL_EVDF_STENCIL_BUFFER = 6;
  QEL_EVDF_VERTEX_SHADER_1_1 = 7;
  QEL_EVDF_VERTEX_SHADER_2_0 = 8;
  QEL_EVDF_VERTEX_SHADER_3_0 = 9;
  QEL_EVDF_PIXEL_SHADER_1_1 = 10;
  QEL_EVDF_PIXEL_SHADER_1_2 = 11;
  QEL_EVDF_PIXEL_SHADER_1_3 = 12;
  QEL_EVDF_PIXEL_SHADER_1_4 = 13;
  QEL_EVDF_PIXEL_SHADER_2_0 = 14;
  QEL_EVDF_PIXEL_SHADER_3_0 = 15;
  QEL_EVDF_ARB_VERTEX_PROGRAM_1 = 16;
  QEL_EVDF_ARB_FRAGMENT_PROGRAM_1 = 17;
  QEL_EVDF_ARB_GLSL = 18;
  QEL_EVDF_HLSL = 19;
  QEL_EVDF_TEXTURE_NPOT = 20;
  QEL_EVDF_FRAMEBUFFER_OBJECT = 21;
  { QEL_GUI_EVENT_TYPE }
  QEL_EGET_ELEMENT_FOCUS_LOST = 0;
  QEL_EGET_ELEMENT_FOCUSED = 1;
  QEL_EGET_ELEMENT_HOVERED = 2;
  QEL_EGET_ELEMENT_LEFT = 3;
  QEL_EGET_ELEMENT_CLOSED = 4;
  QEL_EGET_BUTTON_CLICKED = 5;
  QEL_EGET_SCROLL_BAR_CHANGED = 6;
  QEL_EGET_CHECKBOX_CHANGED = 7;
  QEL_EGET_LISTBOX_CHANGED = 8;
  QEL_EGET_LISTBOX_SELECTED_AGAIN = 9;
  QEL_EGET_FILE_SELECTED = 10;
  QEL_EGET_DIRECTORY_SELECTED = 11;
  QEL_EGET_FILE_CHOOSE_DIALOG_CANCELLED = 12;
  QEL_EGET_MESSAGEBOX_YES = 13;
  QEL_EGET_MESSAGEBOX_NO = 14;
  QEL_EGET_MESSAGEBOX_OK = 15;
  QEL_EGET_MESSAGEBOX_CANCEL = 16;
  QEL_EGET_EDITBOX_ENTER = 17;
  QEL_EGET_EDITBOX_CHANGED = 18;
  QEL_EGET_EDITBOX_MARKING_CHANGED = 19;
  QEL_EGET_TAB_CHANGED = 20;
  QEL_EGET_MENU_ITEM_SELECTED = 21;
  QEL_EGET_COMBO_BOX_CHANGED = 22;
  QEL_EGET_SPINBOX_CHANGED = 23;
  QEL_EGET_TABLE_CHANGED = 24;
  QEL_EGET_TABLE_HEADER_CHANGED = 25;
  QEL_EGET_TABLE_SELECTED_AGAIN = 26;
  QEL_EGET_TREEVIEW_NODE_DESELECT = 27;
  QEL_EGET_TREEVIEW_NODE_SELECT = 28;
  QEL_EGET_TREEVIEW_NODE_EXPAND = 29;
  QEL_EGET_TREEVIEW_NODE_COLLAPSE = 30;
  { EGUI_DEFAULT_COLOR }
  EGDC_3D_DARK_SHADOW = 0;
  EGDC_3D_SHADOW = 1;
  EGDC_3D_FACE = 2;
  EGDC_3D_HIGH_LIGHT = 3;
  EGDC_3D_LIGHT = 4;
  EGDC_ACTIVE_BORDER = 5;
  EGDC_ACTIVE_CAPTION = 6;
  EGDC_APP_WORKSPACE = 7;
  EGDC_BUTTON_TEXT = 8;
  EGDC_GRAY_TEXT = 9;
  EGDC_HIGH_LIGHT = 10;
  EGDC_HIGH_LIGHT_TEXT = 11;
  EGDC_INACTIVE_BORDER = 12;
  EGDC_INACTIVE_CAPTION = 13;
  EGDC_TOOLTIP = 14;
  EGDC_TOOLTIP_BACKGROUND = 15;
  EGDC_SCROLLBAR = 16;
  EGDC_WINDOW = 17;
  EGDC_WINDOW_SYMBOL = 18;
  EGDC_ICON = 19;
  EGDC_ICON_HIGH_LIGHT = 20;
  EGDC_GRAY_WINDOW_SYMBOL = 21;
  EGDC_EDITABLE = 22;
  EGDC_GRAY_EDITABLE = 23;
  EGDC_FOCUSED_EDITABLE = 24;
  EGDC_COUNT = 25;
  { EGUI_DEFAULT_SIZE }
  EGDS_SCROLLBAR_SIZE = 0;
  EGDS_MENU_HEIGHT = 1;
  EGDS_WINDOW_BUTTON_WIDTH = 2;
  EGDS_CHECK_BOX_WIDTH = 3;
  EGDS_MESSAGE_BOX_WIDTH = 4;
  EGDS_MESSAGE_BOX_HEIGHT = 5;
  EGDS_BUTTON_WIDTH = 6;
  EGDS_BUTTON_HEIGHT = 7;
  EGDS_TEXT_DISTANCE_X = 8;
  EGDS_TEXT_DISTANCE_Y = 9;
  EGDS_TITLEBARTEXT_DISTANCE_X = 10;
  EGDS_TITLEBARTEXT_DISTANCE_Y = 11;
  EGDS_MESSAGE_BOX_GAP_SPACE = 12;
  EGDS_MESSAGE_BOX_MIN_TEXT_WIDTH = 13;
  EGDS_MESSAGE_BOX_MAX_TEXT_WIDTH = 14;
  EGDS_MESSAGE_BOX_MIN_TEXT_HEIGHT = 15;
  EGDS_MESSAGE_BOX_MAX_TEXT_HEIGHT = 16;
  EGDS_BUTTON_PRESSED_IMAGE_OFFSET_X = 17;
  EGDS_BUTTON_PRESSED_IMAGE_OFFSET_Y = 18;
  EGDS_BUTTON_PRESSED_TEXT_OFFSET_X = 19;
  EGDS_BUTTON_PRESSED_TEXT_OFFSET_Y = 20;
  EGDS_COUNT = 21;
  { QEL_GUI_SKIN_TYPE }
  QEL_GUI_SKIN_CLASSIC = 0;
  QEL_GUI_SKIN_METALLIC = 1;
  QEL_GUI_SKIN_BURNING = 2;
  { QEL_MOUSE_EVENTS }
  QEL_EMIE_LMOUSE_PRESSED_DOWN = 0;
  QEL_EMIE_RMOUSE_PRESSED_DOWN = 1;
  QEL_EMIE_MMOUSE_PRESSED_DOWN = 2;
  QEL_EMIE_LMOUSE_LEFT_UP = 3;
  QEL_EMIE_RMOUSE_LEFT_UP = 4;
  QEL_EMIE_MMOUSE_LEFT_UP = 5;
  QEL_EMIE_MOUSE_MOVED = 6;
  QEL_EMIE_MOUSE_WHEEL = 7;
  { EKEY_CODE }
  KEY_LBUTTON = 1;
  KEY_RBUTTON = 2;
  KEY_CANCEL = 3;
  KEY_MBUTTON = 4;
  KEY_XBUTTON1 = 5;
  KEY_XBUTTON2 = 6;
  KEY_BACK = 8;
  KEY_TAB = 9;
  KEY_CLEAR = 12;
  KEY_RETURN = 13;
  KEY_SHIFT = 16;
  KEY_CONTROL = 17;
  KEY_MENU = 18;
  KEY_PAUSE = 19;
  KEY_CAPITAL = 20;
  KEY_KANA = 21;
  KEY_HANGUEL = 21;
  KEY_HANGUL = 21;
  KEY_JUNJA = 23;
  KEY_FINAL = 24;
  KEY_HANJA = 25;
  KEY_KANJI = 25;
  KEY_ESCAPE = 27;
  KEY_CONVERT = 28;
  KEY_NONCONVERT = 29;
  KEY_ACCEPT = 30;
  KEY_MODECHANGE = 31;
  KEY_SPACE = 32;
  KEY_PRIOR = 33;
  KEY_NEXT = 34;
  KEY_END = 35;
  KEY_HOME = 36;
  KEY_LEFT = 37;
  KEY_UP = 38;
  KEY_RIGHT = 39;
  KEY_DOWN = 40;
  KEY_SELECT = 41;
  KEY_PRINT = 42;
  KEY_EXECUT = 43;
  KEY_SNAPSHOT = 44;
  KEY_INSERT = 45;
  KEY_DELETE = 46;
  KEY_HELP = 47;
  KEY_KEY_0 = 48;
  KEY_KEY_1 = 49;
  KEY_KEY_2 = 50;
  KEY_KEY_3 = 51;
  KEY_KEY_4 = 52;
  KEY_KEY_5 = 53;
  KEY_KEY_6 = 54;
  KEY_KEY_7 = 55;
  KEY_KEY_8 = 56;
  KEY_KEY_9 = 57;
  KEY_KEY_A = 65;
  KEY_KEY_B = 66;
  KEY_KEY_C = 67;
  KEY_KEY_D = 68;
  KEY_KEY_E = 69;
  KEY_KEY_F = 70;
  KEY_KEY_G = 71;
  KEY_KEY_H = 72;
  KEY_KEY_I = 73;
  KEY_KEY_J = 74;
  KEY_KEY_K = 75;
  KEY_KEY_L = 76;
  KEY_KEY_M = 77;
  KEY_KEY_N = 78;
  KEY_KEY_O = 79;
  KEY_KEY_P = 80;
  KEY_KEY_Q = 81;
  KEY_KEY_R = 82;
  KEY_KEY_S = 83;
  KEY_KEY_T = 84;
  KEY_KEY_U = 85;
  KEY_KEY_V = 86;
  KEY_KEY_W = 87;
  KEY_KEY_X = 88;
  KEY_KEY_Y = 89;
  KEY_KEY_Z = 90;
  KEY_LWIN = 91;
  KEY_RWIN = 92;
  KEY_APPS = 93;
  KEY_SLEEP = 95;
  KEY_NUMPAD0 = 96;
  KEY_NUMPAD1 = 97;
  KEY_NUMPAD2 = 98;
  KEY_NUMPAD3 = 99;
  KEY_NUMPAD4 = 100;
  KEY_NUMPAD5 = 101;
  KEY_NUMPAD6 = 102;
  KEY_NUMPAD7 = 103;
  KEY_NUMPAD8 = 104;
  KEY_NUMPAD9 = 105;
  KEY_MULTIPLY = 106;
  KEY_ADD = 107;
  KEY_SEPARATOR = 108;
  KEY_SUBTRACT = 109;
  KEY_DECIMAL = 110;
  KEY_DIVIDE = 111;
  KEY_F1 = 112;
  KEY_F2 = 113;
  KEY_F3 = 114;
  KEY_F4 = 115;
  KEY_F5 = 116;
  KEY_F6 = 117;
  KEY_F7 = 118;
  KEY_F8 = 119;
  KEY_F9 = 120;
  KEY_F10 = 121;
  KEY_F11 = 122;
  KEY_F12 = 123;
  KEY_F13 = 124;
  KEY_F14 = 125;
  KEY_F15 = 126;
  KEY_F16 = 127;
  KEY_F17 = 128;
  KEY_F18 = 129;
  KEY_F19 = 130;
  KEY_F20 = 131;
  KEY_F21 = 132;
  KEY_F22 = 133;
  KEY_F23 = 134;
  KEY_F24 = 135;
  KEY_NUMLOCK = 144;
  KEY_SCROLL = 145;
  KEY_LSHIFT = 160;
  KEY_RSHIFT = 161;
  KEY_LCONTROL = 162;
  KEY_RCONTROL = 163;
  KEY_LMENU = 164;
  KEY_RMENU = 165;
  KEY_OEM_1 = 186;
  KEY_PLUS = 187;
  KEY_COMMA = 188;
  KEY_MINUS = 189;
  KEY_PERIOD = 190;
  KEY_OEM_2 = 191;
  KEY_OEM_3 = 192;
  KEY_OEM_4 = 219;
  KEY_OEM_5 = 220;
  KEY_OEM_6 = 221;
  KEY_OEM_7 = 222;
  KEY_OEM_8 = 223;
  KEY_OEM_AX = 225;
  KEY_OEM_102 = 226;
  KEY_ATTN = 246;
  KEY_CRSEL = 247;
  KEY_EXSEL = 248;
  KEY_EREOF = 249;
  KEY_PLAY = 250;
  KEY_ZOOM = 251;
  KEY_PA1 = 253;
  KEY_OEM_CLEAR = 254;
  { QEL_COLOR_FORMAT }
  ECF_A1R5G5B5 = 0;
  ECF_R5G6B5 = 1;
  ECF_R8G8B8 = 2;
  ECF_A8R8G8B8 = 3;
  { QEL_TEXTURE_CREATION_FLAG }
  ETCF_ALWAYS_16_BIT = 0;
  ETCF_ALWAYS_32_BIT = 1;
  ETCF_OPTIMIZED_FOR_QUALITY = 2;
  ETCF_OPTIMIZED_FOR_SPEED = 3;
  ETCF_CREATE_MIP_MAPS = 4;
  ETCF_NO_ALPHA_CHANNEL = 5;
  { QEL_TEXTURE_BLEND }
  BLEND_SCREEN = 0;
  BLEND_ADD = 1;
  BLEND_SUBTRACT = 2;
  BLEND_MULTIPLY = 3;
  BLEND_DIVIDE = 4;
  { QEL_MESH_FILE_FORMAT }
  EMWT_IRR_MESH = 0;
  EMWT_COLLADA = 1;
  EMWT_STL = 2;
  QEL_EMWT_IRR_MESH = 0;
  QEL_EMWT_COLLADA = 1;
  QEL_EMWT_STL = 2;
  { QEL_MATERIAL_FLAGS }
  QEL_EMF_WIREFRAME = 0;
  QEL_EMF_GOURAUD_SHADING = 1;
  QEL_EMF_LIGHTING = 2;
  QEL_EMF_ZBUFFER = 3;
  QEL_EMF_ZWRITE_ENABLE = 4;
  QEL_EMF_BACK_FACE_CULLING = 5;
  QEL_EMF_BILINEAR_FILTER = 6;
  QEL_EMF_TRILINEAR_FILTER = 7;
  QEL_EMF_ANISOTROPIC_FILTER = 8;
  QEL_EMF_FOG_ENABLE = 9;
  QEL_EMF_NORMALIZE_NORMALS = 10;
  QEL_EMF_BLEND_OPERATION = 16;
  { QEL_MATERIAL_TYPES }
  QEL_EMT_SOLID = 0;
  QEL_EMT_SOLID_2_LAYER = 1;
  QEL_EMT_LIGHTMAP = 2;
  QEL_EMT_LIGHTMAP_ADD = 3;
  QEL_EMT_LIGHTMAP_M2 = 4;
  QEL_EMT_LIGHTMAP_M4 = 5;
  QEL_EMT_LIGHTMAP_LIGHTING = 6;
  QEL_EMT_LIGHTMAP_LIGHTING_M2 = 7;
  QEL_EMT_LIGHTMAP_LIGHTING_M4 = 8;
  QEL_EMT_DETAIL_MAP = 9;
  QEL_EMT_SPHERE_MAP = 10;
  QEL_EMT_REFLECTION_2_LAYER = 11;
  QEL_EMT_TRANSPARENT_ADD_COLOR = 12;
  QEL_EMT_TRANSPARENT_ALPHA_CHANNEL = 13;
  QEL_EMT_TRANSPARENT_ALPHA_CHANNEL_REF = 14;
  QEL_EMT_TRANSPARENT_VERTEX_ALPHA = 15;
  QEL_EMT_TRANSPARENT_REFLECTION_2_LAYER = 16;
  QEL_EMT_NORMAL_MAP_SOLID = 17;
  QEL_EMT_NORMAL_MAP_TRANSPARENT_ADD_COLOR = 18;
  QEL_EMT_NORMAL_MAP_TRANSPARENT_VERTEX_ALPHA = 19;
  QEL_EMT_PARALLAX_MAP_SOLID = 20;
  QEL_EMT_PARALLAX_MAP_TRANSPARENT_ADD_COLOR = 21;
  QEL_EMT_PARALLAX_MAP_TRANSPARENT_VERTEX_ALPHA = 22;
  QEL_EMT_ONE_TEXTURE_BLEND = 23;
  QEL_EMT_FOUR_DETAIL_MAP = 24;
  QEL_EMT_TRANSPARENT_ADD_ALPHA_CHANNEL_REF = 25;
  QEL_EMT_FORCE_32BIT = 2147483647;
  { QEL_DEBUG }
  EDS_OFF = 0;
  EDS_BBOX = 1;
  EDS_NORMALS = 2;
  EDS_SKELETON = 4;
  EDS_MESH_WIRE_OVERLAY = 8;
  EDS_HALF_TRANSPARENCY = 16;
  EDS_BBOX_BUFFERS = 32;
  EDS_FULL = -1;
  { QEL_MD2_ANIM_SEQUENCES }
  QEL_EMAT_STAND = 0;
  QEL_EMAT_RUN = 1;
  QEL_EMAT_ATTACK = 2;
  QEL_EMAT_PAIN_A = 3;
  QEL_EMAT_PAIN_B = 4;
  QEL_EMAT_PAIN_C = 5;
  QEL_EMAT_JUMP = 6;
  QEL_EMAT_FLIP = 7;
  QEL_EMAT_SALUTE = 8;
  QEL_EMAT_FALLBACK = 9;
  QEL_EMAT_WAVE = 10;
  QEL_EMAT_POINT = 11;
  QEL_EMAT_CROUCH_STAND = 12;
  QEL_EMAT_CROUCH_WALK = 13;
  QEL_EMAT_CROUCH_ATTACK = 14;
  QEL_EMAT_CROUCH_PAIN = 15;
  QEL_EMAT_CROUCH_DEATH = 16;
  QEL_EMAT_DEATH_FALLBACK = 17;
  QEL_EMAT_DEATH_FALLFORWARD = 18;
  QEL_EMAT_DEATH_FALLBACKSLOW = 19;
  QEL_EMAT_BOOM = 20;
  { QEL_JOINT_MODE }
  QEL_JOINT_MODE_NONE = 0;
  QEL_JOINT_MODE_READ = 1;
  QEL_JOINT_MODE_CONTROL = 2;
  { EKEY_ACTION }
  EKA_MOVE_FORWARD = 0;
  EKA_MOVE_BACKWARD = 1;
  EKA_STRAFE_LEFT = 2;
  EKA_STRAFE_RIGHT = 3;
  EKA_JUMP_UP = 4;
  { E_LIGHT_TYPE }
  ELT_POINT = 0;
  ELT_SPOT = 1;
  ELT_DIRECTIONAL = 2;
  { QEL_SHADER_CONSTANTS }
  QEL_NO_PRESET = 0;
  QEL_INVERSE_WORLD = 1;
  QEL_WORLD_VIEW_PROJECTION = 2;
  QEL_CAMERA_POSITION = 3;
  QEL_TRANSPOSED_WORLD = 4;
  { QEL_VERTEX_SHADER_VERSION }
  EVST_VS_1_1 = 0;
  EVST_VS_2_0 = 1;
  EVST_VS_2_a = 2;
  EVST_VS_3_0 = 3;
  { QEL_PIXEL_SHADER_VERSION }
  EPST_PS_1_1 = 0;
  EPST_PS_1_2 = 1;
  EPST_PS_1_3 = 2;
  EPST_PS_1_4 = 3;
  EPST_PS_2_0 = 4;
  EPST_PS_2_a = 5;
  EPST_PS_2_b = 6;
  EPST_PS_3_0 = 7;
  { QEL_TERRAIN_PATCH_SIZE }
  ETPS_9 = 9;
  ETPS_17 = 17;
  ETPS_33 = 33;
  ETPS_65 = 65;
  ETPS_129 = 129;
  { EGUI_ALIGNMENT }
  EGUIA_UPPERLEFT = 0;
  EGUIA_LOWERRIGHT = 1;
  EGUIA_CENTER = 2;
  EGUIA_SCALE = 3;
  { EMESSAGE_BOX_FLAG }
  EMBF_OK = 1;
  EMBF_CANCEL = 2;
  EMBF_YES = 4;
  EMBF_NO = 8;
  { QEL_LOG_LEVEL }
  QEL_LOG_INFORMATION = 0;
  QEL_LOG_WARNING = 1;
  QEL_LOG_ERROR = 2;
  QEL_LOG_NONE = 3;
  { QEL_VOICE_STATE }
  QEL_VOICE_ENDED = 0;
  QEL_VOICE_PLAYING = 1;
  QEL_VOICE_PAUSED = 2;
  { QEL_DISTANCE_MODEL }
  QEL_DISTANCE_NONE = 0;
  QEL_DISTANCE_INVERSE = 1;
  QEL_DISTANCE_INVERSE_CLAMPED = 2;
  QEL_DISTANCE_LINEAR = 3;
  QEL_DISTANCE_LINEAR_CLAMPED = 4;
  QEL_DISTANCE_EXPONENT = 5;
  QEL_DISTANCE_EXPONENT_CLAMPED = 6;
  { QEL_CURSOR_ICON }
  QEL_ECI_NORMAL = 0;
  QEL_ECI_CROSS = 1;
  QEL_ECI_HAND = 2;
  QEL_ECI_HELP = 3;
  QEL_ECI_IBEAM = 4;
  QEL_ECI_NO = 5;
  QEL_ECI_WAIT = 6;
  QEL_ECI_SIZEALL = 7;
  QEL_ECI_SIZENESW = 8;
  QEL_ECI_SIZENWSE = 9;
  QEL_ECI_SIZENS = 10;
  QEL_ECI_SIZEWE = 11;
  QEL_ECI_UP = 12;
  { QEL_LIGHT_MANAGER_MODE }
  QEL_LM_NONE = 0;
  QEL_LM_ALL = 1;
  QEL_LM_NEAREST = 2;
  QEL_LM_ZONE = 3;
  { QEL_Q3_PART }
  QEL_Q3_ITEMS = 1;
  QEL_Q3_FOG = 3;
  QEL_Q3_UNRESOLVED = 4;
  { constants }
  QEL_VERSION_MAJOR = 1;
  QEL_VERSION_MINOR = 3;
  QEL_VERSION_PATCH = 0;
  QEL_VERSION_STRING = '1.3.0';
  QEL_VERSION = 10300;

{ System: device, frame loop, statistics }
{ Create the device and window: driver (QEL_DEVICE_TYPES), size in pixels, colour bits, then flags for full screen, stencil buffer, event capture (1: input reaches the queues) and vsync. Returns 1 when ready, 0 on failure. }
function QelStart(driverType: cint; width: cint; height: cint; bits: cint; fullscreen: cint; stencil: cint; captureEvents: cint; vsync: cint): cint; cdecl; external QelLibrary;
{ Release the device and everything the library made with it. }
procedure QelStop; cdecl; external QelLibrary;
{ Process window events. Returns 1 while the window is open, else 0. }
function QelRunning: cint; cdecl; external QelLibrary;
{ Begin a frame, clearing to the colour (alpha 0). }
procedure QelBeginScene(red: cint; green: cint; blue: cint); cdecl; external QelLibrary;
{ Draw the 3D scene. }
procedure QelDrawScene; cdecl; external QelLibrary;
{ Draw the scene into a render-target texture, then clear the screen to black. }
procedure QelDrawSceneToTexture(texture: QEL_HANDLE); cdecl; external QelLibrary;
{ Draw the GUI. }
procedure QelDrawGUI; cdecl; external QelLibrary;
{ End the frame and show it. }
procedure QelEndScene; cdecl; external QelLibrary;
{ Frames per second as the driver counts them. }
function QelGetFPS: cint; cdecl; external QelLibrary;
{ Primitives drawn in the last frame. }
function QelGetPrimitivesDrawn: cuint; cdecl; external QelLibrary;
{ Set the window caption (UTF-16). }
procedure QelSetWindowCaption(caption: PWideChar); cdecl; external QelLibrary;
{ Returns 1 when the driver has the feature (QEL_VIDEO_FEATURE_QUERY), else 0. }
function QelQueryFeature(feature: cint): cint; cdecl; external QelLibrary;
{ The engine's virtual time in milliseconds. }
function QelGetTime: cuint; cdecl; external QelLibrary;
{ The system's clock in milliseconds (from the epoch on Linux, the system's start on Windows), not paused or scaled as the virtual time; 0 without a device. }
function QelGetRealTime: cuint; cdecl; external QelLibrary;
{ Pause the calling program for 0 to 60000 ms; the virtual time runs on. }
procedure QelSleep(milliseconds: cint); cdecl; external QelLibrary;
{ Let the user resize the window (1) or keep its size (0). }
procedure QelSetWindowResizable(resizable: cint); cdecl; external QelLibrary;
{ Let transparent materials write depth by their own z-write flag. }
procedure QelTransparentZWrite; cdecl; external QelLibrary;
{ GUI }
{ Add GUI static text (UTF-16). Returns its handle, 0 on failure. }
function QelAddStaticText(text: PWideChar; left: cint; top: cint; right: cint; bottom: cint; border: cint; wordWrap: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Set an element's text (a window's caption, a button's label). }
procedure QelSetGUIText(element: QEL_HANDLE; text: PWideChar); cdecl; external QelLibrary;
{ An element's text as UTF-16, valid until the next call that returns a GUI string; empty on failure. }
function QelGetGUIText(element: QEL_HANDLE): PWideChar; cdecl; external QelLibrary;
{ Show (1) or hide (0) an element and its children. }
procedure QelSetGUIVisible(element: QEL_HANDLE; visible: cint); cdecl; external QelLibrary;
{ Returns 1 when the element is set visible, else 0. }
function QelGetGUIVisible(element: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Enable (1) or disable (0) an element and its children's input. }
procedure QelSetGUIEnabled(element: QEL_HANDLE; enabled: cint); cdecl; external QelLibrary;
{ Returns 1 when the element and its parents are enabled, else 0. }
function QelGetGUIEnabled(element: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Move and resize an element: left, top, right, bottom in pixels of its parent. }
procedure QelSetGUIRectangle(element: QEL_HANDLE; left: cint; top: cint; right: cint; bottom: cint); cdecl; external QelLibrary;
{ Write an element's rectangle in window pixels; returns 1, or 0 on failure (nothing written). }
function QelGetGUIRectangle(element: QEL_HANDLE; left: pcint; top: pcint; right: pcint; bottom: pcint): cint; cdecl; external QelLibrary;
{ Set the tool-tip shown while the pointer rests on the element ("" for none). }
procedure QelSetGUIToolTip(element: QEL_HANDLE; text: PWideChar); cdecl; external QelLibrary;
{ Set an element's id. }
procedure QelSetGUIId(element: QEL_HANDLE; id: cint); cdecl; external QelLibrary;
{ An element's id; -1 on failure. }
function QelGetGUIId(element: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ The first element with the id below start (0: the whole GUI), searched depth first; 0 when none has it. }
function QelGetGUIElementById(id: cint; start: QEL_HANDLE): QEL_HANDLE; cdecl; external QelLibrary;
{ Give the element the keyboard focus; 0 takes it from whoever has it. }
procedure QelSetGUIFocus(element: QEL_HANDLE); cdecl; external QelLibrary;
{ The element with the keyboard focus; 0 for none. }
function QelGetGUIFocus: QEL_HANDLE; cdecl; external QelLibrary;
{ 1: the element draws beyond its parent's rectangle (clipped by the window only); 0 (the default): inside it. }
procedure QelSetGUINotClipped(element: QEL_HANDLE; notClipped: cint); cdecl; external QelLibrary;
{ Draw the element above its siblings and give it their input first. }
procedure QelBringGUIToFront(element: QEL_HANDLE); cdecl; external QelLibrary;
{ Remove an element and its children; their handles end and their queued events are dropped. }
procedure QelRemoveGUIElement(element: QEL_HANDLE); cdecl; external QelLibrary;
{ The topmost visible element under the window point (x, y) in pixels; 0 for none. }
function QelGetGUIElementAt(x: cint; y: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ The element's parent; 0 for the GUI root or on failure. }
function QelGetGUIParent(element: QEL_HANDLE): QEL_HANDLE; cdecl; external QelLibrary;
{ Move an element under another parent (0: the GUI root), its rectangle kept relative; a parent inside the element is refused. }
procedure QelSetGUIParent(element: QEL_HANDLE; parent: QEL_HANDLE); cdecl; external QelLibrary;
{ Returns 1 while a GUI event is waiting, else 0. }
function QelGUIEventAvailable: cint; cdecl; external QelLibrary;
{ The oldest unread GUI event (copy it before the next QelRunning); all zero when none waits or without a device. }
function QelReadGUIEvent: PQEL_GUI_EVENT; cdecl; external QelLibrary;
{ The file the last QEL_EGET_FILE_SELECTED event chose, an absolute UTF-8 path; "" before any. }
function QelGetGUIChosenFile: PAnsiChar; cdecl; external QelLibrary;
{ The folder of the last QEL_EGET_FILE_SELECTED or QEL_EGET_DIRECTORY_SELECTED event, UTF-8; "" before any. }
function QelGetGUIChosenFolder: PAnsiChar; cdecl; external QelLibrary;
{ Replace the skin by a fresh one of the type (QEL_GUI_SKIN_TYPE); the font stays. }
procedure QelSetGUISkin(&type: cint); cdecl; external QelLibrary;
{ Set a skin colour (EGUI_DEFAULT_COLOR), components 0 to 255. }
procedure QelSetGUISkinColor(which: cint; alpha: cint; red: cint; green: cint; blue: cint); cdecl; external QelLibrary;
{ A skin colour (EGUI_DEFAULT_COLOR) as packed ARGB; 0 on failure. }
function QelGetGUISkinColor(which: cint): cuint; cdecl; external QelLibrary;
{ Set a skin size (EGUI_DEFAULT_SIZE) in pixels, 0 to 1000. }
procedure QelSetGUISkinSize(which: cint; size: cint); cdecl; external QelLibrary;
{ A skin size (EGUI_DEFAULT_SIZE) in pixels; 0 on failure. }
function QelGetGUISkinSize(which: cint): cint; cdecl; external QelLibrary;
{ Set the alpha of every skin colour, 0 (invisible) to 255 (opaque), as the engine's user-interface tutorial does. }
procedure QelSetGUITransparency(alpha: cint); cdecl; external QelLibrary;
{ Draw the GUI's text in a bitmap font from QelGetFont; 0 restores the built-in font. }
procedure QelSetGUIFont(font: QEL_HANDLE); cdecl; external QelLibrary;
{ Draw one static text, button or edit box in its own font (0: the skin's again). }
procedure QelSetGUIOverrideFont(element: QEL_HANDLE; font: QEL_HANDLE); cdecl; external QelLibrary;
{ Draw one static text or edit box's text in its own colour, components 0 to 255. }
procedure QelSetGUIOverrideColor(element: QEL_HANDLE; alpha: cint; red: cint; green: cint; blue: cint); cdecl; external QelLibrary;
{ Input event queues and cursor }
{ Returns 1 while a key event is waiting, else 0. }
function QelKeyEventAvailable: cint; cdecl; external QelLibrary;
{ The oldest unread key event (copy it before the next QelRunning); all zero when none waits or without a device. }
function QelReadKeyEvent: PQEL_KEY_EVENT; cdecl; external QelLibrary;
{ Returns 1 while a mouse event is waiting, else 0. }
function QelMouseEventAvailable: cint; cdecl; external QelLibrary;
{ The oldest unread mouse event (copy it before the next QelRunning); all zero when none waits or without a device. }
function QelReadMouseEvent: PQEL_MOUSE_EVENT; cdecl; external QelLibrary;
{ Show (1) or hide (0) the mouse pointer. }
procedure QelDisplayMouse(visible: cint); cdecl; external QelLibrary;
{ Move the pointer to the relative window position (*x, *y), 0 to 1; writes the previous one back. }
procedure QelSetMousePosition(x: pcfloat; y: pcfloat); cdecl; external QelLibrary;
{ Hide the mouse pointer. }
procedure QelHideMouse;
{ Show the mouse pointer. }
procedure QelShowMouse;
{ Archives and working directory }
{ Mount a zip archive: its files load by name, in any letter case with ignoreCase, by bare name with ignorePaths. A missing archive is only logged by the engine. }
procedure QelAddZipFile(&file: PAnsiChar; ignoreCase: cint; ignorePaths: cint); cdecl; external QelLibrary;
{ Resolve relative file names against the directory; a missing one changes nothing. }
procedure QelChangeWorkingDirectory(directory: PAnsiChar); cdecl; external QelLibrary;
{ The current working directory (owned by the engine, valid until the next directory call); "" without a device. }
function QelGetWorkingDirectory: PAnsiChar; cdecl; external QelLibrary;
{ Textures, images, 2D drawing, bitmap fonts, screenshots }
{ Turn a creation flag (QEL_TEXTURE_CREATION_FLAG) on or off for textures made afterwards. An unknown flag changes nothing. }
procedure QelSetTextureCreationFlag(flag: cint; value: cint); cdecl; external QelLibrary;
{ Load an image into main memory. Returns its handle (never released), 0 on failure. }
function QelGetImage(filename: PAnsiChar): QEL_HANDLE; cdecl; external QelLibrary;
{ Load a texture, or return the one already loaded under that name. Returns 0 on failure. }
function QelGetTexture(filename: PAnsiChar): QEL_HANDLE; cdecl; external QelLibrary;
{ Make a texture to draw the scene into. Returns 0 when the driver cannot render to textures. }
function QelCreateRenderTargetTexture(width: cint; height: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Make an empty texture registered under the name (QEL_COLOR_FORMAT; the driver may choose another). Returns 0 on failure, also for an empty name. }
function QelCreateTexture(name: PAnsiChar; width: cint; height: cint; format: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Make an empty image in main memory (QEL_COLOR_FORMAT). Returns its handle, 0 on failure. }
function QelCreateImage(width: cint; height: cint; format: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Remove a texture from the driver's cache; its handle is invalid afterwards. }
procedure QelRemoveTexture(texture: QEL_HANDLE); cdecl; external QelLibrary;
{ Lock a texture's pixels: rows top to bottom in its colour format. Returns the address of the first pixel, NULL when it cannot be locked (null driver). }
function QelLockTexture(texture: QEL_HANDLE): Pointer; cdecl; external QelLibrary;
{ Unlock a texture and rebuild its mip-map levels from the edited pixels. }
procedure QelUnlockTexture(texture: QEL_HANDLE); cdecl; external QelLibrary;
{ Lock an image's pixels. Returns the address of the first pixel. }
function QelLockImage(image: QEL_HANDLE): Pointer; cdecl; external QelLibrary;
{ Unlock an image. }
procedure QelUnlockImage(image: QEL_HANDLE); cdecl; external QelLibrary;
{ Turn the height map in a texture into a normal map in place; amplitude scales the heights. }
procedure QelMakeNormalMapTexture(texture: QEL_HANDLE; amplitude: cfloat); cdecl; external QelLibrary;
{ Blend texture 2 into texture 1 (QEL_TEXTURE_BLEND), pixel by pixel at the same place, over the part of texture 1 from (startColumn, startRow) to its bottom right. Texture 2 is only read. Returns 0 done (also for an unknown mode, which changes nothing), 1 colour formats differ, 2 format is not ECF_A8R8G8B8, 3 texture 2 is smaller than texture 1, the pixels are not packed rows or a texture is 0; on 1 to 3 neither texture changes. }
function QelBlendTextures(texture1: QEL_HANDLE; texture2: QEL_HANDLE; startColumn: cint; startRow: cint; mode: cint): cint; cdecl; external QelLibrary;
{ Make every pixel of the colour fully transparent (seen when drawn with alpha). }
procedure QelColorKeyTexture(texture: QEL_HANDLE; red: cint; green: cint; blue: cint); cdecl; external QelLibrary;
{ Draw a whole texture at its own size at (x, y), without alpha blending. }
procedure QelDraw2DImage(texture: QEL_HANDLE; x: cint; y: cint); cdecl; external QelLibrary;
{ Draw the source rectangle of a texture unscaled at (x, y), blended by its alpha channel when useAlpha is true. }
procedure QelDraw2DImageElement(texture: QEL_HANDLE; x: cint; y: cint; sourceLeft: cint; sourceTop: cint; sourceRight: cint; sourceBottom: cint; useAlpha: cint); cdecl; external QelLibrary;
{ Load a bitmap font from an image in the engine's font layout, or return the cached one. Returns 0 on failure. }
function QelGetFont(filename: PAnsiChar): QEL_HANDLE; cdecl; external QelLibrary;
{ Draw white UTF-16 text from the rectangle's top left corner; the text is not clipped. }
procedure Qel2DFontDraw(font: QEL_HANDLE; text: PWideChar; left: cint; top: cint; right: cint; bottom: cint); cdecl; external QelLibrary;
{ Save what the window shows to an image file; the extension picks the format (".bmp", ".png", ".jpg", ".tga", ...). Fails silently. }
procedure QelSaveScreenShot(filename: PAnsiChar); cdecl; external QelLibrary;
{ Meshes and mesh data; standard scene nodes and scene files }
{ Load a mesh (or take it from the mesh cache). Returns its handle, 0 on failure. }
function QelGetMesh(&file: PAnsiChar): QEL_HANDLE; cdecl; external QelLibrary;
{ Write frame 0 of the mesh. Returns 3 written, 2 writer failed, 1 no file, 0 no writer. }
function QelWriteMesh(mesh: QEL_HANDLE; format: cint; &file: PAnsiChar): cint; cdecl; external QelLibrary;
{ Drop every cached mesh that nothing else uses. }
procedure QelClearUnusedMeshes; cdecl; external QelLibrary;
{ Remove the mesh from the mesh cache. }
procedure QelRemoveMesh(mesh: QEL_HANDLE); cdecl; external QelLibrary;
{ Build a hill-plane mesh registered under the name (material 0: default). Returns the mesh, 0 on failure. }
function QelAddHillPlaneMesh(name: PAnsiChar; tileWidth: cfloat; tileHeight: cfloat; tileCountX: cint; tileCountY: cint; material: QEL_HANDLE; hillHeight: cfloat; hillCountX: cfloat; hillCountY: cfloat; textureRepeatX: cfloat; textureRepeatY: cfloat): QEL_HANDLE; cdecl; external QelLibrary;
{ Number of indices of buffer 0. }
function QelGetMeshIndexCount(mesh: QEL_HANDLE; frame: cint): cint; cdecl; external QelLibrary;
{ Copy the indices of buffer 0 into the array (QelGetMeshIndexCount entries). }
procedure QelGetMeshIndices(mesh: QEL_HANDLE; frame: cint; indices: pcuint16); cdecl; external QelLibrary;
{ Copy the array over the indices of buffer 0; the count stays. }
procedure QelSetMeshIndices(mesh: QEL_HANDLE; frame: cint; indices: pcuint16); cdecl; external QelLibrary;
{ Number of vertices of buffer 0. }
function QelGetMeshVertexCount(mesh: QEL_HANDLE; frame: cint): cint; cdecl; external QelLibrary;
{ Copy the vertices of buffer 0 into the array (QelGetMeshVertexCount records). }
procedure QelGetMeshVertices(mesh: QEL_HANDLE; frame: cint; vertices: PQEL_VERT); cdecl; external QelLibrary;
{ Copy the array over the vertices of buffer 0 and recompute the buffer's box. }
procedure QelSetMeshVertices(mesh: QEL_HANDLE; frame: cint; vertices: PQEL_VERT); cdecl; external QelLibrary;
{ Build a one-buffer mesh registered under the name; prints two progress lines. Returns the mesh (never 0), which the library keeps until QelStop: clearing or removing it from the cache leaves the handle valid. }
function QelCreateMesh(name: PAnsiChar; vertexCount: cint; vertices: PQEL_VERT; indexCount: cint; indices: pcuint16): QEL_HANDLE; cdecl; external QelLibrary;
{ The scene's root node (never 0). }
function QelGetRootSceneNode: QEL_HANDLE; cdecl; external QelLibrary;
{ Show an animated mesh. Returns the node, 0 when the mesh is 0. }
function QelAddMeshToScene(mesh: QEL_HANDLE): QEL_HANDLE; cdecl; external QelLibrary;
{ Show a mesh partitioned into an octree. Returns the node, 0 when the mesh is 0. }
function QelAddMeshToSceneAsOcttree(mesh: QEL_HANDLE): QEL_HANDLE; cdecl; external QelLibrary;
{ Show a tangent copy of frame 0 for normal mapping. Returns the node, 0 on failure; mesh must not be 0. }
function QelAddStaticMeshForNormalMappingToScene(mesh: QEL_HANDLE): QEL_HANDLE; cdecl; external QelLibrary;
{ Add the nodes of a scene file (engine .irr format); a missing file adds nothing. }
procedure QelLoadScene(&file: PAnsiChar); cdecl; external QelLibrary;
{ Save the whole scene graph (engine .irr format). }
procedure QelSaveScene(&file: PAnsiChar); cdecl; external QelLibrary;
{ The first node with the id. Returns 0 when none. }
function QelGetSceneNodeFromId(id: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ The first node with the name. Returns 0 when none. }
function QelGetSceneNodeFromName(name: PAnsiChar): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a white billboard of the size at the position. Returns the node, 0 on failure. }
function QelAddBillBoardToScene(width: cfloat; height: cfloat; x: cfloat; y: cfloat; z: cfloat): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a skybox of six textures. Returns the node, 0 on failure. }
function QelAddSkyBoxToScene(top: QEL_HANDLE; bottom: QEL_HANDLE; left: QEL_HANDLE; right: QEL_HANDLE; front: QEL_HANDLE; back: QEL_HANDLE): QEL_HANDLE; cdecl; external QelLibrary;
{ Add the engine's own sky dome (H segments 1 to 256, V rings 1 to 256, (H + 1)(V + 1) <= 65536, texture share, sphere share 0 to 2, radius above 0), centred on the camera; the library's QelAddSkyDomeToScene sits 50 units higher and can be coloured. Returns the node, 0 on failure. }
function QelAddEngineSkyDome(texture: QEL_HANDLE; horizontalRes: cint; verticalRes: cint; texturePercentage: cfloat; spherePercentage: cfloat; radius: cfloat; parent: QEL_HANDLE; id: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a test cube of size 10. Returns the node, 0 on failure. }
function QelAddTestSceneNode: QEL_HANDLE; cdecl; external QelLibrary;
{ Add a cube of the size. Returns the node, 0 on failure. }
function QelAddCubeSceneNode(size: cfloat): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a sphere. Returns the node, 0 on failure. }
function QelAddSphereSceneNode(radius: cfloat; polyCount: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Build a sphere mesh registered under the name. Returns the mesh, 0 on failure. }
function QelAddSphereSceneMesh(name: PAnsiChar; radius: cfloat; polyCount: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a water surface showing frame 0 of the mesh (parent 0: root; mesh must not be 0). Returns the node, 0 on failure. }
function QelAddWaterSurfaceSceneNode(mesh: QEL_HANDLE; waveHeight: cfloat; waveSpeed: cfloat; waveLength: cfloat; parent: QEL_HANDLE; id: cint; px: cfloat; py: cfloat; pz: cfloat; rx: cfloat; ry: cfloat; rz: cfloat; sx: cfloat; sy: cfloat; sz: cfloat): QEL_HANDLE; cdecl; external QelLibrary;
{ Draw an unlit line in world coordinates into the current frame. }
procedure QelDraw3DLine(startX: cfloat; startY: cfloat; startZ: cfloat; endX: cfloat; endY: cfloat; endZ: cfloat; red: cint; green: cint; blue: cint); cdecl; external QelLibrary;
{ Node operations and materials }
{ The node's parent. Returns 0 for the root. }
function QelGetNodeParent(node: QEL_HANDLE): QEL_HANDLE; cdecl; external QelLibrary;
{ Move the node under the parent. }
procedure QelSetNodeParent(node: QEL_HANDLE; parent: QEL_HANDLE); cdecl; external QelLibrary;
{ Move the child under the parent. }
procedure QelAddChildToParent(child: QEL_HANDLE; parent: QEL_HANDLE); cdecl; external QelLibrary;
{ The node's id. }
function QelGetNodeID(node: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Set the node's id. }
procedure QelSetNodeID(node: QEL_HANDLE; id: cint); cdecl; external QelLibrary;
{ The node's name; the string belongs to the node. "" for node 0. }
function QelGetNodeName(node: QEL_HANDLE): PAnsiChar; cdecl; external QelLibrary;
{ Set the node's name. }
procedure QelSetNodeName(node: QEL_HANDLE; name: PAnsiChar); cdecl; external QelLibrary;
{ Choose the node's debug drawing (QEL_DEBUG bits). }
procedure QelDebugDataVisible(node: QEL_HANDLE; state: cint); cdecl; external QelLibrary;
{ Number of materials of the node. }
function QelGetMaterialCount(node: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Handle of the node's material (never 0; index below the count). }
function QelGetMaterial(node: QEL_HANDLE; index: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Set texture layer 0 to 3 of every material; other layers change nothing. }
procedure QelSetNodeMaterialTexture(node: QEL_HANDLE; texture: QEL_HANDLE; layer: cint); cdecl; external QelLibrary;
{ Set a QEL_MATERIAL_FLAGS field on every material; other values change nothing. }
procedure QelSetNodeMaterialFlag(node: QEL_HANDLE; flag: cint; value: cint); cdecl; external QelLibrary;
{ Set the material type of every material. }
procedure QelSetNodeMaterialType(node: QEL_HANDLE; &type: cint); cdecl; external QelLibrary;
{ Set the position relative to the parent. }
procedure QelSetNodePosition(node: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat); cdecl; external QelLibrary;
{ Set the rotation in degrees relative to the parent. }
procedure QelSetNodeRotation(node: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat); cdecl; external QelLibrary;
{ Set the scale. }
procedure QelSetNodeScale(node: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat); cdecl; external QelLibrary;
{ Read the position relative to the parent. }
procedure QelGetNodePosition(node: QEL_HANDLE; x: pcfloat; y: pcfloat; z: pcfloat); cdecl; external QelLibrary;
{ Read the world position as of the node's last transformation update. }
procedure QelGetNodeAbsolutePosition(node: QEL_HANDLE; x: pcfloat; y: pcfloat; z: pcfloat); cdecl; external QelLibrary;
{ Read the rotation in degrees. }
procedure QelGetNodeRotation(node: QEL_HANDLE; x: pcfloat; y: pcfloat; z: pcfloat); cdecl; external QelLibrary;
{ A node following the named joint of an animated mesh node. Returns 0 when none. }
function QelGetJointNode(node: QEL_HANDLE; joint: PAnsiChar): QEL_HANDLE; cdecl; external QelLibrary;
{ As QelGetJointNode (for MilkShape meshes). Returns 0 when none. }
function QelGetMS3DJointNode(node: QEL_HANDLE; joint: PAnsiChar): QEL_HANDLE; cdecl; external QelLibrary;
{ As QelGetJointNode (for DirectX meshes). Returns 0 when none. }
function QelGetDirectXJointNode(node: QEL_HANDLE; joint: PAnsiChar): QEL_HANDLE; cdecl; external QelLibrary;
{ Give an animated mesh node a stencil shadow volume. Returns the shadow node, 0 without a stencil buffer. }
function QelAddNodeShadow(node: QEL_HANDLE): QEL_HANDLE; cdecl; external QelLibrary;
{ Show or hide the node and its children. }
procedure QelSetNodeVisibility(node: QEL_HANDLE; visible: cint); cdecl; external QelLibrary;
{ Remove the node and its children from the scene; the handle is invalid afterwards. }
procedure QelRemoveNode(node: QEL_HANDLE); cdecl; external QelLibrary;
{ Remove every node of the scene. }
procedure QelRemoveAllNodes; cdecl; external QelLibrary;
{ Start the walk. Returns the first child, 0 when the node has none. }
function QelGetNodeFirstChild(node: QEL_HANDLE; position: pcint): QEL_HANDLE; cdecl; external QelLibrary;
{ The child at the position, then advance. Returns 0 past the last child. }
function QelGetNodeNextChild(node: QEL_HANDLE; position: pcint): QEL_HANDLE; cdecl; external QelLibrary;
{ Returns 1 when the position is past the last child (also for node 0 or a NULL position), else 0. }
function QelIsNodeLastChild(node: QEL_HANDLE; position: pcint): cint; cdecl; external QelLibrary;
{ Animation and animators }
{ Loop an animated mesh node over the frames first to last. }
procedure QelSetNodeAnimationRange(node: QEL_HANDLE; first: cint; last: cint); cdecl; external QelLibrary;
{ Loop a standard MD2 sequence (QEL_MD2_ANIM_SEQUENCES); other values and non-MD2 meshes change nothing. }
procedure QelPlayNodeMD2Animation(node: QEL_HANDLE; sequence: cint); cdecl; external QelLibrary;
{ Play the MD2 sequence the model names (such as "idle" in the engine's gun.md2). Returns 1, 0 when the model has no sequence of that name or is no MD2. }
function QelPlayNodeMD2AnimationByName(node: QEL_HANDLE; name: PAnsiChar): cint; cdecl; external QelLibrary;
{ 1 (the default): an animated mesh node repeats its frames; 0: it stops on the last one. }
procedure QelSetNodeLoopMode(node: QEL_HANDLE; loop: cint); cdecl; external QelLibrary;
{ Set the frame animation speed in frames per second; 0 stops it. }
procedure QelSetNodeAnimationSpeed(node: QEL_HANDLE; framesPerSecond: cint); cdecl; external QelLibrary;
{ The current frame, truncated toward zero (12.9 gives 12). }
function QelGetNodeAnimationFrame(node: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Jump to a frame. }
procedure QelSetNodeAnimationFrame(node: QEL_HANDLE; frame: cint); cdecl; external QelLibrary;
{ Blend time in seconds between the previous and the next animation of a skinned mesh. }
procedure QelSetTransitionTime(node: QEL_HANDLE; seconds: cfloat); cdecl; external QelLibrary;
{ Move the joints of a skinned mesh to the current frame, absolute positions included. }
procedure QelAnimateJoints(node: QEL_HANDLE); cdecl; external QelLibrary;
{ Set who moves the joints (QEL_JOINT_MODE); other values change nothing. }
procedure QelSetJointMode(node: QEL_HANDLE; mode: cint); cdecl; external QelLibrary;
{ Make the selector the node's own and collide the node with it. Returns the animator (the node owns it), 0 on failure. }
function QelAddCollisionAnimator(selector: QEL_HANDLE; node: QEL_HANDLE; radiusX: cfloat; radiusY: cfloat; radiusZ: cfloat; gravityX: cfloat; gravityY: cfloat; gravityZ: cfloat; offsetX: cfloat; offsetY: cfloat; offsetZ: cfloat): QEL_HANDLE; cdecl; external QelLibrary;
{ Give a running collision animator another ellipsoid (radii) and the node's offset from its centre (a camera's eye above the body), as when the player crouches. }
procedure QelSetCollisionAnimatorEllipsoid(animator: QEL_HANDLE; radiusX: cfloat; radiusY: cfloat; radiusZ: cfloat; offsetX: cfloat; offsetY: cfloat; offsetZ: cfloat); cdecl; external QelLibrary;
{ Set a collision animator's gravity (units per second squared); 0, 0, 0 stops the falling. }
procedure QelSetCollisionAnimatorGravity(animator: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat); cdecl; external QelLibrary;
{ 1 (the default): the animator moves its node out of the walls; 0: the node passes through them. }
procedure QelSetCollisionAnimatorActive(animator: QEL_HANDLE; active: cint); cdecl; external QelLibrary;
{ Remove the node from the scene after milliseconds. Returns the animator (the node owns it), 0 on failure. }
function QelAddDeleteAnimator(node: QEL_HANDLE; milliseconds: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Circle the node horizontally about the centre (radians per ms). Returns the animator (the node owns it), 0 on failure. }
function QelAddFlyCircleAnimator(node: QEL_HANDLE; centerX: cfloat; centerY: cfloat; centerZ: cfloat; radius: cfloat; speed: cfloat): QEL_HANDLE; cdecl; external QelLibrary;
{ Move the node from start to end in milliseconds, repeating when loop is set. Returns the animator (the node owns it), 0 on failure. }
function QelAddFlyStraightAnimator(node: QEL_HANDLE; startX: cfloat; startY: cfloat; startZ: cfloat; endX: cfloat; endY: cfloat; endZ: cfloat; milliseconds: cint; loop: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Turn the node continuously (degrees per 10 ms about each axis). Returns the animator (the node owns it), 0 on failure. }
function QelAddRotationAnimator(node: QEL_HANDLE; speedX: cfloat; speedY: cfloat; speedZ: cfloat): QEL_HANDLE; cdecl; external QelLibrary;
{ Move the node along a spline through count points (xs[i], ys[i], zs[i]), copied. Returns the animator (the node owns it), 0 on failure. }
function QelAddSplineAnimator(node: QEL_HANDLE; count: cint; xs: pcfloat; ys: pcfloat; zs: pcfloat; startTime: cint; speed: cfloat; tightness: cfloat): QEL_HANDLE; cdecl; external QelLibrary;
{ Detach an animator from its node; its handle is invalid afterwards. }
procedure QelRemoveAnimator(node: QEL_HANDLE; animator: QEL_HANDLE); cdecl; external QelLibrary;
{ Cameras }
{ Add a camera at the position looking at the target; it becomes active (near 1, far 3000, field of view PI / 2.5). Returns its handle, 0 on failure. }
function QelAddCamera(x: cfloat; y: cfloat; z: cfloat; targetX: cfloat; targetY: cfloat; targetZ: cfloat): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a first-person camera (mouse look, keys move; move speed in units per second; keyMap 0: cursor keys). Returns its handle, 0 on failure. }
function QelAddFPSCamera(parent: QEL_HANDLE; rotateSpeed: cfloat; moveSpeed: cfloat; id: cint; keyMap: PSKeyMap; keyMapSize: cint; noVerticalMovement: cint; jumpSpeed: cfloat): QEL_HANDLE; cdecl; external QelLibrary;
{ Add an orbiting camera driven by the mouse. Returns its handle, 0 on failure. }
function QelAddMayaCamera(parent: QEL_HANDLE; rotateSpeed: cfloat; zoomSpeed: cfloat; moveSpeed: cfloat): QEL_HANDLE; cdecl; external QelLibrary;
{ Make the camera the one the scene is drawn through. }
procedure QelSetActiveCamera(camera: QEL_HANDLE); cdecl; external QelLibrary;
{ Set the point the camera looks at. }
procedure QelSetCameraTarget(camera: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat); cdecl; external QelLibrary;
{ Write the point the camera looks at into the three floats (null addresses are skipped). }
procedure QelGetCameraTarget(camera: QEL_HANDLE; x: pcfloat; y: pcfloat; z: pcfloat); cdecl; external QelLibrary;
{ Set the camera's up vector (kept as given, not normalised). }
procedure QelSetCameraUpDirection(camera: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat); cdecl; external QelLibrary;
{ Write the camera's up vector, unit forward vector and side vector (forward x up) (null addresses are skipped). }
procedure QelGetCameraOrientation(camera: QEL_HANDLE; up: PQEL_VECTOR; forward: PQEL_VECTOR; side: PQEL_VECTOR); cdecl; external QelLibrary;
{ Set the far clipping distance (default 3000). }
procedure QelSetCameraClipDistance(camera: QEL_HANDLE; distance: cfloat); cdecl; external QelLibrary;
{ Set the field of view in radians (default PI / 2.5). }
procedure QelSetCameraFOV(camera: QEL_HANDLE; fov: cfloat); cdecl; external QelLibrary;
{ Set the up vector to (-F.x, F.z, F.y) of the unit forward F: square to F when looking along y or +z. }
procedure QelSetCameraUpAtRightAngle(camera: QEL_HANDLE); cdecl; external QelLibrary;
{ Turn (radians) and move the camera in its own frame; the target ends one unit ahead. }
procedure QelRevolveCamera(camera: QEL_HANDLE; yaw: cfloat; pitch: cfloat; roll: cfloat; drive: cfloat; strafe: cfloat; elevate: cfloat); cdecl; external QelLibrary;
{ Rotate the vector in place about the axis (not normalised) by the angle in radians. }
procedure rotateVectorAroundAxis(vector: PQEL_VECTOR; axis: PQEL_VECTOR; angle: cfloat); cdecl; external QelLibrary;
{ Lights, fog and shadows }
{ Add a point light (colour 0.0 to 1.0, alpha 1.0) under the parent (0: the root). Returns its handle, 0 on failure. }
function QelAddLight(parent: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat; red: cfloat; green: cfloat; blue: cfloat; radius: cfloat): QEL_HANDLE; cdecl; external QelLibrary;
{ Set the scene's ambient light (0.0 to 1.0, alpha 0). }
procedure QelSetAmbientLight(red: cfloat; green: cfloat; blue: cfloat); cdecl; external QelLibrary;
{ Set the light's ambient colour (alpha 0). }
procedure QelSetLightAmbientColor(light: QEL_HANDLE; red: cfloat; green: cfloat; blue: cfloat); cdecl; external QelLibrary;
{ Set the light's diffuse colour (alpha 0). }
procedure QelSetLightDiffuseColor(light: QEL_HANDLE; red: cfloat; green: cfloat; blue: cfloat); cdecl; external QelLibrary;
{ Set the light's specular colour (alpha 0). }
procedure QelSetLightSpecularColor(light: QEL_HANDLE; red: cfloat; green: cfloat; blue: cfloat); cdecl; external QelLibrary;
{ Set the light's constant, linear and quadratic attenuation. }
procedure QelSetLightAttenuation(light: QEL_HANDLE; constant: cfloat; linear: cfloat; quadratic: cfloat); cdecl; external QelLibrary;
{ Set the light's radius (the attenuation stays as it is). }
procedure QelSetLightRadius(light: QEL_HANDLE; radius: cfloat); cdecl; external QelLibrary;
{ Set a spot light's outer cone angle in degrees (default 45). }
procedure QelSetLightOuterCone(light: QEL_HANDLE; angle: cfloat); cdecl; external QelLibrary;
{ Set a spot light's inner cone angle in degrees (default 0). }
procedure QelSetLightInnerCone(light: QEL_HANDLE; angle: cfloat); cdecl; external QelLibrary;
{ Set a spot light's falloff between its cones. }
procedure QelSetLightFalloff(light: QEL_HANDLE; falloff: cfloat); cdecl; external QelLibrary;
{ Set the light's kind (E_LIGHT_TYPE). }
procedure QelSetLightType(light: QEL_HANDLE; &type: E_LIGHT_TYPE); cdecl; external QelLibrary;
{ Set whether the light casts stencil shadows (low byte). }
procedure QelSetLightCastShadows(light: QEL_HANDLE; cast: cint); cdecl; external QelLibrary;
{ Set the colour of stencil shadows (0 to 255, alpha first). }
procedure QelSetShadowColor(alpha: cint; red: cint; green: cint; blue: cint); cdecl; external QelLibrary;
{ Set the fog (0 to 255, alpha 0): linear between start and end, else exponential by density. }
procedure QelSetFog(red: cint; green: cint; blue: cint; linear: cint; start: cfloat; &end: cfloat; density: cfloat); cdecl; external QelLibrary;
{ Collision and picking }
{ A collision group from frame 0 of a mesh, as an octree for the node. Returns 0 on failure. }
function QelGetCollisionGroupFromComplexMesh(mesh: QEL_HANDLE; node: QEL_HANDLE): QEL_HANDLE; cdecl; external QelLibrary;
{ A collision group from the node's bounding box. Returns 0 on failure. }
function QelGetCollisionGroupFromBox(node: QEL_HANDLE): QEL_HANDLE; cdecl; external QelLibrary;
{ A collision group from a terrain at a level of detail. Returns 0 on failure. }
function QelGetCollisionGroupFromTerrain(terrain: QEL_HANDLE; levelOfDetail: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ An empty combination of collision groups. Returns 0 on failure. }
function QelCreateCombinedCollisionGroup: QEL_HANDLE; cdecl; external QelLibrary;
{ Add a group to a combination (the combination holds its own reference). }
procedure QelAddCollisionGroupToCombination(combined: QEL_HANDLE; group: QEL_HANDLE); cdecl; external QelLibrary;
{ Take a group out of a combination. }
procedure QelRemoveCollisionGroupFromCombination(combined: QEL_HANDLE; group: QEL_HANDLE); cdecl; external QelLibrary;
{ Empty a combination. }
procedure QelRemoveAllCollisionGroupsFromCombination(combined: QEL_HANDLE); cdecl; external QelLibrary;
{ Cast the line start-end at a group. Returns 1 and writes the nearest hit to point; 0 on a miss, point untouched. }
function QelGetCollisionPoint(start: PQEL_VECTOR; &end: PQEL_VECTOR; group: QEL_HANDLE; point: PQEL_VECTOR): cint; cdecl; external QelLibrary;
{ The same, also writing the unit normal of the triangle hit (its front side, by its winding). Returns 1 on a hit; 0 on a miss, nothing written. }
function QelGetCollisionPointAndNormal(start: PQEL_VECTOR; &end: PQEL_VECTOR; group: QEL_HANDLE; point: PQEL_VECTOR; normal: PQEL_VECTOR): cint; cdecl; external QelLibrary;
{ The world ray under the pixel (x, y) seen from the camera (0: the active one). }
procedure QelGetRayFromScreenCoordinates(x: cint; y: cint; camera: QEL_HANDLE; start: PQEL_VECTOR; &end: PQEL_VECTOR); cdecl; external QelLibrary;
{ The node whose box the camera looks at. Returns 0 when none. }
function QelGetCollisionNodeFromCamera(camera: QEL_HANDLE): QEL_HANDLE; cdecl; external QelLibrary;
{ The nearest node whose box the line crosses. Returns 0 when none. }
function QelGetCollisionNodeFromRay(start: PQEL_VECTOR; &end: PQEL_VECTOR): QEL_HANDLE; cdecl; external QelLibrary;
{ The node whose box is under the pixel (x, y). Returns 0 when none. }
function QelGetCollisionNodeFromScreenCoordinates(x: cint; y: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ The pixel where the active camera shows a world position; far off the screen behind it. }
procedure QelGetScreenCoordinatesFrom3DPosition(x: pcint; y: pcint; posX: cfloat; posY: cfloat; posZ: cfloat); cdecl; external QelLibrary;
{ Pick among the parent's children (descendants with recurse) by box: nearest farthest corner wins; id mask 0 takes any. Returns 0 when none. }
function QelGetChildCollisionNodeFromRay(parent: QEL_HANDLE; idMask: cint; recurse: cint; start: PQEL_VECTOR; &end: PQEL_VECTOR): QEL_HANDLE; cdecl; external QelLibrary;
{ Pick the first child (descendant with recurse) whose box holds the point, faces included. Returns 0 when none. }
function QelGetChildCollisionNodeFromPoint(parent: QEL_HANDLE; idMask: cint; recurse: cint; point: PQEL_VECTOR): QEL_HANDLE; cdecl; external QelLibrary;
{ Give every mesh, octree, cube and terrain node a collision group and make the camera collide with them all. }
procedure QelSetupQelSceneCollision(camera: QEL_HANDLE); cdecl; external QelLibrary;
{ Particle systems and affectors }
{ Add a particle system node (parent 0: the scene root); with addDefaultEmitter clear it emits nothing until an emitter is added. Returns its handle, 0 on failure. }
function QelAddParticleSystemToScene(addDefaultEmitter: cint; parent: QEL_HANDLE; id: cint; x: cfloat; y: cfloat; z: cfloat; rotX: cfloat; rotY: cfloat; rotZ: cfloat; scaleX: cfloat; scaleY: cfloat; scaleZ: cfloat): QEL_HANDLE; cdecl; external QelLibrary;
{ Set the size of the system's particles, for its emitter now and for emitters added later. }
procedure QelSetParticleSize(ps: QEL_HANDLE; width: cfloat; height: cfloat); cdecl; external QelLibrary;
{ Give the system a box emitter, replacing (and invalidating) its previous one. Returns the emitter (never 0). }
function QelAddParticleEmitter(ps: QEL_HANDLE; emitter: QEL_PARTICLE_EMITTER): QEL_HANDLE; cdecl; external QelLibrary;
{ Give the system an emitter on the vertices of an animated mesh node, replacing its previous one; the record's box is not read. Returns the emitter (never 0). }
function QelAddAnimatedMeshSceneNodeEmitter(ps: QEL_HANDLE; node: QEL_HANDLE; useNormalDirection: cint; normalDirectionModifier: cfloat; everyMeshVertex: cint; emitter: QEL_PARTICLE_EMITTER): QEL_HANDLE; cdecl; external QelLibrary;
{ Set an emitter's start direction and speed. }
procedure QelSetParticleEmitterDirection(emitter: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat); cdecl; external QelLibrary;
{ Set an emitter's lowest emission rate (particles per second). }
procedure QelSetParticleEmitterMinParticlesPerSecond(emitter: QEL_HANDLE; rate: cuint); cdecl; external QelLibrary;
{ Set an emitter's highest emission rate (particles per second). }
procedure QelSetParticleEmitterMaxParticlesPerSecond(emitter: QEL_HANDLE; rate: cuint); cdecl; external QelLibrary;
{ Set an emitter's darkest start colour (alpha 0). }
procedure QelSetParticleEmitterMinStartColor(emitter: QEL_HANDLE; red: cint; green: cint; blue: cint); cdecl; external QelLibrary;
{ Set an emitter's brightest start colour (alpha 0). }
procedure QelSetParticleEmitterMaxStartColor(emitter: QEL_HANDLE; red: cint; green: cint; blue: cint); cdecl; external QelLibrary;
{ Add a fade-out affector towards the colour (alpha 0). Returns the affector (never 0). }
function QelAddFadeOutParticleAffector(ps: QEL_HANDLE; fadeOutTime: cuint; red: cint; green: cint; blue: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a gravity affector. Returns the affector (never 0). }
function QelAddGravityParticleAffector(ps: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat; timeForceLost: cuint): QEL_HANDLE; cdecl; external QelLibrary;
{ Add an attraction affector (attract 0 pushes away). Returns the affector (never 0). }
function QelAddParticleAttractionAffector(ps: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat; speed: cfloat; attract: cint; affectX: cint; affectY: cint; affectZ: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a rotation affector: speed about each axis, then the pivot. Returns the affector (never 0). }
function QelAddRotationAffector(ps: QEL_HANDLE; speedX: cfloat; speedY: cfloat; speedZ: cfloat; pivotX: cfloat; pivotY: cfloat; pivotZ: cfloat): QEL_HANDLE; cdecl; external QelLibrary;
{ Remove and release every affector of the system; their handles become invalid. }
procedure QelRemoveAffectors(ps: QEL_HANDLE); cdecl; external QelLibrary;
{ Enable or disable any affector, the library's own included. }
procedure QelSetParticleAffectorEnable(affector: QEL_HANDLE; enable: cint); cdecl; external QelLibrary;
{ Set a fade-out affector's time in milliseconds. }
procedure QelSetFadeOutParticleAffectorTime(affector: QEL_HANDLE; time: cuint); cdecl; external QelLibrary;
{ Set a fade-out affector's target colour (alpha 0). }
procedure QelSetFadeOutParticleAffectorTargetColor(affector: QEL_HANDLE; red: cint; green: cint; blue: cint); cdecl; external QelLibrary;
{ Set a gravity affector's gravity vector. }
procedure QelSetGravityParticleAffectorDirection(affector: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat); cdecl; external QelLibrary;
{ Set a gravity affector's time until the emitter's force is lost, in milliseconds. }
procedure QelSetGravityParticleAffectorTimeForceLost(affector: QEL_HANDLE; time: cfloat); cdecl; external QelLibrary;
{ Set whether an attraction affector moves particles along x. }
procedure QelSetParticleAttractionAffectorAffectX(affector: QEL_HANDLE; affect: cint); cdecl; external QelLibrary;
{ Set whether an attraction affector moves particles along y. }
procedure QelSetParticleAttractionAffectorAffectY(affector: QEL_HANDLE; affect: cint); cdecl; external QelLibrary;
{ Set whether an attraction affector moves particles along z. }
procedure QelSetParticleAttractionAffectorAffectZ(affector: QEL_HANDLE; affect: cint); cdecl; external QelLibrary;
{ Set whether an attraction affector pulls (1) or pushes (0). }
procedure QelSetParticleAttractionAffectorAttract(affector: QEL_HANDLE; attract: cint); cdecl; external QelLibrary;
{ Set an attraction affector's point. }
procedure QelSetParticleAttractionAffectorPoint(affector: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat); cdecl; external QelLibrary;
{ Set a rotation affector's pivot point. }
procedure QelSetRotationAffectorPivotPoint(affector: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat); cdecl; external QelLibrary;
{ Add a push affector: particles in the shell [nearest, furthest) around the centre move by strength per second, fading across the shell; column 0 switches the column falloff off; radial pushes away from the centre. Returns the affector (never 0). }
function QelAddParticlePushAffector(ps: QEL_HANDLE; centerX: cfloat; centerY: cfloat; centerZ: cfloat; strengthX: cfloat; strengthY: cfloat; strengthZ: cfloat; furthest: cfloat; nearest: cfloat; column: cfloat; radial: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Set a push affector's shell width directly (the shell then runs from nearest to nearest + value). }
procedure QelSetFurthestDistanceOfEffect(affector: QEL_HANDLE; value: cfloat); cdecl; external QelLibrary;
{ Set a push affector's inner radius; the width stays, so the outer edge moves with it. }
procedure QelSetNearestDistanceOfEffect(affector: QEL_HANDLE; value: cfloat); cdecl; external QelLibrary;
{ Set a push affector's column radius (0: no column falloff). }
procedure QelSetColumnDistanceOfEffect(affector: QEL_HANDLE; value: cfloat); cdecl; external QelLibrary;
{ Move a push affector's centre. }
procedure QelSetCenterOfEffect(affector: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat); cdecl; external QelLibrary;
{ Set a push affector's strength per second. }
procedure QelSetStrengthOfEffect(affector: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat); cdecl; external QelLibrary;
{ Add a colour-morph affector: count packed ARGB colours, spread over the lifetime (times 0) or each ending at its age in milliseconds; smooth blends. The arrays are copied. Returns the affector (never 0). }
function QelAddColorMorphAffector(ps: QEL_HANDLE; count: cuint; colors: pcuint32; times: pcuint32; smooth: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a spline affector pulling particles along the closed spline through the positions of count vertices; deleteAtEnd removes particles near the last point. Returns the affector (never 0). }
function QelAddSplineAffector(ps: QEL_HANDLE; count: cuint; points: PQEL_VERT; speed: cfloat; tightness: cfloat; attraction: cfloat; deleteAtEnd: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a stop affector: switches the emitter off emissionTime ms (0: 1000) after its first run. Returns the affector (never 0). }
function QelAddStopParticleAffector(ps: QEL_HANDLE; emissionTime: cuint; emitter: QEL_HANDLE): QEL_HANDLE; cdecl; external QelLibrary;
{ Shader materials and material colours }
{ Add a material from assembly program texts (either may be 0). Returns its record, 0 on failure. }
function QelAddShaderMaterial(vertexProgram: PAnsiChar; pixelProgram: PAnsiChar; baseMaterial: cint): PQEL_SHADER; cdecl; external QelLibrary;
{ Add a material from assembly program files. Returns its record, 0 on failure. }
function QelAddShaderMaterialFromFiles(vertexFile: PAnsiChar; pixelFile: PAnsiChar; baseMaterial: cint): PQEL_SHADER; cdecl; external QelLibrary;
{ Add a material from high-level (GLSL) program texts. Returns its record, 0 on failure. }
function QelAddHighLevelShaderMaterial(vertexProgram: PAnsiChar; vertexEntryPoint: PAnsiChar; vertexTarget: cint; pixelProgram: PAnsiChar; pixelEntryPoint: PAnsiChar; pixelTarget: cint; baseMaterial: cint): PQEL_SHADER; cdecl; external QelLibrary;
{ Add a material from high-level program files. Returns its record, 0 on failure or missing file. }
function QelAddHighLevelShaderMaterialFromFiles(vertexFile: PAnsiChar; vertexEntryPoint: PAnsiChar; vertexTarget: cint; pixelFile: PAnsiChar; pixelEntryPoint: PAnsiChar; pixelTarget: cint; baseMaterial: cint): PQEL_SHADER; cdecl; external QelLibrary;
{ Send a named vertex constant (high-level materials only; name is copied). Returns 0. }
function QelCreateNamedVertexShaderConstant(shader: PQEL_SHADER; name: PAnsiChar; preset: cint; data: pcfloat; count: cint): cint; cdecl; external QelLibrary;
{ Send a named pixel constant (high-level materials only; name is copied). Returns 0. }
function QelCreateNamedPixelShaderConstant(shader: PQEL_SHADER; name: PAnsiChar; preset: cint; data: pcfloat; count: cint): cint; cdecl; external QelLibrary;
{ Send a vertex constant from a register on (assembly only; data must hold 4 x ceil(count/4) floats and stay valid). Returns 0. }
function QelCreateAddressedVertexShaderConstant(shader: PQEL_SHADER; address: cint; preset: cint; data: pcfloat; count: cint): cint; cdecl; external QelLibrary;
{ Send a pixel constant from a register on (assembly only; data must hold 4 x ceil(count/4) floats and stay valid). Returns 0. }
function QelCreateAddressedPixelShaderConstant(shader: PQEL_SHADER; address: cint; preset: cint; data: pcfloat; count: cint): cint; cdecl; external QelLibrary;
{ Set a material's shininess. }
procedure QelMaterialSetShininess(material: QEL_HANDLE; value: cfloat); cdecl; external QelLibrary;
{ Set a material's specular colour (components 0 to 255). }
procedure QelMaterialSetSpecularColor(material: QEL_HANDLE; alpha: cint; red: cint; green: cint; blue: cint); cdecl; external QelLibrary;
{ Set a material's diffuse colour; it is used instead of the vertex colours under lighting. }
procedure QelMaterialSetDiffuseColor(material: QEL_HANDLE; alpha: cint; red: cint; green: cint; blue: cint); cdecl; external QelLibrary;
{ Set a material's ambient colour. }
procedure QelMaterialSetAmbientColor(material: QEL_HANDLE; alpha: cint; red: cint; green: cint; blue: cint); cdecl; external QelLibrary;
{ Set a material's emissive colour. }
procedure QelMaterialSetEmissiveColor(material: QEL_HANDLE; alpha: cint; red: cint; green: cint; blue: cint); cdecl; external QelLibrary;
{ Set a material's type parameter. }
procedure QelMaterialSetMaterialTypeParam(material: QEL_HANDLE; value: cfloat); cdecl; external QelLibrary;
{ Engine heightmap terrain }
{ A heightmap terrain under the root node (rotation in degrees; colour components 0 to 255; patchSize a QEL_TERRAIN_PATCH_SIZE). Returns 0 when the heightmap cannot be read. }
function QelAddTerrain(heightmap: PAnsiChar; posX: cfloat; posY: cfloat; posZ: cfloat; rotX: cfloat; rotY: cfloat; rotZ: cfloat; scaleX: cfloat; scaleY: cfloat; scaleZ: cfloat; alpha: cint; red: cint; green: cint; blue: cint; smoothing: cint; maxLOD: cint; patchSize: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Repeat the terrain's first and second texture scale1 and scale2 times. }
procedure QelScaleTexture(terrain: QEL_HANDLE; scale1: cfloat; scale2: cfloat); cdecl; external QelLibrary;
{ The terrain's height under the world point (x, z). }
function QelGetTerrainHeight(terrain: QEL_HANDLE; x: cfloat; z: cfloat): cfloat; cdecl; external QelLibrary;
{ Tiled terrain }
{ A heightmap tile under the root node, cut from the image (0: an empty tile) at the origin pixel, tileSize samples per side (2 to 4097); rotation in degrees; reserved is ignored; patchSize a QEL_TERRAIN_PATCH_SIZE. Returns the tile (never 0); its height queries answer 0 until a heightmap was loaded. }
function QelAddTerrainTile(image: QEL_HANDLE; tileSize: cint; originX: cint; originY: cint; posX: cfloat; posY: cfloat; posZ: cfloat; rotX: cfloat; rotY: cfloat; rotZ: cfloat; scaleX: cfloat; scaleY: cfloat; scaleZ: cfloat; reserved: cint; maxLOD: cint; patchSize: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ The tile's height under the world point (x, z); -999999.9 off the tile, 0 for an empty tile. }
function QelGetTerrainTileHeight(tile: QEL_HANDLE; x: cfloat; z: cfloat): cfloat; cdecl; external QelLibrary;
{ Repeat the tile's first and second texture scale1 and scale2 times (scale2 0: as the first). }
procedure QelScaleTileTexture(tile: QEL_HANDLE; scale1: cfloat; scale2: cfloat); cdecl; external QelLibrary;
{ Stitch the tile's edge on a side (0 -X, 1 +X, 2 -Z, 3 +Z) to a neighbouring tile; one-sided, so each tile attaches the other. Other sides do nothing. }
procedure QelAttachTile(tile: QEL_HANDLE; neighbour: QEL_HANDLE; side: cint); cdecl; external QelLibrary;
{ Heights (alpha) and colours from a structure map at the origin pixel; the drawn surface follows at the tile's next placement. Nothing for image 0 or an empty tile. }
procedure QelSetTileStructure(tile: QEL_HANDLE; image: QEL_HANDLE; originX: cint; originY: cint); cdecl; external QelLibrary;
{ The drawn vertex colours from a colour map at the origin pixel. Nothing for image 0. }
procedure QelSetTileColor(tile: QEL_HANDLE; image: QEL_HANDLE; originX: cint; originY: cint); cdecl; external QelLibrary;
{ One vertex colour (components 0 to 255, low byte) for every sample of the tile, as QelAddTerrain takes one; it replaces a colour map's. }
procedure QelSetTileVertexColor(tile: QEL_HANDLE; alpha: cint; red: cint; green: cint; blue: cint); cdecl; external QelLibrary;
{ Spherical terrain }
{ A planet under the root node from six heightmap files, faces +Y, +Z, -Z, +X, -X, -Y in that order (square images of one size, 2 to 256 pixels; a height of h pushes the surface out by h / 40 over a radius of size - 1); rotation in degrees; reserved1 to reserved6 are ignored; patchSize a QEL_TERRAIN_PATCH_SIZE. Returns the node (never 0), which stays empty when a face file is missing or not an image. }
function QelAddSphericalTerrain(face0: PAnsiChar; face1: PAnsiChar; face2: PAnsiChar; face3: PAnsiChar; face4: PAnsiChar; face5: PAnsiChar; posX: cfloat; posY: cfloat; posZ: cfloat; rotX: cfloat; rotY: cfloat; rotZ: cfloat; scaleX: cfloat; scaleY: cfloat; scaleZ: cfloat; reserved1: cint; reserved2: cint; reserved3: cint; reserved4: cint; reserved5: cint; reserved6: cint; maxLOD: cint; patchSize: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Put one texture on each face, faces 0 to 5, in a texture layer (0 to 3; other layers do nothing). }
procedure QelSetSphericalTerrainTexture(terrain: QEL_HANDLE; face0: QEL_HANDLE; face1: QEL_HANDLE; face2: QEL_HANDLE; face3: QEL_HANDLE; face4: QEL_HANDLE; face5: QEL_HANDLE; layer: cint); cdecl; external QelLibrary;
{ Colour each face's vertices from an image of the face's map, faces 0 to 5 (0: that face keeps its colours). }
procedure QelLoadSphericalTerrainVertexColor(terrain: QEL_HANDLE; face0: QEL_HANDLE; face1: QEL_HANDLE; face2: QEL_HANDLE; face3: QEL_HANDLE; face4: QEL_HANDLE; face5: QEL_HANDLE); cdecl; external QelLibrary;
{ Repeat every face's first and second texture scale1 and scale2 times (scale2 0: as the first). }
procedure QelScaleSphericalTexture(terrain: QEL_HANDLE; scale1: cfloat; scale2: cfloat); cdecl; external QelLibrary;
{ The world position of map position (x, z), in samples, on a face (0 to 5), without the terrain's rotation; (0, 0, 0) for another face, an empty terrain or a position off the map. }
procedure QelGetSphericalTerrainSurfacePosition(terrain: QEL_HANDLE; face: cint; x: cfloat; z: cfloat; outX: pcfloat; outY: pcfloat; outZ: pcfloat); cdecl; external QelLibrary;
{ The surface position as above and the pitch and yaw (degrees, roll 0) of the direction from the terrain's centre to it, to stand an object there. }
procedure QelGetSphericalTerrainSurfacePositionAndAngle(terrain: QEL_HANDLE; face: cint; x: cfloat; z: cfloat; outX: pcfloat; outY: pcfloat; outZ: pcfloat; angleX: pcfloat; angleY: pcfloat; angleZ: pcfloat); cdecl; external QelLibrary;
{ The face (0 to 5) and map position as fractions of the face (0 to 1; times size - 1 they are map positions) under the world point's direction from the terrain's centre. }
procedure QelGetSphericalTerrainLogicalSurfacePosition(terrain: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat; face: pcint; u: pcfloat; v: pcfloat); cdecl; external QelLibrary;
{ Clouds }
{ Add a field of volumetric clouds under the root node, drawn as alpha-blended billboards of the texture: lod is the distance (in cloud widths) below which a cloud shows its children, max_depth the generations of children, count the number of root clouds (0 to 32767). Returns the node (never 0). }
function QelAddClouds(texture: QEL_HANDLE; lod: cuint; max_depth: cint; count: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Wind-bent grass }
{ Grows one patch of wind-bent grass, cell (gridX, gridZ) of a grid of patchSize-wide patches, on a terrain (child of it), with a wind generator of its own (strength 30, regularity 3). The maps are image handles: heightMap bounds the blades, colorMap colours them, grassMap's alpha is the density and its green the height (200 = 100 x grassScale), sampled at offset (offsetX, offsetY); texture is an atlas of 4 x 2 blade pictures. Returns the grass node (never 0). }
function QelAddGrass(terrain: QEL_HANDLE; gridX: cint; gridZ: cint; patchSize: cint; grassScale: cfloat; maxDensity: cuint; offsetX: cint; offsetY: cint; heightMap: QEL_HANDLE; colorMap: QEL_HANDLE; grassMap: QEL_HANDLE; texture: QEL_HANDLE): QEL_HANDLE; cdecl; external QelLibrary;
{ Bounds the blades drawn (never adds blades beyond those made) and sets the draw distance. }
procedure QelSetGrassDensity(grass: QEL_HANDLE; density: cuint; distance: cfloat); cdecl; external QelLibrary;
{ Sets the strength and regularity (non-zero: the larger, the slower it turns) of the wind. }
procedure QelSetGrassWind(grass: QEL_HANDLE; strength: cfloat; regularity: cfloat); cdecl; external QelLibrary;
{ Returns the number of blades drawn by the last rebuild (0 when none were). }
function QelGetGrassDrawCount(grass: QEL_HANDLE): cuint; cdecl; external QelLibrary;
{ Coloured sky dome }
{ Add a textured dome around the camera (H segments, V rings, texture share, sphere share 0 to 2, radius), its vertices white. Needs H >= 1, V >= 1, (H + 1)(V + 1) <= 65536. Returns the dome (never 0; owned by the scene). }
function QelAddSkyDomeToScene(texture: QEL_HANDLE; horizontalRes: cuint; verticalRes: cuint; texturePercentage: cdouble; spherePercentage: cdouble; radius: cdouble): QEL_HANDLE; cdecl; external QelLibrary;
{ Paint a cosine gradient from the zenith colour (top ring) to the horizon colour (last ring). Prints "Skydome: No node" (etc.) and changes nothing without a dome. }
procedure QelSetSkyDomeColor(dome: QEL_HANDLE; horizonRed: cint; horizonGreen: cint; horizonBlue: cint; zenithRed: cint; zenithGreen: cint; zenithBlue: cint); cdecl; external QelLibrary;
{ Paint a soft band around a ring (0 = zenith), fading out V rings away; strength is the weight at the ring (at most 1); additive adds (up to 255) instead of blending. }
procedure QelSetSkyDomeColorBand(dome: QEL_HANDLE; red: cint; green: cint; blue: cint; row: cint; strength: cfloat; additive: cint); cdecl; external QelLibrary;
{ Paint a soft spot around a point in the dome's coordinates (centre (0, 50, 0)), fading out at radius; strength and additive as for the band. }
procedure QelSetSkyDomeColorPoint(dome: QEL_HANDLE; red: cint; green: cint; blue: cint; x: cfloat; y: cfloat; z: cfloat; radius: cfloat; strength: cfloat; additive: cint); cdecl; external QelLibrary;
{ Lens flare }
{ Add a lens flare at the origin (move it with the node functions) drawn from a strip of square pictures: the glow at the light, then discs across the screen centre. Returns the flare (never 0); without a texture it draws nothing. }
function QelAddLensFlare(texture: QEL_HANDLE): QEL_HANDLE; cdecl; external QelLibrary;
{ Size the glow (times the texture height, default 0.5) and the discs (times 4 units, default 0.5). }
procedure QelSetFlareScale(flare: QEL_HANDLE; lightScale: cfloat; flareScale: cfloat); cdecl; external QelLibrary;
{ Zone manager }
{ Add an invisible zone under the root that shows its children while the camera is between the near and far distances. Returns its handle (never 0). }
function QelAddZoneManager(nearDistance: cfloat; farDistance: cfloat): QEL_HANDLE; cdecl; external QelLibrary;
{ Set the zone's show distances and whether new children grow its box (low byte). }
procedure QelSetZoneManagerProperties(zone: QEL_HANDLE; nearDistance: cfloat; farDistance: cfloat; growBox: cint); cdecl; external QelLibrary;
{ Set the zone's box to (x, y, z)-(x + width, y + height, z + depth). }
procedure QelSetZoneManagerBoundingBox(zone: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat; width: cfloat; height: cfloat; depth: cfloat); cdecl; external QelLibrary;
{ Stream the tile from the structure map (and textures for layers 1 and 0; 0 for none), step columns per frame, while the camera is near. The names are copied; the zone holds the tile while attached. Tile 0 detaches the zone's tile (the names are then not read). }
procedure QelSetZoneManagerAttachTerrain(zone: QEL_HANDLE; tile: QEL_HANDLE; structureFile: PAnsiChar; textureFile1: PAnsiChar; textureFile2: PAnsiChar; originX: cint; originY: cint; step: cint); cdecl; external QelLibrary;
{ Billboard groups }
{ Add an empty group under parent (0: the root), rotation in degrees. Returns it, 0 on failure. }
function QelAddBillboardGroup(parent: QEL_HANDLE; id: cint; posX: cfloat; posY: cfloat; posZ: cfloat; rotX: cfloat; rotY: cfloat; rotZ: cfloat; scaleX: cfloat; scaleY: cfloat; scaleZ: cfloat): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a billboard facing the camera fully. Returns its index, -1 on failure. }
function QelAddBillboardToGroup(group: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat; width: cfloat; height: cfloat; roll: cfloat; alpha: cint; red: cint; green: cint; blue: cint): cint; cdecl; external QelLibrary;
{ Add a billboard that turns about the axis only, its height along it. Returns its index, -1 on failure. }
function QelAddAxisBillboardToGroup(group: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat; width: cfloat; height: cfloat; axisX: cfloat; axisY: cfloat; axisZ: cfloat; roll: cfloat; alpha: cint; red: cint; green: cint; blue: cint): cint; cdecl; external QelLibrary;
{ Remove one billboard; later ones move down one index. Returns 1 removed, 0 no such billboard. }
function QelRemoveBillboardFromGroup(group: QEL_HANDLE; index: cint): cint; cdecl; external QelLibrary;
{ Returns the number of billboards, 0 for no group. }
function QelGetBillboardGroupCount(group: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Recolour one billboard. Returns 1 done, 0 failure (no group, no such billboard). }
function QelSetBillboardGroupColor(group: QEL_HANDLE; index: cint; alpha: cint; red: cint; green: cint; blue: cint): cint; cdecl; external QelLibrary;
{ Remove every billboard. }
procedure QelClearBillboardGroup(group: QEL_HANDLE); cdecl; external QelLibrary;
{ Rebuild the corners for the active camera now (each drawing does it too). }
procedure QelUpdateBillboardGroup(group: QEL_HANDLE); cdecl; external QelLibrary;
{ Shade each billboard by its direction n from the group's origin: ambient - dot(n, light) x intensity, clamped to 0 to 1; later billboards too. }
procedure QelSetBillboardGroupShadows(group: QEL_HANDLE; lightX: cfloat; lightY: cfloat; lightZ: cfloat; intensity: cfloat; ambient: cfloat); cdecl; external QelLibrary;
{ Give every billboard its own colour back and stop the shading. }
procedure QelResetBillboardGroupShadows(group: QEL_HANDLE); cdecl; external QelLibrary;
{ Set the margin beyond the group's radius (world units, default 256) from which all billboards face one way. }
procedure QelSetBillboardGroupFarDistance(group: QEL_HANDLE; distance: cfloat); cdecl; external QelLibrary;
{ GUI widgets }
{ Add a button with a UTF-16 label and tool-tip (either NULL for none). Returns its handle, 0 on failure. }
function QelAddGUIButton(left: cint; top: cint; right: cint; bottom: cint; parent: QEL_HANDLE; id: cint; text: PWideChar; toolTip: PWideChar): QEL_HANDLE; cdecl; external QelLibrary;
{ Show a texture on a button, and another while it is pressed (either 0 for none). }
procedure QelSetGUIButtonImage(button: QEL_HANDLE; texture: QEL_HANDLE; pressedTexture: QEL_HANDLE); cdecl; external QelLibrary;
{ 1: each click toggles the button between pressed and released. }
procedure QelSetGUIButtonPushMode(button: QEL_HANDLE; push: cint); cdecl; external QelLibrary;
{ Press (1) or release (0) a push button. }
procedure QelSetGUIButtonPressed(button: QEL_HANDLE; pressed: cint); cdecl; external QelLibrary;
{ Returns 1 while the button is pressed, else 0. }
function QelGetGUIButtonPressed(button: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Add a check box with a UTF-16 label. Returns its handle, 0 on failure. }
function QelAddGUICheckBox(checked: cint; left: cint; top: cint; right: cint; bottom: cint; parent: QEL_HANDLE; id: cint; text: PWideChar): QEL_HANDLE; cdecl; external QelLibrary;
{ Tick (1) or clear (0) a check box. }
procedure QelSetGUICheckBoxChecked(box: QEL_HANDLE; checked: cint); cdecl; external QelLibrary;
{ Returns 1 while the check box is ticked, else 0. }
function QelGetGUICheckBoxChecked(box: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Add an edit box holding the UTF-16 text, with a sunken border when border is 1. Returns its handle, 0 on failure. }
function QelAddGUIEditBox(text: PWideChar; left: cint; top: cint; right: cint; bottom: cint; border: cint; parent: QEL_HANDLE; id: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ 1: show each character as an asterisk. }
procedure QelSetGUIEditBoxPassword(box: QEL_HANDLE; password: cint); cdecl; external QelLibrary;
{ Accept at most length characters, 0 for no limit. }
procedure QelSetGUIEditBoxMaxLength(box: QEL_HANDLE; length: cint); cdecl; external QelLibrary;
{ 1: Enter starts a new line. }
procedure QelSetGUIEditBoxMultiLine(box: QEL_HANDLE; multiLine: cint); cdecl; external QelLibrary;
{ 1: break lines at the right edge. }
procedure QelSetGUIEditBoxWordWrap(box: QEL_HANDLE; wordWrap: cint); cdecl; external QelLibrary;
{ Align the text horizontally and vertically (EGUI_ALIGNMENT, EGUIA_SCALE refused). }
procedure QelSetGUIEditBoxAlignment(box: QEL_HANDLE; horizontal: cint; vertical: cint); cdecl; external QelLibrary;
{ Add static text (UTF-16) under parent (0: the root) with an id; with fillBackground its rectangle is filled in the skin's face colour. Returns it, 0 on failure. }
function QelAddGUIStaticText(text: PWideChar; left: cint; top: cint; right: cint; bottom: cint; border: cint; wordWrap: cint; parent: QEL_HANDLE; id: cint; fillBackground: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Fill a static text's rectangle in the colour (this turns the filling on). }
procedure QelSetGUIStaticTextBackground(text: QEL_HANDLE; alpha: cint; red: cint; green: cint; blue: cint); cdecl; external QelLibrary;
{ Place a static text's text in its rectangle (EGUI_ALIGNMENT, EGUIA_SCALE excepted). }
procedure QelSetGUIStaticTextAlignment(text: QEL_HANDLE; horizontal: cint; vertical: cint); cdecl; external QelLibrary;
{ Add a list box, its background drawn when background is 1. Returns its handle, 0 on failure. }
function QelAddGUIListBox(left: cint; top: cint; right: cint; bottom: cint; parent: QEL_HANDLE; id: cint; background: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a combo box. Returns its handle, 0 on failure. }
function QelAddGUIComboBox(left: cint; top: cint; right: cint; bottom: cint; parent: QEL_HANDLE; id: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Append an item to a list or combo box; returns its index, -1 on failure. }
function QelAddGUIItem(list: QEL_HANDLE; text: PWideChar): cint; cdecl; external QelLibrary;
{ Insert an item into a list or combo box before the index (the count appends); returns its index, -1 on failure. }
function QelInsertGUIItem(list: QEL_HANDLE; index: cint; text: PWideChar): cint; cdecl; external QelLibrary;
{ Remove the item at the index from a list or combo box. }
procedure QelRemoveGUIItem(list: QEL_HANDLE; index: cint); cdecl; external QelLibrary;
{ Remove every item of a list or combo box. }
procedure QelClearGUIItems(list: QEL_HANDLE); cdecl; external QelLibrary;
{ The number of items of a list or combo box; 0 on failure. }
function QelGetGUIItemCount(list: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ An item's UTF-16 text, valid until the next call that returns a GUI string; empty on failure. }
function QelGetGUIItemText(list: QEL_HANDLE; index: cint): PWideChar; cdecl; external QelLibrary;
{ The selected item of a list or combo box; -1 for none or on failure. }
function QelGetGUISelected(list: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Select an item of a list or combo box; -1 selects none. }
procedure QelSetGUISelected(list: QEL_HANDLE; index: cint); cdecl; external QelLibrary;
{ Add a horizontal (1) or vertical (0) scroll bar, range 0 to 100. Returns its handle, 0 on failure. }
function QelAddGUIScrollBar(horizontal: cint; left: cint; top: cint; right: cint; bottom: cint; parent: QEL_HANDLE; id: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Set the positions' range; minimum above maximum is refused. }
procedure QelSetGUIScrollBarRange(bar: QEL_HANDLE; minimum: cint; maximum: cint); cdecl; external QelLibrary;
{ Move the thumb; clamped to the range. }
procedure QelSetGUIScrollBarPosition(bar: QEL_HANDLE; position: cint); cdecl; external QelLibrary;
{ The thumb's position; 0 on failure. }
function QelGetGUIScrollBarPosition(bar: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Steps of an arrow click and of a click beside the thumb, at least 1. }
procedure QelSetGUIScrollBarSteps(bar: QEL_HANDLE; smallStep: cint; largeStep: cint); cdecl; external QelLibrary;
{ Add a spin box showing the value, with a border when border is 1. Returns its handle, 0 on failure. }
function QelAddGUISpinBox(value: cfloat; left: cint; top: cint; right: cint; bottom: cint; border: cint; parent: QEL_HANDLE; id: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Set the value; clamped to the range. }
procedure QelSetGUISpinBoxValue(box: QEL_HANDLE; value: cfloat); cdecl; external QelLibrary;
{ The spin box's value; 0 on failure. }
function QelGetGUISpinBoxValue(box: QEL_HANDLE): cfloat; cdecl; external QelLibrary;
{ Set the value's range; minimum above maximum is refused. }
procedure QelSetGUISpinBoxRange(box: QEL_HANDLE; minimum: cfloat; maximum: cfloat); cdecl; external QelLibrary;
{ The change of one arrow click, above 0. }
procedure QelSetGUISpinBoxStep(box: QEL_HANDLE; step: cfloat); cdecl; external QelLibrary;
{ Digits shown after the point, 0 to 9, or -1 for as many as needed. }
procedure QelSetGUISpinBoxDecimalPlaces(box: QEL_HANDLE; places: cint); cdecl; external QelLibrary;
{ Add a window with a UTF-16 caption; modal 1 blocks input to everything else until it closes. Returns its handle, 0 on failure. }
function QelAddGUIWindow(left: cint; top: cint; right: cint; bottom: cint; modal: cint; text: PWideChar; parent: QEL_HANDLE; id: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ A window's close button (an element: hide it to keep the window open); 0 on failure. }
function QelGetGUIWindowCloseButton(window: QEL_HANDLE): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a centred message box with buttons (EMESSAGE_BOX_FLAG or-ed); it removes itself when one is pressed. Returns its handle, 0 on failure. }
function QelAddGUIMessageBox(caption: PWideChar; text: PWideChar; modal: cint; flags: cint; parent: QEL_HANDLE; id: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a file open dialog starting in the folder (NULL: the working directory); it removes itself once a file is chosen or it is cancelled. Returns its handle, 0 on failure. }
function QelAddGUIFileOpenDialog(title: PWideChar; modal: cint; parent: QEL_HANDLE; id: cint; startFolder: PAnsiChar): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a context menu. Returns its handle, 0 on failure. }
function QelAddGUIContextMenu(left: cint; top: cint; right: cint; bottom: cint; parent: QEL_HANDLE; id: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a menu bar along the parent's top edge. Returns its handle, 0 on failure. }
function QelAddGUIMenuBar(parent: QEL_HANDLE; id: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Append a menu item with a UTF-16 text and command id; subMenu 1 gives it a sub-menu. Returns its index, -1 on failure. }
function QelAddGUIMenuItem(menu: QEL_HANDLE; text: PWideChar; commandId: cint; enabled: cint; subMenu: cint; checked: cint): cint; cdecl; external QelLibrary;
{ Append a separator line to a menu. }
procedure QelAddGUIMenuSeparator(menu: QEL_HANDLE); cdecl; external QelLibrary;
{ The sub-menu of a menu item (a menu handle); 0 for none or on failure. }
function QelGetGUISubMenu(menu: QEL_HANDLE; index: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Show (1) or clear (0) a menu item's tick. }
procedure QelSetGUIMenuItemChecked(menu: QEL_HANDLE; index: cint; checked: cint); cdecl; external QelLibrary;
{ Returns 1 while the menu item is ticked, else 0. }
function QelGetGUIMenuItemChecked(menu: QEL_HANDLE; index: cint): cint; cdecl; external QelLibrary;
{ Enable (1) or grey out (0) a menu item. }
procedure QelSetGUIMenuItemEnabled(menu: QEL_HANDLE; index: cint; enabled: cint); cdecl; external QelLibrary;
{ The number of items of a menu, separators included; 0 on failure. }
function QelGetGUIMenuItemCount(menu: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Add a tab control, its tabs' background filled when background is 1. Returns its handle, 0 on failure. }
function QelAddGUITabControl(left: cint; top: cint; right: cint; bottom: cint; parent: QEL_HANDLE; background: cint; border: cint; id: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a tab with a UTF-16 caption; widgets made with it as parent show on that tab. Returns its handle, 0 on failure. }
function QelAddGUITab(tabControl: QEL_HANDLE; caption: PWideChar; id: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Show the tab at the index. }
procedure QelSetGUIActiveTab(tabControl: QEL_HANDLE; index: cint); cdecl; external QelLibrary;
{ The index of the shown tab; -1 for none or on failure. }
function QelGetGUIActiveTab(tabControl: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Add an image showing the texture at its own size from (x, y), blended by its alpha when useAlpha is 1. Returns its handle, 0 on failure. }
function QelAddGUIImage(texture: QEL_HANDLE; x: cint; y: cint; useAlpha: cint; parent: QEL_HANDLE; id: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Show another texture in an image (0 for none). }
procedure QelSetGUIImage(image: QEL_HANDLE; texture: QEL_HANDLE); cdecl; external QelLibrary;
{ Add a tool bar along the parent's top edge. Returns its handle, 0 on failure. }
function QelAddGUIToolBar(parent: QEL_HANDLE; id: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a button to a tool bar: UTF-16 text and tool-tip (NULL for none), textures (0 for none), push mode. Returns the button's handle, 0 on failure. }
function QelAddGUIToolBarButton(toolBar: QEL_HANDLE; id: cint; text: PWideChar; toolTip: PWideChar; texture: QEL_HANDLE; pressedTexture: QEL_HANDLE; push: cint; useAlpha: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a table, its background drawn when background is 1. Returns its handle, 0 on failure. }
function QelAddGUITable(left: cint; top: cint; right: cint; bottom: cint; parent: QEL_HANDLE; id: cint; background: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Append a column with a UTF-16 caption and its width in pixels. Returns its index, -1 on failure. }
function QelAddGUITableColumn(table: QEL_HANDLE; caption: PWideChar; width: cint): cint; cdecl; external QelLibrary;
{ Append an empty row. Returns its index, -1 on failure. }
function QelAddGUITableRow(table: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Set a cell's UTF-16 text. }
procedure QelSetGUITableCell(table: QEL_HANDLE; row: cint; column: cint; text: PWideChar); cdecl; external QelLibrary;
{ A cell's UTF-16 text, valid until the next call that returns a GUI string; empty on failure. }
function QelGetGUITableCell(table: QEL_HANDLE; row: cint; column: cint): PWideChar; cdecl; external QelLibrary;
{ The number of rows; 0 on failure. }
function QelGetGUITableRowCount(table: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Remove every row, keeping the columns. }
procedure QelClearGUITableRows(table: QEL_HANDLE); cdecl; external QelLibrary;
{ The selected row; -1 for none or on failure. }
function QelGetGUITableSelected(table: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Select a row; -1 selects none. }
procedure QelSetGUITableSelected(table: QEL_HANDLE; row: cint); cdecl; external QelLibrary;
{ Add a tree view with a vertical scroll bar, its background drawn when background is 1. Returns its handle, 0 on failure. }
function QelAddGUITreeView(left: cint; top: cint; right: cint; bottom: cint; parent: QEL_HANDLE; id: cint; background: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Append a node with a UTF-16 text below the parent node (0: the tree's root) of a tree view. Returns the node's handle, 0 on failure. }
function QelAddGUITreeNode(tree: QEL_HANDLE; parentNode: QEL_HANDLE; text: PWideChar): QEL_HANDLE; cdecl; external QelLibrary;
{ Show (1) or hide (0) a node's children. }
procedure QelSetGUITreeNodeExpanded(node: QEL_HANDLE; expanded: cint); cdecl; external QelLibrary;
{ Returns 1 while the node's children show, else 0. }
function QelGetGUITreeNodeExpanded(node: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Select a node of its tree. }
procedure QelSetGUITreeNodeSelected(node: QEL_HANDLE); cdecl; external QelLibrary;
{ A tree view's selected node; 0 for none or on failure. }
function QelGetGUITreeSelected(tree: QEL_HANDLE): QEL_HANDLE; cdecl; external QelLibrary;
{ A tree node's UTF-16 text, valid until the next call that returns a GUI string; empty on failure. }
function QelGetGUITreeNodeText(node: QEL_HANDLE): PWideChar; cdecl; external QelLibrary;
{ Errors and log lines }
{ The calling thread's last refusal as UTF-8 "Function: reason", "" when none since QelClearError; valid until its next refusal; never fails. }
function QelGetLastError: PAnsiChar; cdecl; external QelLibrary;
{ Forget the calling thread's last refusal: QelGetLastError returns "" until the next one; never fails. }
procedure QelClearError; cdecl; external QelLibrary;
{ The number of refusals of all threads since the library was loaded (wraps past 2^32 - 1); never fails. }
function QelGetErrorCount: cuint; cdecl; external QelLibrary;
{ Where the count QelGetErrorCount returns lives, for bindings that read it without a call; valid while the library is loaded; never fails. }
function QelGetErrorCountAddress: pcuint; cdecl; external QelLibrary;
{ Send every log line to callback (with user), in every event mode; NULL restores the default output. }
procedure QelSetLogCallback(callback: QEL_LOG_CALLBACK; user: Pointer); cdecl; external QelLibrary;
{ Drop log lines below the level (QEL_LOG_LEVEL, default QEL_LOG_INFORMATION); refusals are still kept and counted. }
procedure QelSetLogLevel(level: cint); cdecl; external QelLibrary;
{ Array calls }
{ Set count positions relative to each parent. Returns the nodes placed, 0 on failure. }
function QelSetNodePositions(nodes: PQEL_HANDLE; xyz: pcfloat; count: cint): cint; cdecl; external QelLibrary;
{ Set count rotations in degrees relative to each parent. Returns the nodes turned, 0 on failure. }
function QelSetNodeRotations(nodes: PQEL_HANDLE; xyz: pcfloat; count: cint): cint; cdecl; external QelLibrary;
{ Set count scales. Returns the nodes scaled, 0 on failure. }
function QelSetNodeScales(nodes: PQEL_HANDLE; xyz: pcfloat; count: cint): cint; cdecl; external QelLibrary;
{ Read count positions relative to each parent (0, 0, 0 for a skipped node). Returns the nodes read, 0 on failure. }
function QelGetNodePositions(nodes: PQEL_HANDLE; xyz: pcfloat; count: cint): cint; cdecl; external QelLibrary;
{ Read count rotations in degrees (0, 0, 0 for a skipped node). Returns the nodes read, 0 on failure. }
function QelGetNodeRotations(nodes: PQEL_HANDLE; xyz: pcfloat; count: cint): cint; cdecl; external QelLibrary;
{ Read count scales (0, 0, 0 for a skipped node). Returns the nodes read, 0 on failure. }
function QelGetNodeScales(nodes: PQEL_HANDLE; xyz: pcfloat; count: cint): cint; cdecl; external QelLibrary;
{ Show (low byte not 0) or hide count nodes and their children. Returns the nodes set, 0 on failure. }
function QelSetNodeVisibilities(nodes: PQEL_HANDLE; visible: pcint; count: cint): cint; cdecl; external QelLibrary;
{ Sound: sounds, voices, listener, music }
{ Open the audio device by name (NULL: the default) before the first sound call would; 1 on success (also on the silent output), 0 on failure. }
function QelStartSound(deviceName: PAnsiChar): cint; cdecl; external QelLibrary;
{ Decode a sound file into memory, or return the one loaded under that name; 0 on failure. }
function QelLoadSound(&file: PAnsiChar): QEL_HANDLE; cdecl; external QelLibrary;
{ The sound's length in seconds; 0 on failure. }
function QelGetSoundLength(sound: QEL_HANDLE): cfloat; cdecl; external QelLibrary;
{ The sound's channels (1 or 2); 0 on failure. }
function QelGetSoundChannels(sound: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ The sound's sample rate in Hz; 0 on failure. }
function QelGetSoundRate(sound: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ End the voices playing the sound, then release it. }
procedure QelRemoveSound(sound: QEL_HANDLE); cdecl; external QelLibrary;
{ Play a sound flat, panned −1 (left) to 1 (right); the voice, 0 on failure. }
function QelPlaySound(sound: QEL_HANDLE; volume: cfloat; pitch: cfloat; pan: cfloat; loop: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Play a sound at a place in the world (stereo sounds are mixed to mono); the voice, 0 on failure. }
function QelPlaySound3D(sound: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat; volume: cfloat; pitch: cfloat; loop: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Stop a voice; it ends. }
procedure QelStopVoice(voice: QEL_HANDLE); cdecl; external QelLibrary;
{ Pause a voice where it is. }
procedure QelPauseVoice(voice: QEL_HANDLE); cdecl; external QelLibrary;
{ Resume a paused voice where it stopped. }
procedure QelResumeVoice(voice: QEL_HANDLE); cdecl; external QelLibrary;
{ QEL_VOICE_PLAYING or QEL_VOICE_PAUSED; 0 (QEL_VOICE_ENDED) on failure. }
function QelGetVoiceState(voice: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Where the voice is in its sound, in seconds; 0 on failure. }
function QelGetVoiceTime(voice: QEL_HANDLE): cfloat; cdecl; external QelLibrary;
{ Move the voice to a time in its sound (seconds). }
procedure QelSetVoiceTime(voice: QEL_HANDLE; seconds: cfloat); cdecl; external QelLibrary;
{ Set a voice's volume (0 to 1). }
procedure QelSetVoiceVolume(voice: QEL_HANDLE; volume: cfloat); cdecl; external QelLibrary;
{ Set a voice's pitch (1 = unchanged, 2 = an octave up). }
procedure QelSetVoicePitch(voice: QEL_HANDLE; pitch: cfloat); cdecl; external QelLibrary;
{ Move a 3D voice to a place in the world (detaches it from its node). }
procedure QelSetVoicePosition(voice: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat); cdecl; external QelLibrary;
{ Set the distance of full volume and the one beyond which it falls no more (world units, defaults 1 and unlimited). }
procedure QelSetVoiceDistance(voice: QEL_HANDLE; reference: cfloat; maximum: cfloat); cdecl; external QelLibrary;
{ Set how fast a 3D voice falls with distance (default 1, 0 = not at all). }
procedure QelSetVoiceRolloff(voice: QEL_HANDLE; rolloff: cfloat); cdecl; external QelLibrary;
{ Make a 3D voice follow a node's absolute position and velocity (0: stay where it is); it ends when the node leaves the scene. }
procedure QelAttachVoice(voice: QEL_HANDLE; node: QEL_HANDLE); cdecl; external QelLibrary;
{ Hear from a node (facing its +z, up its +y); 0: from the active camera again (the default). }
procedure QelSetListenerNode(node: QEL_HANDLE); cdecl; external QelLibrary;
{ Hear from a fixed place, facing the target. }
procedure QelSetListenerPosition(x: cfloat; y: cfloat; z: cfloat; targetX: cfloat; targetY: cfloat; targetZ: cfloat; upX: cfloat; upY: cfloat; upZ: cfloat); cdecl; external QelLibrary;
{ Set the volume of everything heard (0 to 1, default 1). }
procedure QelSetMasterVolume(volume: cfloat); cdecl; external QelLibrary;
{ Set how 3D voices fall with distance (QEL_DISTANCE_MODEL, default inverse clamped). }
procedure QelSetDistanceModel(model: cint); cdecl; external QelLibrary;
{ Set how strongly movement shifts pitch (default 1, 0 = never). }
procedure QelSetDopplerFactor(factor: cfloat); cdecl; external QelLibrary;
{ Set the speed of sound in world units per second (default 343.3). }
procedure QelSetSpeedOfSound(speed: cfloat); cdecl; external QelLibrary;
{ Stream a music file in place of the one playing; 1 on success, 0 on failure. }
function QelPlayMusic(&file: PAnsiChar; volume: cfloat; loop: cint): cint; cdecl; external QelLibrary;
{ Stop the music and close its file. }
procedure QelStopMusic; cdecl; external QelLibrary;
{ Pause the music where it is. }
procedure QelPauseMusic; cdecl; external QelLibrary;
{ Resume paused music where it stopped. }
procedure QelResumeMusic; cdecl; external QelLibrary;
{ QEL_VOICE_PLAYING, QEL_VOICE_PAUSED, or 0 when no music plays or on failure. }
function QelGetMusicState: cint; cdecl; external QelLibrary;
{ Set the music's volume (0 to 1). }
procedure QelSetMusicVolume(volume: cfloat); cdecl; external QelLibrary;
{ Where the music is in its file, in seconds; 0 on failure. }
function QelGetMusicTime: cfloat; cdecl; external QelLibrary;
{ Move the music to a time in its file (seconds). }
procedure QelSetMusicTime(seconds: cfloat); cdecl; external QelLibrary;
{ Viewports and render targets }
{ Draw into the rectangle (clipped to the render target) from now on. Returns 1, 0 for an empty rectangle. }
function QelSetViewPort(left: cint; top: cint; right: cint; bottom: cint): cint; cdecl; external QelLibrary;
{ Write the viewport's edges in pixels. Returns 1, 0 for a null pointer (nothing written). }
function QelGetViewPort(left: pcint; top: pcint; right: pcint; bottom: pcint): cint; cdecl; external QelLibrary;
{ Draw into the render-target texture (0: the window) from now on, clearing colour and depth as asked, the colour to (alpha, red, green, blue). Returns 1, 0 when the texture is no render target or the driver refuses. }
function QelSetRenderTarget(texture: QEL_HANDLE; clearBack: cint; clearDepth: cint; alpha: cint; red: cint; green: cint; blue: cint): cint; cdecl; external QelLibrary;
{ 2D rectangles; images and text scaled, tinted, clipped }
{ Fill the rectangle with the colour, blended by its alpha. }
procedure QelDraw2DRectangle(left: cint; top: cint; right: cint; bottom: cint; alpha: cint; red: cint; green: cint; blue: cint); cdecl; external QelLibrary;
{ Fill the rectangle with colours blended between its corners (packed ARGB). }
procedure QelDraw2DRectangleGradient(left: cint; top: cint; right: cint; bottom: cint; leftTop: cuint; rightTop: cuint; leftBottom: cuint; rightBottom: cuint); cdecl; external QelLibrary;
{ Draw the rectangle's one-pixel border in the colour. }
procedure QelDraw2DRectangleOutline(left: cint; top: cint; right: cint; bottom: cint; alpha: cint; red: cint; green: cint; blue: cint); cdecl; external QelLibrary;
{ Draw the source rectangle of a texture unscaled at (x, y), its colours multiplied by the tint; blended by the texture's alpha with useAlpha. }
procedure QelDraw2DImageTinted(texture: QEL_HANDLE; x: cint; y: cint; sourceLeft: cint; sourceTop: cint; sourceRight: cint; sourceBottom: cint; alpha: cint; red: cint; green: cint; blue: cint; useAlpha: cint); cdecl; external QelLibrary;
{ Draw the source rectangle of a texture unscaled at (x, y), only where it falls inside the clip rectangle. }
procedure QelDraw2DImageClipped(texture: QEL_HANDLE; x: cint; y: cint; sourceLeft: cint; sourceTop: cint; sourceRight: cint; sourceBottom: cint; clipLeft: cint; clipTop: cint; clipRight: cint; clipBottom: cint; useAlpha: cint); cdecl; external QelLibrary;
{ Draw the source rectangle of a texture stretched over the destination rectangle, tinted, with bilinear filtering when filter is 1. }
procedure QelDraw2DImageScaled(texture: QEL_HANDLE; left: cint; top: cint; right: cint; bottom: cint; sourceLeft: cint; sourceTop: cint; sourceRight: cint; sourceBottom: cint; alpha: cint; red: cint; green: cint; blue: cint; useAlpha: cint; filter: cint); cdecl; external QelLibrary;
{ The engine's built-in bitmap font, for Qel2DFontDraw and Qel2DFontDrawColored. Returns 0 without a device. }
function QelGetBuiltInFont: QEL_HANDLE; cdecl; external QelLibrary;
{ Draw UTF-16 text in the colour from the rectangle's top left corner; the text is not clipped. }
procedure Qel2DFontDrawColored(font: QEL_HANDLE; text: PWideChar; left: cint; top: cint; right: cint; bottom: cint; alpha: cint; red: cint; green: cint; blue: cint); cdecl; external QelLibrary;
{ Mouse cursor position and icon; sprite banks }
{ Write the cursor's window position in pixels. Returns 1, 0 for a null pointer (nothing written). }
function QelGetCursorPosition(x: pcint; y: pcint): cint; cdecl; external QelLibrary;
{ Move the cursor to the window position in pixels. }
procedure QelSetCursorPosition(x: cint; y: cint); cdecl; external QelLibrary;
{ Returns 1 while the cursor shows over the window, else 0. }
function QelIsCursorVisible: cint; cdecl; external QelLibrary;
{ Show the cursor as the icon (QEL_CURSOR_ICON, or one QelAddCursorIcon returned); another number is refused. }
procedure QelSetActiveCursorIcon(icon: cint); cdecl; external QelLibrary;
{ Returns the icon the cursor shows (QEL_CURSOR_ICON), 0 without a device. }
function QelGetActiveCursorIcon: cint; cdecl; external QelLibrary;
{ Add an empty sprite bank under a new name. Returns its handle, 0 when the name is taken or on failure. }
function QelAddSpriteBank(name: PAnsiChar): QEL_HANDLE; cdecl; external QelLibrary;
{ Add a texture to the bank. Returns its index in the bank, -1 on failure. }
function QelAddSpriteBankTexture(bank: QEL_HANDLE; texture: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Add a rectangle of texture pixels (left and top inclusive, right and bottom exclusive) to the bank. Returns its index, -1 on failure (an empty rectangle). }
function QelAddSpriteBankRectangle(bank: QEL_HANDLE; left: cint; top: cint; right: cint; bottom: cint): cint; cdecl; external QelLibrary;
{ Add a sprite without frames, each frame to show for frameTime ms (0: not animated). Returns its index, -1 on failure. }
function QelAddSprite(bank: QEL_HANDLE; frameTime: cint): cint; cdecl; external QelLibrary;
{ Append a frame to the bank's sprite: the rectangle of the bank's texture, both by index. Returns the frame's index, -1 on failure. }
function QelAddSpriteFrame(bank: QEL_HANDLE; sprite: cint; texture: cint; rectangle: cint): cint; cdecl; external QelLibrary;
{ The number of sprites in the bank; 0 on failure. }
function QelGetSpriteCount(bank: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Draw the bank's sprite tinted at (x, y), its top left corner there or its centre when center is 1; the frame is the one shown currentTime - startTime ms after the start (ms as QelGetRealTime), the last one held after the end unless loop is 1. }
procedure QelDraw2DSprite(bank: QEL_HANDLE; sprite: cint; x: cint; y: cint; alpha: cint; red: cint; green: cint; blue: cint; startTime: cuint; currentTime: cuint; loop: cint; center: cint); cdecl; external QelLibrary;
{ Make the bank's sprite a cursor icon with its hot spot (the clicking point) at (hotX, hotY) of the sprite. Returns the new icon's number, -1 on failure. }
function QelAddCursorIcon(bank: QEL_HANDLE; sprite: cint; hotX: cint; hotY: cint): cint; cdecl; external QelLibrary;
{ Show the bank's sprite for a cursor icon (the engine's or an added one), hot spot at (hotX, hotY). }
procedure QelChangeCursorIcon(icon: cint; bank: QEL_HANDLE; sprite: cint; hotX: cint; hotY: cint); cdecl; external QelLibrary;
{ Let a list box show its items' icons from the bank (0: none). }
procedure QelSetGUIListBoxSpriteBank(list: QEL_HANDLE; bank: QEL_HANDLE); cdecl; external QelLibrary;
{ Append an item with a UTF-16 text and the bank's sprite as its icon (-1: none) to a list box. Returns its index, -1 on failure. }
function QelAddGUIIconItem(list: QEL_HANDLE; text: PWideChar; icon: cint): cint; cdecl; external QelLibrary;
{ Occlusion queries }
{ Give the node a query drawing the mesh (frame 0), or with mesh 0 the node's own (mesh, sphere, cube, octree, animated mesh nodes). Returns 1, 0 on failure (no queries on the driver). }
function QelAddOcclusionQuery(node: QEL_HANDLE; mesh: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Drop the node's query. }
procedure QelRemoveOcclusionQuery(node: QEL_HANDLE); cdecl; external QelLibrary;
{ Draw the node's query (0: every query) after the scene, into the picture too when visible is 1. }
procedure QelRunOcclusionQuery(node: QEL_HANDLE; visible: cint); cdecl; external QelLibrary;
{ Fetch the query's count (0: every query), waiting for the card when block is 1. }
procedure QelUpdateOcclusionQuery(node: QEL_HANDLE; block: cint); cdecl; external QelLibrary;
{ Returns the pixels that passed at the last update, -1 when none is known (no query, not run yet) or on failure. }
function QelGetOcclusionQueryResult(node: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Joysticks }
{ Find the joysticks and start reading them. Returns how many there are, 0 when none (or without a device). }
function QelActivateJoysticks: cint; cdecl; external QelLibrary;
{ Returns the joysticks found by QelActivateJoysticks, 0 before it. }
function QelGetJoystickCount: cint; cdecl; external QelLibrary;
{ The joystick's name as the system gives it (owned by the library). "" for no such joystick. }
function QelGetJoystickName(joystick: cint): PAnsiChar; cdecl; external QelLibrary;
{ Returns the joystick's number of axes, 0 for no such joystick. }
function QelGetJoystickAxisCount(joystick: cint): cint; cdecl; external QelLibrary;
{ Returns the joystick's number of buttons, 0 for no such joystick. }
function QelGetJoystickButtonCount(joystick: cint): cint; cdecl; external QelLibrary;
{ Returns the axis (0 x, 1 y, 2 z, 3 r, 4 u, 5 v) from -32768 to 32767, 0 at rest and for no such joystick or axis. }
function QelGetJoystickAxis(joystick: cint; axis: cint): cint; cdecl; external QelLibrary;
{ Returns the buttons held, bit n for button n, 0 for no such joystick. }
function QelGetJoystickButtons(joystick: cint): cuint; cdecl; external QelLibrary;
{ Returns the hat's direction in hundredths of degrees (0 up, 9000 right), 65535 when centred, -1 for no such joystick. }
function QelGetJoystickPOV(joystick: cint): cint; cdecl; external QelLibrary;
{ Generated meshes and the mesh manipulator }
{ Build an arrow along +y: a cylinder of the width and height, then a cone up to the full height, in vertex colours. Returns the mesh (the cached one when the name is taken), 0 on failure. }
function QelAddArrowMesh(name: PAnsiChar; cylinderColor: cuint; coneColor: cuint; cylinderSegments: cint; coneSegments: cint; height: cfloat; cylinderHeight: cfloat; cylinderWidth: cfloat; coneWidth: cfloat): QEL_HANDLE; cdecl; external QelLibrary;
{ Give every triangle texture coordinates from its vertices' places on the axis plane it faces most, times the resolution (texture repeats per unit). }
procedure QelMakePlanarTextureMapping(mesh: QEL_HANDLE; resolution: cfloat); cdecl; external QelLibrary;
{ Move the vertices: scaled, then turned (degrees), then moved, as a node with that position, rotation and scale would show them. }
procedure QelTransformMesh(mesh: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat; rotX: cfloat; rotY: cfloat; rotZ: cfloat; scaleX: cfloat; scaleY: cfloat; scaleZ: cfloat); cdecl; external QelLibrary;
{ Compute the normals from the triangles, averaged at shared vertices when smooth is 1 (weighted by angle with angleWeighted). }
procedure QelRecalculateMeshNormals(mesh: QEL_HANDLE; smooth: cint; angleWeighted: cint); cdecl; external QelLibrary;
{ Copy frame 0 with tangents and binormals for normal and parallax mapping, cached under the new name. Returns the copy, 0 on failure (also for a name already there). }
function QelCreateMeshWithTangents(mesh: QEL_HANDLE; name: PAnsiChar): QEL_HANDLE; cdecl; external QelLibrary;
{ Copy frame 0 with a second set of texture coordinates (the first set copied) for lightmaps and detail maps, cached under the new name. Returns the copy, 0 on failure. }
function QelCreateMeshWith2TCoords(mesh: QEL_HANDLE; name: PAnsiChar): QEL_HANDLE; cdecl; external QelLibrary;
{ The mesh a mesh, cube or sphere node shows, as a mesh handle cached under the name (the manipulator's edits then change the node). Returns it, 0 on failure (also for a name taken by another mesh). }
function QelGetNodeMesh(node: QEL_HANDLE; name: PAnsiChar): QEL_HANDLE; cdecl; external QelLibrary;
{ Give every vertex the colour (packed ARGB). }
procedure QelSetMeshVertexColors(mesh: QEL_HANDLE; color: cuint); cdecl; external QelLibrary;
{ Turn every triangle to face the other way (the winding; QelRecalculateMeshNormals turns the normals after). }
procedure QelFlipMeshSurfaces(mesh: QEL_HANDLE); cdecl; external QelLibrary;
{ Particle emitter settings }
{ Give new particles a random size between the two (one random share for width and height). Refused without an emitter. }
procedure QelSetParticleSizeRange(ps: QEL_HANDLE; minWidth: cfloat; minHeight: cfloat; maxWidth: cfloat; maxHeight: cfloat); cdecl; external QelLibrary;
{ Text scene nodes }
{ Add a label at (x, y, z), drawn centred there in the font and colour, always facing the screen at the font's size. Returns the node, 0 on failure. }
function QelAddTextSceneNode(font: QEL_HANDLE; text: PWideChar; alpha: cint; red: cint; green: cint; blue: cint; parent: QEL_HANDLE; x: cfloat; y: cfloat; z: cfloat; id: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Add text on a billboard of width x height world units at (x, y, z), coloured from topColor to bottomColor (packed ARGB). Returns the node, 0 on failure. }
function QelAddBillboardTextSceneNode(font: QEL_HANDLE; text: PWideChar; parent: QEL_HANDLE; width: cfloat; height: cfloat; x: cfloat; y: cfloat; z: cfloat; id: cint; topColor: cuint; bottomColor: cuint): QEL_HANDLE; cdecl; external QelLibrary;
{ Texture format, size and textures from images }
{ Returns the texture's colour format (QEL_COLOR_FORMAT), -1 on failure or for a format the header does not name. }
function QelGetTextureFormat(texture: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Write the texture's size in pixels as the driver made it. Returns 1, 0 on failure (nothing written). }
function QelGetTextureSize(texture: QEL_HANDLE; width: pcint; height: pcint): cint; cdecl; external QelLibrary;
{ Returns the bytes from one row of the locked pixels to the next, 0 on failure. }
function QelGetTexturePitch(texture: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Make a texture registered under the name from an image (QelGetImage, QelCreateImage); the image stays the caller's. Returns 0 on failure, also for an empty name. }
function QelCreateTextureFromImage(name: PAnsiChar; image: QEL_HANDLE): QEL_HANDLE; cdecl; external QelLibrary;
{ Returns the number of textures the driver holds, 0 without a device. }
function QelGetTextureCount: cint; cdecl; external QelLibrary;
{ The driver's texture at the index (0 to the count - 1, in the order of their names). Returns 0 on failure. }
function QelGetTextureByIndex(index: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ The name the texture is registered under (owned by the texture). "" on failure. }
function QelGetTextureName(texture: QEL_HANDLE): PAnsiChar; cdecl; external QelLibrary;
{ Empty scene nodes and light management }
{ Add a node that draws nothing under parent (0: the root). Returns it, 0 on failure. }
function QelAddEmptySceneNode(parent: QEL_HANDLE; id: cint): QEL_HANDLE; cdecl; external QelLibrary;
{ Choose how each node's lights are picked (QEL_LIGHT_MANAGER_MODE). Returns 1, 0 for an unknown mode. }
function QelSetLightManagerMode(mode: cint; lightsPerNode: cint): cint; cdecl; external QelLibrary;
{ Quake 3 level entities and shader nodes }
{ Returns the level's number of entities, 0 on failure (not a level). }
function QelGetQuake3EntityCount(mesh: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ The entity's class name (owned by the level). "" on failure. }
function QelGetQuake3EntityClassName(mesh: QEL_HANDLE; index: cint): PAnsiChar; cdecl; external QelLibrary;
{ The entity's text for the key (owned by the level). "" when it has none or on failure. }
function QelGetQuake3EntityValue(mesh: QEL_HANDLE; index: cint; key: PAnsiChar): PAnsiChar; cdecl; external QelLibrary;
{ Write the entity's "origin" in the engine's axes (y up). Returns 1, 0 when it has none or on failure. }
function QelGetQuake3EntityOrigin(mesh: QEL_HANDLE; index: cint; origin: PQEL_VECTOR): cint; cdecl; external QelLibrary;
{ Returns the entity's "angle" in degrees about the vertical, 0 when it has none or on failure. }
function QelGetQuake3EntityAngle(mesh: QEL_HANDLE; index: cint): cfloat; cdecl; external QelLibrary;
{ Add a shader scene node for each of the level's items under parent (0: the root). Returns how many, 0 on failure. }
function QelAddQuake3ShaderNodes(mesh: QEL_HANDLE; parent: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Set how the Quake 3 loader builds the levels it loads next: lightmapped faces' material type (QEL_MATERIAL_TYPES) and brightness (1, 2 or 4 times), texture filter (QEL_EMF_BILINEAR_FILTER, _TRILINEAR_ or _ANISOTROPIC_), curve segments (1 to 64), all shader scripts or only the level's, buffers of one shader merged, surfaces without shader dropped. Returns 1, 0 for a value out of range. }
function QelSetQuake3LoadParameters(lightmapMaterial: cint; modulate: cint; filter: cint; patchTesselation: cint; loadAllShaders: cint; mergeShaderBuffers: cint; cleanUnresolved: cint): cint; cdecl; external QelLibrary;
{ Add a node per surface of the part (QEL_Q3_PART) under parent (0: the root): a shader scene node where the level has its shader, else a mesh node with blue and red stand-ins for missing textures; with labels, a billboard text of its name and id above each in the font (0: built-in); solid surfaces join the combined collision group (0: none). Returns the nodes made (labels not counted), 0 on failure. }
function QelAddQuake3PartNodes(mesh: QEL_HANDLE; part: cint; parent: QEL_HANDLE; combined: QEL_HANDLE; labels: cint; font: QEL_HANDLE): cint; cdecl; external QelLibrary;
{ Version }
{ The library's version, major × 10000 + minor × 100 + patch; never fails. }
function QelGetVersion: cint; cdecl; external QelLibrary;

implementation

uses Math;

procedure QelHideMouse;
begin
  QelDisplayMouse(0);
end;

procedure QelShowMouse;
begin
  QelDisplayMouse(1);
end;

initialization
  { Mesa's drivers compute with invalid operands and divide by zero on purpose; with FPC's
    default mask those become exceptions inside QelStart. C programs run masked. }
  SetExceptionMask([exInvalidOp, exDenormalized, exZeroDivide, exOverflow, exUnderflow,
    exPrecision]);
end.
