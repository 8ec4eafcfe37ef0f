/// The bindings as a table, and a way to call any of them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "vexo_fortran.h"

namespace vexo::test {

/// A caller's variable, of whichever type the binding wants.
struct Variable {
  // One value of each type is held side by side, and the routine's parameter type decides which is
  // used. A test must therefore fill in, and afterwards read, the member that matches the
  // argument.
  int32_t integer = 0;
  float real = 0;
  double wide = 0;
  // Doubles as the buffer for text that a routine writes, so it must be given its full size before
  // the call; nothing here makes it grow.
  std::string text;
  // Fortran compilers commonly pass the length of a character argument as an extra value that the
  // source does not show. It is not taken from text, so whoever fills the variable sets both.
  int length = 0;  ///< as a hidden argument

  // Numbers go by address, as Fortran passes them, so a routine's result lands in this variable.
  // The address is that of a single element, which is all the room an array argument has here. It
  // holds only while the Variable stays where it is, so the vector must not be resized during a
  // call.
  operator int32_t*() { return &integer; }
  operator float*() { return &real; }
  operator double*() { return &wide; }
  // Also serves a parameter of type const char*, since the compiler adds the const after this
  // conversion.
  operator char*() { return text.data(); }
  // The only conversion that passes a value instead of an address, so a plain int parameter
  // receives the length and never the integer member.
  operator int() { return length; }
};

// Splits at white space: "i s127 o" gives "i", "s127" and "o", and an empty text gives an empty
// list, as for a routine without arguments.
inline std::vector<std::string> wordsOf(const char* text) {
  std::istringstream list(text);
  // The empty braces stand for the iterator that marks the end of the stream. The words are copied
  // into the vector before the local stream goes away.
  return {std::istream_iterator<std::string>(list), {}};
}

// Gives routines of different signatures one common type, so that they fit in a single array and a
// test can loop over them. The signature survives only inside call; what a test can inspect is the
// number and the kinds.
struct Binding {
  // The table is not in order of these numbers (it starts 78, 302, 300), so an entry has to be
  // searched for, not indexed.
  int ordinal;
  /// i integer, r real, d double, s text with its limit; o out, io in and out; a array.
  std::vector<std::string> kinds;
  // Takes the variables by reference that is not const, because the routine writes its results
  // into them. Whatever the routine returns is dropped.
  std::function<void(std::vector<Variable>&)> call;

