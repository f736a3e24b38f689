// The lure catalogue of the default data set, with the shop's word on each lure, and the
// reels, lines and site record the game lists.
#include "datagen/catalogue.h"

#include <cstdio>

#include "datagen/byte_writer.h"
#include "datagen/container_writer.h"
#include "datagen/rods.h"

// Each lure is what its row of the lure model makes it: its size and weight, whether it
// floats, suspends or sinks, the depth it runs at (as the fishing simulation measures it over
// deep water: reel 3 slow, 6 medium, 10 fast), the retrieve its speed thresholds want, its
// colour, weedless where its bite row has no snag, and the fish its bite row favours.
const CATALOGUE_LURE g_catalogue_lures[CATALOGUE_LURES] = {
    {"Red Shad Crankbait", 0,
     "A 2 5/8-inch, 1/2-ounce floating crankbait in red. Reeled at a medium pace (reel 4 to 10) it runs about three "
     "feet down and bumps to six; stop and it floats up. Smallmouth and walleye take it along rocky points."},
    {"Baby Shad Crankbait", 0,
     "A 2 1/4-inch, 1/3-ounce floating crankbait in shad grey. It runs a foot or two down on a medium retrieve "
     "(reel 4 to 10) and never deeper than four. A small-fish bait: smallmouth, walleye and perch."},
    {"Baby Red Crankbait", 0,
     "The 2 1/4-inch, 1/3-ounce floater in red. A foot or two down at a medium pace, four at the most; it floats "
     "up when you stop. Walleye like the red on cloudy days; smallmouth take it too."},
    {"Baby Silver Crankbait", 0,
     "A 2 1/4-inch, 1/3-ounce silver floater that flashes like a shiner. It runs a foot or two deep on a medium "
     "retrieve (reel 4 to 10). Smallmouth and perch chase it over the flats."},
    {"Baby Crawdad Crankbait", 0,
     "Orange and brown like a crayfish, 2 1/4 inches and 1/3 ounce. It floats, dives a foot or two at a medium "
     "pace and bumps bottom on shallow gravel. Smallmouth cannot leave it alone; largemouth and catfish too."},
    {"Jointed Minnow Plug", 0,
     "A 3 1/4-inch, 3/8-ounce grey minnow that floats at rest but dives steeply: about ten feet at a slow or "
     "medium pace (reel 6 to 10), seven reeled fast. Pike, walleye and muskie on the drop-offs."},
    {"Black Surface Wobbler", 2,
     "A 4-inch, 3/4-ounce black plug without a lip: it floats and wobbles on top. Crawl it slowly (reel 3 to 6) "
     "across calm water at dusk and hold on: largemouth bass blow up on it."},
    {"Weedless Chartreuse Jig", 4,
     "A 2 3/4-inch, 5/8-ounce chartreuse jig with a weed guard: it sinks and comes through the thickest weeds "
     "without a snag. Hop it slowly along the bottom (reel 2 to 8). Bass, walleye and muskie."},
    {"Silver Inline Spinner", 5,
     "A 3-inch, 5/8-ounce silver spinner. It sinks, and its blade wants a brisk retrieve, faster than the reel "
     "alone: reel hard and sweep the rod. Slowed, it sinks to the bottom. Smallmouth, pike, walleye and perch."},
    {"Red Inline Spinner", 5,
     "The 3/4-ounce, 3-inch spinner with a red blade. Keep it moving fast, reeling and sweeping the rod, or it "
     "sinks out of the strike zone. Pike and muskie hit it hard."},
    {"Micro Crankbait", 0,
     "Only 1 1/2 inches and 1/4 ounce, in grey. It floats and dives about two feet at a medium pace (reel 6 to "
     "10), a foot reeled fast. Perch and sunfish take it when they ignore everything bigger."},
    {"Red Deep Diving Crankbait", 0,
     "A 3 3/4-inch, 5/8-ounce red crankbait with a long lip. It floats at rest and digs down nine to ten feet at "
     "a medium pace (reel 6 to 10), seven reeled fast. Walleye on the deep humps, and smallmouth."},
    {"Black Popper", 2,
     "A 2 1/2-inch, 1/4-ounce floating popper in black. Pop it and let it rest at a slow to medium pace (reel 4 "
     "to 7). Largemouth and sunfish come up from the weeds at dawn and dusk."},
    {"Black Chugger", 2,
     "A 2 3/8-inch, 5/8-ounce chugger that floats and spits water. Work it slowly (reel 3 to 7) over weed beds "
     "and lily pads: a largemouth lure first of all."},
    {"Weedless Frog", 2,
     "A soft 3-inch, 3/8-ounce dark frog that floats and slides weedless over pads and moss. Crawl it slowly "
     "(reel 3 to 6). Largemouth explode on it in July; pike too."},
    {"Weedless Mouse", 2,
     "A bulky 2 5/8-inch, 1/2-ounce grey mouse that floats and swims weedless over the cover. Work it slowly (reel "
     "3 to 7) at night. Big largemouth, pike and muskie; small fish leave it alone."},
    {"Copper Flutter Spoon", 1,
     "A thin 3-inch, 3/4-ounce copper spoon. It sinks, but under a pull it planes up: a foot or two down at a "
     "medium pace, on top when reeled fast. Let it flutter down beside weed walls for pike."},
    {"Red Deep Minnow Plug", 0,
     "A 6-inch, 1 1/2-ounce red minnow plug with a long lip. It floats at rest and dives ten to eleven feet at a "
     "medium pace (reel 5 to 9), nine reeled fast. Made for big pike and muskie; small fish refuse it."},
    {"Red Suspending Jerkbait", 6,
     "A 5 1/2-inch, 1/2-ounce red jerkbait that neither floats nor sinks. Jerked at a medium pace (reel 3 to 8) it "
     "dives ten or eleven feet and hangs there; reeled fast, six or seven; slowed, it keeps going down. Smallmouth "
     "and pike."},
    {"Chartreuse Floating Minnow", 0,
     "A slim 4 1/2-inch, 3/8-ounce chartreuse minnow that floats. It runs just under the surface, two or three "
     "feet at a fast retrieve (reel 5 to 10). Smallmouth and pike in spring; not for small fish."},
    {"Red Floating Minnow", 0,
     "The 4 1/2-inch, 3/8-ounce floating minnow in red. A shallow runner: near the top at a medium pace, two or "
     "three feet when reeled fast. Walleye and smallmouth at dusk."},
    {"Grey Walking Stick", 2,
     "A 4-inch, 3/4-ounce cigar of a surface lure: it floats and walks from side to side on a medium retrieve "
     "(reel 5 to 9). Smallmouth, largemouth and muskie; too big for small fish."},
    {"Chartreuse Prop Bait", 2,
     "A small 2 1/2-inch, 1/4-ounce floater with a propeller that sputters at a medium-fast pace (reel 6 to 10). "
     "Bass on flat water early and late, and sunfish."},
    {"Red Lipless Rattler", 3,
     "A 3 1/2-inch, 3/4-ounce red lipless bait that sinks and vibrates. Counted down it fishes the bottom at a slow "
     "or medium pace; reeled fast (reel 6 to 10) it runs about six feet. Largemouth over the weed tops."},
    {"Red Rattling Vibe", 3,
     "A 3-inch, 1/2-ounce red vibrating bait. It sinks; a medium-fast retrieve (reel 6 to 10) holds it about five "
     "feet down and makes it shake. Bass and walleye."},
    {"Orange Rattling Vibe", 3,
     "The 3-inch, 1/2-ounce vibrating bait in orange. It sinks and shakes at a medium-fast pace (reel 6 to 10), "
     "five feet or so down when reeled fast. Smallmouth and walleye in stained water."},
    {"Small Red Vibrator", 3,
     "A 2 3/8-inch, 1/2-ounce red lipless vibrator. It sinks; reeled fast (reel 6 to 10) it runs three feet down "
     "and hums. Smallmouth, perch and walleye; it rarely snags."},
    // Numbers 28 and 29 have no body in the lure model (no mass), so no lure carries them.
    {nullptr, 0, nullptr},
    {nullptr, 0, nullptr},
    {"Red Six-Inch Worm", 6,
     "A 6-inch red worm on a 1-ounce bullet weight. It sinks straight to the bottom: crawl it slowly (reel 3 to 5) "
     "through the weeds. Largemouth and pike; small fish cannot take it."},
    {"Weedless Pumpkin Lizard", 6,
     "A 5-inch pumpkin lizard, about 3/4 ounce rigged weedless: it sinks and slides through any cover without a "
     "snag. Crawl it slowly (reel 3 to 5). The bait for big largemouth around their beds."},
    {"Orange Bucktail Jig", 4,
     "A 3/4-ounce jig with a 2 3/8-inch orange bucktail. It sinks; swim it at a medium pace (reel 6 to 10), about "
     "ten feet down, or hop it on the bottom. Walleye above all, and perch."},
    {"Black Swim Jig", 4,
     "A compact 5/8-ounce black jig with a full skirt. It sinks fast; swim it at a medium-fast pace (reel 7 to 10) "
     "along the weed edges. Largemouth first, then pike."},
    {"Muskie Bucktail Spinner", 5,
     "A 5-inch, 2-ounce red bucktail with two big blades. It sinks deep and wants the fastest retrieve you can "
     "give it, reeling and sweeping the rod. Made for muskie and big pike; small fish refuse it."},
    {"Shiner Minnows", 7,
     "Lively 3 1/2-inch shiners. A shiner barely sinks and swims up when pulled: fish it slowly (reel 3 to 5), "
     "three feet down or less. Walleye, bass, perch and sunfish love them."},
    {"Nightcrawlers", 7,
     "Big 4-inch worms. Threaded on a hook they sink to the bottom; drift them slowly (reel 3 to 5). Walleye, "
     "perch, sunfish and catfish."},
    {"Soft-Shell Crayfish", 7,
     "Live 2 3/4-inch crayfish on a 1-ounce sinker rig. They sink to the bottom; drag them slowly over rock (reel "
     "4 to 8). Smallmouth bass and catfish take them readily."},
    {"Cut Sucker Bait", 7,
     "3 1/2-inch chunks of sucker on a heavy 2 1/2-ounce sinker rig. They sink to the bottom: let them lie or drag "
     "them slowly. Big catfish, and pike, find them by smell; small fish refuse them."},
};

