/// The exported routines of the CGM writer.
#include "cgm/writer/driver.h"
#include "cgm/writer/elements.h"
#include "cgm/writer/output.h"
#include "kernel/state/error_state.h"
#include "vexo_fortran.h"

using namespace vexo;
using namespace vexo::cgm;

namespace {

VdcType vdcTypeOf(int code) { return code == codeOf(VdcType::Real) ? VdcType::Real : VdcType::Integer; }

}  // namespace

void cgmb_(const int* vdcType) { nominate("CGMB", CgmEncoding::Binary, vdcTypeOf(*vdcType)); }
void cgmbi_() { nominate("CGMBI", CgmEncoding::Binary, VdcType::Integer); }
void cgmbr_() { nominate("CGMBR", CgmEncoding::Binary, VdcType::Real); }
void cgmch_(const int* vdcType) { nominate("CGMCH", CgmEncoding::Character, vdcTypeOf(*vdcType)); }
void cgmchi_() { nominate("CGMCHI", CgmEncoding::Character, VdcType::Integer); }
void cgmchr_() { nominate("CGMCHR", CgmEncoding::Character, VdcType::Real); }

void masf_(const int* count, const int* types, const int* values) {
  // Only the name: the routine needs no state of the library, and writes nothing without a metafile.
  currentnames_.routine = "MASF";
  if (outputIsOpen()) {
    cgmoasf_(*count, types, values);
  } else if (cgmencoding_.writer != CgmEncoding::None) {
    cgmoerror_(Message::CgmNeedsPictureBody);
  }
}
