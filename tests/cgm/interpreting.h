/// Puts metafiles together byte by byte, without the library's help, and has them interpreted.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cgm/codes.h"
#include "tests/cgm/metafile.h"
#include "tests/support/files.h"
#include "tests/support/message_catcher.h"
#include "tests/support/recording_device.h"
#include "vexo.h"

namespace vexo::test {

inline constexpr int kCharacter = 1, kBinary = 2;
inline constexpr int kTrueSize = 1, kFitWindow = 2, kKeepTransform = 3;
inline constexpr int kUnchecked = 0, kStopAtError = 1, kCheckEverything = 2;

inline std::string bytes(const std::vector<int>& values) { return {values.begin(), values.end()}; }

inline std::string words(const Words& values) {
  std::string result;
  for (const int value : values) result += bytes({value >> 8, value});
  return result;
}

inline std::string repeated(const std::string& piece, int times) {
  std::string result;
  while (times-- > 0) result += piece;
  return result;
}

/// An element in the binary encoding.
inline std::string element(cgm::Code code, const std::string& parameters = {}) {
  const auto [elementClass, id] = cgm::cgmoclassid_(code);
  const int header = elementClass << 12 | id << 5, length = static_cast<int>(parameters.size());
  return (length < 31 ? words({header | length}) : words({header | 31, length})) + parameters +
         std::string(parameters.size() % 2, '\0');
}
inline std::string element(cgm::Code code, std::initializer_list<int> parameters) {
  return element(code, words(parameters));
}

/// A string parameter in each encoding.
inline std::string counted(const std::string& text) { return static_cast<char>(text.size()) + text; }
inline std::string delimited(const std::string& text) { return "\x1BX" + text + "\x1B\\"; }

/// The elements that differ from one metafile of a single picture to the next.
struct Sections {
  std::string descriptor;
  std::string picture;
  std::string body;
};

/// Unless the picture says otherwise, its extent is that of the recording device's paper.
inline std::string binaryMetafile(const Sections& sections) {
  using enum cgm::Code;
  return element(BegMf, counted("m")) + element(MfElemList, {1, -1, 1}) + sections.descriptor +
         element(BegPic, counted("p")) + element(VdcExt, {0, 0, 200, 200}) + sections.picture + element(BegPicBody) +
         sections.body + element(EndPic) + element(EndMf);
}

/// Likewise. In this encoding the numbers 0 to 15 are '@' to 'O', and 200 is "fH".
inline std::string characterMetafile(const Sections& sections, const std::string& substitutions = {}) {
  return "0 " + substitutions + "\x1B\\" + delimited("m") + "1*" + delimited("A") + sections.descriptor + "0\"" +
         delimited("p") + "2%@@fHfH" + sections.picture + "0#" + sections.body + "0$0!";
}

inline void interpretFile(const std::string& name, int encoding, int mapping = kFitWindow, int checks = kStopAtError) {
  const VStream stream = vFopen(name.c_str(), "r");
  ASSERT_NE(stream, nullptr);
  vCGMInterpreter(encoding, stream, 0, mapping, checks);
  EXPECT_EQ(vFclose(stream), 0);
}

inline void interpret(const std::string& metafile, int encoding, int mapping = kFitWindow, int checks = kStopAtError) {
  writeFile("in.cgm", metafile);
  interpretFile("in.cgm", encoding, mapping, checks);
}

inline bool near(Point2 a, Point2 b, float tolerance = 0.01f) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

inline bool drewLine(const RecordingDevice& device, Point2 from, Point2 to, float tolerance = 0.01f) {
  return std::ranges::any_of(device.lines(), [=](const DrawnLine& line) {
    return near(line.from, from, tolerance) && near(line.to, to, tolerance);
  });
}

}  // namespace vexo::test
