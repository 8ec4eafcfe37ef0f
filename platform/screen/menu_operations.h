/// The operations of vmenudll, the window module's GUI, and the form in which their arguments travel.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <variant>

namespace vexo {

/// By ordinal. Each is documented with its binding in vexo_fortran.h, and takes its texts after its other arguments.
enum class MenuOp : int32_t {
  // Graphics frames.
  GraphicsFrame = 78,
  GraphicsFrame3D = 302,
  GetRender = 300,
  GetGlobalSize = 301,
  SetGraphicsCursor = 152,
  GetBitmap = 57,
  GetBitmapSize = 58,
  SetFrameScale = 151,
  GetFrameScale = 60,
  ClearFrame = 26,
  UpdateFrame = 166,
  DrawMove = 36,
  DrawLine = 35,
  DrawPixel = 37,
  DrawPolygon = 38,
  DrawPolyPolygon = 39,
  RectangleFill = 104,
  DrawString = 40,
  GetFontMetrics = 59,
  ChangePen = 24,
  SetPenType = 156,
  SetBmpColour = 142,
  GetSysColour = 72,
  DrawBmpPixel = 33,
  DrawBmpPixels = 34,
  ImageDrawInit = 81,
  ImageDrawData = 84,
  ImageDrawFastData = 86,
  ImageDrawEnd = 87,
  ImageDrawDumpInit = 83,
  ImageDrawDumpEnd = 89,
  ImageGetInit = 82,
  ImageGetData = 85,
  ImageGetEnd = 88,
  ImageCopy = 80,
  FrameCutAndPaste = 43,
  PrintJob = 100,

  // Windows and actions.
  WinInit = 179,
  WinExit = 177,
  WinFlush = 178,
  WinAction = 169,
  GetActionInfo = 56,
  GetNextIdentifier = 65,
  GetWidgetType = 76,
  OpenMaster = 96,
  OpenMdiMaster = 97,
  OpenWindow = 98,
  OpenMdiWindow = 99,
  WindowDraw = 171,
  WindowRemove = 176,
  RemoveWindow = 140,
  WindowAction = 170,
  ActivateWidget = 1,
  RedrawWidget = 105,
  WindowPop = 174,
  WindowPush = 175,
  WindowFreeze = 172,
  WindowIcon = 173,
  GetResourceCursor = 197,
  GetWindowHeight = 77,
  GetWinVersion = 79,
  WidgetStatus = 168,
  DrawTitle = 41,
  RemoveTitle = 139,
  SetGridArea = 154,
  GetGridArea = 61,
  SetGridMode = 153,
  GetGridMode = 62,
  SetDrawMode = 150,
  SetRemoveMode = 157,
  CursorWait = 29,
  SetCallback = 143,
  SetCallMove = 147,
  SetCallSelect = 148,
  SetCallGain = 145,
  SetCallLose = 146,
  SetCallExpose = 144,
  SetCallTime = 149,
  OpenBrowse = 95,

  // Widgets and menus.
  AddButton = 2,
  AddIcon = 6,
  AddPanelBox = 16,
  AddPanelMaster = 185,
  AddSlider = 20,
  AddComboBox = 3,
  AddListBox = 7,
  AddToggle = 23,
  AddRadioBox = 19,
  AddRadio = 18,
  AddString = 21,
  AddEditor = 184,
  AddFloat = 5,
  AddTreeBox = 187,
  AddTreeEntry = 188,
  SetTreeEntry = 201,
  GetTreeEntry = 200,
  TreeAction = 202,
  AddMenuBar = 8,
  AddMenuFloat = 11,
  AddMenuPop = 12,
  AddSysMenu = 22,
  AddMenuPull = 13,
  AddMenuCascade = 9,
  AddMenuEntry = 10,
  AddMenuString = 15,
  AddMenuSeparator = 14,
  AddToolBar = 190,
  AddToolButton = 203,
  AddToolSeparator = 204,
  AddStatusBar = 205,
  AddStatusPanes = 206,
  SetStatusText = 207,
  AddWidgetHelp = 189,
  AddProgress = 17,
  UpdateProgress = 167,
  DestroyProgress = 30,

  // The values of widgets.
  SetToggle = 161,
  GetToggle = 74,
  SetToggleAccel = 162,
  GetHandle = 63,
  SetSlider = 158,
  GetSlider = 68,
  SetString = 159,
  GetString = 69,
  SetNumber = 155,
  GetNumber = 66,
  SetValueLimits = 163,
  ListBoxSet = 91,
  ListBoxEnquire = 90,
  ListBoxStatus = 92,
  LoadTextFile = 47,
  SaveTextFile = 49,
  TextCutAndPaste = 165,
  PrintTextFile = 48,
  GetStringWidth = 71,
  SetWidgetInfo = 164,
  GetWidgetInfo = 75,
  SetWidgetProp = 221,
  EnqWidgetProp = 220,
  GetRgbColour = 67,
  Escape = 213,

