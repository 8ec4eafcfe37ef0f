/*
 * Puts the state that drawing depends on back to its defaults, group by group. Many blocks are
 * simply replaced by freshly initialised ones; others carry a value across, such as the library
 * state or the numbering of stored segments. Order matters inside a group where a value is derived
 * from one just reset, or where storage must be released before its record is cleared.
 */
#include "kernel/clip/polygon_workspace.h"
#include "kernel/clip/regions.h"
#include "kernel/frame/life_cycle.h"
#include "kernel/io/strings.h"
#include "kernel/io/support_files.h"
#include "kernel/state/cgm_encoding.h"
#include "kernel/state/character_state.h"
#include "kernel/state/clip_state.h"
#include "kernel/state/colour_state.h"
#include "kernel/state/cursor_state.h"
#include "kernel/state/curve_state.h"
#include "kernel/state/device_description.h"
#include "kernel/state/dialogue_area.h"
#include "kernel/state/drawing_reader.h"
#include "kernel/state/driver_call.h"
#include "kernel/state/error_state.h"
#include "kernel/state/event_record.h"
#include "kernel/state/font_state.h"
#include "kernel/state/hatch_styles.h"
#include "kernel/state/library_state.h"
#include "kernel/state/lights.h"
#include "kernel/state/line_state.h"
#include "kernel/state/materials.h"
#include "kernel/state/pixel_state.h"
#include "kernel/state/point_workspace.h"
#include "kernel/state/polygon_workspace.h"
#include "kernel/state/rendering.h"
#include "kernel/state/segment_groups.h"
#include "kernel/state/segment_state.h"
#include "kernel/state/solid_options.h"
#include "kernel/state/string_style.h"
#include "kernel/transform/transform.h"
#include "kernel/workspace/work_array.h"

namespace vexo {
namespace {

template <typename... Blocks>
void reset(Blocks&... blocks) {
  ((blocks = Blocks{}), ...);
}

void resetDevice() {
  // The right-hand side is built completely before it is assigned, so libstate can be read from
  // the block being replaced. Members not named here take their defaults.
  vexo10_ = {.libstate = vexo10_.libstate, .channel = unitnumbers_.ndevic, .cursegment = kFrameEnded};
  drivercall_.naux2 = 0;  // or leftover text would become the device's title
  reset(vexv40_, vexv41_, vexo18_, vexo46_, kernelflags_, devicedelegation_, devicepennumber_, dialoguearea_);
  reset(vfeven_, cursorstate_);
  pixelstate_ = {.packingOrder = pixelstate_.packingOrder};
  tracecontrol_.clippingChanged = tracecontrol_.maskingChanged = false;
}

void resetSegments() {
  // A store keeps its segments from one device to the next, and with them their numbers.
  vexo08_ = {.highestSegment = segstorestate_.kind != StoreKind::None ? vexo08_.highestSegment : 0};
  // Relies on the assignment above: with a store whose highest segment is 12 both numbers stay 12,
  // without a store both become 0.
  seggroups_.highestNumber = vexo08_.highestSegment;
  positionpending_ = false;
  framecontrol_.keepSegments = framecontrol_.suspend = false;
}

void resetGeometry() {
  reset(transforms_, savedtransform_, viewstate_, viewport_, clipstate_, sentClipLimits, maskstate_, regionlists_);
  // Called after the reset so that it works from the default matrices.
  compositematrix_();
  resetCurveAttributes();
}

/// The workspaces themselves stay.
void emptyWorkspaces() {
  emptyPolygonWorkspace();
  // Freed before the lists are reset, since the reset wipes the buffer fields by which the blocks
  // are found.
  for (IdentifierList* list : {&polylists_.selection, &polylists_.window, &polylists_.mask}) {
    workspacefreeblock_(list->buffer);
  }
  reset(polylists_);
  pointworkspace_.stopAndDiscard();
}

void resetRendering() {
  constexpr size_t kValueLength = 4;
  reset(shadingdepth_, lighttable_, texturemapping_, fog_, solidoptions_);
  materialtable_ = {.facetOffsetMode = materialtable_.facetOffsetMode};
  // Has to follow the table's reset, which would overwrite it. Only the first four characters
  // count: NO followed by blanks matches, NONE does not.
  if (trimmed(configvalue_("FACOPT").substr(0, kValueLength)) == "NO") materialtable_.facetOption = 0;
}

}  // namespace

void drawingdefaults_() {
  resetDevice();
  resetSegments();
  resetGeometry();
  emptyWorkspaces();
  resetRendering();
  reset(colourtable_, pennumbers_, brokenlines_, dashstate_, hatchstyles_);
  reset(charattribs_, charupdate_, chargeometry_, hardchar_, fontstate_, stringstyle_);
  drawingFilesKnown = false;
  cgmencoding_.interpreter = CgmEncoding::None;
  // Leaves each word negative or zero: 5 becomes -5, while -5 and 0 stay as they are, so a second
  // run changes nothing.
  for (int32_t& word : companionstate_) word = -magnitude(word);
}

}  // namespace vexo
