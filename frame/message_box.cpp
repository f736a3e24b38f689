// The message and question boxes: built from toolkit objects in code, shown through the
// window manager, and for modal boxes and questions waited for in a nested event loop.
#include "frame/message_box.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "frame/command_dispatch.h"
#include "frame/error_beep.h"
#include "kits/toolkit/controls/toolkit_icon.h"
#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/toolkit_device.h"
#include "kits/toolkit/toolkit_title.h"
#include "kits/toolkit/toolkit_window.h"
#include "kits/toolkit/toolkit_window_manager.h"
#include "platform/display_device.h"
#include "platform/window_objects/custom_button.h"

namespace {

// The box: place, size and flags (pixel units, a border; fixed, not movable or sizable).
constexpr int32_t kBoxLeft = 146, kBoxTop = 169, kBoxWidth = 347, kBoxHeight = 142;
constexpr int32_t kBoxObjectFlags = 0x44;
constexpr int32_t kMessageAdvancedFlags = 0x1C0;
// Differs from the message flags by the bit 0x10 alone.
constexpr int32_t kQuestionAdvancedFlags = 0x1D0;
// The text places and the buttons.
constexpr int32_t kTextLeft = 60, kTextWidth = 280;
// One place every 16 pixels; the last starts at 58, above the buttons at 88.
constexpr int32_t kTextTops[MESSAGE_BOX_PLACES] = {10, 26, 42, 58};
constexpr int32_t kTextFlags = 0x440, kCentredTextFlags = 0x441;
constexpr int32_t kButtonTop = 88, kButtonWidth = 95, kButtonHeight = 25;
constexpr int32_t kButtonFlags = 0x200, kButtonObjectFlags = 0x41;
constexpr int32_t kIconLeft = 14, kIconTop = 26, kIconObjectFlags = 0x440;
// Longest formatted line of the file confirmations; longer file names are cut.
constexpr size_t kLineSize = 256;

// Indexed by the message style once the modal offset is taken off, so the order must follow the
// MESSAGE_STYLE_ values.
const char* const kMessageIcons[] = {"EXCLAMATION", "QUESTION", "ASTERISK"};

// The wording and icon of a question. The first button always stands for the answer 1 and the
// second for 0, whatever their texts.
struct QUESTION_STYLE {
  const char* first;
  const char* second;
  const char* icon;
};
// Indexed by the QUESTION_STYLE_ value; a new style needs its row here and a wider range check in
// CreateQuestionBox.
const QUESTION_STYLE kQuestionStyles[] = {
    {"~OK", "~Cancel", "QUESTION"},
    {"~Yes", "~No", "QUESTION"},
    {"Overwrite", "~Cancel", "EXCLAMATION"},
    {"Delete", "~Cancel", "EXCLAMATION"},
};

// A "#" ends the text just as a null does, but an empty line does not, so it can serve as a gap
// between two lines.
bool EndsLines(const char* line) { return line == nullptr || std::strcmp(line, "#") == 0; }

// The window with its title (from the parent when none is given) and its system menu.
UIW_WINDOW* BuildFrame(TOOLKIT_WINDOW_OBJECT* parent, const char* title, int32_t advanced_flags) {
  // Only a null title is looked up from the parent; an empty one is kept as given. With neither
  // title nor parent the bar stays blank.
  std::string text = title != nullptr ? title : "";
  if (title == nullptr && parent != nullptr) parent->Query(QUERY_GET_TITLE, &text);
  auto* box = new UIW_WINDOW(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight, kBoxObjectFlags, advanced_flags, 0);
  auto* system_button = new TOOLKIT_SYSTEM_BUTTON(0x40, 0);
  system_button->AddItem(new TOOLKIT_POPUP_ITEM("&Close", MNIF_SEND_VALUE, 0x40, 0, nullptr, EVT_CLOSE));
  box->Add(system_button);
  box->Add(new TOOLKIT_TITLE(text.c_str(), 5));
  return box;
}

// The icon and the four text places.
void AddIconAndLines(UIW_WINDOW* box, const char* icon, int32_t text_flags, const char* line1, const char* line2,
                     const char* line3, const char* line4) {
  // A missing icon is no failure: the box is then built with its text alone.
  TOOLKIT_ICON* image = ToolkitIconConstruct(kIconLeft, kIconTop, icon, nullptr, 0, kIconObjectFlags);
  if (image != nullptr) {
    image->SetName(icon);  // so the box's icon can be told by its name
    box->Add(image);
  }
  const char* places[MESSAGE_BOX_PLACES];
  PlaceMessageLines(line1, line2, line3, line4, places);
  // Unused places get a string object too, so each box holds four.
  for (int32_t i = 0; i < MESSAGE_BOX_PLACES; ++i) {
    box->Add(new TOOLKIT_STRING(kTextLeft, kTextTops[i], kTextWidth, places[i], -1, 0, text_flags, nullptr));
  }
}

CUSTOM_BUTTON* MakeButton(int32_t left, const char* text, int32_t value) {
  return new CUSTOM_BUTTON(left, kButtonTop, kButtonWidth, kButtonHeight, text, kButtonFlags, kButtonObjectFlags,
                           nullptr, value, nullptr);
}

}  // namespace

