/// Line attributes, line styles and broken-line patterns.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

namespace vexo {

/// Line styles, broken-line styles and hatch styles all end here.
inline constexpr int32_t kHighestStyle = 256;

/// Line ends that the kernel can draw; other values are the device's own.
inline constexpr int32_t kButtEnd = 0;
inline constexpr int32_t kSquareEnd = 1;
inline constexpr int32_t kRoundEnd = 2;

struct LineStyle {
  bool visible = true;
  int32_t brokenStyle = 0;
  int32_t colour = 0;
  float width = 0;  ///< user units
  int32_t penType = 0;
  int32_t lineEnd = kButtEnd;
};

/// When the kernel makes wide lines itself.
enum class LineWidthMode : int32_t { Never = 0, UnlessDeviceDoes = 1, Always = 2 };

/// The parts of the line that the program has asked for since the device's pen was adopted, whatever their values.
struct LineSettings {
  bool visible = false;
  bool brokenStyle = false;
  bool colour = false;
  bool width = false;
  bool penType = false;
  bool lineEnd = false;
  bool penNumber = false;
};

struct LineStyles {
  float realisedWidth = 0;  ///< as the device reported it, user units
  float penWidth = 0;       ///< of one stroke of the device's pen
  float widthScaling = 1;
  LineWidthMode widthMode = LineWidthMode::UnlessDeviceDoes;
  LineStyle current;
  LineSettings setByProgram;
  std::array<LineStyle, kHighestStyle + 1> styles;  ///< style 0 keeps the current line during a fill
};
inline LineStyles linestyles_;

struct PenNumbers {
  int32_t current = 0;
  std::array<int32_t, kHighestStyle + 1> ofStyle{};

  constexpr PenNumbers() {
    for (int32_t style = 0; style <= kHighestStyle; ++style) ofStyle[style] = style;
  }
};
inline PenNumbers pennumbers_;

struct BrokenLineStyle {
  /// 0 solid, 1 dash and gap, 2 with a dot as well. Positive kinds fit each line; negative ones run on round corners.
  int32_t kind = 0;
  float repeat = 0;  ///< user units
  float dash = 0;
  float dot = 0;
  bool changed = true;  ///< must be prepared again when selected
};

inline constexpr std::array<BrokenLineStyle, 16> kBuiltInBrokenLines = {{
    {1, 6, 4, 0},
    {1, 4, 0.8f, 0},
    {2, 10, 6, 1},
    {1, 12, 8, 0},
    {1, 8, 1.6f, 0},
    {2, 20, 12, 2},
    {1, 1.5f, 0.5f, 0},
    {1, 2, 1, 0},
    {1, 3, 2, 0},
    {1, 6, 5, 0},
    {1, 10, 8, 0},
    {1, 15, 12, 0},
    {2, 6, 3, 0.5f},
    {2, 8, 5, 0.5f},
    {2, 12, 8, 0.5f},
    {2, 16, 12, 1},
}};

/// The broken-line style that holds the pattern of a directly defined dashed line.
inline constexpr int32_t kDashedLineStyle = -1;

struct BrokenLines {
  bool alwaysSoftware = false;  ///< the broken-line mode: never offer dashes to the device
  std::array<BrokenLineStyle, kHighestStyle + 2> entries;
  /// The styles from 1 up that the program defined; the others keep the pattern that their number gives.
  std::bitset<kHighestStyle + 1> definedByProgram;

  /// Styles run from kDashedLineStyle to kHighestStyle.
  constexpr BrokenLineStyle& style(int32_t number) { return entries[number - kDashedLineStyle]; }

  constexpr BrokenLines() {
    style(0).changed = false;
    for (int32_t n = 1; n <= kHighestStyle; ++n) style(n) = kBuiltInBrokenLines[(n - 1) % kBuiltInBrokenLines.size()];
  }
};
inline BrokenLines brokenlines_;

/// The current broken-line style, prepared for the line generator.
struct DashState {
  int32_t kind = 0;
  float repeat = 0;
  std::array<float, 4> fractions{};  ///< of the repeat: dash, gap, dot, gap
  int32_t elementCount = 0;
  float position = 0;  ///< fraction of the repeat left in the current element
};
inline DashState dashstate_;

}  // namespace vexo
