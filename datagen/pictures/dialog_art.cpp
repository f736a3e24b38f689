// The trip dialogs' pictures into the picture container, with the fixed colours as their
// palette (the dialogs load none).
#include "datagen/pictures/dialog_art.h"

#include <string>

#include "datagen/art/palette_ramps.h"
#include "datagen/art/pcx_writer.h"
#include "datagen/container_writer.h"

void AddDialogPictures(CONTAINER_WRITER& pictures) {
  ART_PALETTE palette;
  palette.SetFixedColours();
  for (int32_t month = 0; month < 5; ++month) {
    const ART_CANVAS calendar = DrawCalendarPicture(month);
    pictures.Add("WINCAL" + std::to_string(month + 1) + ".TWI",
                 EncodePcx(calendar.Width(), calendar.Height(), calendar.Pixels(), palette.Rgb()));
  }
  const ART_CANVAS climate = DrawClimatePicture();
  pictures.Add("CLIMAT.TWI", EncodePcx(climate.Width(), climate.Height(), climate.Pixels(), palette.Rgb()));
}
