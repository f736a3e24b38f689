// The sound container's entries: one "NNN.TWR" for every sound number the game plays,
// preloads or lists, each the raw unsigned 8-bit mono PCM at 22,050 Hz that the sound
// manager hands to the kit whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "datagen/container_writer.h"
#include "datagen/sounds_speech.h"

// One spoken comment: its number, who says it and the words.
struct SOUND_COMMENT {
  int32_t number;
  SPEECH_VOICE voice;
  const char* words;
};

// Every spoken comment, in number order.
const std::vector<SOUND_COMMENT>& SoundComments();

// Adds every effect and comment to the sound container. The comments need espeak-ng: when it
// is missing or fails, the generator stops with a message naming the package.
void AddSoundEntries(CONTAINER_WRITER& sounds);

// Builds the entries as AddSoundEntries adds them: the entry name and its bytes, in number
// order; false (and the reason in `error`) when a comment cannot be spoken.
bool BuildSoundEntries(std::vector<std::pair<std::string, std::vector<uint8_t>>>* entries, std::string* error);
