/*
 * Keeps the running record by which later elements are checked and decoded. A record starts from
 * defaultDescriptors, and declare is then applied to the elements in file order, storing what each
 * one sets and moving the state on. Nothing is validated here: values are stored as given. The
 * binary input consults the resulting state to choose where its next bytes come from.
 */
#include "cgm/descriptors.h"

#include <algorithm>

namespace vexo::cgm {
namespace {

State stateAfter(State state, Code code, Values values) {
  switch (code) {
    case Code::EndMf: return State::NoMetafile;
    case Code::BegMf:
    case Code::EndMfDefaults: return State::Descriptor;
    case Code::BegMfDefaults: return State::Defaults;
    case Code::BegPic: return State::PictureDescriptor;
    case Code::BegPicBody: return State::PictureBody;
    case Code::EndPic: return State::PictureClosed;
    case Code::Text:
    case Code::RestrText:
    case Code::ApndText: {
      // The flag is the last value but one in all three text elements, whatever comes before it,
      // so it is counted from the end. At least two values are needed, or the unsigned subtraction
      // wraps.
      const int32_t finalFlag = std::get<int32_t>(values[values.size() - 2]);
      return finalFlag != 0 ? State::PictureBody : State::OpenText;
    }
    default: return state;
  }
}

}  // namespace

Descriptors defaultDescriptors(CgmEncoding encoding) {
  Descriptors descriptors;
  descriptors.encoding = encoding;
  // Any other encoding keeps the member initialisers.
  if (encoding == CgmEncoding::Character) {
    descriptors.integerPrecision = descriptors.indexPrecision = descriptors.colourIndexPrecision = 10;
    descriptors.realPrecision = descriptors.vdcRealPrecision = {{10, -10, -10, 1}};
    descriptors.colourPrecision = 6;
    // Goes with the 6 bits above: 2^6 - 1 is 63, and a maximum of 255 would not pass the extent
    // check.
    descriptors.colourMaximum = {63, 63, 63};
    descriptors.vdcIntegerPrecision = 20;
  }
  return descriptors;
}

void declare(Descriptors& descriptors, Code code, Values values) {
  Descriptors& d = descriptors;
  // The values are read only when a case calls for them, so elements that declare nothing may come
  // with an empty list, as the binary input does for ENDMFDEFAULTS.
  const auto integer = [values] { return std::get<int32_t>(values[0]); };
  const auto corners = [values] { return VdcRectangle{std::get<VdcPoint>(values[0]), std::get<VdcPoint>(values[1])}; };
  switch (code) {
    // Drops a clip rectangle left by an earlier picture in favour of the extent in force at this
    // moment.
    case Code::BegPic: d.clipRectangle = d.extent; break;
    case Code::MfVersion: d.version = integer(); break;
    case Code::VdcType: d.realVdc = integer() == 1; break;
    case Code::IntegerPrec: d.integerPrecision = integer(); break;
    case Code::RealPrec: d.realPrecision = std::get<RealPrecision>(values[0]); break;
    case Code::IndexPrec: d.indexPrecision = integer(); break;
    case Code::ColrPrec: d.colourPrecision = integer(); break;
    case Code::ColrIndexPrec: d.colourIndexPrecision = integer(); break;
    case Code::MaxColrIndex: d.maxColourIndex = integer(); break;
    case Code::ColrValueExt:
      d.colourMinimum = std::get<Components>(values[0]);
      d.colourMaximum = std::get<Components>(values[1]);
      break;
    case Code::CharCoding: d.characterCoding = integer(); break;
    case Code::ScaleMode:
      d.metric = integer() == 1;
      d.metricScale = std::get<float>(values[1]);
      break;
    case Code::ColrMode: d.directColour = integer() == 1; break;
    case Code::LineWidthMode: d.scaledLineWidth = integer() == 1; break;
    case Code::MarkerSizeMode: d.scaledMarkerSize = integer() == 1; break;
    case Code::EdgeWidthMode: d.scaledEdgeWidth = integer() == 1; break;
    case Code::VdcExt: d.extent = corners(); break;
    case Code::BackColr: d.background = std::get<Components>(values[0]); break;
    case Code::VdcIntegerPrec: d.vdcIntegerPrecision = integer(); break;
    case Code::VdcRealPrec: d.vdcRealPrecision = std::get<RealPrecision>(values[0]); break;
    case Code::AuxColr: d.auxiliaryColour = std::get<Colour>(values[0]); break;
    case Code::Transparency: d.transparent = integer() != 0; break;
    case Code::ClipRect: d.clipRectangle = corners(); break;
    case Code::Clip: d.clipping = integer() != 0; break;
    // Redefining a lower pattern must not shrink the range: 5 followed by 2 leaves 5.
    case Code::PatTable: d.highestPattern = std::max(d.highestPattern, integer()); break;
    default: break;
  }
  // Runs for every element, including those without a case above. BEGMF changes only the state, so
  // the other fields keep their values until the record is replaced.
  d.state = stateAfter(d.state, code, values);
}

}  // namespace vexo::cgm
