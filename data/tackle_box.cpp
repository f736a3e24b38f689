// The tackle box: what the angler may fish with, its limits, the bait shop's filtered lure
// lists and lure texts, and the box saved as EQUIPMT\<base>.TAC.
#include "data/tackle_box.h"

#include <cstdio>
#include <cstring>

#include "data/field_codec.h"
#include "data/record_file.h"
#include "data/trip_state.h"
#include "kits/dos/dos_file.h"
#include "platform/dos_services.h"

namespace {

// Largest .TAC body: units, count and 40 items.
constexpr size_t kMaxBody = 12 + TACKLE_BOX_ITEMS * TACKLE_ITEM_SIZE;

std::string TacklePath(const char* base) { return UserFilePath("EQUIPMT", base, ".TAC"); }

// The two big live baits hold 12 units; every other item 4.
int32_t ItemLimit(const char* lure, int32_t category) {
  // The name alone is not enough: LURE035 gets the higher limit only in the live bait category and
  // the ordinary one elsewhere.
  bool big_bait = CompareNoCase(lure, "LURE035", 14) == 0 || CompareNoCase(lure, "LURE036", 14) == 0;
  return category == LURE_CAT_LIVE_BAIT && big_bait ? TACKLE_ITEM_BAIT_LIMIT : TACKLE_ITEM_LIMIT;
}

}  // namespace

bool TackleBoxIsValid(const TACKLE_BOX& box) {
  // The texts must be known to end inside their fields before other code treats them as strings.
  if (!FieldTextEnded(box.base, sizeof box.base) || !FieldTextEnded(box.name, sizeof box.name)) return false;
  // The count is checked before the loop below uses it to index the items.
  if (box.item_count < 0 || box.item_count > TACKLE_BOX_ITEMS) return false;
  if (box.lure_units < 0 || box.lure_units > TACKLE_BOX_UNITS) return false;
  if (box.live_units < 0 || box.live_units > TACKLE_BOX_UNITS) return false;
  int32_t lure_units = 0, live_units = 0;
  for (int32_t i = 0; i < box.item_count; ++i) {
    const TACKLE_ITEM& item = box.items[i];
    if (!FieldTextEnded(item.lure, sizeof item.lure) || !IsValidBaseName(item.lure)) return false;
    if (item.category < LURE_CAT_CRANKBAITS || item.category > LURE_CAT_LIVE_BAIT) return false;
    // The stored limit must equal the one worked out again from name and category, so a changed
    // limit is refused. A count below 1 is refused as well: an item with no units does not belong
    // in the box.
    if (item.limit != ItemLimit(item.lure, item.category) || item.count < 1 || item.count > item.limit) return false;
    (item.category == LURE_CAT_LIVE_BAIT ? live_units : lure_units) += item.count;
  }
  // The stored totals must equal the sums over the items. Two live baits with counts 3 and 2 need
  // live_units 5.
  return lure_units == box.lure_units && live_units == box.live_units;
}

int TRIP_STATE::NewTackleBox() {
  std::memset(&tackle_box, 0, sizeof tackle_box);
  CopyFieldText(tackle_box.base, sizeof tackle_box.base, TACKLE_BOX_NEW_BASE);
  CopyFieldText(tackle_box.name, sizeof tackle_box.name, TACKLE_BOX_NEW_NAME);
  tackle_changed = 1;
  selected_tackle_item = -1;
  return 1;
}

// The box is taken only when the whole file reads and keeps every limit.
int TRIP_STATE::LoadTackleBox() {
  if (!IsValidBaseName(tackle_box.base)) return 0;
  int32_t version = 0;
  char description[RECORD_DESCRIPTION_SIZE];
  std::vector<uint8_t> body;
  if (!LoadRecordBody(TacklePath(tackle_box.base), REC_TACKLE_BOX, &version, description, kMaxBody, &body) ||
      version != TACKLE_BOX_VERSION)
    return 0;
  // The file is read into a local box. When any check fails, the current box, its selection and
  // its changed flag stay as they were.
  TACKLE_BOX box{};
  std::memcpy(box.base, tackle_box.base, sizeof box.base);
  CopyFieldText(box.name, sizeof box.name, description);
  FIELD_READER in(body.data(), body.size());
  in.GetI32(&box.lure_units);
  in.GetI32(&box.live_units);
  in.GetI32(&box.item_count);
  // The count is tested before the loop, since it decides how many entries of box.items are
  // written.
  if (in.Failed() || box.item_count < 0 || box.item_count > TACKLE_BOX_ITEMS) return 0;
  for (int32_t i = 0; i < box.item_count; ++i) {
    TACKLE_ITEM& item = box.items[i];
    in.GetBytes(item.lure, sizeof item.lure);
    in.GetI32(&item.category);
    in.GetI32(&item.count);
    in.GetI32(&item.limit);
  }
  if (in.Failed() || !TackleBoxIsValid(box)) return 0;
  tackle_box = box;
  selected_tackle_item = -1;
  tackle_changed = 0;
  return 1;
}

