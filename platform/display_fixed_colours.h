// The fixed colours of 256-colour screens, shared by the display and the data generator.
#pragma once

#include <cstdint>

#include "platform/display_types.h"

// How many entries each end of the palette keeps fixed.
constexpr int32_t DISPLAY_FIXED_COUNT = 10;
// The first entry of the low and of the high fixed run.
constexpr int32_t DISPLAY_FIXED_LOW_FIRST = 0;
constexpr int32_t DISPLAY_FIXED_HIGH_FIRST = 246;
// Entries 0 to 9.
constexpr RGB_PALETTE DISPLAY_FIXED_LOW[DISPLAY_FIXED_COUNT] = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
    {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {164, 202, 241}};
// Entries 246 to 255.
constexpr RGB_PALETTE DISPLAY_FIXED_HIGH[DISPLAY_FIXED_COUNT] = {
    {255, 255, 255}, {161, 161, 164}, {128, 128, 128}, {255, 0, 0},   {0, 255, 0},
    {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255}, {255, 255, 255}};
