/// Delimiters, descriptors, control elements and tables.
#include "cgm/writer/attributes.h"
#include "cgm/writer/element_frame.h"
#include "cgm/writer/elements.h"
#include "cgm/writer/encoders.h"

namespace vexo::cgm {
namespace {

void cgmosetup_() {
  // Replaces whatever an earlier metafile declared, so the defaults must be in place before the
  // first element is admitted.
  cgmostate_ = defaultDescriptors(cgmencoding_.writer);
  resetAttributes();
}

// Run at the start of a picture and at the end of the metafile. A version of 0 and an empty
// element list stand for "not declared yet".
void checkDescriptorComplete(Checker& checker) {
  checker.require(cgmostate_.version != 0 && !cgmostate_.elementList.empty(), Message::CgmDescriptorIncomplete);
}

void cgmosubstlist_(std::string_view pairs) {
  // Takes the pairs from last to first and uses the second character of each: a text of four gives
  // characters 3 and 1. The division drops an odd character at the end.
  for (size_t pair = pairs.size() / 2; pair > 0; --pair) {
    const auto standIn = static_cast<uint8_t>(pairs[2 * pair - 1]);
    cgmoelembuf_.append('~');
    cgmoelembuf_.append(standIn);
    if (standIn >= '>' && standIn <= '`') substitute(standIn ^ 64U);
  }
  cgmoelembuf_.append(kEndOfString);
}

void checkElementList(Checker& checker, std::span<const Code> list) {
  // A list of one names a whole set of elements; a longer list must name single elements that the
  // catalogue knows.
  if (list.size() == 1) return checker.require(list[0] <= Code::DrawingPlusControl, Message::CgmElementListEntry);
  for (const Code code : list) {
    checker.require(code > Code::DrawingPlusControl && cgmkwd_(code) != nullptr, Message::CgmElementListEntry);
  }
}

void putBinaryElementList(std::span<const Code> list) {
  cgmoint_(static_cast<int32_t>(list.size()));
  for (const Code code : list) {
    // A set has no class and id of its own, so kSetClass takes the place of the class: a list of
    // one goes out as 1, kSetClass and the set's code.
    const ClassId entry = list.size() == 1 ? ClassId{kSetClass, codeOf(code)} : cgmoclassid_(code);
    cgmoindex_(entry.elementClass);
    cgmoindex_(entry.id);
  }
}

void putCharacterElementList(std::span<const Code> list) {
  // No count is written here; the two string marks delimit the list.
  cgmoelembuf_.append(kStartOfString);
  if (list.size() == 1) {
    cgmoint_(codeOf(list[0]));
  } else {
    std::ranges::for_each(list, putOpcode);
  }
  cgmoelembuf_.append(kEndOfString);
}

/// The aspect source flags that a flag type stands for: one, a group, or none when the type is illegal.
std::span<int32_t> aspectSourcesOf(int32_t type) {
  struct Group {
    int32_t type;
    size_t first, count;
  };
  // `first` and `count` select a run of flags: type 508 covers flags 6 to 10. The first five runs
  // join up to the 18 flags of the last, so a change to one run moves its neighbours.
  constexpr std::array<Group, 6> kGroups{{
      {506, 15, 3},  // edge
      {507, 11, 4},  // fill
      {508, 6, 5},   // text
      {509, 3, 3},   // marker
      {510, 0, 3},   // line
      {511, 0, 18},  // all
  }};
  const std::span<int32_t> flags = cgmostate_.aspectSources;
  if (type >= 0 && type < std::ssize(flags)) return flags.subspan(static_cast<size_t>(type), 1);
  const auto group = std::ranges::find(kGroups, type, &Group::type);
  // The empty span is how cgmocheckasf_ recognises an illegal type, and filling it changes
  // nothing.
  return group == kGroups.end() ? std::span<int32_t>() : flags.subspan(group->first, group->count);
}

void cgmocheckasf_(Checker& checker, int32_t count, const int32_t* types, const int32_t* values) {
  const auto legal = [](int32_t type) { return !aspectSourcesOf(type).empty(); };
  // The sign is tested first because a negative count would give all_of an end before its start.
  checker.require(count >= 0 && std::all_of(types, types + count, legal), Message::CgmAspectFlag);
  const Parameter& flag = cgmkwd_(Code::Asf)->signature.parameters().back();
  for (int32_t i = 0; i < count; ++i) checker.parameter(flag, values[i]);
}

}  // namespace

void cgmofile_(int32_t unit, std::string_view deviceName) {
  // Failure to open stops the program, so the state is set up only for a file that is open.
  openOutput(unit, deviceName);
  cgmosetup_();
}

void putElement(Code code, std::initializer_list<Value> values) {
  if (admit(code, values)) writeElement(code, values);
}

void cgmobegmf_(std::string_view substitutions, std::string_view name) {
  if (!admit(Code::BegMf, std::array{Value(name)})) return;
  writeElement(Code::BegMf, {}, [=] {
    // The substitution list goes before the name and exists in the character encoding alone.
    // Reading it here also registers the bytes that later elements must substitute.
    if (!cgmostate_.binary()) cgmosubstlist_(substitutions);
    cgmostring_(name);
  });
}

void cgmoendmf_() {
  if (admit(Code::EndMf, {}, checkDescriptorComplete)) writeElement(Code::EndMf, {});
}

void cgmobegpic_(std::string_view name) {
  const Value values[] = {name};
  if (!admit(Code::BegPic, values, checkDescriptorComplete)) return;
  cgmopicstart_();
  writeElement(Code::BegPic, values);
}

void cgmomfelemlist_(std::span<const Code> list) {
  if (!admit(Code::MfElemList, {}, [list](Checker& checker) { checkElementList(checker, list); })) return;
  // writeElement is given no values for this element, so the list is recorded here, where
  // checkDescriptorComplete will look for it.
  cgmostate_.elementList.assign(list.begin(), list.end());
  writeElement(Code::MfElemList, {},
               [list] { cgmostate_.binary() ? putBinaryElementList(list) : putCharacterElementList(list); });
}

void cgmomfdefaults_(void (*putDefaults)()) {
  // Checked even while checking is off: a replacement cannot be nested in another.
  if (checkElement(*cgmkwd_(Code::BegMfDefaults), {}).failed()) return;
  // The brackets bypass admit and writeElement, so the state has to be moved by hand, before
  // putDefaults writes its first element and again after endDefaults.
  declare(cgmostate_, Code::BegMfDefaults, {});
  beginDefaults();
  putDefaults();
  endDefaults();
  declare(cgmostate_, Code::EndMfDefaults, {});
}

void cgmopattable_(int32_t index, const ColourList& cells) {
  const Value values[] = {index, cells.columns, cells.rows, cells.precision};
  if (!admit(Code::PatTable, values)) return;
  writeElement(Code::PatTable, values, [&cells] { putColourList(cells, cgmostate_.directColour); });
}

void cgmocolrtable_(int32_t firstIndex, const ColourList& colours) {
  const Value values[] = {firstIndex};
  if (!admit(Code::ColrTable, values)) return;
  writeElement(Code::ColrTable, values, [&colours] {
    // A table's entries are colours themselves, so they are written as direct ones whatever
    // directColour says about the elements that draw.
    if (!cgmostate_.binary()) return putColourList(colours, true);
    for (const Components& colour : colours.colours) cgmodircolr_(colour, cgmostate_.colourPrecision);
  });
}

void cgmoasf_(int32_t count, const int32_t* types, const int32_t* values) {
  if (!admit(Code::Asf, {}, [=](Checker& checker) { cgmocheckasf_(checker, count, types, values); })) return;
  writeElement(Code::Asf, {}, [=] {
    for (int32_t i = 0; i < count; ++i) {
      // The state follows what is written: a group type sets its whole run, and a later pair
      // overrides an earlier one. The pair itself goes out as given, not split into single flags.
      std::ranges::fill(aspectSourcesOf(types[i]), values[i]);
      cgmoenum_(types[i]);
      cgmoenum_(values[i]);
    }
  });
}

}  // namespace vexo::cgm