int TRIP_STATE::SaveTackleBox() {
  // These are the checks LoadTackleBox makes, so a box it would refuse is not written.
  if (!IsValidBaseName(tackle_box.base) || !TackleBoxIsValid(tackle_box)) return 0;
  FIELD_WRITER out;
  // The field order must match LoadTackleBox. Only the first item_count items are written, so the
  // body length varies with the box.
  out.PutI32(tackle_box.lure_units);
  out.PutI32(tackle_box.live_units);
  out.PutI32(tackle_box.item_count);
  for (int32_t i = 0; i < tackle_box.item_count; ++i) {
    const TACKLE_ITEM& item = tackle_box.items[i];
    out.PutBytes(item.lure, sizeof item.lure);
    out.PutI32(item.category);
    out.PutI32(item.count);
    out.PutI32(item.limit);
  }
  if (SaveRecordBody(TacklePath(tackle_box.base), REC_TACKLE_BOX, TACKLE_BOX_VERSION, tackle_box.name, out.Bytes()) ==
      0)
    return 0;
  // The flag is cleared only after the save succeeded; a failed save leaves the changes marked as
  // unsaved.
  tackle_changed = 0;
  return 1;
}

int TRIP_STATE::DeleteTackleBox() {
  if (!IsValidBaseName(tackle_box.base)) return 0;
  return DosRemove(TacklePath(tackle_box.base).c_str()) == 0 ? 1 : 0;
}

int TRIP_STATE::MakeTackleBoxFileName(const char* display_name, char base[9]) {
  return MakeRecordFileName(display_name, base);
}

const char* TRIP_STATE::LureDescription(const char* lure_base) const {
  // The result points into the `lures` list, so it must not be used after that list is freed. A
  // lure that is not listed, or a missing list, gives an empty text.
  int32_t index = FindRecordListEntry(lure_base, lure_count, lures, 2);
  return index >= 0 ? lures[index].description : "";
}

void TRIP_STATE::SortTackleItems() {
  for (int32_t i = 0; i + 1 < tackle_box.item_count; ++i) {
    for (int32_t j = i + 1; j < tackle_box.item_count; ++j) {
      // Items are ordered by the description in the lure list, not by their base name. Lures that
      // are not listed have an empty description and come first. Item indexes held from before the
      // sort may now mean other items.
      if (CompareNoCase(LureDescription(tackle_box.items[i].lure), LureDescription(tackle_box.items[j].lure),
                        RECORD_DESCRIPTION_SIZE) > 0) {
        TACKLE_ITEM swap = tackle_box.items[i];
        tackle_box.items[i] = tackle_box.items[j];
        tackle_box.items[j] = swap;
      }
    }
  }
}

// The limits are tested as "at least", so a box can never be pushed past them.
int32_t TRIP_STATE::AddLureToBox(int32_t lure_index) {
  if (lures == nullptr || lure_index < 0 || lure_index >= lure_count) return TACKLE_NO_SUCH_LURE;
  const RECORD_LIST_ENTRY& lure = lures[lure_index];
  bool live = lure.value == LURE_CAT_LIVE_BAIT;
  // The reference picks the total for this kind of lure, so one path below serves both live bait
  // and other lures.
  int32_t& units = live ? tackle_box.live_units : tackle_box.lure_units;
  // The box total is tested before the item's own limit, so a full box is reported even when the
  // item is at its limit too.
  if (units >= TACKLE_BOX_UNITS) return live ? TACKLE_BAIT_FULL : TACKLE_LURES_FULL;
  for (int32_t i = 0; i < tackle_box.item_count; ++i) {
    TACKLE_ITEM& item = tackle_box.items[i];
    if (CompareNoCase(item.lure, lure.base, sizeof item.lure) != 0) continue;
    if (item.count >= item.limit) return live ? TACKLE_BAIT_AT_LIMIT : TACKLE_LURE_AT_LIMIT;
    // The item count and the box total must rise together, or TackleBoxIsValid would refuse the
    // box when it is saved.
    ++item.count;
    ++units;
    tackle_changed = 1;
    return i;
  }
  // This is reached only for a lure not yet in the box, which needs a free item slot as well as a
  // free unit.
  if (tackle_box.item_count >= TACKLE_BOX_ITEMS) return live ? TACKLE_BAIT_FULL : TACKLE_LURES_FULL;
  TACKLE_ITEM& item = tackle_box.items[tackle_box.item_count];
  CopyFieldText(item.lure, sizeof item.lure, lure.base);
  item.category = lure.value;
  item.count = 1;
  // The limit comes from the same function that TackleBoxIsValid uses, so the new item passes its
  // comparison.
  item.limit = ItemLimit(item.lure, item.category);
  ++tackle_box.item_count;
  ++units;
  tackle_changed = 1;
  SortTackleItems();
  return tackle_box.item_count;
}

