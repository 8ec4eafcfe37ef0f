// What each binding passes to the GUI, and what it brings back.
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>
#include <utility>
#include <vector>

#include "guibind/arguments.h"
#include "guibind/device_calls.h"
#include "tests/guibind/binding_table.h"

// Follows the usual Fortran convention on this side of the call: a lower-case name with an
// underscore, variables by address, and the length of the character variable as an extra value at
// the end.
extern "C" void usebindings_(int* button, double* number, char* text, int textLength);

namespace vexo::test {
namespace {

using Words = std::vector<std::string>;

// ---- A module that writes down what it is given, and answers every question ----

constexpr int32_t kIntAnswer = 700;  // plus the place among the module's arguments
// 0.1 has no exact binary form, so an answer that passes through a float on its way back differs
// from one that stays a double, and a comparison for equality notices.
constexpr double kRealAnswer = 0.1;
constexpr int32_t kFunctionValue = 42;
constexpr std::string_view kTextAnswer = "an answer";
// An array of integers and a single integer to be filled can both arrive as int32_t*. The value
// found there tells them apart, so no ordinary integer in these tests may be 99999.
constexpr int32_t kArrayMark = 99999;

// Both are overwritten by every call of the module, so a test sees the latest call and must check
// it before making another.
int lastOrdinal = 0;
Words received;

template <typename... Parts>
std::string words(const Parts&... parts) {
  std::ostringstream out;
  // Seventeen significant digits tell any two doubles apart: 0.3f widened reads
  // 0.30000001192092896, which cannot pass for 0.3.
  out.precision(17);
  (out << ... << parts);
  return out.str();
}

// Visits one argument, returns its description and, where the argument is an output, overwrites
// it. Arrays are described by their address and left alone, so a copy handed over in place of the
// caller's array would show.
struct Answerer {
  int32_t place;

