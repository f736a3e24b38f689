// The credits colours 203 to 239, shared by the tile sheet and the two credits pages: ramps
// of blue (night sky and water), gold (titles and frames), grey (text), green (the fish) and
// foam, each from its darkest to its lightest colour.
#pragma once

#include "datagen/art/palette_ramps.h"

constexpr ART_RAMP CREDITS_BLUE{203, 12};
constexpr ART_RAMP CREDITS_GOLD{215, 8};
constexpr ART_RAMP CREDITS_GREY{223, 8};
constexpr ART_RAMP CREDITS_GREEN{231, 5};
constexpr ART_RAMP CREDITS_FOAM{236, 4};
static_assert(CREDITS_BLUE.first == 203 && CREDITS_FOAM.first + CREDITS_FOAM.count - 1 == 239,
              "the ramps cover the credits colours");
