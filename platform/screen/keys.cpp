/*
 * Translates SDL events into key codes, and key codes back into SDL's symbols to ask whether a key
 * is held. A key press yields a code only for function keys, named keys and Ctrl with a letter;
 * other characters are left to the text event. Both directions share one table of named keys.
 */
#include "platform/screen/keys.h"

#include <SDL.h>

#include "platform/screen/window.h"

namespace vexo::screen {
namespace {

struct NamedKey {
  SDL_Keycode symbol;
  int32_t key;
};
/// The keys for which SDL sends no text.
constexpr NamedKey kNamedKeys[] = {
    {SDLK_BACKSPACE, '\b'}, {SDLK_TAB, '\t'},      {SDLK_RETURN, '\r'},       {SDLK_KP_ENTER, '\r'},
    {SDLK_ESCAPE, 27},      {SDLK_DELETE, 127},    {SDLK_LEFT, kKeyLeft},     {SDLK_RIGHT, kKeyRight},
    {SDLK_UP, kKeyUp},      {SDLK_DOWN, kKeyDown}, {SDLK_PAGEUP, kKeyPageUp}, {SDLK_PAGEDOWN, kKeyPageDown},
    {SDLK_HOME, kKeyHome},  {SDLK_END, kKeyEnd},   {SDLK_INSERT, kKeyInsert},
};

int32_t keyWithoutText(const SDL_Keysym& pressed) {
  const SDL_Keycode symbol = pressed.sym;
  if (symbol >= SDLK_F1 && symbol <= SDLK_F12) return kKeyF1 + (symbol - SDLK_F1);
  // Ctrl with C gives 99 - 97 + 1 = 3, the control character.
  if ((pressed.mod & KMOD_CTRL) != 0 && symbol >= 'a' && symbol <= 'z') return symbol - 'a' + 1;
  const auto* named = std::ranges::find(kNamedKeys, symbol, &NamedKey::symbol);
  return named != std::end(kNamedKeys) ? named->key : 0;
}

int32_t latin1Of(const char* utf8) {
  const auto first = static_cast<unsigned char>(utf8[0]);
  if (first < 0x80) return first;
  // Two bytes cover codes 0x80 to 0xFF: C3 A9 gives 3 << 6 | 0x29 = 0xE9. Other lead bytes lie
  // outside Latin-1 and give 0.
  return first == 0xC2 || first == 0xC3 ? (first & 0x03) << 6 | (utf8[1] & 0x3F) : 0;
}

SDL_Keycode symbolOf(int32_t key) {
  if (key >= kKeyF1 && key <= kKeyF12) return SDLK_F1 + (key - kKeyF1);
  // SDL names letter keys by their small letters.
  if (key >= 'A' && key <= 'Z') return key - 'A' + 'a';
  // Finds the first match, so '\r' asks for Return and not for the keypad's Enter.
  const auto* named = std::ranges::find(kNamedKeys, key, &NamedKey::key);
  if (named != std::end(kNamedKeys)) return named->symbol;
  return key >= ' ' && key <= 0xFF ? key : SDLK_UNKNOWN;
}

}  // namespace

int32_t keyOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return event.button.button <= kRightButton ? event.button.button : 0;
    case SDL_KEYDOWN: return keyWithoutText(event.key.keysym);
    case SDL_TEXTINPUT: return latin1Of(event.text.text);
    default: return 0;
  }
}

bool isKeyDown(int32_t key) {
  Window::handleEvents(false);
  switch (key) {
    case kLeftButton:
    case kMiddleButton:
    case kRightButton: return (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON(key)) != 0;
    case kKeyShift: return (SDL_GetModState() & KMOD_SHIFT) != 0;
    case kKeyControl: return (SDL_GetModState() & KMOD_CTRL) != 0;
    case kKeyAlt: return (SDL_GetModState() & KMOD_ALT) != 0;
    default: break;
  }
  const SDL_Keycode symbol = symbolOf(key);
  return symbol != SDLK_UNKNOWN && SDL_GetKeyboardState(nullptr)[SDL_GetScancodeFromKey(symbol)] != 0;
}

}  // namespace vexo::screen
