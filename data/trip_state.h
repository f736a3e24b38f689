// TRIP_STATE: the one record of the current angler and fishing day (site, date, clock,
// weather, live well, equipment, tackle box, notebook, statistics, the view to resume) and
// every operation on its parts; the operations live in the files named after those parts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/angler_file.h"
#include "data/live_well.h"
#include "data/notebook.h"
#include "data/record_file.h"
#include "data/tackle_box.h"
#include "data/trip_conditions.h"
#include "kits/toolkit/toolkit_time.h"

// Places a loaded trip resumes in (any other place id: nothing to resume).
enum : int32_t { PLACE_DOCK = 10, PLACE_LODGE = 11, PLACE_BAIT_SHOP = 12, PLACE_MAP = 30, PLACE_FISHING = 40 };
// Display toggles of the resume view.
constexpr int32_t RESUME_TOGGLES = 7;
// Lures the bait shop lists for one category.
constexpr int32_t TRIP_FILTERED_LURES = 100;
// Fishing tales and news items of the lodge.
constexpr int32_t TRIP_TALES = 22;
constexpr int32_t TRIP_NEWS = 9;

// A time of day in whole seconds.
struct CLOCK_TIME {
  int32_t hour, minute, second;
};

// The view a loaded trip resumes: where, and how the scene looked.
struct RESUME_VIEW_STATE {
  int32_t place_id;   // PLACE_ value; 0 or -1 when there is nothing to resume
  int32_t repellent;  // 1 while the fish repellent is on
  float boat_x, boat_y, boat_z;
  float view_heading;
  float boat_heading;
  int32_t drag_setting;  // the reel's drag
  int32_t reel_speed;    // the reel indicator
  int32_t map_zoom;
  int32_t toggle_count;  // 0..7
  int32_t toggles[RESUME_TOGGLES];
};

// The parts of the trip its file keeps, in the file's order.
struct TRIP_FILE_FIELDS {
  ANGLER_PROFILE angler;
  char site_key[14];  // "BO-OSTRL"
  char site_name[32];
  int32_t day;
  int32_t month;  // 5..9
  CLOCK_TIME game_time;
  CLOCK_TIME trip_start;
  CLOCK_TIME sunset;
  int32_t sky;                 // SKY_
  int32_t temperature;         // TEMP_
  int32_t wind;                // WIND_
  float air_start, air_now;    // degrees Celsius
  float wind_start, wind_now;  // km/h
  int32_t wind_direction;      // 0..7
  float water_start, water_now;
  int32_t fishing;  // 1 while the fishing screen is shown
  int32_t catch_count;
  CATCH_RECORD live_well[LIVE_WELL_CAPACITY];
  int32_t sort_order;  // SORT_
  int32_t boots;
  int32_t selected_lure;  // lure list index, -1 none
  int32_t rod, reel, line;
  int32_t selected_catch;
  int32_t tip_category;  // 0..7
  int32_t tip_number;    // 0..3
  TACKLE_BOX tackle_box;
  int32_t lure_filter;  // LURE_CAT_
  NOTEBOOK notebook;
  TRIP_STATISTICS statistics;
  RESUME_VIEW_STATE resume;
  float lure_distance;    // since the last bite
  int32_t strike_checks;  // since the last bite
};

// The current trip. A plain record the screens read and write directly; created once by the
// main window and kept for the whole run.
struct TRIP_STATE : TRIP_FILE_FIELDS {
  // Sets up a new record for the given angler and lure lists (not owned).
  TRIP_STATE(int32_t angler_count, const RECORD_LIST_ENTRY* anglers, int32_t lure_count,
             const RECORD_LIST_ENTRY* lures);
  // Releases the two copy blocks.
  ~TRIP_STATE();
  TRIP_STATE(const TRIP_STATE&) = delete;
  TRIP_STATE& operator=(const TRIP_STATE&) = delete;

  // Back to a new trip for the current angler, keeping the site.
  void ResetForNewTrip();
  // Stored values for the dialogs, the bite model and the scene.
  int32_t GetLuck() const { return angler.luck; }
  int32_t GetLevel() const { return angler.level; }
  int32_t GetSky() const { return sky; }
  int32_t GetTemperatureClass() const { return temperature; }
  int32_t GetWindClass() const { return wind; }
  int32_t GetWindDirection() const { return wind_direction; }
  // Month - 5 (0 = May).
  int32_t MonthIndex() const { return month - SEASON_FIRST_MONTH; }
  // The number of the tied-on lure ("LURE035" gives 35), -1 when none.
  int32_t SelectedLureNumber() const;
  // Stores the fishing flag (the fishing screen is shown).
  void SetFishingActive(int32_t flag) { fishing = flag; }
  // Stores the first half of the resume view.
  void StoreViewState(int32_t place_id, int32_t repellent, float x, float y, float z, float view_heading,
                      float boat_heading, int32_t drag_setting, int32_t reel_speed);
  // Stores the second half; false (nothing stored) when count is not 0..7.
  bool StoreViewToggles(int32_t zoom, int32_t count, const int32_t* toggle_values);
  // Draws the lodge's tale (0..21) and news item (0..8).
  void PickTale();
  void PickNews();

