// The ten built-in pointer images of the mouse device's commands 0x510 to 0x519: hot spot,
// size and colour bytes (0 outline, 246 inside, 7 hourglass sand, 255 transparent).
#pragma once

#include <cstdint>

// First and last pointer command.
constexpr int32_t POINTER_FIRST_ID = 0x510;
constexpr int32_t POINTER_LAST_ID = 0x519;
// The transparent colour of pointer images.
constexpr uint8_t POINTER_TRANSPARENT = 255;

// One pointer image: bytes are hot-spot x, hot-spot y, width, height, then width x height
// colour bytes row by row.
struct POINTER_IMAGE {
  int32_t id;
  const uint8_t* image;
};

// The image of a pointer command, or null for another id.
const uint8_t* PointerImage(int32_t id);
// Hot spot and size of an image.
inline int32_t PointerHotX(const uint8_t* image) { return image[0]; }
inline int32_t PointerHotY(const uint8_t* image) { return image[1]; }
inline int32_t PointerWidth(const uint8_t* image) { return image[2]; }
inline int32_t PointerHeight(const uint8_t* image) { return image[3]; }
// The colour bytes after the four-byte head.
inline const uint8_t* PointerPixels(const uint8_t* image) { return image + 4; }
