// The menu bar in step with the place: the Action and Trip tables, the no-trip bar of Trip
// and Help, the help context of each place and the Help menu's commands.
#include "frame/command_dispatch.h"
#include "frame/main_window.h"
#include "frame/main_window_subjects.h"
#include "frame/menu_tables.h"
#include "kits/toolkit/toolkit_menu.h"
#include "kits/toolkit/toolkit_window_manager.h"

namespace {

enum : int { ITEM_TRIP = 0, ITEM_ACTION = 1, ITEM_WINDOWS = 2, ITEM_OPTIONS = 3, ITEM_HELP = 4 };

// Button flags of every pop-up item the bar makes.
constexpr int32_t MENU_ITEM_BUTTON_FLAGS = 0x40;

TOOLKIT_RECT Shifted(TOOLKIT_RECT rect, int32_t d) {
  rect.left -= d;
  rect.right -= d;
  return rect;
}

}  // namespace

void MAIN_WINDOW::RebuildMenu(int32_t trip_on) {
  int item_index = ITEM_TRIP;
  const TOOLKIT_MENU_ITEM_ENTRY* table = nullptr;
  if (trip_on != 0) {
    table = g_trip_menu_with_save;
  } else {
    item_index = ITEM_ACTION;
    switch (mode) {
      case MODE_NO_TRIP:
        item_index = ITEM_TRIP;
        table = g_trip_menu_no_trip;
        break;
      case MODE_DOCK: table = g_action_menu_dock; break;
      case MODE_LODGE: table = g_action_menu_lodge; break;
      case MODE_BAIT_SHOP: table = g_action_menu_bait_shop; break;
      case MODE_MAP: table = g_action_menu_map; break;
      case MODE_FISHING: {
        const int32_t cast = MainWindowSubjects().CastMode();
        table = cast == 1 ? g_action_menu_fishing_ready : g_action_menu_fishing_other;
        break;
      }
      default: return;  // no place and no trip: the bar stays as it is
    }
  }
  TOOLKIT_PULL_DOWN_ITEM* item = menu_items[item_index];
  if (item == nullptr) return;
  // The new rows go after the old ones, which are then taken out from the last to the first.
  const size_t old_count = item->Items().size();
  for (const TOOLKIT_MENU_ITEM_ENTRY* row = table; row->text != nullptr; ++row) {
    item->AddItem(
        new TOOLKIT_POPUP_ITEM(row->text, row->flags, MENU_ITEM_BUTTON_FLAGS, 0, row->user_function, row->value));
  }
  for (size_t i = old_count; i-- > 0;) {
    TOOLKIT_POPUP_ITEM* old = item->Items()[i];
    item->SubtractItem(old);
    delete old;
  }
  if (trip_on == 0) {
    TOOLKIT_EVENT define(EVT_DEFINE_REGIONS);
    HandleEvent(define);
  }
}

void MAIN_WINDOW::RestoreMenuLayout() {
  if (menu_bar == nullptr) return;
  // The regions are kept from the full bar; a bar not yet shrunk can give them now.
  if (menu_layout_saved == 0 && menu_bar->Items().size() == 5) SaveMenuLayout();
  if (mode == MODE_NO_TRIP) {
    for (int i : {ITEM_ACTION, ITEM_WINDOWS, ITEM_OPTIONS}) {
      if (menu_items[i] != nullptr) menu_bar->Subtract(menu_items[i]);
    }
    TOOLKIT_PULL_DOWN_ITEM* help = menu_items[ITEM_HELP];
    if (help == nullptr) return;
    // Measured from the kept places, so a second call leaves Help where the first put it.
    const int32_t d = menu_layout[ITEM_HELP][0].left - menu_layout[ITEM_ACTION][0].left;
    help->true_region = Shifted(menu_layout[ITEM_HELP][0], d);
    help->relative_region = Shifted(menu_layout[ITEM_HELP][1], d);
    return;
  }
  // Taking all four out first keeps an item from being held twice when some were never out.
  for (int i : {ITEM_ACTION, ITEM_WINDOWS, ITEM_OPTIONS, ITEM_HELP}) {
    if (menu_items[i] != nullptr) menu_bar->Subtract(menu_items[i]);
  }
  for (int i : {ITEM_ACTION, ITEM_WINDOWS, ITEM_OPTIONS, ITEM_HELP}) {
    if (menu_items[i] == nullptr) continue;
    menu_bar->Add(menu_items[i]);
  }
  for (int i : {ITEM_ACTION, ITEM_WINDOWS, ITEM_OPTIONS, ITEM_HELP}) {
    if (menu_items[i] == nullptr) continue;
    menu_items[i]->true_region = menu_layout[i][0];
    menu_items[i]->relative_region = menu_layout[i][1];
  }
  RebuildMenu(1);
}

int32_t MAIN_WINDOW::UpdateHelpContext(int32_t practising) {
  switch (mode) {
    case MODE_DOCK: help_context = HELP_CONTEXT_DOCK; break;
    case MODE_LODGE: help_context = HELP_CONTEXT_LODGE; break;
    case MODE_BAIT_SHOP: help_context = HELP_CONTEXT_BAIT_SHOP; break;
    case MODE_MAP: help_context = HELP_CONTEXT_MAP; break;
    case MODE_FISHING: help_context = practising != 0 ? HELP_CONTEXT_PRACTICE : HELP_CONTEXT_FISHING; break;
    default: help_context = 0; break;
  }
  return help_context;
}

void MAIN_WINDOW::HelpCommand(int32_t value) {
  if (value == CMD_HELP_ABOUT) {
    OpenWindow(WIN_ABOUT);
    return;
  }
  // A command without a row asks for context 0, which the help system shows as its default.
  const int32_t context = HelpTopicContext(value);
  if (g_toolkit.help_system != nullptr) g_toolkit.help_system->ShowTopic(g_toolkit.window_manager, context);
}
