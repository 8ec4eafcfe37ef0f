/* A user's program that draws in a window, and waits for a key. */
#include <vexo.h>

int main(void) {
  int type = -1;
  vMwin(0, 0);
  vDrawLineTo2D(10, 10);
  vAddEventType(1);
  vWaitForEvent(&type);
  vCloseVexo();
  return type;
}