  // Angler files, ANGLERS\<base>.ANG (angler_file.cpp).
  // Reads the angler of angler.base: any version, luck and level 0..2; 1, or 0 unchanged.
  int LoadAngler();
  // Saves the angler under angler.base; 1, or 0 with any old file kept.
  int SaveAngler();
  // Deletes the angler file of `base`; 1 only when it is gone.
  int DeleteAngler(const char* base);
  // The file base name of a display name (MakeRecordFileName).
  static int MakeAnglerFileName(const char* display_name, char base[9]);

  // Season, sun, weather and tips (trip_conditions.cpp).
  // The day (1..), 0 when the month has no such day, -1 outside the season.
  static int32_t CheckSeasonDay(int32_t month_index, int32_t day);
  // The trip date's sunrise and sunset, and with a buffer the text "5:52..20:19"; 1.
  int GetSunTimes(TOOLKIT_TIME* sunrise, TOOLKIT_TIME* sunset_time, char* text, size_t size) const;
  // Draws a season date, starts at its sunrise, and draws sky, temperature and wind.
  void RandomizeSettings();
  // Draws the day's air, wind and water and fixes the trip start and sunset.
  void ComputeDayConditions();
  // "May 7  5:52 a.m.", or "May 7  Sunset" from sunset on.
  void FormatDateAndStart(char* text, size_t size) const;
  // Reads the tip of the tip category and number; empty when there is none.
  void LoadTipText();

  // The game clock and the weather drift (game_clock.cpp).
  // Runs the clock from the current reading.
  void StartClock();
  // Stops the clock; the ticks since the last advance wait for the next one.
  void StopClock();
  // Moves the clock on; 1 when the shown hour or minute changed (or forced with nulls).
  int AdvanceClock(int32_t* shown_hour, int32_t* shown_minute);
  // Adds hundredths to the clock, without the weather drift.
  void AdvanceClockBy(int32_t hundredths);
  // Adds travel time to the statistics, and to the clock while it runs.
  void AddTravelTime(int32_t hundredths);
  // The game time in hundredths since midnight.
  TOOLKIT_TIME GetGameTime() const;
  // Sets the game time (time dialog, tests), dropping any hundredths carried.
  void SetGameTime(int32_t hour, int32_t minute, int32_t second);
  // 0 day, 1 evening, 2 dusk (the last 1.5 hours), 3 from sunset on.
  int DaylightState() const;
  // 0 the first 4 hours after sunrise, 2 the last 4 before sunset, 1 between.
  int TimeOfDayPeriod() const;

  // The live well, the catch texts and the statistics (live_well.cpp).
  // Stores the fish just landed (species -1: none), rounded, timed and stamped.
  void SetPendingCatch(int32_t species, float weight, float length);
  // Keeps the pending catch; the new count, or -1 when 20 fish are kept.
  int32_t KeepPendingCatch();
  // Counts the pending catch as released.
  void ReleasePendingCatch();
  // Releases a kept fish (-1: the selected one); the new count, or -1 for no such fish.
  int32_t ReleaseCatch(int32_t index);
  // Stores the display order and rebuilds the sorted index.
  void SortCatches(int32_t order);
  // "Walleye (3)" for a kept fish.
  const char* FormatCatchTitle(int32_t index) const;
  // The species name of a kept fish or the pending catch.
  const char* FormatCatchSpecies(int32_t index) const;
  // "2 lbs 5 oz", or "100 lbs" from 1600 ounces; 1000 + ounces formats a weight.
  const char* FormatCatchWeight(int32_t index) const;
  // "22 inches".
  const char* FormatCatchLength(int32_t index) const;
  // The time landed, "9:41 a.m.".
  const char* FormatCatchTime(int32_t index) const;
  // Ounces of the kept fish of the five trophy species.
  int32_t TotalTrophyWeight() const;
  // The heaviest kept fish of a species, 0 when none.
  int32_t HeaviestOfSpecies(int32_t species) const;
  // Counts a boot landed (boots are never kept).
  void CountBoot() { ++boots; }
  // Recomputes the statistics after a catch change and the ticks just added.
  void UpdateStatistics(int32_t change, int32_t ticks);

