/// The rules that an element's parameters must keep, on writing and on reading alike.
#pragma once

#include "cgm/catalogue.h"
#include "cgm/descriptors.h"

namespace vexo::cgm {

enum class Severity : int32_t {
  None,
  Warning,  ///< the element is still written or interpreted
  Error,    ///< the element is left out
  Fatal,    ///< the metafile is given up
};

/// Follows from the message's number.
Severity severityOf(Message finding);

/// Whether two values are the same to the metafile's precision. Binary reals never are.
bool cgmovdceq_(const Descriptors& descriptors, Vdc a, Vdc b);
bool cgmorealeq_(const Descriptors& descriptors, float a, float b);
bool cgmocolreq_(const Descriptors& descriptors, const Colour& a, const Colour& b);

/// Checks one element, reports each finding as it is made and keeps the worst.
class Checker {
 public:
  using Report = Severity (*)(Message);

  Checker(const Descriptors& descriptors, const Element& element, Report report)
      : descriptors_(descriptors), element_(element), report_(report) {}

  Severity worst() const { return worst_; }
  bool failed() const { return worst_ >= Severity::Error; }

  void require(bool holds, Message finding);

  /// The element may stand in the current state.
  void placement();
  /// One value keeps the rule of its parameter.
  void parameter(const Parameter& parameter, const Value& value);
  /// The rules that join several parameters; `values` follow the signature as far as its first list.
  void together(Values values);

  // For the entries of lists.
  void fits(VdcPoint point);
  void inside(VdcPoint point);
  void colour(const Colour& colour, Message finding);
  void colour(const Components& colour, Message finding);

 private:
  void fits(Vdc length);
  void positive(Vdc length);
  void alignment(Values values);

  const Descriptors& descriptors_;
  const Element& element_;
  Report report_;
  Severity worst_ = Severity::None;
};

}  // namespace vexo::cgm
