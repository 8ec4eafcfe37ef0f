/*
 * Controls the dialogue area, where a device shows text apart from the graphics, and the
 * visibility of both. Each setter leaves its request in the shared state, offers it to the driver
 * and keeps a record of what was accepted. The two enquiries return those records and do not ask
 * the device.
 */
#include "kernel/colour/colour_table.h"
#include "kernel/device/driver.h"
#include "kernel/frame/entry_check.h"
#include "kernel/frame/errors.h"
#include "kernel/state/dialogue_area.h"
#include "vexo_fortran.h"

using namespace vexo;

namespace {

// Passed in ipar1, since both forms of placement use the same operation; it tells the driver which
// of the two records to read.
enum Placement : int32_t { kByCells = 0, kByPosition = 1 };

/// The driver reads the setting from the dialogue block; one that it declines reads back as not set.
template <typename Setting>
void offerSetting(DriverOp op, Setting& setting, const Setting& value) {
  // Stored before the offer because the driver takes it from there. The previous value is lost
  // even if the device declines, and the setting then reads back as empty.
  setting = value;
  if (!offer(op)) setting = {};
}

// Here the request travels in ival, so the record changes only on acceptance and a refusal keeps
// the earlier visibility.
void offerVisibility(DriverOp op, bool& setting, bool visible) {
  vexo10_.ival = visible;
  if (offer(op)) setting = visible;
}

}  // namespace

void diastc_(const int* column, const int* row, const int* columns, const int* rows) {
  vexosc_(RoutineClass::OpenDevice, "vSetDialogueAreaByChar");
  // Negative values bring a warning, not a refusal: the call goes on with their magnitudes, so
  // column -3 is taken as 3.
  if (*column < 0 || *row < 0) warn(Message::NegativeDialogueCell);
  if (*columns < 0 || *rows < 0) warn(Message::NegativeDialogueSize);
  vexo10_.ipar1 = kByCells;
  offerSetting(DriverOp::DialogueArea, dialoguearea_.cells,
               {magnitude(*column), magnitude(*row), magnitude(*columns), magnitude(*rows)});
}

void diastp_(const float* x, const float* y, const float* width, const float* height) {
  vexosc_(RoutineClass::OpenDevice, "vSetDialogueAreaByPos");
  if (*x < 0 || *y < 0) warn(Message::NegativeDialoguePosition);
  if (*width < 0 || *height < 0) warn(Message::NegativeDialoguePosition);
  vexo10_.ipar1 = kByPosition;
  offerSetting(DriverOp::DialogueArea, dialoguearea_.position,
               {magnitude(*x), magnitude(*y), magnitude(*width), magnitude(*height)});
}

void diaatt_(const int* attribute, const int* firstColour, const int* secondColour) {
  vexosc_(RoutineClass::OpenDevice, "vSetDialogueAttribs");
  if (*attribute < 0 || *firstColour < 0 || *secondColour < 0) warn(Message::NegativeDialogueAttribute);
  // The sign is removed before the colours go through devicecolour_. Its results are what is
  // stored, so datenq_ returns those and not necessarily the program's own numbers.
  offerSetting(
      DriverOp::DialogueAttributes, dialoguearea_.attributes,
      {magnitude(*attribute), devicecolour_(magnitude(*firstColour)), devicecolour_(magnitude(*secondColour))});
}

void diavis_(const int* visible) {
  vexosc_(RoutineClass::OpenDevice, "vSetDialogueVis");
  // Any value other than 0 counts as visible, and datenq_ reports it as 1.
  offerVisibility(DriverOp::DialogueVisibility, dialoguearea_.dialogueVisible, *visible != 0);
}

void gravis_(const int* visible) {
  vexosc_(RoutineClass::Output, "vSetGraphicsVis");
  offerVisibility(DriverOp::GraphicsVisibility, dialoguearea_.graphicsVisible, *visible != 0);
}

void diacle_() {
  vexosc_(RoutineClass::OpenDevice, "vClearDialogueArea");
  send(DriverOp::DialogueClear);
}

void datenq_(int* dialogueVisible, int* graphicsVisible, int* attribute, int* firstColour, int* secondColour) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqDialogueAttribs");
  *dialogueVisible = dialoguearea_.dialogueVisible;
  *graphicsVisible = dialoguearea_.graphicsVisible;
  *attribute = dialoguearea_.attributes.style;
  *firstColour = dialoguearea_.attributes.foreground;
  *secondColour = dialoguearea_.attributes.background;
}

void dseenq_(int* column, int* row, int* columns, int* rows, float* x, float* y, float* width, float* height) {
  vexosc_(RoutineClass::NominatedDevice, "vEnqDialoguePos");
  // Cells and position are separate records. Setting one leaves the other, so both can hold values
  // at once, and nothing returned here tells which was set last.
  const DialogueCells& cells = dialoguearea_.cells;
  *column = cells.column;
  *row = cells.row;
  *columns = cells.columns;
  *rows = cells.rows;
  const DialoguePosition& position = dialoguearea_.position;
  *x = position.x;
  *y = position.y;
  *width = position.width;
  *height = position.height;
}
