// The map screen's position readout: the travel target's latitude and longitude in degrees,
// minutes and seconds, the arrival time of the trip there, and the zoom level's picture.
#pragma once

#include <cstdint>

#include "kits/toolkit/toolkit_types.h"

class SCENE;
class TOOLKIT_WINDOW_OBJECT;

// One line of degrees, minutes and seconds ("46\xAE 30' 12\"") from whole seconds of arc.
void FormatArcSeconds(int32_t seconds, char* text, int32_t size);
// The target's latitude and longitude in whole seconds.
void TargetArcSeconds(const SCENE& scene, int32_t* latitude, int32_t* longitude);
// The arrival line: "     -/-" for no trip, else the time, in parentheses across land.
void FormatArrivalLine(int32_t steps, int32_t hour, int32_t minute, int32_t second, int32_t travel_time, char* text,
                       int32_t size);
// The travel time of the planned trip (hundredths), as the readout last computed it.
int32_t PositionTravelTime();

// Remembers the panel and places the zoom picture and the three lines.
void AttachPositionInfo(SCENE& scene, TOOLKIT_WINDOW_OBJECT* window);
// The whole panel into the work bitmap: the zoom picture, the two picture parts, the lines.
void DrawPositionInfo(SCENE& scene, TOOLKIT_WINDOW_OBJECT* window);
// The lines into the work bitmap and the panel shown within the clip.
void PaintPositionInfo(SCENE& scene, TOOLKIT_WINDOW_OBJECT* window, const TOOLKIT_RECT* clip);
// Mode 1 shows the lines and a changed zoom picture on the screen; 0 draws them into the
// work bitmap; -1 also restores each line's background first.
void UpdatePositionInfo(SCENE& scene, int32_t mode, TOOLKIT_WINDOW_OBJECT* window, const TOOLKIT_RECT* clip);
