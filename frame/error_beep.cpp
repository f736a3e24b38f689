// The error beep: the preloaded refused sound, or the PC speaker when that cannot play.
#include "frame/error_beep.h"

#include "platform/sound_effects.h"

void ErrorBeep() {
  if (IsSoundGateOpen(SOUND_GATE_ACTION)) {
    PlayActionSound(g_sound_preloads[SOUND_SLOT_REFUSED], 0, SOUND_DEFAULT_VOLUME);
  } else {
    PlaySpeakerTone(200, 100);
  }
}
