// The colour ramps of the intro pictures' palette (entries 10 to 245), dark to light.
#pragma once

#include "datagen/art/palette_ramps.h"

constexpr ART_RAMP RAMP_SKY{10, 48};     // night blue at the top to the glow at the horizon
constexpr ART_RAMP RAMP_SUN{58, 8};      // the sun's disc
constexpr ART_RAMP RAMP_CLOUD{66, 12};   // clouds, violet to lit rose
constexpr ART_RAMP RAMP_HILLS{78, 8};    // the far hills in the haze
constexpr ART_RAMP RAMP_FOREST{86, 12};  // pines and the shore
constexpr ART_RAMP RAMP_WATER{98, 48};   // deep water to the bright mirror of the sky
constexpr ART_RAMP RAMP_GLINT{146, 8};   // the sun's glitter
constexpr ART_RAMP RAMP_FISH{154, 20};   // the trout's back to its belly
constexpr ART_RAMP RAMP_FIN{174, 8};     // fins and the red band
constexpr ART_RAMP RAMP_EYE{182, 4};     // pupil, dark iris, gold iris, highlight
constexpr ART_RAMP RAMP_SPRAY{186, 12};  // spray and drops
constexpr ART_RAMP RAMP_REED{198, 12};   // reeds and cattails
constexpr ART_RAMP RAMP_GOLD{210, 20};   // the title's letters
constexpr ART_RAMP RAMP_EDGE{230, 8};    // the title's outline
constexpr ART_RAMP RAMP_BLUE{238, 8};    // the site's name