  std::string operator()(int32_t value) const { return words("int ", value); }
  std::string operator()(double value) const { return words("double ", value); }
  std::string operator()(const char* text) const { return words("text ", text, "."); }
  std::string operator()(const int32_t* array) const { return words("array ", array); }
  std::string operator()(float* array) const { return words("array ", array); }
  std::string operator()(int32_t* value) const {
    if (*value == kArrayMark) return words("array ", value);
    // The old value is described and the answer stored in one step. At place 2 a variable holding
    // 12 gives "int at 12" and is left at 702; adding the place makes two swapped outputs visible.
    return words("int at ", std::exchange(*value, kIntAnswer + place));
  }
  std::string operator()(double* value) const {
    return words("double at ", std::exchange(*value, kRealAnswer + place));
  }
  std::string operator()(TextBuffer buffer) const {
    // Must come before the answer is written, which replaces the contents.
    const std::string before = words("buffer ", buffer.size(), " ", buffer.data(), ".");
    // copy returns how many characters it wrote, which is where the terminator goes. A buffer of 5
    // receives "an a" and the terminator; a buffer of 1 receives the terminator alone. A size of 0
    // would wrap round.
    buffer[kTextAnswer.copy(buffer.data(), buffer.size() - 1)] = '\0';
    return before;
  }
};

int32_t recordingModule(MenuOp op, MenuArguments arguments) {
  lastOrdinal = static_cast<int>(op);
  received.clear();
  for (const MenuArgument& argument : arguments) {
    // The size is read before the new description is appended, so the first argument has place 0.
    received.push_back(std::visit(Answerer{static_cast<int32_t>(received.size())}, argument));
  }
  return kFunctionValue;
}

class Bindings : public testing::Test {
 protected:
  Bindings() { menuEntry = recordingModule; }
};

// The contents of a Fortran character variable: "an answer" becomes "an answer   " at length 12
// and "an a" at length 4.
std::string field(std::string_view text, size_t length) {
  std::string padded(text);
  padded.resize(length, ' ');
  return padded;
}

size_t limitOf(const std::string& kind) {
  // Whatever follows the letters s, i and o is the limit: nothing means 255, a star means none,
  // and "s80" would mean 80.
  const size_t at = kind.find_first_not_of("sio");
  return at == kind.npos ? 255 : kind[at] == '*' ? kind.npos : std::stoul(kind.substr(at));
}

/// What the module should be given for a variable.
std::string passedAs(const std::string& kind, const Variable& v) {
  if (kind == "i") return words("int ", v.integer);
  // An output starts from 0 whatever the caller's variable held.
  if (kind == "o") return "int at 0";
  if (kind == "io") return words("int at ", v.integer);
  if (kind == "r") return words("double ", double{v.real});
  if (kind == "d") return words("double ", v.wide);
  if (kind == "ro" || kind == "do") return "double at 0";
  if (kind == "a") return words("array ", &v.integer);
  if (kind == "so") return "buffer 256 .";
  if (kind == "so*") return words("buffer ", v.text.size() + 1, " .");
  if (kind == "sio") return words("buffer ", v.text.size() + 1, " ", trimmed(v.text), ".");
  // The limit is applied before the trimming. With 255, "cut among blanks" padded to 2100 and
  // followed by "end" is cut to 16 characters and 239 blanks, and then loses the blanks. The other
  // way round, "end" would protect them.
  return words("text ", trimmed(std::string_view(v.text).substr(0, limitOf(kind))), ".");
}

// Works on a copy. A kind not named here leaves the variable unchanged, so check also notices a
// binding that writes to an input.
Variable afterCall(const std::string& kind, Variable v, int place) {
  if (kind == "o" || kind == "io") v.integer = kIntAnswer + place;
  if (kind == "ro") v.real = static_cast<float>(kRealAnswer + place);
  if (kind == "do") v.wide = kRealAnswer + place;
  if (kind.starts_with("so") || kind == "sio") v.text = field(kTextAnswer, v.text.size());
  return v;
}

void check(const Binding& binding, const std::string& text) {
  const Words& kinds = binding.kinds;
  std::vector<Variable> variables;
  for (int n = 0; n < std::ssize(kinds); ++n) {
    // Texts differ, so that swapping two of them shows.
    const std::string own = trimmed(text).empty() ? text : words(n, text);
    variables.push_back({kinds[n] == "a" ? kArrayMark : 10 + n, 0.3f + static_cast<float>(n), 0.7 + n, own});
  }
  // The module takes texts after all other arguments, each group in its own order: kinds s, i, so
  // give the order 1, 0, 2. The partition returns the group of texts, and for each of them a
  // length is added behind the variables, as Fortran does.
  std::vector<size_t> order(kinds.size());
  std::iota(order.begin(), order.end(), 0);
  for (const size_t n : std::ranges::stable_partition(order, [&](size_t k) { return kinds[k][0] != 's'; })) {
    variables.push_back({.length = static_cast<int>(variables[n].text.size())});
  }

  Words expected;
  std::vector<Variable> after = variables;
  for (const size_t n : order) {
    // The place is counted in the module's order, not the caller's. In the example above the text
    // at index 0 has place 1.
    after[n] = afterCall(kinds[n], variables[n], static_cast<int>(expected.size()));
    // Describes the variables before the call. The address of an array is taken here too, so
    // nothing may be appended to them from now on: the vector might move.
    expected.push_back(passedAs(kinds[n], variables[n]));
  }
  binding.call(variables);

  EXPECT_EQ(lastOrdinal, binding.ordinal);
  EXPECT_EQ(received, expected);
  const auto valuesOf = [](const Variable& v) { return std::tuple(v.integer, v.real, v.wide, v.text); };
  for (const size_t n : order) EXPECT_EQ(valuesOf(variables[n]), valuesOf(after[n])) << "argument " << n + 1;
}

TEST_F(Bindings, OrderWidenTrimAndLimitTheirArguments) {
  // Empty, blank and short texts, blanks in front and in the middle, one of 10002 characters, and
  // one whose first 255 characters end in blanks.
  const std::string texts[] = {
      "", "    ", "ab", field(" a b", 20), std::string(10000, 'x') + "  ", field("cut among blanks", 2100) + "end"};
  for (const Binding& binding : kBindings) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(words("operation ", binding.ordinal, ", a text of ", text.size()));
      check(binding, text);
    }
  }
}

TEST_F(Bindings, FunctionsGiveAConstantOrTheModulesValue) {
  int n = 1;
  // The module returns 42 here as well, so the fixed results of the first four calls show that
  // they ignore it.
  EXPECT_EQ(wininit_(), 1);
  EXPECT_EQ(openwindow_(&n, &n, &n, &n), 1);
  EXPECT_EQ(openmdiwindow_(&n, &n, &n, &n), 1);
  EXPECT_EQ(iwinaction_(&n, &n, &n, &n, &n, &n), 0);
  EXPECT_EQ(igetnextidentifier_(), kFunctionValue);
  EXPECT_EQ(igetwidgettype_(&n), kFunctionValue);
  // The result is what the module stored in its second argument, 0.1 + 1, not the value it
  // returned.
  EXPECT_EQ(getnumber_(&n), kRealAnswer + 1);
  EXPECT_EQ(lastOrdinal, 66);
}

