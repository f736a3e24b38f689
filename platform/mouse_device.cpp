// The mouse device: driver-side ring, poll into events, pointer drawing.
#include "platform/mouse_device.h"

#include <vector>

#include "kits/dos/dos_mouse.h"
#include "platform/display_device.h"
#include "platform/pointer_images.h"

namespace {

// Whether image 0x510 shows the arrow or nothing.
int32_t g_arrow_visible = 1;

// The arrow's transparent twin, made once from the arrow's size.
const uint8_t* TransparentArrow() {
  // Built on the first call and not changed afterwards, so the returned pointer stays valid. The
  // four leading bytes are copied from the arrow, which gives the twin the same size and hot spot.
  static std::vector<uint8_t> picture;
  if (picture.empty()) {
    const uint8_t* arrow = PointerImage(DEV_POINTER_ARROW);
    const int32_t size = PointerWidth(arrow) * PointerHeight(arrow);
    picture.assign(static_cast<size_t>(4 + size), POINTER_TRANSPARENT);
    for (int i = 0; i < 4; ++i) picture[static_cast<size_t>(i)] = arrow[i];
  }
  return picture.data();
}

const uint8_t* ImageOf(int32_t id) {
  if (id == DEV_POINTER_ARROW && g_arrow_visible == 0) return TransparentArrow();
  return PointerImage(id);
}

int32_t Clamp(int32_t value, int32_t low, int32_t high) { return value < low ? low : value > high ? high : value; }

}  // namespace

void MouseInterruptHandler(MOUSE_DRIVER_STATE* s, int32_t buttons, int32_t x, int32_t y) {
  if (s->suspended != 0) return;
  // The word holds the changed buttons in bits 12 and up and the pressed ones from bit 8. Pressing
  // left gives 0x1100, a further report with it held 0x0100, and releasing it 0x1000.
  const int32_t word = (((s->last_buttons ^ buttons) << 4) | buttons) << 8;
  s->last_buttons = buttons;
  // The first report has no earlier position to measure from, so it sets the position without
  // adding motion.
  if (s->last_x != 0xFFFF) {
    s->accum_dx += x - s->last_x;
    s->accum_dy += y - s->last_y;
  }
  s->last_x = x;
  s->last_y = y;
  MouseMotionCallback(s, word);
}

void MouseMotionCallback(MOUSE_DRIVER_STATE* s, int32_t word) {
  // Whole pixels are taken out and the remainder stays for the next report, so slow motion is not
  // lost. With a divisor of 4, 10 units give 2 pixels and leave 2; 2 more units then give another
  // pixel.
  const int32_t cx = s->accum_dx / s->divisor_x;
  const int32_t cy = s->accum_dy / s->divisor_y;
  s->accum_dx -= cx * s->divisor_x;
  s->accum_dy -= cy * s->divisor_y;
  if (MouseRingFull(*s)) return;
  if (word == s->last_word && cx == 0 && cy == 0) return;
  // Motion with an unchanged word is added to the newest entry, so a long drag takes one slot. In
  // an empty ring that entry has already been consumed, so a new one is needed.
  if (word == s->last_word && !MouseRingEmpty(*s)) {
    s->ring[s->head].dx += cx;
    s->ring[s->head].dy += cy;
    return;
  }
  s->head = (s->head + 1) % MOUSE_RING_SIZE;
  s->last_word = word;
  s->ring[s->head] = MOUSE_RING_ENTRY{word, cx, cy};
}

// Without a successful reset the device does not mark itself installed, and Poll and HandleEvent
// then return at once.
MOUSE_DEVICE::MOUSE_DEVICE(int32_t state, int32_t image) : TOOLKIT_DEVICE(DEV_MOUSE, state), image_(image) {
  if (DosMouseReset() != 0) installed = 1;
}

MOUSE_DEVICE::~MOUSE_DEVICE() = default;