// Spreads the lines over the four places and returns how many count. One line "A" gives a blank,
// "A" and two blanks; three lines fill the first three places.
int32_t PlaceMessageLines(const char* line1, const char* line2, const char* line3, const char* line4,
                          const char* places[MESSAGE_BOX_PLACES]) {
  // The first line counts even when null, so the result is 1 to 4. Lines after the first end mark
  // are dropped even if they hold text.
  const int32_t count = EndsLines(line2) ? 1 : EndsLines(line3) ? 2 : EndsLines(line4) ? 3 : 4;
  const char* lines[MESSAGE_BOX_PLACES] = {line1, line2, line3, line4};
  // Every place is filled first, so no caller sees a null in places.
  for (int32_t i = 0; i < MESSAGE_BOX_PLACES; ++i) places[i] = "";
  // One or two lines sit from the second place down, so a short notice looks centred.
  const int32_t first = count <= 2 ? 1 : 0;
  // The highest index is 3: four lines start at 0, and two lines starting at 1 end at 2. Only
  // line1 can still be null here, and it becomes blank.
  for (int32_t i = 0; i < count; ++i) places[first + i] = lines[i] != nullptr ? lines[i] : "";
  return count;
}

// Builds the box without showing it. The style carries two things: the icon, and modality when
// MESSAGE_STYLE_MODAL is added to it.
UIW_WINDOW* BuildMessageBox(TOOLKIT_WINDOW_OBJECT* parent, int32_t style, int32_t text_flag, const char* title,
                            const char* line1, const char* line2, const char* line3, const char* line4) {
  const bool modal = style >= MESSAGE_STYLE_MODAL;
  if (modal) style -= MESSAGE_STYLE_MODAL;
  // Keeps the index within kMessageIcons. Modality was read before, so a modal box with an unknown
  // icon style stays modal.
  if (style < 0 || style > MESSAGE_STYLE_ASTERISK) style = MESSAGE_STYLE_EXCLAMATION;
  UIW_WINDOW* box = BuildFrame(parent, title, kMessageAdvancedFlags);
  AddIconAndLines(box, kMessageIcons[style], text_flag != 0 ? kCentredTextFlags : kTextFlags, line1, line2, line3,
                  line4);
  // Sends the same value as Close in the system menu, so both ways out end the box alike.
  box->Add(MakeButton(125, "Continue", EVT_CLOSE));
  // A modal box is the caller's to delete, so its close must not destroy it.
  if (modal) box->advanced_flags |= WOAF_NO_DESTROY;
  return box;
}

// Returns at once for a plain box, which stays open under the window manager; for a modal one it
// returns only after the box is closed and deleted.
void ShowMessageBox(TOOLKIT_WINDOW_OBJECT* parent, int32_t style, int32_t beep, int32_t text_flag, const char* title,
                    const char* line1, const char* line2, const char* line3, const char* line4) {
  if (beep != 0) ErrorBeep();
  UIW_WINDOW* box = BuildMessageBox(parent, style, text_flag, title, line1, line2, line3, line4);
  // The flag set by BuildMessageBox tells modal from plain, so kMessageAdvancedFlags must not
  // contain that bit.
  if ((box->advanced_flags & WOAF_NO_DESTROY) == 0) {
    ToolkitWindowManagerAdd(box);
    if (g_toolkit.window_manager == nullptr) delete box;  // nobody to own it
    return;
  }
  ToolkitWindowManagerAdd(box);
  ToolkitRunNestedLoop(box, nullptr);
  // Taken out of the manager before the delete, so that the manager is not left holding a freed
  // window.
  ToolkitWindowManagerSubtract(box);
  delete box;
}

void ShowGameMessage(TOOLKIT_WINDOW_OBJECT* parent, int32_t n, int32_t style, int32_t beep, const char* title) {
  // Starting from nulls, a line that GetGameMessage leaves unset ends the text.
  const char* lines[MESSAGE_BOX_PLACES] = {};
  GetGameMessage(n, &lines[0], &lines[1], &lines[2], &lines[3]);
  ShowMessageBox(parent, style, beep, 0, title, lines[0], lines[1], lines[2], lines[3]);
}

