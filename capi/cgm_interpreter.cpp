/// The C entries of the CGM interpreter.
#include "capi/convert.h"

using namespace vexo;

// The library knows files by unit number, so the stream is translated first; a null stream becomes
// unit 0. The result is 0 whatever happens, so it tells nothing about errors.
int vCGMInterpreter(int encoding, VStream stream, int reserved, int mapOption, int checkOption) {
  const int unit = unitOf(stream);
  cgmint_(&encoding, &unit, &reserved, &mapOption, &checkOption);
  return 0;
}

int vOpenCGMFile(int encoding, VStream stream, int mapOption, int checkOption) {
  const int unit = unitOf(stream);
  cgmopf_(&encoding, &unit, &mapOption, &checkOption);
  return 0;
}

// code may be null, since the element is also the return value.
int vGetCGMElement(int* code) {
  int element = 0;
  cgmgel_(&element);
  if (code) *code = element;
  return element;
}

int vInterpretCGMElement(int code) {
  cgmiel_(&code);
  return 0;
}

int vSkipCGMElement(int code) {
  cgmsel_(&code);
  return 0;
}

int vCloseCGMFile() {
  cgmend_();
  return 0;
}
