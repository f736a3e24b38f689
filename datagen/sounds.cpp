// The sound container's entries: the synthesised effects and the spoken comments of the
// angler and the buddy, each named by its number as the sound manager looks it up.
#include "datagen/sounds.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "datagen/sounds_recipes.h"
#include "datagen/sounds_synth.h"

namespace {

// Comments come out of espeak-ng a little hot; this leaves headroom in the mix.
constexpr double SOUND_SPEECH_LEVEL = 0.8;

// The %03d pads short numbers and never cuts long ones, so 1 becomes "001.TWR", 57 becomes
// "057.TWR" and 1000 becomes "1000.TWR". Sixteen bytes hold even the longest int: 11 characters
// with its sign, 4 for the ending and the closing zero.
std::string EntryName(int32_t number) {
  char name[16];
  std::snprintf(name, sizeof name, "%03d.TWR", static_cast<int>(number));
  return name;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference and the word pointers, which are string literals. A comment's number must not be one
// of the effects' numbers, because BuildSoundEntries keeps one sound a number. Gaps in the
// numbering, such as 510 and 511, simply have no comment here.
const std::vector<SOUND_COMMENT>& SoundComments() {
  static const std::vector<SOUND_COMMENT> comments = {
      // Starting a trip, by the angler's level: beginner, amateur, professional.
      {500, SPEECH_ANGLER, "Okay, time to learn a little fishing."},
      {501, SPEECH_ANGLER, "Alright. Let's go catch some big ones."},
      {502, SPEECH_ANGLER, "Let's see what's biting today."},
      {503, SPEECH_BUDDY, "Any more and you'll sink!"},
      // Clicking the map where the boat cannot go.
      {504, SPEECH_BUDDY, "We can't drive the boat up on land."},
      {505, SPEECH_BUDDY, "We can't get there from here."},
      {506, SPEECH_BUDDY, "That's dry land. Pick a spot on the water."},
      {507, SPEECH_BUDDY, "That's not even on the lake."},
      {508, SPEECH_BUDDY, "Try somewhere on the water."},
      {509, SPEECH_BUDDY, "The boat won't go there."},
      // After a boat trip: open water, or a new spot.
      {512, SPEECH_BUDDY, "Nothing special around here."},
      {513, SPEECH_BUDDY, "Open water. Might as well try it."},
      {514, SPEECH_BUDDY, "Not much cover out here."},
      {515, SPEECH_BUDDY, "This looks like a good spot."},
      {516, SPEECH_BUDDY, "Nice weed bed here."},
      {517, SPEECH_BUDDY, "There should be fish around these rocks."},
      {518, SPEECH_BUDDY, "Let's work this drop off."},
      {519, SPEECH_BUDDY, "I like the look of this point."},
      {520, SPEECH_BUDDY, "Great spot. Get a line in the water."},
      // Back at the dock.
      {521, SPEECH_BUDDY, "Good day on the water."},
      {522, SPEECH_BUDDY, "Not bad at all."},
      {523, SPEECH_BUDDY, "Slow day. Tomorrow will be better."},
      {524, SPEECH_BUDDY, "What a haul! That's a lot of fish."},
      {525, SPEECH_BUDDY, "A new record! Your name goes up in the lodge."},
      // Casting and the retrieve.
      {526, SPEECH_BUDDY, "Nice long cast!"},
      {527, SPEECH_BUDDY, "Wow, look at that distance."},
      {531, SPEECH_ANGLER, "Oh no, it got away."},
      {532, SPEECH_ANGLER, "He spit the hook."},
      {533, SPEECH_ANGLER, "Lost him!"},
      {534, SPEECH_ANGLER, "That one got off."},
      {543, SPEECH_ANGLER, "He broke the line!"},
      {544, SPEECH_BUDDY, "Too much line out. He snapped it."},
      {545, SPEECH_ANGLER, "That fish was just too strong."},
      {547, SPEECH_BUDDY, "Your tackle box is empty. Better visit the bait shop."},
      // Catches.
      {548, SPEECH_BUDDY, "That's a beauty!"},
      {549, SPEECH_BUDDY, "What a nice fish!"},
      {550, SPEECH_BUDDY, "That one makes the trophy board!"},
      {551, SPEECH_BUDDY, "A new lake record smallmouth!"},
      {552, SPEECH_BUDDY, "A new lake record largemouth!"},
      {553, SPEECH_BUDDY, "A new lake record pike!"},
      {554, SPEECH_BUDDY, "A new lake record walleye!"},
      {555, SPEECH_BUDDY, "A new lake record muskie!"},
      {557, SPEECH_ANGLER, "Just a little one."},
      {558, SPEECH_BUDDY, "Throw him back to grow."},
      {559, SPEECH_ANGLER, "That's a small one."},
      {560, SPEECH_ANGLER, "Just some junk."},
      {561, SPEECH_ANGLER, "An old boot. Nobody's missing that."},
      {562, SPEECH_ANGLER, "I think I'm snagged."},
      {564, SPEECH_ANGLER, "The lure is just sitting there."},
      {565, SPEECH_ANGLER, "Nothing's happening. Better reel in."},
      {566, SPEECH_ANGLER, "The line broke!"},
      {567, SPEECH_ANGLER, "There goes my lure."},
      // The snapshot.
      {568, SPEECH_BUDDY, "Say cheese!"},
      {569, SPEECH_BUDDY, "Hold it up and smile."},
      {571, SPEECH_BUDDY, "Hold still, one more."},
      // The day's light, and the end.
      {574, SPEECH_BUDDY, "The sun is getting low."},
      {575, SPEECH_BUDDY, "It's getting dark. We should head in soon."},
      {577, SPEECH_ANGLER, "See you next time!"},
  };
  return comments;
}

// Effects and comments meet in one map keyed by number, which both orders them and leaves a single
// sound for each number. On failure the caller's `entries` stay as they were.
bool BuildSoundEntries(std::vector<std::pair<std::string, std::vector<uint8_t>>>* entries, std::string* error) {
  std::map<int32_t, std::vector<uint8_t>> by_number;
  // The effects go in first, so a comment with the same number would replace the effect without a
  // message.
  for (const SOUND_RECIPE& recipe : SoundRecipes()) by_number[recipe.number] = SynthesiseEffect(recipe.number);
  for (const SOUND_COMMENT& comment : SoundComments()) {
    // An empty buffer is the sign of failure; the reason is left to SpeakPhrase, which is handed
    // `error`. The first phrase that fails ends the whole build.
    SYNTH_BUFFER speech = SpeakPhrase(comment.words, comment.voice, error);
    if (speech.empty()) return false;
    // Ten milliseconds of fade at both ends keep the speech from starting or stopping with a
    // click.
    SynthFadeEdges(speech, 0.01);
    by_number[comment.number] = SynthToPcm(speech, SOUND_SPEECH_LEVEL);
  }
  // Clearing waits until every phrase has been spoken, which is what leaves the caller's list
  // untouched on failure.
  entries->clear();
  // Walking the map gives numeric order, with 997 to 999 before 1000; sorting by name would put
  // "1000.TWR" ahead of "997.TWR". The bytes are moved out, as the map is dropped right after.
  for (auto& [number, data] : by_number) entries->emplace_back(EntryName(number), std::move(data));
  return true;
}

void AddSoundEntries(CONTAINER_WRITER& sounds) {
  // Asked before anything is synthesised, so a missing program is reported at once and not after
  // the effects have been made.
  if (!SpeechAvailable()) {
    std::fprintf(stderr,
                 "tarnw_datagen: the spoken comments need the espeak-ng program "
                 "(Debian package espeak-ng), which cannot be run\n");
    std::exit(1);
  }
  std::vector<std::pair<std::string, std::vector<uint8_t>>> entries;
  std::string error;
  // Everything is built before the first Add, so a failed phrase ends the program with no sound
  // put in the container.
  if (!BuildSoundEntries(&entries, &error)) {
    std::fprintf(stderr, "tarnw_datagen: %s\n", error.c_str());
    std::exit(1);
  }
  // Entries are added in number order, and each sound's bytes are handed over by move, leaving
  // `entries` with empty data.
  for (auto& [name, data] : entries) sounds.Add(name, std::move(data));
}