  // Result and Parameters are deduced from the function pointer, so a table entry needs only the
  // routine's name. The constructor is not explicit, which lets the entries be written as plain
  // braces. The kinds are stored without being compared with the signature, so whoever changes a
  // routine's arguments must change its words as well.
  template <typename Result, typename... Parameters>
  Binding(int number, Result (*routine)(Parameters...), const char* argumentKinds)
      : ordinal(number), kinds(wordsOf(argumentKinds)), call([routine](std::vector<Variable>& variables) {
          // The count includes hidden lengths: a routine taking int32_t*, char* and int needs
          // three variables, although its kinds are just "i s". On a mismatch the assertion
          // records a failure and returns from this lambda, so the routine is not called and no
          // index runs past the vector. The caller itself carries on.
          ASSERT_EQ(variables.size(), sizeof...(Parameters));
          // Spreads the vector over the parameters in order: with three of them N is 0, 1, 2 and
          // the call becomes routine(variables[0], variables[1], variables[2]), where each
          // Variable converts itself to the type wanted. Without parameters the pack is empty and
          // the call is routine().
          [&]<size_t... N>(std::index_sequence<N...>) { routine(variables[N]...); }
          (std::index_sequence_for<Parameters...>{});
        }) {}
};

/// All but those that convert more than single values.
inline const Binding kBindings[] = {
    {78, graphicsframe_, "i i i o"},
    {302, graphicsframe3d_, "i i i i i i i o"},
    {300, getrender_, "i o"},
    {301, getglobalsize_, "i i o o o o"},
    {152, setgraphicscursor_, "i i i"},
    {57, getbitmap_, "i"},
    {58, getbitmapsize_, "i o o"},
    {151, setframescale_, "i r r r r"},
    {60, getframescale_, "i ro ro ro ro"},
    {26, clearframe_, "i"},
    {166, updateframe_, ""},
    {36, drawmove_, "i i"},
    {35, drawline_, "i i"},
    {37, drawpixel_, "i i i i i"},
    {38, drawpolygon_, "a i"},
    {39, drawpolypolygon_, "a a i"},
    {104, rectanglefill_, "i i i i"},
    {40, drawstring_, "i i i i i i i s"},
    {59, getfontmetrics_, "i i i i a"},
    {24, changepen_, "i i i i"},
    {156, setpentype_, "i"},
    {142, setbmpcolour_, "i i i i"},
    {72, getsyscolour_, "i o o o"},
    {33, drawbmppixel_, "i i i"},
    {34, drawbmppixels_, "i i i a"},
    {81, imagedrawinit_, "i i i i i"},
    {84, imagedrawdata_, "i i a"},
    {86, imagedrawfastdata_, "a"},
    {87, imagedrawend_, "i i"},
    {83, imagedrawdumpinit_, "i i i i"},
    {89, imagedrawdumpend_, "a"},
    {82, imagegetinit_, "i i i i i"},
    {85, imagegetdata_, "i i a"},
    {88, imagegetend_, ""},
    {80, imagecopy_, "i i i i i i i i"},
    {43, framecutandpaste_, "i i"},
    {100, printjob_, "i o o o o o"},
    {179, wininit_, ""},
    {177, winexit_, ""},
    {178, winflush_, ""},
    {169, iwinaction_, "o o o o o o"},
    {56, getactioninfo_, "o o o o"},
    {65, igetnextidentifier_, ""},
    {76, igetwidgettype_, "i"},
    {96, openmaster_, "i i"},
    {97, openmdimaster_, "i i"},
    {98, openwindow_, "i i i o"},
    {99, openmdiwindow_, "i i i o"},
    {171, windowdraw_, "i i"},
    {176, windowremove_, "i"},
    {140, removewindow_, "i"},
    {170, windowaction_, "i"},
    {1, activatewidget_, "i"},
    {105, redrawwidget_, "i"},
    {174, windowpop_, "i"},
    {175, windowpush_, "i"},
    {172, windowfreeze_, "i i i"},
    {173, windowicon_, "i s127 i i i o"},
    {197, getresourcecursor_, "o s127"},
    {77, getwindowhite_, "i o"},
    {79, getwinver_, "o"},
    {168, widgetstatus_, "i i o"},
    {41, drawtitle_, ""},
    {139, removetitle_, ""},
    {154, setgridarea_, "i i"},
    {61, getgridarea_, "o o o o"},
    {153, setgridmode_, "i"},
    {62, getgridmode_, "o"},
    {150, setdrawmode_, "i"},
    {157, setremovemode_, "i"},
    {29, cursorwait_, "i"},
    {143, setcallback_, "i i"},
    {147, setcallmove_, "i i"},
    {148, setcallselect_, "i i"},
    {145, setcallgain_, "i i"},
    {146, setcalllose_, "i i"},
    {144, setcallexpose_, "i i"},
    {149, setcalltime_, "i i"},
    {95, openbrowse_, "i sio sio s*"},
    {2, addbutton_, "i i s i i o"},
    {6, addicon_, "i i i o"},
    {16, addpanelbox_, "i i i o"},
    {185, addpanelmaster_, "i i i o"},
    {20, addslider_, "i i i i o"},
    {3, addcombobox_, "i i i i o"},
    {7, addlistbox_, "i i i i o"},
    {23, addtoggle_, "i i s i i i o"},
    {19, addradiobox_, "i i i o"},
    {18, addradio_, "i i i s i o"},
    {21, addstring_, "i i s i i i i o"},
    {184, addeditor_, "i i i s* i i o"},
    {5, addfloat_, "i r i i i i i o"},
    {187, addtreebox_, "i i i i o"},
    {188, addtreeentry_, "i i s o"},
    {201, settreeentry_, "i s"},
    {200, gettreeentry_, "i so"},
    {202, treeaction_, "i i"},
    {8, addmenubar_, "i o"},
    {11, addmenufloat_, "i o"},
    {12, addmenupop_, "i i i o"},
    {22, addsysmenu_, "i o"},
    {13, addmenupull_, "i s i o"},
    {9, addmenucascade_, "i o"},
    {10, addmenuentry_, "i s i o"},
    {15, addmenustring_, "i s o"},
    {14, addmenuseparator_, "i i o"},
    {190, addtoolbar_, "i i i o"},
    {203, addtoolbutton_, "i i o s"},
    {204, addtoolseparator_, "i o"},
    {205, addstatusbar_, "i i o"},
    {206, addstatuspanes_, "i i a"},
    {207, setstatustext_, "i i s"},
    {189, addwidgethelp_, "i i s*"},
    {17, addprogress_, "s"},
    {167, updateprogress_, "i"},
    {30, destroyprogress_, ""},
    {161, settoggle_, "i i"},
    {74, gettoggle_, "i o"},
    {162, settoggleaccel_, "i i"},
    {63, gethandle_, "i o"},
    {158, setslider_, "i i r r r"},
    {68, getslider_, "i o ro ro ro"},
    {159, setstring_, "i s*"},
    {155, setnumber_, "i r"},
    {163, setvaluelimits_, "i r r"},
    {91, listboxset_, "i i i s"},
    {90, listboxenquire_, "i i o so"},
    {92, listboxstatus_, "i o o o"},
    {47, loadtextfile_, "i o s"},
    {49, savetextfile_, "i io s"},
    {165, textcutandpaste_, "i i"},
    {48, printtextfile_, "i i i i"},
    {71, getstringwidth_, "s i o"},
    {221, setwidgetprop_, "i i i d s*"},
    {220, enqwidgetprop_, "i i o do so*"},
    {67, getrgbcolor_, "io io io"},
    {131, regtitlestring_, "s"},
    {115, registervexo_, "s"},
    {132, regtitletype_, "i"},
    {73, gettitletype_, "o"},
    {122, regposition_, "i i"},
    {119, regminimum_, "i i"},
    {64, getminimum_, "o o"},
    {118, regmaximum_, "i i"},
    {112, reghotkey_, "i i"},
    {106, regaccel_, "i i"},
    {116, reglink_, "i i i"},
    {136, regvalueattr_, "i i i i"},
    {137, regvaluesize_, "i"},
    {138, regvaluetype_, "i i"},
    {124, regroguevalue_, "r r i s"},
    {128, regtextattr_, "i i i i"},
    {129, regtextsize_, "i"},
    {130, regtexttype_, "i i"},
    {133, regtoggleattr_, "i i i"},
    {134, regtogglesize_, "i"},
    {135, regtoggletype_, "i"},
    {123, regradiotype_, "i"},
    {108, regbuttonattr_, "i i i"},
    {109, regbuttonsize_, "i"},
    {110, regbuttontype_, "i"},
    {113, regiconsize_, "i"},
    {114, regicontype_, "i"},
    {111, regcombotype_, "i i"},
    {117, reglistboxtype_, "i i i"},
    {107, regbrowsetype_, "i"},
    {208, regpanelimage_, "i i s"},
    {121, regpaneltype_, "i"},
    {120, regpanelattr_, "i i i i"},
    {125, regsliderattr_, "i"},
    {126, regslidersize_, "i"},
    {127, regslidertype_, "i"},
    {45, gaaddvaluegrid_, "i i i i i o"},
    {44, gaaddtextgrid_, "i i i i i o"},
    {53, gasetcellvalue_, "i i i d s"},
    {46, gagetcellvalue_, "i i i do so"},
    {50, gasetcellattr_, "i i i i i i i i"},
    {199, gacellattrenquiry_, "i i i i a"},
    {54, gasetgridattr_, "i i i i i s* s*"},
    {51, gasetcellsize_, "i i i i i"},
    {52, gasetcelltype_, "i i i i i"},
    {196, gaselectarrayarea_, "i i i i i"},
    {198, gaarrayactionmode_, "i i i"},
    {195, gamovesheetentry_, "i i i"},
    {194, gascrollbarset_, "i i i"},
    {193, gascrollbarenq_, "i o o"},
    {215, scrollbarset_, "i i i"},
    {214, scrollbarenq_, "i o o"},
    {209, galoadtextfile_, "i o s"},
    {210, gasavetextfile_, "i o s"},
    {211, gaprinttextfile_, "i i i i"},
    {42, errorbox_, "s* s* i"},
    {55, generalmessage_, "i i o s* s*"},
    {31, displayhelp_, "i o s256 s256"},
    {94, openbinaryfile_, "s o"},
    {28, createbinaryfile_, "s o"},
    {27, closebinaryfile_, ""},
    {103, readvalue_, "o o"},
    {180, writestring_, "s2000 i o"},
};

}  // namespace vexo::test
