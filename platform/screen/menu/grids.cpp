// Grids of cells. They are kept, but not shown.

#include <cerrno>
#include <charconv>
#include <sstream>

#include "platform/screen/menu/application.h"
#include "platform/screen/menu/files.h"
#include "platform/screen/menu/operations.h"

namespace vexo::screen::menu {
namespace {

constexpr int32_t kMostCellsAcross = 32767;

template <bool kOfTexts>
void addGrid(int32_t parent, int32_t columns, int32_t rows, int32_t, int32_t code, int32_t* identifier) {
  if (std::min(columns, rows) < 1 || std::max(columns, rows) > kMostCellsAcross) {
    return complain("a grid needs 1 to 32767 columns and rows");
  }
  *identifier = addWidget(ItemType::Grid, parent, code);
  // The check matters because identifier 0 would resolve to the master window, which would then
  // receive the grid.
  if (*identifier != 0) item(*identifier).grid = {columns, rows, kOfTexts};
}

Cell* findCell(int32_t identifier, int32_t column, int32_t row) {
  Grid& grid = item(identifier).grid;
  // Items that are not grids have 0 columns and rows, so they fail this test too. The key puts the
  // row first, which makes the map's order the reading order that save relies on. An absent cell
  // is made blank, so the pointer stays valid for the caller to fill.
  if (column >= 1 && column <= grid.columns && row >= 1 && row <= grid.rows) return &grid.cells[{row, column}];
  complain("a cell lies outside its grid");
  return nullptr;
}

void setValue(int32_t grid, int32_t column, int32_t row, double value, const char* text) {
  // A new value replaces the text as well but keeps the cell's attributes.
  if (Cell* cell = findCell(grid, column, row)) *cell = {value, text, cell->attributes};
}

void getValue(int32_t grid, int32_t column, int32_t row, double* value, TextBuffer text) {
  const Cell* cell = findCell(grid, column, row);
  if (cell == nullptr) return;
  *value = cell->value;
  giveText(cell->text, text);
}

void setAttributes(int32_t grid, int32_t column, int32_t row, int32_t font, int32_t foreground, int32_t background,
                   int32_t justification, int32_t border) {
  if (Cell* cell = findCell(grid, column, row))
    cell->attributes = {font, foreground, background, justification, border};
}

void getAttributes(int32_t grid, int32_t column, int32_t row, int32_t count, int32_t* attributes) {
  const Cell* cell = findCell(grid, column, row);
  const auto kept = (cell != nullptr ? *cell : Cell{}).attributes;
  // Copies at most the five attributes: a count of 3 gives font, foreground and background.
  // Without a cell they are zeros.
  std::copy_n(kept.begin(), std::min<int32_t>(count, kept.size()), attributes);
}

/// Numbers have as many digits as it takes to read them back exactly.
std::string fieldOf(const Cell& cell, bool asText) {
  if (asText) {
    std::string text = cell.text;
    // Tabs and line ends separate the fields of a saved grid, so inside a text they become blanks.
    std::ranges::replace_if(
        text, [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
  }
  std::array<char, 32> digits;
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), cell.value).ptr};
}

void save(int32_t identifier, int32_t* status, const char* name) {
  const Grid& grid = item(identifier).grid;
  std::string text;
  int32_t row = 1;
  int32_t column = 1;
  // Row and column follow the place reached in the text, and the loops add the separators up to
  // the next cell. With 5 in row 1, column 2 and 7 in row 3, column 1, this gives a tab, 5, two
  // line ends and 7.
  for (const auto& [place, cell] : grid.cells) {
    for (; row < place.first; ++row, column = 1) text += '\n';
    for (; column < place.second; ++column) text += '\t';
    text += fieldOf(cell, grid.ofTexts);
  }
  *status = grid.rows > 0 ? writeTextFile(name, text + '\n') : kNoSuchWidget;
}

/// False when a field of a grid of numbers is not a number.
bool takeField(std::string field, bool asText, Cell& cell) {
  if (asText) cell.text = field;
  // Blanks may group digits: "1 000" is read as 1000. A field of blanks alone is accepted and
  // leaves the number as it was.
  std::erase(field, ' ');
  if (asText || field.empty()) return true;
  const char* end = field.data() + field.size();
  // from_chars takes no leading plus sign, so it is stepped over.
  const auto [stop, error] = std::from_chars(field.data() + (field[0] == '+'), end, cell.value);
  // The whole field must be used up, which refuses "12x".
  return error == std::errc() && stop == end;
}

bool takeText(const std::string& text, Grid& grid) {
  // Values and texts are blanked first, so cells that the file leaves out end up empty; attributes
  // are not in the file and stay.
  for (auto& [place, cell] : grid.cells) cell = {.attributes = cell.attributes};
  std::istringstream lines(text);
  std::string line;
  // Rows and columns beyond the grid's size are ignored, and missing ones are no error.
  for (int32_t row = 1; row <= grid.rows && std::getline(lines, line); ++row) {
    // Accepts files whose lines end in a carriage return and line feed.
    if (line.ends_with('\r')) line.pop_back();
    std::istringstream fields(line);
    std::string field;
    for (int32_t column = 1; column <= grid.columns && std::getline(fields, field, '\t'); ++column) {
      if (!field.empty() && !takeField(field, grid.ofTexts, grid.cells[{row, column}])) return false;
    }
  }
  return true;
}

void load(int32_t identifier, int32_t* status, const char* name) {
  // Filled as a copy and moved back only on success, so a file that fails halfway leaves the grid
  // unchanged.
  Grid loaded = item(identifier).grid;
  std::string text;
  *status = loaded.rows > 0 ? readTextFile(name, text) : kNoSuchWidget;
  if (*status == 0 && !takeText(text, loaded)) *status = EINVAL;
  if (*status == 0) item(identifier).grid = std::move(loaded);
}

using enum MenuOp;
constexpr Operation kOperations[] = {
    {AddValueGrid, run<addGrid<false>>},
    {AddTextGrid, run<addGrid<true>>},
    {SetCellValue, run<setValue>},
    {GetCellValue, run<getValue>},
    {SetCellAttr, run<setAttributes>},
    {GetCellAttr, run<getAttributes>},
    {LoadGrid, run<load>},
    {SaveGrid, run<save>},
};

}  // namespace

Operations gridOperations() { return kOperations; }

}  // namespace vexo::screen::menu