  // The tackle box, EQUIPMT\<base>.TAC, and the bait shop's lists (tackle_box.cpp).
  // Makes a new, unsaved box; 1.
  int NewTackleBox();
  // Reads the box of tackle_box.base (version 4, every limit kept); 1, or 0 unchanged.
  int LoadTackleBox();
  // Saves the box under its base; 1, or 0 with any old file kept.
  int SaveTackleBox();
  // Deletes the box's file; 1 only when it is gone.
  int DeleteTackleBox();
  // The file base name of a display name (MakeRecordFileName).
  static int MakeTackleBoxFileName(const char* display_name, char base[9]);
  // Adds a unit of a listed lure; the item index or new item count, or a TACKLE_ code.
  int32_t AddLureToBox(int32_t lure_index);
  // Takes a unit of a listed lure out; the item index, or -1 when it is not in the box.
  int32_t RemoveLureFromBox(int32_t lure_index);
  // 1 when the contents differ from the copy (names, categories and limits aside).
  int TackleBoxChanged(const TACKLE_BOX& copy) const;
  // The lure list index of an item (-1: the item of the selected tackle lure), or -1.
  int32_t TackleItemLureIndex(int32_t item) const;
  // "Fathead Minnows (12)" for an item (-1: the item of the selected tackle lure).
  const char* FormatTackleItem(int32_t item) const;
  // The item that holds a listed lure, or -1 when the box has none of it.
  int32_t TackleItemOfLure(int32_t lure_index) const;
  // Lists the lures of a category for the bait shop (at most 100).
  void FilterLuresByCategory(int32_t category);
  // Reads the shop text of a lure ("LURE035"), or empties it for null.
  void LoadLureText(const char* lure_base);

  // The notebook, NOTEBOOK\<base>.NOT, and its export TEXTFILE\<base>.TXT (notebook.cpp).
  // Makes a new, unsaved, empty notebook; 1.
  int NewNotebook();
  // Reads the notebook of notebook.base; 1, or 0 unchanged.
  int LoadNotebook();
  // Saves the notebook under its base; 1, or 0 with any old file kept.
  int SaveNotebook();
  // Writes the text and an end mark to TEXTFILE\<base>.TXT; 0 for an empty notebook.
  int ExportNotebookText(const char* base) const;
  // 1 when TEXTFILE\<base>.TXT exists (the export would overwrite it).
  int NotebookTextFileExists(const char* base) const;
  // Deletes the notebook's file; 1 only when it is gone.
  int DeleteNotebook();
  // The file base name of a display name (MakeRecordFileName).
  static int MakeNotebookFileName(const char* display_name, char base[9]);
  // 1 when length or text differ from the copy, or with positions the editor positions.
  int NotebookChanged(const NOTEBOOK& copy, bool with_positions) const;

  // Trip files, TRIPS\<base>.TRI (trip_file.cpp).
  // Advances the clock and saves the trip under trip_base; 1, or 0 with any old file kept.
  int SaveTrip();
  // Loads a trip whole, or returns 0 with the current trip untouched.
  int LoadTrip(const char* base);
  // Deletes a trip file; 1 only when it is gone.
  int DeleteTrip(const char* base);
  // The file base name of a display name (MakeRecordFileName).
  static int MakeTripFileName(const char* display_name, char base[9]);

  // What only the running program holds.
  char trip_base[14] = {};  // "" until saved or loaded
  char trip_name[32] = {};
  int32_t sorted_index[LIVE_WELL_CAPACITY] = {};
  char tip_text[TRIP_TEXT_SIZE] = {};
  int32_t tackle_changed = {};
  // The bait shop's two selections are lure list (catalogue) indexes, -1 for none: the lure
  // chosen in the shop's list, and the lure whose item is chosen in the box's list.
  int32_t selected_shop_lure = {};
  int32_t selected_tackle_item = {};
  int32_t filtered_count = {};
  int32_t filtered_lures[TRIP_FILTERED_LURES] = {};
  char lure_text[TRIP_TEXT_SIZE] = {};
  int32_t notebook_changed = {};
  int32_t tale_number = {};
  int32_t news_number = {};
  TACKLE_BOX* tackle_copy = {};  // the bait shop's spare for its comparisons (owned)
  NOTEBOOK* notebook_copy = {};  // the notebook dialogs' spare (owned)
  CATCH_RECORD pending = {};
  int32_t angler_count = {};
  const RECORD_LIST_ENTRY* anglers = {};
  int32_t lure_count = {};
  const RECORD_LIST_ENTRY* lures = {};
  int32_t clock_running = {};
  int32_t last_tick = {};
  int32_t kept_ticks = {};
  int32_t clock_hundredths = {};    // game time below the whole second, carried between advances
  int32_t fishing_hundredths = {};  // the same for the fishing time of the statistics
  int32_t travel_hundredths = {};   // and for the travel time

 private:
  void ApplyDefaultAngler();
  void ResetTripParts();
  int32_t TakeElapsedTicks();
  void DriftWeather(TOOLKIT_TIME now);
  int32_t CatchIndex(int32_t index) const;
  const CATCH_RECORD* CatchAt(int32_t index) const;
  const char* LureDescription(const char* lure_base) const;
  void SortTackleItems();
};

// Full DOS path of a user file: run path, folder, "\", base, extension (with its dot).
std::string UserFilePath(const char* folder, const char* base, const char* extension);

// Adds hundredths to a duration kept as hours, minutes and seconds plus a carried remainder.
void AddClockHundredths(int32_t* hours, int32_t* minutes, int32_t* seconds, int32_t* carried, int32_t add);

// The whole-second time of a clock value, and back.
TOOLKIT_TIME ClockTimeValue(const CLOCK_TIME& time);
CLOCK_TIME ClockTimeOf(TOOLKIT_TIME time);

// True for a base name a user file may have: a valid name, "+" or "" (none).
bool IsUserBaseName(const char* field, size_t size);
