// Making widgets and menus.

#include "guibind/arguments.h"
#include "vexo_fortran.h"

using namespace vexo;
using enum MenuOp;

void addbutton_(const int* parent, const int* style, const char* label, const int* width, const int* code, int* button,
                int labelLength) {
  callMenu(AddButton, {*parent, *style, *width, *code, Out(button), Text(label, labelLength)});
}

void addicon_(const int* parent, const int* image, const int* code, int* icon) {
  callMenu(AddIcon, {*parent, *image, *code, Out(icon)});
}

void addpanelbox_(const int* parent, const int* width, const int* height, int* panel) {
  callMenu(AddPanelBox, {*parent, *width, *height, Out(panel)});
}

void addpanelmaster_(const int* parent, const int* width, const int* height, int* panel) {
  callMenu(AddPanelMaster, {*parent, *width, *height, Out(panel)});
}

void addslider_(const int* parent, const int* style, const int* length, const int* code, int* slider) {
  callMenu(AddSlider, {*parent, *style, *length, *code, Out(slider)});
}

void addcombobox_(const int* parent, const int* width, const int* rows, const int* code, int* box) {
  callMenu(AddComboBox, {*parent, *width, *rows, *code, Out(box)});
}

void addlistbox_(const int* parent, const int* width, const int* rows, const int* code, int* box) {
  callMenu(AddListBox, {*parent, *width, *rows, *code, Out(box)});
}

void addtoggle_(const int* parent, const int* style, const char* label, const int* width, const int* state,
                const int* code, int* toggle, int labelLength) {
  callMenu(AddToggle, {*parent, *style, *width, *state, *code, Out(toggle), Text(label, labelLength)});
}

void addradiobox_(const int* parent, const int* width, const int* height, int* box) {
  callMenu(AddRadioBox, {*parent, *width, *height, Out(box)});
}

void addradio_(const int* box, const int* style, const int* state, const char* label, const int* code, int* item,
               int labelLength) {
  callMenu(AddRadio, {*box, *style, *state, *code, Out(item), Text(label, labelLength)});
}

void addstring_(const int* parent, const int* style, const char* text, const int* width, const int* maxLength,
                const int* justification, const int* code, int* field, int textLength) {
  callMenu(AddString, {*parent, *style, *width, *maxLength, *justification, *code, Out(field), Text(text, textLength)});
}

void addeditor_(const int* parent, const int* columns, const int* rows, const char* text, const int* style,
                const int* code, int* editor, int textLength) {
  callMenu(AddEditor, {*parent, *columns, *rows, *style, *code, Out(editor), Text(text, textLength, kUnlimited)});
}

void addfloat_(const int* parent, const float* value, const int* style, const int* width, const int* places,
               const int* justification, const int* code, int* field) {
  callMenu(AddFloat, {*parent, *value, *style, *width, *places, *justification, *code, Out(field)});
}

void addtreebox_(const int* parent, const int* width, const int* rows, const int* code, int* tree) {
  callMenu(AddTreeBox, {*parent, *width, *rows, *code, Out(tree)});
}

void addtreeentry_(const int* tree, const int* above, const char* text, int* entry, int textLength) {
  callMenu(AddTreeEntry, {*tree, *above, Out(entry), Text(text, textLength)});
}

void settreeentry_(const int* entry, const char* text, int textLength) {
  callMenu(SetTreeEntry, {*entry, Text(text, textLength)});
}

void gettreeentry_(const int* entry, char* text, int textLength) {
  callMenu(GetTreeEntry, {*entry, TextOut(text, textLength)});
}

void treeaction_(const int* entry, const int* action) { callMenu(TreeAction, {*entry, *action}); }

void addmenubar_(const int* window, int* bar) { callMenu(AddMenuBar, {*window, Out(bar)}); }

void addmenufloat_(const int* window, int* menu) { callMenu(AddMenuFloat, {*window, Out(menu)}); }

void addmenupop_(const int* window, const int* x, const int* y, int* menu) {
  callMenu(AddMenuPop, {*window, *x, *y, Out(menu)});
}

void addsysmenu_(const int* window, int* menu) { callMenu(AddSysMenu, {*window, Out(menu)}); }

void addmenupull_(const int* bar, const char* label, const int* style, int* menu, int labelLength) {
  callMenu(AddMenuPull, {*bar, *style, Out(menu), Text(label, labelLength)});
}

void addmenucascade_(const int* entry, int* menu) { callMenu(AddMenuCascade, {*entry, Out(menu)}); }

void addmenuentry_(const int* menu, const char* label, const int* code, int* entry, int labelLength) {
  callMenu(AddMenuEntry, {*menu, *code, Out(entry), Text(label, labelLength)});
}

void addmenustring_(const int* menu, const char* text, int* entry, int textLength) {
  callMenu(AddMenuString, {*menu, Out(entry), Text(text, textLength)});
}

void addmenuseparator_(const int* menu, const int* style, int* separator) {
  callMenu(AddMenuSeparator, {*menu, *style, Out(separator)});
}

void addtoolbar_(const int* window, const int* side, const int* style, int* bar) {
  callMenu(AddToolBar, {*window, *side, *style, Out(bar)});
}

void addtoolbutton_(const int* bar, const int* code, int* button, const char* label, int labelLength) {
  callMenu(AddToolButton, {*bar, *code, Out(button), Text(label, labelLength)});
}

void addtoolseparator_(const int* bar, int* separator) { callMenu(AddToolSeparator, {*bar, Out(separator)}); }

void addstatusbar_(const int* window, const int* style, int* bar) {
  callMenu(AddStatusBar, {*window, *style, Out(bar)});
}

void addstatuspanes_(const int* bar, const int* count, const int* widths) {
  callMenu(AddStatusPanes, {*bar, *count, widths});
}

void setstatustext_(const int* bar, const int* pane, const char* text, int textLength) {
  callMenu(SetStatusText, {*bar, *pane, Text(text, textLength)});
}

void addwidgethelp_(const int* widget, const int* style, const char* text, int textLength) {
  callMenu(AddWidgetHelp, {*widget, *style, Text(text, textLength, kUnlimited)});
}

void addprogress_(const char* title, int titleLength) { callMenu(AddProgress, {Text(title, titleLength)}); }

void updateprogress_(const int* percent) { callMenu(UpdateProgress, {*percent}); }

void destroyprogress_() { callMenu(DestroyProgress); }
