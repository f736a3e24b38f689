// The main window's routing table and the window factory's builder ranges.
#include "frame/command_dispatch.h"

namespace {

// First matching row wins, so 29000-29999 comes before the wide bait-shop range.
COMMAND_ROUTE g_routes[] = {
    {29000, 29999, nullptr, 0, "internal"},     {12200, 28999, nullptr, 1, "bait shop"},
    {12100, 12199, nullptr, 1, "lodge"},        {12000, 12099, nullptr, 1, "dock"},
    {11200, 11999, nullptr, 1, "map screen"},   {11100, 11199, nullptr, 1, "fishing screen"},
    {11000, 11099, nullptr, 0, "tool bar"},     {10500, 10999, nullptr, 0, "help"},
    {10400, 10499, nullptr, 0, "options menu"}, {10200, 10399, nullptr, 0, "open window"},
    {10100, 10199, nullptr, 0, "action menu"},  {10020, 10099, nullptr, 0, "trip menu"},
    {10015, 10019, nullptr, 0, "intro"},
};

struct BUILDER_RANGE {
  int32_t first, last;
  WINDOW_BUILDER builder;
};

BUILDER_RANGE g_builders[] = {
    {10201, 10209, nullptr},       // intro windows
    {10210, 10219, nullptr},       // trip set-up dialogs
    {10220, 10229, nullptr},       // trip windows
    {10230, 10239, nullptr},       // dock view
    {10240, 10259, nullptr},       // lodge windows
    {10260, 10269, nullptr},       // bait shop windows
    {10270, 10280, nullptr},       // map view
    {10281, 10289, nullptr},       // fishing windows
    {10290, 10299, nullptr},       // option windows
    {10300, 0x7FFFFFFF, nullptr},  // About and Credits
};

}  // namespace

COMMAND_ROUTE* CommandRoutes() { return g_routes; }

int32_t CommandRouteCount() { return static_cast<int32_t>(sizeof g_routes / sizeof g_routes[0]); }

const COMMAND_ROUTE* FindCommandRoute(int32_t value) {
  if (value <= 10000 || value >= 30000) return nullptr;
  for (const COMMAND_ROUTE& route : g_routes) {
    if (value >= route.first && value <= route.last) return &route;
  }
  return nullptr;
}

bool SetCommandHandler(int32_t value, COMMAND_HANDLER handler) {
  for (COMMAND_ROUTE& route : g_routes) {
    if (value >= route.first && value <= route.last) {
      route.handler = handler;
      return true;
    }
  }
  return false;
}

bool SetWindowBuilder(int32_t id, WINDOW_BUILDER builder) {
  for (BUILDER_RANGE& range : g_builders) {
    if (id >= range.first && id <= range.last) {
      range.builder = builder;
      return true;
    }
  }
  return false;
}

WINDOW_BUILDER FindWindowBuilder(int32_t id) {
  for (const BUILDER_RANGE& range : g_builders) {
    if (id >= range.first && id <= range.last) return range.builder;
  }
  return nullptr;
}
