/// The C entries of the CGM interpreter.
#include "capi/convert.h"

using namespace vexo;

void vCGMInterpreter(int encoding, VStream stream, int reserved, int mapOption, int checkOption) {
  const int unit = unitOf(stream);
  cgmint_(&encoding, &unit, &reserved, &mapOption, &checkOption);
}

void vOpenCGMFile(int encoding, VStream stream, int mapOption, int checkOption) {
  const int unit = unitOf(stream);
  cgmopf_(&encoding, &unit, &mapOption, &checkOption);
}

int vGetCGMElement(int* code) {
  int element = 0;
  cgmgel_(&element);
  if (code) *code = element;
  return element;
}

void vInterpretCGMElement(int code) { cgmiel_(&code); }
void vSkipCGMElement(int code) { cgmsel_(&code); }
void vCloseCGMFile() { cgmend_(); }
