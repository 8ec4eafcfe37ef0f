// The OpenGL window.

#include <map>

#include "platform/screen/gl_scene.h"
#include "platform/screen/gl_target.h"
#include "platform/screen/window_entries.h"

namespace vexo::screen {
namespace {

// The key of the program's own window in easels(). It cannot be closed by number, and closing the
// selected window falls back to it.
constexpr int32_t kOwnWindow = 0;

GlTarget target;
// Set once a window and its scene have been opened, and cleared by the next wogldevendentry_, so
// that a scene is ended at most once.
bool sceneBegun = false;
int32_t selected = kOwnWindow;

/// Never destroyed: a program may close the library from one of its own exit handlers.
std::map<int32_t, Easel>& easels() {
  static auto* const all = new std::map<int32_t, Easel>;
  return *all;
}

Easel& planeEasel() {
  Easel& easel = easels()[selected];
  // Plain drawing goes to the canvas, so what OpenGL has drawn ahead of it is handed back first.
  // Otherwise the two kinds of drawing would miss each other.
  if (target.isAhead() && useGlContext()) target.handBack(easel.canvas());
  return easel;
}

/// An entry that needs OpenGL. The program, or SDL, may have made another context current in the meantime.
template <auto routine>
constexpr auto kInContext = [](auto... arguments) {
  // Without a context the call is dropped silently.
  if (useGlContext()) routine(arguments...);
};

void prepareToDraw() {
  // Takes the canvas directly, since planeEasel() would hand the picture back before every 3D
  // drawing.
  Canvas& canvas = easels()[selected].canvas();
  target.takeOver(canvas, scene.depth.initial);
  applyView(canvas.size());
}

template <auto routine>
constexpr auto kDrawing = [](auto... arguments) {
  if (!useGlContext()) return;
  prepareToDraw();
  routine(arguments...);
};

Availability vwoglstint_() {
  if (!connectToDisplay()) return Availability::NoDisplay;
  return useGlContext() ? Availability::Ready : Availability::NoOpenGl;
}

Availability woglinitializeentry_(const WindowRequest& request) {
  if (const Availability state = vwoglstint_(); state != Availability::Ready) return state;
  // Each step needs the one before it; a failure returns before sceneBegun is set.
  if (!easels()[kOwnWindow].open(request)) return Availability::NoDisplay;
  beginScene();
  target.open(request.colourDepth);
  sceneBegun = true;
  return Availability::Ready;
}

void wogldevendentry_(bool suspend) {
  if (std::exchange(sceneBegun, false) && useGlContext()) {
    // Called only for its effect: the 3D picture reaches the canvas before the target closes,
    // which matters when the windows outlive a suspension.
    planeEasel();
    target.close();
    endScene();
  }
  selected = kOwnWindow;
  if (!suspend) easels().clear();
}

void woglpiccleentry_(Size size, Colour background) {
  Easel& easel = easels()[selected];
  // Only the program's own window takes the requested size; the others keep theirs.
  easel.clear(selected == kOwnWindow ? size : easel.size(), background);
  target.restart();
}

/// Paint hides what was there, so it must not go on hiding what comes later: this is how a viewport is cleared.
void woglrfillentry_(const Area& area, const Pen& pen) {
  planeEasel().canvas().fillRectangle(area, pen);
  // An exclusive-or fill leaves the depths alone, as it does not hide what was there.
  if (pen.ink != Ink::ExclusiveOr && useGlContext()) target.clearDepth(area, scene.depth.initial);
}

bool openopenglwindow_(int32_t number, const WindowRequest& request) {
  Easel easel;
  // Opened outside the map, so that a failure leaves no empty entry under this number.
  if (easels().contains(number) || !easel.open(request)) return false;
  easels()[number] = std::move(easel);
  return true;
}

std::optional<Size> selectopenglwindow_(int32_t number) {
  if (!easels().contains(number)) return std::nullopt;
  if (number != selected) {
    // This must come while `selected` still names the old window, whose picture is handed back and
    // shown before the target starts afresh for the new one.
    planeEasel().show();
    target.restart();
    selected = number;
  }
  return easels()[number].size();
}

bool clearopenglwindow_(int32_t number, Colour background) {
  if (!easels().contains(number)) return false;
  // Nothing is handed back here, because the canvas is about to be cleared anyway.
  if (number == selected) target.restart();
  Easel& easel = easels()[number];
  easel.clear(easel.size(), background);
  easel.show();
  return true;
}

bool closeopenglwindow_(int32_t number) {
  if (number == kOwnWindow) return false;
  // Otherwise `selected` would name an erased entry, which easels()[selected] would create anew
  // without a window.
  if (number == selected) selectopenglwindow_(kOwnWindow);
  return easels().erase(number) > 0;
}

constexpr WindowEntries windowEntries() {
  // Going through planeEasel makes the common entries hand back OpenGL's picture before they touch
  // the canvas.
  WindowEntries table = commonEntries<planeEasel>();
  table.stint_ = vwoglstint_;
  table.initializeentry_ = woglinitializeentry_;
  table.devendentry_ = wogldevendentry_;
  table.piccleentry_ = woglpiccleentry_;
  table.rfillentry_ = woglrfillentry_;
  return table;
}

constexpr SceneEntries kSceneEntries = {
    .setviewentry_ = woglsetviewentry_,
    .setshadingmode_ = kInContext<woglsetshadingmode_>,
    .setdepthsettings_ = woglsetdepthsettings_,
    .setpolyoffset_ = kInContext<woglsetpolyoffset_>,
    .definelight_ = wogldefinelight_,
    .lightswitch_ = kInContext<wogllightswitch_>,
    .settextmapmode_ = kInContext<woglsettextmapmode_>,
    .settextmapfilter_ = kInContext<woglsettextmapfilter_>,
    .settextgeneration_ = woglsettextgeneration_,
    .settextmap_ = kInContext<woglsettextmap_>,
    .setfogattributes_ = kInContext<woglsetfogattributes_>,
    .line3dentry_ = kDrawing<drawLine>,
    .vfill3dentry_ = kDrawing<drawPolygons>,
    .drawfacet_ = kDrawing<drawFacet>,
    .openopenglwindow_ = openopenglwindow_,
    .selectopenglwindow_ = selectopenglwindow_,
    .clearopenglwindow_ = clearopenglwindow_,
    .closeopenglwindow_ = closeopenglwindow_,
};

}  // namespace

// The C linkage gives the constant an external, unmangled name, by which dlsym finds it.
extern "C" [[gnu::visibility("default")]] const OpenGlEntries vwogl = {windowEntries(), kSceneEntries};

}  // namespace vexo::screen