void MOUSE_DEVICE::ScreenSize(int32_t* width, int32_t* height) const {
  const TOOLKIT_DISPLAY* display = event_manager != nullptr ? event_manager->Display() : nullptr;
  if (display == nullptr) display = g_program.display;
  if (display != nullptr) {
    *width = display->columns;
    *height = display->lines;
  } else {
    int32_t max_x = 0, max_y = 0;
    DosMouseMaxCoordinates(&max_x, &max_y);
    *width = max_x + 1;
    *height = max_y + 1;
  }
  // At least 1 each way keeps the clamping range 0 to width - 1 from turning inside out.
  if (*width < 1) *width = 1;
  if (*height < 1) *height = 1;
}

void MOUSE_DEVICE::Resync() {
  // Reports are ignored while the position is being set, so the jump itself is not counted as
  // motion.
  driver_.suspended = 1;
  DosMouseSetPosition(x_, y_);
  // The driver reports positions in screen pixels, so after the move its position is known:
  // the next report moves the pointer by exactly where the driver's pointer went.
  driver_.last_x = x_ * driver_.divisor_x;
  driver_.last_y = y_ * driver_.divisor_y;
  driver_.accum_dx = driver_.accum_dy = 0;
  driver_.suspended = 0;
}

void MOUSE_DEVICE::DrainRing() {
  int32_t width = 0, height = 0;
  ScreenSize(&width, &height);
  while (!MouseRingEmpty(driver_)) {
    // The tail marks the last entry consumed, so it advances before the read, just as the head
    // advances before a write.
    driver_.tail = (driver_.tail + 1) % MOUSE_RING_SIZE;
    const MOUSE_RING_ENTRY& entry = driver_.ring[driver_.tail];
    // Clamping each entry in turn means motion past an edge is not stored up: from x 2, a move of
    // -5 stops at 0, and a following +3 gives 3.
    x_ = Clamp(x_ + entry.dx, 0, width - 1);
    y_ = Clamp(y_ + entry.dy, 0, height - 1);
    TOOLKIT_EVENT event(DEV_MOUSE);
    event.raw_code = entry.buttons;
    event.point.x = x_;
    event.point.y = y_;
    if (event_manager != nullptr) event_manager->Put(event, QUEUE_PUT_BACK);
  }
  // The pointer is moved once after the loop, however many entries there were. A zero answer from
  // the display leaves drawn_ as it was.
  if (state != DEV_STATE_HIDE && g_program.display != nullptr) {
    drawn_ = g_program.display->MovePointer(0, x_ - hot_x_, y_ - hot_y_) != 0 ? 1 : drawn_;
  }
}

void MOUSE_DEVICE::ReapplyImage() {
  const int32_t image = image_;
  // HandleEvent does nothing when the image is unchanged, so the image is cleared first to make
  // the same one count as new.
  image_ = 0;
  HandleEvent(TOOLKIT_EVENT(image));
}

void MOUSE_DEVICE::Poll() {
  if (installed == 0) return;
  DOS_MOUSE_REPORT report{};
  while (DosMouseReadEvent(&report)) {
    const int32_t buttons = report.buttons;
    // A button change must never be lost to a full ring: drain it first.
    if (buttons != driver_.last_buttons && MouseRingFull(driver_)) DrainRing();
    // The pixel position is scaled up to driver units because the handler's second stage divides
    // it again; at divisor 4, a move from 99 to 100 becomes 4 units and comes out as 1 pixel.
    MouseInterruptHandler(&driver_, buttons, report.x * driver_.divisor_x, report.y * driver_.divisor_y);
  }
  if (state != DEV_STATE_OFF && !MouseRingEmpty(driver_)) {
    DrainRing();
  } else if (drawn_ == 0 && state == DEV_STATE_ON) {
    // The display did not take the pointer last time, so its image is set again. Setting drawn_ to
    // 1 afterwards keeps this from repeating on each poll.
    ReapplyImage();
    drawn_ = 1;
  }
}

