// The equipment catalogue and the site record of the default data set: the lures with their
// categories and shop texts, the reels and lines, and the site's own record.
#pragma once

#include <cstdint>

class CONTAINER_WRITER;

// The highest lure number of the catalogue (LURE001 to LURE038; 28 and 29 are unused).
constexpr int CATALOGUE_LURES = 38;

// One lure of the catalogue.
struct CATALOGUE_LURE {
  const char* name;  // the bait shop's description, at most 31 characters
  int32_t category;  // lure category 0..7
  const char* text;  // the bait shop's text about it
};

// The lures by number - 1; an unused number has a null name.
extern const CATALOGUE_LURE g_catalogue_lures[CATALOGUE_LURES];

// Adds the lure (.LUR), reel (.REE) and line (.LIN) records to the equipment catalogue.
void AddCatalogueEntries(CONTAINER_WRITER& equipment);

// Adds the site record "BO-OSTRL.SIT" to the site container.
void AddSiteEntries(CONTAINER_WRITER& site);
