// The fixture of the bait shop's and the Equipment dialog's tests: the trip screens' fixture
// with a small lure catalogue (four crankbaits, a popper, a spoon and the two live baits),
// three rods and equally many reels and lines, and helpers that pick in the dialogs' lists.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frame/game_messages.h"
#include "frame/message_box.h"
#include "kits/toolkit/controls/toolkit_string.h"
#include "kits/toolkit/lists/toolkit_list_rows.h"
#include "platform/window_objects/custom_combo_box.h"
#include "platform/window_objects/custom_list.h"
#include "screens/dialog_parts.h"
#include "screens/equipment_dialog.h"
#include "screens/lure_window.h"
#include "screens/tackle_box_dialog.h"
#include "screens/tackle_box_file_dialog.h"
#include "trip_fixture.h"

// The catalogue's lures by their list index (the list is sorted by description).
enum : int32_t {
  BABY_RED = 0,
  BABY_SHAD = 1,
  BLACK_POPPER = 2,
  COPPER_SPOON = 3,
  MICRO_CRANK = 4,
  NIGHTCRAWLERS = 5,
  RED_SHAD = 6,
  SHINERS = 7,
  LURES_LISTED = 8,
};

class TACKLE_SCREENS_TEST : public TRIP_SCREENS_TEST {
 protected:
  void SetUp() override {
    TRIP_SCREENS_TEST::SetUp();
    WriteAngler("DEFAULT_", "DEFAULT ANGLER", LUCK_NORMAL, LEVEL_AMATEUR);
  }
  // The main window with the catalogue; the trip's box new ("+"), so nothing opens by itself.
  void MakeShop() {
    MakeMainWindow();
    const struct {
      const char *base, *name;
      int32_t category;
    } lures[LURES_LISTED] = {{"LURE003", "Baby Red Crankbait", 0}, {"LURE002", "Baby Shad Crankbait", 0},
                             {"LURE013", "Black Popper", 2},       {"LURE017", "Copper Flutter Spoon", 1},
                             {"LURE011", "Micro Crankbait", 0},    {"LURE036", "Nightcrawlers", 7},
                             {"LURE001", "Red Shad Crankbait", 0}, {"LURE035", "Shiner Minnows", 7}};
    Fill(&main_->lures, LURES_LISTED, [&](int32_t i, RECORD_LIST_ENTRY* e) {
      std::snprintf(e->base, sizeof e->base, "%s", lures[i].base);
      std::snprintf(e->description, sizeof e->description, "%s", lures[i].name);
      e->type = REC_LURE;
      e->value = lures[i].category;
    });
    const char* rods[] = {"5'3\" Light Spincast", "6' Medium Spinning", "7' Heavy Baitcasting"};
    const char* reels[] = {"Spincast Reel", "Spinning Reel", "Baitcasting Reel"};
    const char* lines[] = {"8 lb Line", "10 lb Line", "12 lb Line"};
    Fill(&main_->rods, 3, [&](int32_t i, RECORD_LIST_ENTRY* e) { Name(e, rods[i]); });
    Fill(&main_->reels, 3, [&](int32_t i, RECORD_LIST_ENTRY* e) { Name(e, reels[i]); });
    Fill(&main_->lines, 3, [&](int32_t i, RECORD_LIST_ENTRY* e) { Name(e, lines[i]); });
    TRIP_STATE& trip = *main_->trip_state;
    trip.lure_count = main_->lures.count;
    trip.lures = main_->lures.entries;
    trip.FilterLuresByCategory(LURE_CAT_CRANKBAITS);  // as a new trip starts
    trip.NewTackleBox();
    trip.rod = trip.reel = trip.line = 0;
    trip.selected_lure = -1;
  }
  TRIP_STATE& Trip() { return *main_->trip_state; }
  // Hands a command to a window as its button would, then runs what it queued; the types.
  std::vector<int32_t> Command(TOOLKIT_WINDOW_OBJECT* window, int32_t command) {
    TOOLKIT_EVENT event(command);
    window->HandleEvent(event);
    return Run();
  }
  // Picks a lure in the shop's list (its type first, when the list shows another).
  void PickInShop(TACKLE_BOX_DIALOG* dialog, int32_t lure) {
    const int32_t category = main_->lures.entries[lure].value;
    if (Trip().lure_filter != category) {
      dialog->type_box->SetCurrentIndex(category);
      Command(dialog, CMD_TACKLE_BOX_LURE_TYPE);
    }
    for (int32_t row = 0; row < Trip().filtered_count; ++row) {
      if (Trip().filtered_lures[row] == lure) dialog->shop_list->SetCurrentIndex(row);
    }
    Command(dialog, CMD_TACKLE_BOX_SHOP_LIST);
  }
  // Picks the box's line of a lure.
  void PickInBox(TACKLE_BOX_DIALOG* dialog, int32_t lure) {
    dialog->content_list->SetCurrentIndex(Trip().TackleItemOfLure(lure));
    Command(dialog, CMD_TACKLE_BOX_CONTENTS);
  }
  // Units of a lure in the box.
  int32_t Units(int32_t lure) {
    const int32_t item = Trip().TackleItemOfLure(lure);
    return item < 0 ? 0 : Trip().tackle_box.items[item].count;
  }
  // "title: first line" of a game message's box over `title`.
  static std::string GameMessage(const std::string& title, int32_t n) {
    const char *line1 = nullptr, *line2 = nullptr, *line3 = nullptr, *line4 = nullptr;
    GetGameMessage(n, &line1, &line2, &line3, &line4);
    return title + ": " + (line1 != nullptr ? line1 : "");
  }
  // Closes the message box in front, if any.
  void CloseMessage() {
    if (Front() != main_ && dynamic_cast<TACKLE_BOX_DIALOG*>(Front()) == nullptr &&
        dynamic_cast<TACKLE_BOX_FILE_DIALOG*>(Front()) == nullptr &&
        dynamic_cast<EQUIPMENT_DIALOG*>(Front()) == nullptr) {
      windows_->CloseWindow(Front());
    }
  }

 private:
  template <typename F>
  static void Fill(RECORD_LIST* list, int32_t count, F f) {
    delete[] list->entries;
    list->entries = new RECORD_LIST_ENTRY[40]();
    list->count = count;
    for (int32_t i = 0; i < count; ++i) f(i, &list->entries[i]);
  }
  static void Name(RECORD_LIST_ENTRY* e, const char* name) {
    std::snprintf(e->base, sizeof e->base, "X%d", static_cast<int>(name[0]));
    std::snprintf(e->description, sizeof e->description, "%s", name);
  }
};
