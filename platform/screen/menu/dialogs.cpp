// Message boxes, and the dialogs and services that there are none of.

#include <SDL.h>

#include <sstream>

#include "platform/screen/lettering.h"
#include "platform/screen/menu/application.h"
#include "platform/screen/menu/operations.h"

namespace vexo::screen::menu {
namespace {

constexpr std::array kSeverities = {SDL_MESSAGEBOX_INFORMATION, SDL_MESSAGEBOX_WARNING, SDL_MESSAGEBOX_ERROR};
constexpr const char* kButtonSets[][3] = {{"OK"}, {"OK", "Cancel"}, {"Yes", "No"}, {"Yes", "No", "Cancel"}};

std::vector<SDL_MessageBoxButtonData> buttonsOf(int32_t set) {
  std::vector<SDL_MessageBoxButtonData> buttons;
  // An unknown set falls back to the first, a lone OK. Shorter rows are padded with null labels,
  // which are skipped.
  for (const char* label : kButtonSets[set >= 0 && set < std::ssize(kButtonSets) ? set : 0]) {
    // Buttons are numbered from 1 in label order, so Yes, No and Cancel answer 1, 2 and 3, and 0
    // stays free for no choice.
    if (label != nullptr) buttons.push_back({0, static_cast<int>(buttons.size()) + 1, label});
  }
  // With OK alone, front and back are the same button; adding the flags with |= lets it answer
  // both Return and Escape.
  buttons.front().flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
  buttons.back().flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  return buttons;
}

/// The box does not wrap lines, and would grow wider than the screen.
std::string wrapped(const char* latin1) {
  constexpr size_t kLineLength = 100;
  std::string text;
  std::istringstream lines(latin1);
  for (std::string line; std::getline(lines, line);) {
    std::string_view rest = line;
    // Runs at least once, so that an empty line between two others is kept.
    do {
      // Looks back from index 100 for a blank, which stays at the end of its piece: with one at
      // 97, the piece has 98 characters and the next starts at 98. Without a blank the line is cut
      // after 100.
      const size_t blank = rest.size() > kLineLength ? rest.rfind(' ', kLineLength) : rest.npos;
      const std::string_view piece = rest.substr(0, blank != rest.npos ? blank + 1 : kLineLength);
      text.append(text.empty() ? "" : "\n").append(utf8Of(piece));
      rest.remove_prefix(piece.size());
    } while (!rest.empty());
  }
  return text;
}

/// The button chosen, or 0 for none. Nothing when no box can be shown; the message then goes to the console.
std::optional<int32_t> showBox(int32_t severity, int32_t buttonSet, const char* title, const char* text) {
  const std::vector<SDL_MessageBoxButtonData> buttons = buttonsOf(buttonSet);
  const std::string heading = utf8Of(title);
  const std::string message = wrapped(text);
  // A severity below 0 counts as information, one above 2 as an error.
  const uint32_t style = kSeverities[std::clamp<int32_t>(severity, 0, kSeverities.size() - 1)];
  // The box only points to the heading, message and buttons, so these must live until the call
  // returns.
  const SDL_MessageBoxData box = {.flags = style | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                  .title = heading.c_str(),
                                  .message = message.c_str(),
                                  .numbuttons = static_cast<int>(buttons.size()),
                                  .buttons = buttons.data()};
  int chosen = 0;
  // SDL may give -1 for a box closed without a button, which becomes 0 here.
  if (hasDisplay() && SDL_ShowMessageBox(&box, &chosen) == 0) return std::max(chosen, 0);
  console((std::string(title) + ": " + text).c_str());
  return std::nullopt;
}

// An answer of 0 means either that no button was chosen or that no box could be shown.
void ask(int32_t severity, int32_t buttonSet, int32_t* answer, const char* title, const char* text) {
  *answer = showBox(severity, buttonSet, title, text).value_or(0);
}

// Tells whether the box appeared, not how it was closed.
void showHelp(int32_t, int32_t* shown, const char* title, const char* text) {
  *shown = showBox(0, 0, title, text).has_value();
}

void browse(int32_t, TextBuffer name) {
  complain("there is no file dialog");
  giveText("", name);
}

void noClipboard() { complain("cutting and pasting are not supported"); }
void noPrinter() { complain("printing is not supported"); }

using enum MenuOp;
constexpr Operation kOperations[] = {
    {ErrorBox, run<[](int32_t severity, const char* title, const char* text) { showBox(severity, 0, title, text); }>},
    {GeneralMessage, run<ask>},
    {DisplayHelp, run<showHelp>},
    {OpenBrowse, run<browse>},
    {GetRgbColour, run<[] { complain("there is no colour dialog"); }>},
    {Escape, run<[] { complain("there are no escape functions"); }>},
    {FrameCutAndPaste, run<noClipboard>},
    {TextCutAndPaste, run<noClipboard>},
    {PrintJob, run<noPrinter>},
    {PrintTextFile, run<noPrinter>},
    {PrintGrid, run<noPrinter>},
};

}  // namespace

Operations dialogOperations() { return kOperations; }

}  // namespace vexo::screen::menu
