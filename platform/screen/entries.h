/// The tables `vmwin` and `vwogl`, through which the window drivers reach the module. Everything is in pixels and
/// plain colours: the module knows nothing of the library's units, tables or state.
#pragma once

#include <optional>
#include <string_view>

#include "platform/screen/scene.h"
#include "platform/screen/types.h"

namespace vexo::screen {

enum class Availability : int32_t { Ready, NoDisplay, NoOpenGl };

struct WindowRequest {
  std::string_view title;
  Placement placement;
  Colour background = kWhite;
  int32_t colourDepth = 32;  ///< bits a pixel of OpenGL's picture
};

/// What follows the pointer while input is awaited. Most of them stretch from the start position.
enum class RubberBand : int32_t { Polyline = -1, None, Line, Rectangle, Square, Ellipse, Circle };

struct CursorRequest {
  Pixel start;  ///< also the position of a key that is pressed before the pointer has been in the window
  RubberBand band = RubberBand::None;
  std::span<const Pixel> polyline;  ///< offsets from the pointer
  bool crosshair = false;           ///< across the whole window
  Colour contrast = kWhite;         ///< combined with the picture by exclusive or
};

/// But for the first four, these need the window that `initializeentry_` opened.
struct WindowEntries {
  Availability (*stint_)();
  /// A window that was suspended is taken over, with its picture if the size is the same.
  Availability (*initializeentry_)(const WindowRequest& request);
  void (*devendentry_)(bool suspend);
  /// Nothing for a style that cannot be drawn.
  std::optional<float> (*strlenentry_)(std::string_view text, const TextStyle& style);

  void (*piccleentry_)(Size size, Colour background);
  void (*flushgraphentry_)();
  void (*graphicsvisentry_)(bool visible);

  void (*windowentry_)(const Area& clip);
  void (*lineentry_)(Pixel from, Pixel to, const Pen& pen);
  void (*characterentry_)(Pixel start, std::string_view text, const TextStyle& style, const Pen& pen);
  void (*rfillentry_)(const Area& area, const Pen& pen);
  void (*vfillentry_)(const Outlines<Pixel>& outlines, const Pen& pen);
  /// One row of pixels, stretched over the target.
  void (*pixeldrawentry_)(const Area& target, std::span<const Colour> row);
  void (*pixelgetentry_)(Pixel first, std::span<Colour> row);
  void (*pixelcopyentry_)(const Area& area, Pixel target);

  /// Waits for the next input; nothing once the window has been closed.
  std::optional<Input> (*cursorentry_)(const CursorRequest& request);
  void (*cursortypeentry_)(PointerShape shape);
  int32_t (*queueentry_)();
  void (*queuedelentry_)();
  bool (*getkeystateentry_)(int32_t key);
  Pixel (*getmouseposentry_)(bool onDesktop);
  void (*setmouseposentry_)(bool onDesktop, Pixel position);
};

struct SceneEntries {
  void (*setviewentry_)(const View& view);
  void (*setshadingmode_)(const ShadingModes& modes);
  void (*setdepthsettings_)(const DepthSettings& settings);
  void (*setpolyoffset_)(int32_t offset);
  void (*definelight_)(size_t index, const LightSource& light);
  void (*lightswitch_)(size_t index, bool on);
  void (*settextmapmode_)(TextureMode mode, Colour colour);
  void (*settextmapfilter_)(const TextureFilter& filter);
  void (*settextgeneration_)(const TextureGeneration& generation);
  void (*settextmap_)(Size size, bool grey, std::span<const Colour> texels);
  void (*setfogattributes_)(const Fog& fog);

  void (*line3dentry_)(Vector from, Vector to, const Brush& brush);
  void (*vfill3dentry_)(const Outlines<Vector>& outlines, const Brush& brush);
  void (*drawfacet_)(const Facet& facet, const Brush& brush);

  // Further windows beside the device's own, which is number 0.
  bool (*openopenglwindow_)(int32_t number, const WindowRequest& request);
  std::optional<Size> (*selectopenglwindow_)(int32_t number);
  bool (*clearopenglwindow_)(int32_t number, Colour background);
  bool (*closeopenglwindow_)(int32_t number);
};

struct OpenGlEntries {
  WindowEntries window;
  SceneEntries scene;
};

}  // namespace vexo::screen