int32_t MOUSE_DEVICE::HandleEvent(const TOOLKIT_EVENT& event) {
  if (installed == 0) return DEV_STATE_OFF;
  const int32_t old_image = image_, old_state = state, old_x = x_, old_y = y_;
  int32_t width = 0, height = 0;
  ScreenSize(&width, &height);
  bool force = false;
  const int32_t type = event.type;
  if (type == DEV_STATE_OFF) {
    state = DEV_STATE_OFF;
  } else if (type == DEV_STATE_ON) {
    if (g_program.display != nullptr && state != DEV_STATE_HIDE)
      g_program.display->MovePointer(0, x_ - hot_x_, y_ - hot_y_);
    if (state == DEV_STATE_OFF) {
      // Motion still in the ring from the time the device was off is dropped, so the pointer does
      // not jump when it is switched on.
      driver_.tail = driver_.head;
      state = DEV_STATE_ON;
    }
  } else if (type == DEV_STATE_HIDE) {
    // The position just past the last column and line puts the pointer outside the screen.
    if (g_program.display != nullptr) g_program.display->MovePointer(0, width, height);
    state = DEV_STATE_HIDE;
  } else if (type >= DEV_POINTER_FIRST && type <= DEV_POINTER_LAST) {
    // Choosing an image also brings a hidden pointer back, but does not wake a device that is off.
    if (state != DEV_STATE_OFF) {
      state = DEV_STATE_ON;
      image_ = type;
    }
  } else if (type == EVT_SUBTRACT) {
    if (g_program.display != nullptr) g_program.display->MovePointer(0, width, height);
    state = DEV_STATE_HIDE;
  } else if (type == EVT_INITIALISE) {
    const bool text = g_program.display != nullptr && g_program.display->is_text != 0;
    // In text mode a cell is 16 units wide at 40 columns and 8 at 80, so both screens span 640
    // units.
    driver_.divisor_x = text ? (width <= 40 ? 16 : 8) : 4;
    driver_.divisor_y = text ? 8 : 1;
    x_ = width / 2;
    y_ = height / 2;
    Resync();
    force = true;
  } else if (type == EVT_POSITION) {
    x_ = Clamp(event.point.x, 0, width - 1);
    y_ = Clamp(event.point.y, 0, height - 1);
    Resync();
    // Reports from before the move are discarded; otherwise their motion would be added to the new
    // position.
    driver_.head = driver_.tail;
  } else {
    return type;
  }
  if (!force && image_ == old_image && state == old_state && x_ == old_x && y_ == old_y) return type;
  // A pointer shown again after hiding goes back to where the mouse is now.
  const bool shown_again = old_state == DEV_STATE_HIDE && state == DEV_STATE_ON;
  if ((x_ != old_x || y_ != old_y || shown_again) && state != DEV_STATE_HIDE && g_program.display != nullptr) {
    g_program.display->MovePointer(0, x_ - hot_x_, y_ - hot_y_);
  }
  if (image_ != old_image || force) {
    const uint8_t* image = ImageOf(image_);
    if (image == nullptr) return type;
    // The hot spot must be updated before drawing, since the picture's corner is the pointer
    // position minus the hot spot. It is updated even while the pointer is hidden, ready for later
    // moves.
    hot_x_ = PointerHotX(image);
    hot_y_ = PointerHotY(image);
    if (g_program.display != nullptr && state != DEV_STATE_HIDE && state != DEV_STATE_OFF) {
      drawn_ = g_program.display->SetPointerImage(0, x_ - hot_x_, y_ - hot_y_, PointerWidth(image),
                                                  PointerHeight(image), PointerPixels(image));
    }
  }
  return type;
}

void SelectArrowImage(int32_t visible, MOUSE_DEVICE* mouse) {
  // Set before the image is applied again, because ImageOf picks the arrow or its transparent twin
  // by this flag.
  g_arrow_visible = visible != 0 ? 1 : 0;
  if (mouse != nullptr) mouse->ReapplyImage();
}