namespace {

// An entry's file name inside the container and the description for its record header. Both point
// at string literals, so the tables own nothing. The strength of a line or the drag of a reel is
// in the description text alone, because the header's value field is written as 0 for both.
struct PLAIN_RECORD {
  // The number is written out by hand and counts from 1, so row i carries number i + 1: row 0
  // holds REE001.REE in one table and LIN001.LIN in the other.
  const char* entry;
  // MakeRecordHeader keeps at most 31 characters. The longest name in these two tables,
  // "Baitcasting Reel, 12 lb Drag", has 28, so it goes in whole with four zeros after it.
  const char* name;
};

// Reels and lines, in the order the equipment dialog lists them: reel i goes with line i, its
// drag at the top setting a tenth of the line's strength per step (0.8, 1.0, 1.2 lb).
const PLAIN_RECORD kReels[] = {{"REE001.REE", "Spincast Reel, 8 lb Drag"},
                               {"REE002.REE", "Spinning Reel, 10 lb Drag"},
                               {"REE003.REE", "Baitcasting Reel, 12 lb Drag"}};
// Rows must stay in step with kReels, since the pairing rests on position alone and nothing here
// checks it. Row 1 pairs LIN002.LIN with REE002.REE, both at 10 lb; adding or moving a line means
// doing the same to its reel.
const PLAIN_RECORD kLines[] = {
    {"LIN001.LIN", "8 lb Monofilament"}, {"LIN002.LIN", "10 lb Monofilament"}, {"LIN003.LIN", "12 lb Monofilament"}};

}  // namespace