  // Attributes of the items made next.
  RegTitleString = 131,
  RegisterName = 115,
  RegTitleType = 132,
  GetTitleType = 73,
  RegPosition = 122,
  RegMinimum = 119,
  GetMinimum = 64,
  RegMaximum = 118,
  RegHotKey = 112,
  RegAccel = 106,
  RegLink = 116,
  RegValueAttr = 136,
  RegValueSize = 137,
  RegValueType = 138,
  RegRogueValue = 124,
  RegTextAttr = 128,
  RegTextSize = 129,
  RegTextType = 130,
  RegToggleAttr = 133,
  RegToggleSize = 134,
  RegToggleType = 135,
  RegRadioType = 123,
  RegButtonAttr = 108,
  RegButtonSize = 109,
  RegButtonType = 110,
  RegIconSize = 113,
  RegIconType = 114,
  RegComboType = 111,
  RegListBoxType = 117,
  RegBrowseType = 107,
  RegPanelImage = 208,
  RegPanelType = 121,
  RegPanelAttr = 120,
  RegSliderAttr = 125,
  RegSliderSize = 126,
  RegSliderType = 127,

  // Grids of cells.
  AddValueGrid = 45,
  AddTextGrid = 44,
  SetCellValue = 53,
  GetCellValue = 46,
  SetCellAttr = 50,
  GetCellAttr = 199,
  SetGridAttr = 54,
  SetCellSize = 51,
  SetCellType = 52,
  SelectCells = 196,
  GridActionMode = 198,
  MoveSheetEntry = 195,
  SetGridScrollBars = 194,
  GetGridScrollBars = 193,
  SetScrollBars = 215,
  GetScrollBars = 214,
  LoadGrid = 209,
  SaveGrid = 210,
  PrintGrid = 211,

  // Message boxes.
  ErrorBox = 42,
  GeneralMessage = 55,
  DisplayHelp = 31,

  // The binary file.
  OpenBinaryFile = 94,
  CreateBinaryFile = 28,
  CloseBinaryFile = 27,
  ReadValue = 103,
  ReadString = 102,
  WriteString = 180,

  // For the GUI window device alone.
  DrawStringWidth = 216,
  GetKeyState = 217,
  SetMousePos = 218,
  GetMousePos = 219,
};

inline constexpr int32_t kHighestMenuOrdinal = 302;

/// Room for a text and its NUL. It holds one on the way in, and must on the way out.
using TextBuffer = std::span<char>;

using MenuArgument = std::variant<int32_t, double, int32_t*, const int32_t*, double*, float*, const char*, TextBuffer>;
using MenuArguments = std::span<const MenuArgument>;

/// Carries out an operation. Those that are not functions return 0.
using MenuEntry = int32_t (*)(MenuOp, MenuArguments);

using ConsoleWriter = void (*)(const char* line);

/// What the module exports under the name "vmenudll".
struct MenuModule {
  MenuEntry (*connect)(ConsoleWriter console);
};

/// The most that a widget's information record holds.
inline constexpr int32_t kWidgetInfoReals = 6;

/// The longest text that the binary file takes or gives in one call.
inline constexpr int32_t kFileTextLimit = 2000;

/// In place of red in ChangePen: the next value is the pen's width.
inline constexpr int32_t kChangePenWidth = -2;

/// The pen type with which drawing twice restores the picture.
inline constexpr int32_t kExclusiveOrPenType = 10;

/// GetFontMetrics answers for the codes from the blank to 127.
inline constexpr int32_t kMeasuredCharacters = 96;

/// Colours as 0xRRGGBB.
using FramePalette = std::array<uint32_t, 256>;
inline constexpr FramePalette kPresetPalette = {0xA0A0A0, 0x000000, 0xFF0000, 0xFF8000, 0xFFFF00, 0x00FF00,
                                                0x00FFFF, 0x0000FF, 0xFF00FF, 0x804000, 0xFFFFFF};
inline constexpr int32_t kFirstSystemColour = 11;
inline constexpr int32_t kLastSystemColour = 19;

/// A colour as the operations take it.
struct ColourBytes {
  int32_t red = 0;
  int32_t green = 0;
  int32_t blue = 0;

  static constexpr ColourBytes of(uint32_t colour) {
    return {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour)};
  }
  constexpr uint32_t packed() const {
    return std::clamp(red, 0, 255) << 16 | std::clamp(green, 0, 255) << 8 | std::clamp(blue, 0, 255);
  }
};

}  // namespace vexo
