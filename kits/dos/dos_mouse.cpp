// The mouse driver's services over the host's pointer and its queue of changes.
#include "kits/dos/dos_mouse.h"

#include "kits/host/host.h"

namespace {

// The buttons of the last report handed out, for its pressed and released bits.
int32_t g_report_buttons = 0;

// The host's pointer has the three buttons the driver knows.
constexpr int32_t kButtonCount = 3;

static_assert(int{DOS_MOUSE_LEFT} == int{HOST_BUTTON_LEFT} && int{DOS_MOUSE_RIGHT} == int{HOST_BUTTON_RIGHT} &&
                  int{DOS_MOUSE_MIDDLE} == int{HOST_BUTTON_MIDDLE},
              "the host keeps the driver's own button bits");

// The pressed and released bits of one button between two button states.
int32_t ButtonCondition(int32_t before, int32_t after, int32_t button, int32_t pressed, int32_t released) {
  if ((before & button) == (after & button)) return 0;
  return (after & button) != 0 ? pressed : released;
}

}  // namespace

int32_t DosMouseReset(int32_t* buttons) {
  const bool present = Host().MousePresent();
  if (buttons != nullptr) *buttons = present ? kButtonCount : 0;
  return present ? -1 : 0;
}

void DosMouseReadPosition(int32_t* x, int32_t* y, int32_t* buttons) {
  int hx = 0, hy = 0, hb = 0;
  Host().GetMouseState(&hx, &hy, &hb);
  *x = hx;
  *y = hy;
  *buttons = hb & (DOS_MOUSE_LEFT | DOS_MOUSE_RIGHT | DOS_MOUSE_MIDDLE);
}

void DosMouseSetPosition(int32_t x, int32_t y) { Host().SetMousePosition(x, y); }

void DosMouseMaxCoordinates(int32_t* max_x, int32_t* max_y) {
  const int width = Host().ScreenWidth();
  const int height = Host().ScreenHeight();
  *max_x = width > 0 ? width - 1 : 0;
  *max_y = height > 0 ? height - 1 : 0;
}

bool DosMouseReadEvent(DOS_MOUSE_REPORT* report) {
  HOST_MOUSE_EVENT change{};
  if (!Host().ReadMouseEvent(&change)) return false;
  const int32_t buttons = change.buttons & (DOS_MOUSE_LEFT | DOS_MOUSE_RIGHT | DOS_MOUSE_MIDDLE);
  report->condition =
      (change.dx != 0 || change.dy != 0 ? DOS_MOUSE_MOVED : 0) |
      ButtonCondition(g_report_buttons, buttons, DOS_MOUSE_LEFT, DOS_MOUSE_LEFT_PRESSED, DOS_MOUSE_LEFT_RELEASED) |
      ButtonCondition(g_report_buttons, buttons, DOS_MOUSE_RIGHT, DOS_MOUSE_RIGHT_PRESSED, DOS_MOUSE_RIGHT_RELEASED) |
      ButtonCondition(g_report_buttons, buttons, DOS_MOUSE_MIDDLE, DOS_MOUSE_MIDDLE_PRESSED, DOS_MOUSE_MIDDLE_RELEASED);
  report->buttons = buttons;
  report->x = change.x;
  report->y = change.y;
  g_report_buttons = buttons;
  return true;
}