// Adds the lures, then the rods, reels and lines, to a container the caller owns. The lure, reel
// and line records are bare 48-byte headers, told apart by their type number: 4 for a lure, 6 for
// a reel, 7 for a line. No state is kept between calls, so a second call on the same container
// hands it the same entries again.
void AddCatalogueEntries(CONTAINER_WRITER& equipment) {
  // Runs over the whole table, empty rows included, because a lure's number is its place plus one.
  // Counting just the filled rows would name the worm at index 29 LURE028.LUR instead of
  // LURE030.LUR, and the lures after the gap would no longer match their rows of the lure model.
  for (int i = 0; i < CATALOGUE_LURES; ++i) {
    // Ample room: a three-digit number needs 12 bytes with the closing NUL, and even a ten-digit
    // one would need 19.
    char entry[32];
    // Zero padding to three digits makes index 0 LURE001.LUR and index 37 LURE038.LUR, so the
    // names have equal length and sort as text in number order up to 999.
    std::snprintf(entry, sizeof entry, "LURE%03d.LUR", i + 1);
    const CATALOGUE_LURE& lure = g_catalogue_lures[i];
    // Numbers 28 and 29 get no entry, so LURE027.LUR is followed by LURE030.LUR. The test has to
    // come before the header is built: making MakeRecordHeader's std::string argument from a null
    // pointer is undefined behaviour.
    if (lure.name == nullptr) continue;
    // The category travels in the header's value field: the Black Popper, category 2, becomes type
    // 4, version 0, value 2. The cast narrows to the field's 16 bits, which the table's
    // categories, 0 to 7, fit easily. The name is the only text stored here, not the shop's word
    // on the lure; the longest, "Chartreuse Floating Minnow", has 26 characters and is not cut.
    equipment.Add(entry, MakeRecordHeader(4, 0, static_cast<int16_t>(lure.category), lure.name));
  }
  // The rods go in between the lures and the reels. Moving this call changes the order in which
  // the container receives its entries, though not their names.
  AddRodEntries(equipment);
  // Version and value are 0 for each reel, so the three records differ in their descriptions
  // alone.
  for (const PLAIN_RECORD& reel : kReels) equipment.Add(reel.entry, MakeRecordHeader(6, 0, 0, reel.name));
  // The same layout under type 7, so a line can be told from a reel by its header without looking
  // at the entry name.
  for (const PLAIN_RECORD& line : kLines) equipment.Add(line.entry, MakeRecordHeader(7, 0, 0, line.name));
}

// The site goes to the container passed here as a single header. Type, version and value are all
// 0, so bytes 6 to 15 of the record are zero, and what identifies it is the tag in front and the
// description from byte 16. "BAY OF OSTREL" takes 13 of the 32 description bytes and zeros fill
// the other 19; the entry name carries a shortened form of it.
void AddSiteEntries(CONTAINER_WRITER& site) { site.Add("BO-OSTRL.SIT", MakeRecordHeader(0, 0, 0, "BAY OF OSTREL")); }