int32_t TRIP_STATE::RemoveLureFromBox(int32_t lure_index) {
  tackle_changed = 1;
  if (lures == nullptr || lure_index < 0 || lure_index >= lure_count) return -1;
  for (int32_t i = 0; i < tackle_box.item_count; ++i) {
    TACKLE_ITEM& item = tackle_box.items[i];
    if (CompareNoCase(item.lure, lures[lure_index].base, sizeof item.lure) != 0) continue;
    // The total is chosen by the category stored in the item, the one its units were counted under
    // when it was added.
    int32_t& units = item.category == LURE_CAT_LIVE_BAIT ? tackle_box.live_units : tackle_box.lure_units;
    if (units > 0) --units;
    if (item.count < 2) {
      // The last unit takes the whole item with it. With three items, removing item 0 moves items
      // 1 and 2 to 0 and 1, and slot 2 is then cleared.
      for (int32_t k = i; k + 1 < tackle_box.item_count; ++k) tackle_box.items[k] = tackle_box.items[k + 1];
      --tackle_box.item_count;
      tackle_box.items[tackle_box.item_count] = TACKLE_ITEM{};
    } else {
      --item.count;
    }
    return i;
  }
  return -1;
}

int TRIP_STATE::TackleBoxChanged(const TACKLE_BOX& copy) const {
  if (tackle_box.lure_units != copy.lure_units || tackle_box.live_units != copy.live_units ||
      tackle_box.item_count != copy.item_count)
    return 1;
  // Items are compared by position, so the same items in another order count as a change.
  // Category, limit, base and name are not compared.
  for (int32_t i = 0; i < tackle_box.item_count && i < TACKLE_BOX_ITEMS; ++i) {
    if (CompareNoCase(tackle_box.items[i].lure, copy.items[i].lure, sizeof copy.items[i].lure) != 0 ||
        tackle_box.items[i].count != copy.items[i].count)
      return 1;
  }
  return 0;
}

int32_t TRIP_STATE::TackleItemOfLure(int32_t lure_index) const {
  if (lures == nullptr || lure_index < 0 || lure_index >= lure_count) return -1;
  for (int32_t i = 0; i < tackle_box.item_count && i < TACKLE_BOX_ITEMS; ++i) {
    // Turns an index into the lure list into an index into the box, matching by base name; -1
    // means the lure is not in the box.
    if (CompareNoCase(tackle_box.items[i].lure, lures[lure_index].base, sizeof tackle_box.items[i].lure) == 0) return i;
  }
  return -1;
}

int32_t TRIP_STATE::TackleItemLureIndex(int32_t item) const {
  // -1 stands for the current selection. selected_tackle_item is used as an index into the lure
  // list, so it must first be turned into a box index.
  if (item == -1) item = TackleItemOfLure(selected_tackle_item);
  if (item < 0 || item >= tackle_box.item_count) return -1;
  return FindRecordListEntry(tackle_box.items[item].lure, lure_count, lures, 2);
}

const char* TRIP_STATE::FormatTackleItem(int32_t item) const {
  // The text is built in a buffer shared through g_program, so the result holds only until that
  // buffer is written again. It is emptied first, so an item outside the box gives an empty text.
  g_program.trip_text[0] = '\0';
  if (item == -1) item = TackleItemOfLure(selected_tackle_item);
  if (item < 0 || item >= tackle_box.item_count) return g_program.trip_text;
  std::snprintf(g_program.trip_text, sizeof g_program.trip_text, "%s (%d)",
                LureDescription(tackle_box.items[item].lure), tackle_box.items[item].count);
  return g_program.trip_text;
}

void TRIP_STATE::FilterLuresByCategory(int32_t category) {
  lure_filter = category;
  // The selection is dropped because it was made under the previous filter.
  selected_shop_lure = -1;
  // filtered_lures receives indexes into `lures`, not copies of rows, so it must be filled again
  // whenever that list changes.
  SelectRecordsByValue(lure_count, lures, category, TRIP_FILTERED_LURES, &filtered_count, filtered_lures);
}

void TRIP_STATE::LoadLureText(const char* lure_base) {
  std::memset(lure_text, 0, sizeof lure_text);
  // A name of at most 8 characters plus ".TWT" and the NUL needs 13 bytes, well within the 32 of
  // `name`.
  if (lure_base == nullptr || std::strlen(lure_base) > 8) return;
  char name[32];
  std::snprintf(name, sizeof name, "%s.TWT", lure_base);
  // A negative result makes the text empty, so nothing a failed read may have left in the buffer
  // is shown.
  if (ReadTextFile(name, lure_text, TRIP_TEXT_SIZE) < 0) lure_text[0] = '\0';
}
