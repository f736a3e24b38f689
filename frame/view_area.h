// The copy of the view area (below the menu bar and tool bar) that picture page 3 keeps
// while a dialog covers the map or the fishing screen.
#pragma once

#include <cstdint>

// Copies the view area into page 3 in modes 30 and 40 (page 0 unlocked first in mode 40).
void SaveViewArea(int32_t mode);
// Copies a saved view area back; forget != 0 also drops the copy and locks page 0 again.
void RestoreViewArea(int32_t forget);
// 1 while a copy of the view area is kept.
int32_t ViewAreaSaved();
// 1 while page 0 is unlocked by a save.
int32_t ViewAreaUnlocked();
