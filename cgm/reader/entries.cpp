/// The exported routines of the interpreter. They make no entry check: the routines that the replay calls do.
#include <algorithm>

#include "cgm/catalogue.h"
#include "cgm/codes.h"
#include "cgm/reader/element_reader.h"
#include "cgm/reader/input.h"
#include "cgm/reader/replay.h"
#include "kernel/frame/messages.h"
#include "vexo_fortran.h"

using namespace vexo;
using namespace vexo::cgm;
using namespace vexo::cgm::reader;

namespace {

/// While it lives, traces and messages name the interpreter routine on whose behalf the others run.
class [[nodiscard]] InterfaceCall {
 public:
  explicit InterfaceCall(std::string_view name) {
    vexots_(TraceEvent::OuterRoutine, name);
    forgetMatchedColours();  // the program may have defined colours since the last call
  }
  InterfaceCall(const InterfaceCall&) = delete;
  InterfaceCall& operator=(const InterfaceCall&) = delete;
  ~InterfaceCall() { vexots_(TraceEvent::OuterRoutine, {}); }
};

bool isOpen() { return cgmencoding_.interpreter != CgmEncoding::None; }

/// For a fault of the call itself, which is reported whatever became of the last element.
void refuse(Message failure) {
  cgmcontrol_.severity = Severity::None;
  cgmerror_(failure);
}

bool requireOpen() {
  if (!isOpen()) refuse(Message::CgmNoMetafile);
  return isOpen();
}

/// Whether the file begins with BEGIN METAFILE in the encoding asked for. One too short to tell is left for the reader
/// to report as cut short.
bool beginsAsMetafile() {
  const std::span<const uint8_t> start = upcomingBytes(2);
  if (start.size() < 2) return true;
  const uint32_t header = start[0] << 8 | start[1];
  const Code code = cgmencoding_.interpreter == CgmEncoding::Binary
                        ? cgmbincode_({static_cast<int32_t>(header >> 12), static_cast<int32_t>(header >> 5 & 0x7F)})
                        : cgmcharcode_(start[0], start[1]);
  return code == Code::BegMf;
}

bool openMetafile(const int* encoding, int unit, const int* mapOption, const int* checkOption) {
  cgmini_(encoding, mapOption, checkOption);
  cgmcontrol_.severity = Severity::None;
  if (!isOpen() || !cgmopenstream_(unit)) return false;
  cgmreset_();
  // Anything else would be read as thousands of elements, each of them reported.
  if (!beginsAsMetafile()) cgmerror_(Message::CgmNotAMetafile);
  return isOpen();
}

/// Elements in a row that cannot be decoded, after which the file is taken to hold no more of a metafile.
constexpr int kMostUndecodable = 10;

}  // namespace

void cgmini_(const int* encoding, const int* mapOption, const int* checkOption) {
  constexpr int kStopAtError = 1, kCheckEverything = 2;
  const MapOption mapping{*mapOption};
  const bool known = mapping >= MapOption::TrueSize && mapping <= MapOption::KeepTransform;
  cgmcontrol_.mapOption = known ? mapping : MapOption::TrueSize;
  cgmcontrol_.checking = *checkOption == kStopAtError || *checkOption == kCheckEverything;
  if (cgmcontrol_.checking) cgmcontrol_.stopAtError = *checkOption == kStopAtError;

  const CgmEncoding wanted{*encoding};
  if (wanted != CgmEncoding::Character && wanted != CgmEncoding::Binary) return refuse(Message::CgmEncoding);
  cgmencoding_.interpreter = wanted;
}

void cgmopf_(const int* encoding, const int* unit, const int* mapOption, const int* checkOption) {
  const InterfaceCall call("vOpenCGMFile");
  openMetafile(encoding, *unit, mapOption, checkOption);
}

void cgmgel_(int* code) {
  const InterfaceCall call("vGetCGMElement");
  *code = requireOpen() ? codeOf(cgmreadelement_()) : 0;
}

void cgmiel_(const int* code) {
  const InterfaceCall call("vInterpretCGMElement");
  if (requireOpen()) cgminterpret_(Code{*code});
}

void cgmsel_(const int*) {
  const InterfaceCall call("vSkipCGMElement");
  if (requireOpen()) cgmskip_();
}

void cgmend_() {
  const InterfaceCall call("vCloseCGMFile");
  cgmabandon_();
}

void cgmint_(const int* encoding, const int* unit, const int*, const int* mapOption, const int* checkOption) {
  const InterfaceCall call("vCGMInterpreter");
  if (!openMetafile(encoding, *unit, mapOption, checkOption)) return;
  // The replay itself closes the metafile if it has to nominate a device.
  int undecodable = 0;
  for (Code code{}; code != Code::EndMf && cgmcontrol_.severity != Severity::Fatal && requireOpen();) {
    code = cgmreadelement_();
    cgminterpret_(code);
    // An element of a later version is left out, and is no sign that the file has stopped being a metafile.
    undecodable = cgmcontrol_.malformed ? undecodable + 1 : 0;
    if (undecodable == kMostUndecodable) cgmerror_(Message::CgmUndecodable);
  }
  cgmabandon_();
}

void vidriv_(const int* code, int* status) {
  forgetMatchedColours();
  *status = replayElement(Code{*code}) ? 0 : 1;
}

void dsubst_(const int* codes, const int* count, char* string, int length) {
  constexpr int kTerminator = 2;
  if (length < 1) return;
  if (*count > kTerminator) {
    const auto character = [](int code) { return static_cast<char>(code); };
    std::transform(codes, codes + std::min(*count - kTerminator, length), string, character);
  } else {
    std::fill_n(string, length, ' ');
  }
}
