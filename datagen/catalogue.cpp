// The lure catalogue of the default data set, with the shop's word on each lure, and the
// reels, lines and site record the game lists.
#include "datagen/catalogue.h"

#include <cstdio>

#include "datagen/byte_writer.h"
#include "datagen/container_writer.h"
#include "datagen/rods.h"

const CATALOGUE_LURE g_catalogue_lures[CATALOGUE_LURES] = {
    {"Shad Crankbait", 0,
     "A chunky shad-shaped plug that dives to about eight feet on a steady retrieve. Bass and walleye "
     "take it along rocky points in summer."},
    {"Deep Diver", 0,
     "The long lip takes it down fifteen feet and more. Crank it hard over deep humps and weed edges "
     "when the sun drives fish down in July and August."},
    {"Fat Rattler", 0,
     "A short round crankbait with rattles in its belly. The noise calls fish in murky or windy water."},
    {"Minnow Crankbait", 0, "Slim and shallow running. Twitch it over weed tops in spring for pike and smallmouth."},
    {"Crawdad Crankbait", 0,
     "Painted like a crayfish and made to bump bottom. Smallmouth bass cannot leave it alone on gravel."},
    {"Jointed Minnow", 0, "Two-piece body that wiggles at the slowest speed. A fine lure for cold water in May."},
    {"Red and White Spoon", 1,
     "The old favourite. Cast it far and let it wobble back over the weeds; pike have hit it for fifty "
     "years."},
    {"Silver Flutter Spoon", 1,
     "Thin and light, it flashes like a dying baitfish. Let it flutter down beside weed walls."},
    {"Weedless Spoon", 1, "A wire guard keeps the hook clean, so you can fish the thickest lily pads for largemouth."},
    {"Jigging Spoon", 1, "Heavy and compact. Drop it straight down to deep walleye and perch and lift it sharply."},
    {"Gold Casting Spoon", 1, "Gold shows best on dark days and in stained water. A pike and walleye spoon."},
    {"Wooden Popper", 2,
     "Pop it, then let it rest until the rings fade. Bass come up from the weeds at dawn and dusk."},
    {"Walking Stick", 2, "A cigar-shaped surface lure. A twitching retrieve makes it walk from side to side."},
    {"Buzz Bait", 2,
     "The blade churns the surface on a fast retrieve. Good over shallow weeds on calm summer evenings."},
    {"Weedless Frog", 2, "Soft hollow frog that slides over pads and moss. Largemouth explode on it in July."},
    {"Prop Bait", 2, "Propellers at both ends spit water on a slow pull. Early and late in the day on flat water."},
    {"Lipless Rattler", 3, "Sinks and vibrates with a loud rattle. Count it down and burn it back over the weed tops."},
    {"Blade Bait", 3,
     "A thin metal blade that hums when lifted. Deadly for walleye and smallmouth in cold September "
     "water."},
    {"Tail Spinner", 3, "A lead body with a spinning blade behind. Cast long and reel steady across flats."},
    {"Vibrating Shad", 3, "Tight wiggle and a shiny finish. Fish it fast where bass chase baitfish."},
    {"Sonic Plug", 3, "A small sinking plug that shakes hard at any speed. Perch and walleye like it on the drop."},
    {"Bucktail Jig", 4,
     "Deer hair on a lead head. Hop it along the bottom for walleye; tip it with a minnow if they are "
     "slow."},
    {"Hair Jig", 4, "A light, slow-falling jig for finicky smallmouth in clear water."},
    {"Twister Grub Jig", 4, "The curly tail swims on the slowest retrieve. Catches everything from perch to pike."},
    {"Jig and Pig", 4, "A skirted jig with a pork trailer. Pitch it into heavy cover for the biggest largemouth."},
    {"Tube Jig", 4, "A soft hollow tube that spirals as it falls. Smallmouth on rock piles take it readily."},
    {"Willow Spinnerbait", 5,
     "Willow-leaf blades give flash with little thump. Run it fast along weed lines in clear water."},
    // Numbers 28 and 29 have no body in the lure model (no mass), so no lure carries them.
    {nullptr, 0, nullptr},
    {nullptr, 0, nullptr},
    {"Musky Bucktail", 5,
     "A big double-blade spinner with a long hair tail. Made for muskie; reel fast and figure-eight at "
     "the boat."},
    {"Plastic Worm", 6,
     "Rig it weedless and crawl it slowly. The most natural-looking bait for largemouth in the heat."},
    {"Plastic Lizard", 6, "A soft lizard with legs that wave. Bass hit it around their spring beds."},
    {"Suspending Jerkbait", 6,
     "Jerk, jerk and pause: it hangs still in the water. Cold-water pike and smallmouth strike on the "
     "pause."},
    {"Big Glider", 6, "A big wooden bait that glides left and right. A muskie lure for the patient angler."},
    {"Fathead Minnows", 7,
     "Lively bait minnows. Hook them through the lips and fish under a bobber or on a jig. Walleye, "
     "perch and bass love them."},
    {"Nightcrawlers", 7,
     "Big juicy worms. Thread one on a hook and drift it along the bottom for walleye, perch, sunfish "
     "and catfish."},
    {"Leeches", 7, "Ribbon leeches swim hard on the hook. A top summer bait for walleye and smallmouth."},
    {"Sucker Minnows", 7,
     "Ten-inch suckers on a quick-strike rig. Big pike and muskie cannot refuse a live sucker in the "
     "fall."},
};

namespace {

struct PLAIN_RECORD {
  const char* entry;
  const char* name;
};

// Reels and lines, in the order the equipment dialog lists them: reel i goes with line i, its
// drag at the top setting a tenth of the line's strength per step (0.8, 1.0, 1.2 lb).
const PLAIN_RECORD kReels[] = {{"REE001.REE", "Spincast Reel, 8 lb Drag"},
                               {"REE002.REE", "Spinning Reel, 10 lb Drag"},
                               {"REE003.REE", "Baitcasting Reel, 12 lb Drag"}};
const PLAIN_RECORD kLines[] = {
    {"LIN001.LIN", "8 lb Monofilament"}, {"LIN002.LIN", "10 lb Monofilament"}, {"LIN003.LIN", "12 lb Monofilament"}};

}  // namespace

void AddCatalogueEntries(CONTAINER_WRITER& equipment) {
  for (int i = 0; i < CATALOGUE_LURES; ++i) {
    char entry[32];
    std::snprintf(entry, sizeof entry, "LURE%03d.LUR", i + 1);
    const CATALOGUE_LURE& lure = g_catalogue_lures[i];
    if (lure.name == nullptr) continue;
    equipment.Add(entry, MakeRecordHeader(4, 0, static_cast<int16_t>(lure.category), lure.name));
  }
  AddRodEntries(equipment);
  for (const PLAIN_RECORD& reel : kReels) equipment.Add(reel.entry, MakeRecordHeader(6, 0, 0, reel.name));
  for (const PLAIN_RECORD& line : kLines) equipment.Add(line.entry, MakeRecordHeader(7, 0, 0, line.name));
}

void AddSiteEntries(CONTAINER_WRITER& site) { site.Add("BO-OSTRL.SIT", MakeRecordHeader(0, 0, 0, "BAY OF OSTREL")); }
