// The recipes of the synthesised sound effects (everything but the spoken comments), by
// sound number.
#pragma once

#include <cstdint>
#include <vector>

// One synthesised effect: its number, a word on what it is, and whether it loops.
struct SOUND_RECIPE {
  int32_t number;
  const char* what;
  bool loops;
};

// Every synthesised effect, in number order.
const std::vector<SOUND_RECIPE>& SoundRecipes();

// The effect's unsigned 8-bit PCM at 22,050 Hz (empty for a number without a recipe).
std::vector<uint8_t> SynthesiseEffect(int32_t number);