// Only builds the box; RunQuestionBox shows it and deletes it. An unknown style becomes OK and
// Cancel.
UIW_WINDOW* CreateQuestionBox(TOOLKIT_WINDOW_OBJECT* parent, int32_t style, const char* title, const char* line1,
                              const char* line2, const char* line3, const char* line4) {
  if (style < QUESTION_STYLE_OK_CANCEL || style > QUESTION_STYLE_DELETE) style = QUESTION_STYLE_OK_CANCEL;
  const QUESTION_STYLE& kind = kQuestionStyles[style];
  UIW_WINDOW* box = BuildFrame(parent, title, kQuestionAdvancedFlags);
  AddIconAndLines(box, kind.icon, kTextFlags, line1, line2, line3, line4);
  // These two values are what RunQuestionBox waits for; a button with another value would not give
  // an answer.
  box->Add(MakeButton(75, kind.first, CMD_QUESTION_YES));
  box->Add(MakeButton(181, kind.second, CMD_QUESTION_NO));
  return box;
}

// Takes over the box and deletes it, so the caller must not use it afterwards. A null box counts
// as a No.
int32_t RunQuestionBox(TOOLKIT_WINDOW_OBJECT* parent, UIW_WINDOW* box) {
  (void)parent;
  if (box == nullptr) return 0;
  ErrorBeep();
  // Set before the box is shown, so that closing it does not destroy what is deleted below.
  box->advanced_flags |= WOAF_NO_DESTROY;
  ToolkitWindowManagerAdd(box);
  // Stays 0 when the box ends without either button, as through Close, so leaving a question never
  // counts as consent.
  int32_t answer = 0;
  ToolkitRunNestedLoop(box, [&answer](const TOOLKIT_EVENT& event) {
    // Other events go on to normal handling, which keeps the box working while it waits.
    if (event.type != CMD_QUESTION_YES && event.type != CMD_QUESTION_NO) return NESTED_HANDLE;
    answer = event.type == CMD_QUESTION_YES ? 1 : 0;
    return NESTED_END;
  });
  ToolkitWindowManagerSubtract(box);
  delete box;
  return answer;
}

// Returns 1 to overwrite and 0 to leave the file. The fixed words take 14 of the 255 characters,
// so a name over 241 cuts the end of the sentence.
int32_t ConfirmOverwrite(TOOLKIT_WINDOW_OBJECT* parent, const char* file_name) {
  char line[kLineSize];
  std::snprintf(line, sizeof line, "File <%s> exist!", file_name != nullptr ? file_name : "");
  return RunQuestionBox(
      parent, CreateQuestionBox(parent, QUESTION_STYLE_OVERWRITE, "Save File", line, nullptr, nullptr, nullptr));
}

// Asks before the deletion and deletes nothing itself: 1 means go ahead.
int32_t ConfirmDelete(TOOLKIT_WINDOW_OBJECT* parent, const char* file_name) {
  char line[kLineSize];
  std::snprintf(line, sizeof line, "File <%s> will be lost!", file_name != nullptr ? file_name : "");
  return RunQuestionBox(
      parent, CreateQuestionBox(parent, QUESTION_STYLE_DELETE, "Delete File", line, nullptr, nullptr, nullptr));
}

// The style is not modal, so this does not wait for the player. The result is 0 in every case and
// says nothing about the box.
int32_t ReportCreateError(TOOLKIT_WINDOW_OBJECT* parent, const char* file_name) {
  char line[kLineSize];
  std::snprintf(line, sizeof line, "Error creating <%s> !", file_name != nullptr ? file_name : "");
  ShowMessageBox(parent, MESSAGE_STYLE_EXCLAMATION, 1, 1, "File Creation Error", line, nullptr, nullptr, nullptr);
  return 0;
}

int32_t ReportDeleteError(TOOLKIT_WINDOW_OBJECT* parent, const char* file_name) {
  char line[kLineSize];
  std::snprintf(line, sizeof line, "Error deleting <%s> !", file_name != nullptr ? file_name : "");
  ShowMessageBox(parent, MESSAGE_STYLE_EXCLAMATION, 1, 1, "File Deletion Error", line, nullptr, nullptr, nullptr);
  return 0;
}

// With no title given, the box takes the parent's. The single line lands in the second text place.
int32_t ConfirmAbortTrip(TOOLKIT_WINDOW_OBJECT* parent) {
  return RunQuestionBox(
      parent, CreateQuestionBox(parent, QUESTION_STYLE_OK_CANCEL, nullptr, "You will abort current trip. Are you sure?",
                                nullptr, nullptr, nullptr));
}
