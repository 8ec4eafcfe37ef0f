#include "draw2d/text/escapes.h"

#include <optional>

#include "kernel/frame/errors.h"
#include "kernel/state/string_style.h"

namespace vexo {
namespace {

constexpr int kFontDigits = 3;

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
char toSmall(char c) { return isCapital(c) ? static_cast<char>(c - 'A' + 'a') : c; }

StyleEscape styleOf(char letter) {
  switch (toSmall(letter)) {
    case 'o': return StyleEscape::Overscript;
    case 'e': return StyleEscape::Superscript;
    case 'i': return StyleEscape::Subscript;
    case 'a': return StyleEscape::Advance;
    case 'b': return StyleEscape::Back;
    case 's': return StyleEscape::Underscore;
    case '\\': return StyleEscape::SlantLeft;
    case '|': return StyleEscape::SlantAsSet;
    case '/': return StyleEscape::SlantRight;
    case 'w': return StyleEscape::Bold;
    default: return StyleEscape::None;
  }
}

std::optional<char> umlautOf(char letter) {
  constexpr std::string_view kLetters = "aousAOUS";
  constexpr std::string_view kUmlauts = "\xE4\xF6\xFC\xDF\xC4\xD6\xDC\xDF";
  const size_t index = kLetters.find(letter);
  if (index == std::string_view::npos) return std::nullopt;
  return kUmlauts[index];
}

bool exhausted(const StringScan& scan) { return scan.scanpos >= scan.text.view().size(); }

char inCurrentCase(const StringScan& scan, char c) { return scan.caseshift ? toSmall(c) : c; }

/// The next character of a sequence that has begun; the end of the string there is reported.
std::optional<char> continueSequence(StringScan& scan) {
  if (!exhausted(scan)) return scan.text.view()[scan.scanpos++];
  warn(Message::BadEscapeSequence);
  return std::nullopt;
}

void reject(char c, TextPiece& piece) {
  warn(Message::BadEscapeSequence);
  piece.characters.append(c);
}

void readUmlaut(StringScan& scan, TextPiece& piece) {
  const auto letter = continueSequence(scan);
  if (!letter) return;
  if (const auto umlaut = umlautOf(inCurrentCase(scan, *letter))) {
    piece.characters.append(*umlaut);
  } else {
    reject(*letter, piece);
  }
}

void readFont(StringScan& scan, TextPiece& piece) {
  int32_t font = 0;
  for (int digits = 0; digits < kFontDigits; ++digits) {
    const auto c = continueSequence(scan);
    if (!c) return;
    if (*c >= '0' && *c <= '9') {
      font = 10 * font + (*c - '0');
      continue;
    }
    switch (toSmall(*c)) {
      case 'r': scan.stringfont = scan.ownFont; break;
      case 's': scan.savedstringfont = scan.stringfont; break;
      default: reject(*c, piece);
    }
    return;
  }
  scan.stringfont = font;
}

/// A font and a new line apply to a whole piece, so they can only come at the start of one.
bool belongsToNextPiece(char letter, const TextPiece& piece) {
  const bool begun = !piece.characters.empty();
  if (toSmall(letter) == 'n') return begun || piece.newlineflag;
  return toSmall(letter) == 'f' && begun;
}

/// Reads what follows an escape character. Returns whether the piece ends with it.
bool readSequence(StringScan& scan, TextPiece& piece) {
  const auto letter = continueSequence(scan);
  if (!letter) return false;
  if (*letter == escapechar) {
    piece.characters.append(*letter);
    return false;
  }
  if (belongsToNextPiece(*letter, piece)) {
    scan.scanpos -= 2;
    return true;
  }
  switch (*letter) {
    case '.': scan.endflag = true; break;
    case 'L': scan.caseshift = true; break;
    case 'U': scan.caseshift = false; break;
    case ':': readUmlaut(scan, piece); break;
    case 'F':
    case 'f': readFont(scan, piece); break;
    case 'N':
    case 'n': piece.newlineflag = true; break;
    default:
      piece.style = styleOf(*letter);
      if (piece.style == StyleEscape::None) reject(*letter, piece);
  }
  return scan.endflag || piece.style != StyleEscape::None;
}

}  // namespace

TextPiece stringescapes_(StringScan& scan) {
  TextPiece piece;
  while (!exhausted(scan)) {
    const char c = scan.text.view()[scan.scanpos++];
    if (c != escapechar) {
      piece.characters.append(inCurrentCase(scan, c));
    } else if (readSequence(scan, piece)) {
      return piece;
    }
  }
  scan.endflag = true;
  return piece;
}

}  // namespace vexo