TEST_F(Bindings, TextsComeBackOnlyAsFarAsTheCallerAllows) {
  const int widget = 3;
  std::string text = "############";
  // A variable of 4 characters becomes a buffer of 5, with room for the terminator. The # signs
  // beyond the fourth show that nothing is written past the stated length.
  getstring_(&widget, text.data(), 4);
  EXPECT_EQ(lastOrdinal, 69);
  EXPECT_EQ(received, (Words{"int 3", "buffer 5 .", "int 5"}));
  EXPECT_EQ(text, "an a########");

  // The number written is the smaller of count and length, padded with blanks: count 11 gives the
  // 9 characters of the answer and 2 blanks, count 2000 stops at length 3, and a negative count
  // writes nothing.
  const struct {
    int count, length;
    const char* result;
  } cases[] = {{5, 12, "an an#######"}, {11, 12, "an answer  #"}, {2000, 3, "an #########"}, {-1, 12, "############"}};
  for (const auto& [count, length, result] : cases) {
    int status = 0;
    text = "############";
    readstring_(text.data(), &count, &status, length);
    EXPECT_EQ(lastOrdinal, 102);
    EXPECT_EQ(received, (Words{words("int ", count), "int at 0", "buffer 2001 ."}));
    EXPECT_EQ(text, result);
    EXPECT_EQ(status, kIntAnswer + 1);
  }
}

TEST_F(Bindings, OnlySomeEscapeFunctionsReturnTheirText) {
  const int n[] = {1, 2, 3, 4, 5, 6};
  int ints = kArrayMark;
  float reals = 0;
  // The module fills the buffer for all three functions, so for 91 it is the binding that must
  // hold the text back.
  for (const auto& [function, result] : {std::pair{90, "an an"}, {6100, "an an"}, {91, "ask  "}}) {
    std::string text = "ask  ";
    escaperoutine_(&function, n, n + 1, n + 2, n + 3, n + 4, n + 5, &ints, &reals, text.data(), 5);
    EXPECT_EQ(lastOrdinal, 213);
    EXPECT_EQ(received, (Words{words("int ", function), "int 1", "int 2", "int 3", "int 4", "int 5", "int 6",
                               words("array ", &ints), words("array ", &reals), "buffer 6 ask."}));
    EXPECT_EQ(text, result);
  }
}

TEST_F(Bindings, WidgetInformationCarriesAtMostSixReals) {
  const int widget = 3, intCount = 1;
  int ints = kArrayMark;
  // Pairs the count given with the count the module should see: more than six is reduced to 6,
  // while a negative count goes through unchanged and moves no reals.
  for (const auto& [count, passed] : {std::pair{9, 6}, {3, 3}, {0, 0}, {-4, -4}}) {
    const size_t used = std::max(passed, 0);
    std::vector<float> reals(used, 0.3f);  // no longer than it must be, so that an overrun is caught
    setwidgetinfo_(&widget, "name  ", &ints, &intCount, reals.data(), &count, 6);
    EXPECT_EQ(lastOrdinal, 164);
    EXPECT_EQ(received, (Words{"int 3", words("array ", &ints), "int 1", words("double at ", used ? 0.3f : 0.0),
                               words("int ", passed), "text name."}));

    std::string text(10, '#');
    getwidgetinfo_(&widget, text.data(), &ints, &intCount, reals.data(), &count, 10);
    EXPECT_EQ(lastOrdinal, 75);
    EXPECT_EQ(received.at(4), words("int ", passed));
    EXPECT_EQ(text, "an answer ");
    // The module writes the first real alone. The others come back as 0 in place of the 0.3 they
    // held, so they were cleared on the way in.
    std::vector<float> expected(used);
    if (used > 0) expected[0] = static_cast<float>(kRealAnswer + 3);
    EXPECT_EQ(reals, expected);
  }
}

TEST_F(Bindings, AStringIsMeasuredWithItsTrailingBlanks) {
  // Unlike the other bindings, this one takes its numbers by value and a text without a length.
  // The width returned is the module's double at place 5, narrowed to float.
  EXPECT_EQ(drawstringwidth_(1, 2, 3, 4, 5, "ab  "), static_cast<float>(kRealAnswer + 5));
  EXPECT_EQ(lastOrdinal, 216);
  EXPECT_EQ(received, (Words{"int 1", "int 2", "int 3", "int 4", "int 5", "double at 0", "text ab  ."}));
}

TEST_F(Bindings, CanBeCalledFromFortran) {
  int button = 0;
  double number = 0;
  std::string text(12, '#');
  usebindings_(&button, &number, text.data(), 12);
  // Only the last of the Fortran routine's calls is still recorded. The number and the text were
  // fetched by earlier ones, since this one has no place for either.
  EXPECT_EQ(received, (Words{"int 1", "int 2", "int 40", "int 77", "int at 0", "text OK."}));
  EXPECT_EQ(button, kIntAnswer + 4);
  EXPECT_EQ(number, kRealAnswer + 1);
  EXPECT_EQ(text, "an answer   ");
}

}  // namespace
}  // namespace vexo::test
