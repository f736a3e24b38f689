// The fight's tables per species: pull factors, action weights by mode, opening sequences,
// jump chances and action durations.
#pragma once

#include <cstdint>

// Species of the fight (index 0..8: the eight fish and the special fish).
constexpr int32_t FIGHT_SPECIES = 9;
// Modes 1 to 6.
constexpr int32_t FIGHT_MODES = 6;
// Actions 1 to 13.
constexpr int32_t FIGHT_ACTIONS = 13;
// Opening sequences per species, and actions per sequence.
constexpr int32_t FIGHT_SEQUENCES = 3;
constexpr int32_t FIGHT_SEQUENCE_ACTIONS = 3;

// One opening sequence: its chance in percent and its actions in play order (0 ends it).
struct FIGHT_SEQUENCE {
  int32_t percent;
  int32_t actions[FIGHT_SEQUENCE_ACTIONS];
};

// Seconds an action lasts, at least and at most.
struct FIGHT_DURATION {
  int32_t minimum, maximum;
};

// The pull of each species.
extern const float g_fight_species_pull[FIGHT_SPECIES];
// The speed and pull factor of each mode (index mode - 1).
extern const float g_fight_mode_factors[FIGHT_MODES];
// Percent of each action (index action - 1) by species and mode (index mode - 1). The mode-3
// column lists the opening actions and is never drawn from.
extern const int32_t g_fight_action_weights[FIGHT_SPECIES][FIGHT_MODES][FIGHT_ACTIONS];
// The opening sequences by species.
extern const FIGHT_SEQUENCE g_fight_sequences[FIGHT_SPECIES][FIGHT_SEQUENCES];
// Jump chances in percent for the 1st, 2nd, 3rd and later jump in a mode, by species and
// mode, as the fight reads them (row species x 6 + mode of the stored table, so mode 6 reads
// the next species' first row; the special fish's reads as zero).
extern const int32_t g_fight_jump_chances[FIGHT_SPECIES][FIGHT_MODES][4];
// Durations of the strike (mode 2) and of the later modes (3 to 6).
extern const FIGHT_DURATION g_fight_strike_durations[FIGHT_SPECIES];
extern const FIGHT_DURATION g_fight_later_durations[FIGHT_SPECIES];
