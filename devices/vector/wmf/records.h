/// The records of a Windows metafile. They wait in a temporary file, because the header must count them.
/// A failure of that file stops the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace vexo::wmf {

enum class Function : uint16_t {
  EndOfFile = 0x0000,
  SetBkMode = 0x0102,
  SetMapMode = 0x0103,
  SetRop2 = 0x0104,
  SetRelAbs = 0x0105,
  SetPolyFillMode = 0x0106,
  SetTextCharExtra = 0x0108,
  SelectObject = 0x012D,
  SetTextAlign = 0x012E,
  DeleteObject = 0x01F0,
  SetBkColor = 0x0201,
  SetTextColor = 0x0209,
  SetTextJustification = 0x020A,
  SetWindowOrg = 0x020B,
  SetWindowExt = 0x020C,
  LineTo = 0x0213,
  MoveTo = 0x0214,
  CreatePenIndirect = 0x02FA,
  CreateFontIndirect = 0x02FB,
  CreateBrushIndirect = 0x02FC,
  Polygon = 0x0324,
  SetPixel = 0x041F,
  TextOut = 0x0521,
  PolyPolygon = 0x0538,
};

/// Parameters are 16-bit words, of which only the low bits are written.
using Words = std::initializer_list<int32_t>;

constexpr int32_t highWord(uint32_t value) { return static_cast<int32_t>(value >> 16); }
constexpr int32_t lowWord(uint32_t value) { return static_cast<int32_t>(value & 0xFFFF); }

void openScratch();

/// Starts a record; exactly `parameterWords` must follow.
void beginRecord(Function function, size_t parameterWords);
void putWords(Words words);

/// Text, padded with zeros to a number of words.
void putText(std::string_view text, size_t words);

void putRecord(Function function, Words parameters);

/// Writes words straight to the channel.
void sendWords(Words words);

/// Writes the metafile's header and all the records to the channel, and deletes the temporary file.
void sendMetafile(int32_t objectCount);

}  // namespace vexo::wmf
