/// The encodings in which metafiles are being read and written.
#pragma once

#include <cstdint>

namespace vexo {

enum class CgmEncoding : int32_t { None = 0, Character = 1, Binary = 2 };

struct CgmEncodings {
  CgmEncoding interpreter = CgmEncoding::None;  ///< None while no metafile is open, and after every nomination
  CgmEncoding writer = CgmEncoding::None;       ///< set by the CGM nominations
};
inline CgmEncodings cgmencoding_;

/// The unit whose stream the interpreter has open, or 0. It is here because reopening the library closes that stream.
inline int32_t cgmInterpreterUnit = 0;

}  // namespace vexo
