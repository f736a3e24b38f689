// The fishing tips of the default data set, four per fish species (where to look, the
// season, the weather and time of day, what to offer), and the text container's entries.
#include "datagen/texts.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "datagen/catalogue.h"
#include "datagen/container_writer.h"
#include "datagen/tales.h"

namespace {

// Turns the data set's texts into numbered entries of the text container. AddTextEntries walks
// four sources in turn: the species tips kept here, the lure catalogue, the tales and the news.
// Each text passes through TextEntry, which wraps it with WrapText and returns the bytes, and the
// entry name is built from the loop index plus one. An item's position in its table fixes its
// entry number, so reordering a table changes the data set even when no wording changes.
struct SPECIES_TIPS {
  const char* code;
  // The index picks the entry number: tips[2] of "WY" becomes INFWY003.TWT.
  const char* tips[4];
};

// Each code goes straight into the entry names, so it must be unique; two rows with one code would
// ask for the same four names.
const SPECIES_TIPS kTips[] = {
    {"SM",
     {"Smallmouth bass live over rock and gravel. Look for them on rocky points, reefs and drop-offs in "
      "ten to twenty feet of water.",
      "In late May and June smallmouth guard their nests on gravel flats. In high summer they move deeper "
      "as the water warms.",
      "A light chop on the water makes smallmouth bold. On bright calm days fish deeper and slower.",
      "Smallmouth love crayfish. Crawdad crankbaits, tube jigs and live leeches are hard to beat."}},
    {"LM",
     {"Largemouth bass hide in weeds, lily pads and around fallen trees in shallow, warm bays.",
      "Largemouth feed best once the water passes 18 degrees. June and July are their months.",
      "Fish the surface at dawn and dusk. At midday work a plastic worm slowly through the thickest weeds.",
      "Try a weedless frog over the pads or a jig and pig pitched into heavy cover for a big one."}},
    {"NP",
     {"Northern pike lie in ambush along weed edges and in shallow bays. They strike from cover.",
      "Pike like cool water. Spring and September are best; in midsummer the big ones go deeper.",
      "Cloudy, windy days put pike on the prowl. They feed all day long and seldom at night.",
      "Spoons, spinnerbaits and jerkbaits all catch pike. Their teeth cut light line, so use a stout one."}},
    {"WY",
     {"Walleye school on rocky humps, gravel bars and weed edges, often near deep water.",
      "After the spawn in May walleye feed in the shallows. In summer look for them deeper by day.",
      "Walleye have eyes made for dim light. Dusk, dawn, cloudy skies and a good chop are walleye weather.",
      "Jigs tipped with a minnow, nightcrawlers and leeches on a slow drift take the most walleye."}},
    {"MK",
     {"Muskie prowl the edges of big weed beds and rocky reefs. They roam widely and there are few of "
      "them.",
      "Muskie grow active as the water warms. The biggest are often caught in the cool days of September.",
      "A muskie may follow a lure many times before striking. Overcast, windy days are the best chance.",
      "Throw big bucktails, gliders and live suckers, and reel right up to the boat: strikes come late."}},
    {"YP",
     {"Yellow perch travel in big schools over sand and weed flats. Where you catch one, stay and catch "
      "more.",
      "Perch bite all season long. In summer they gather in deeper water near the weeds.",
      "Perch feed in daylight and rest at night. Midday can be as good as morning.",
      "Small jigs, inline spinners and pieces of nightcrawler on a small hook catch perch."}},
    {"SF",
     {"Sunfish live in the shallow weedy edges of bays, close to docks and fallen trees.",
      "Sunfish nest on sandy shallows in June. The bright males guard the nests and bite readily.",
      "On warm sunny afternoons sunfish are easy to find in the shallows near shore.",
      "A small hook and a bit of worm under a bobber is all it takes. Children love to catch them."}},
    {"CF",
     {"Catfish stay near the bottom in deep holes, channels and around soft mud flats.",
      "Catfish like warm water. July and August are their best months.",
      "Catfish feed at dusk and through the night. A dark, rainy day also gets them moving.",
      "Fish nightcrawlers or cut bait right on the bottom, and give the catfish time to take it."}},
};

// Copies only the characters of the wrapped text, so the entry carries no terminating zero.
std::vector<uint8_t> TextEntry(const std::string& text) {
  std::string wrapped = WrapText(text);
  return std::vector<uint8_t>(wrapped.begin(), wrapped.end());
}

}  // namespace

// Works greedily: words are gathered into `line` until the next one would not fit, then the line
// is written out. A word longer than `width` is not split and gets a line of its own.
std::string WrapText(const std::string& text, size_t width) {
  std::string out;
  std::istringstream paragraphs(text);
  std::string paragraph;
  bool first = true;
  while (std::getline(paragraphs, paragraph)) {
    // The paragraph before has already ended its last line, so this second CR LF is what makes the
    // empty line.
    if (!first) out += "\r\n";
    first = false;
    // Reading by words drops leading blanks and turns runs of blanks into one, so spacing in the
    // source text does not survive.
    std::istringstream words(paragraph);
    std::string word, line;
    while (words >> word) {
      // The 1 is the blank before the word. At width 30, a line of 24 takes a word of 5 (24 + 1 +
      // 5 = 30) but not one of 6.
      if (!line.empty() && line.size() + 1 + word.size() > width) {
        out += line + "\r\n";
        line.clear();
      }
      line += (line.empty() ? "" : " ") + word;
    }
    // Writes the last, partly filled line; a paragraph without words adds nothing here.
    if (!line.empty()) out += line + "\r\n";
  }
  return out;
}

void AddTextEntries(CONTAINER_WRITER& texts) {
  for (const SPECIES_TIPS& species : kTips) {
    for (int i = 0; i < 4; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "INF%s%03d.TWT", species.code, i + 1);
      texts.Add(name, TextEntry(species.tips[i]));
    }
  }
  for (int i = 0; i < CATALOGUE_LURES; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "LURE%03d.TWT", i + 1);
    // The number comes from the table position, so a skipped slot leaves a gap: with index 4
    // unnamed, LURE005.TWT is left out and the next lure is still LURE006.TWT.
    if (g_catalogue_lures[i].name == nullptr) continue;
    // The newline makes the name a paragraph of its own, so it stands as a heading with an empty
    // line between it and the description.
    texts.Add(name, TextEntry(std::string(g_catalogue_lures[i].name) + "\n" + g_catalogue_lures[i].text));
  }
  for (int i = 0; i < TEXT_TALES; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "TAL%03d.TWT", i + 1);
    texts.Add(name, TextEntry(g_fishing_tales[i]));
  }
  for (int i = 0; i < TEXT_NEWS; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "NEWS%03d.TWT", i + 1);
    texts.Add(name, TextEntry(g_lodge_news[i]));
  }
}
