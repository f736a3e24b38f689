// The error beep: the preloaded refused sound, or the PC speaker when that cannot play.
#include "frame/error_beep.h"

#include "data/config_file.h"
#include "platform/sound_effects.h"

void ErrorBeep() {
  if (IsSoundInitialised() && g_option_sound_on == 1 && g_option_action == 1) {
    PlaySound(g_sound_preloads[SOUND_SLOT_REFUSED], 0, 32768);
  } else {
    PlaySpeakerTone(200, 100);
  }
}
