// Spoken comments for the sound effects, synthesised at data-build time by the espeak-ng
// command line program and brought to the effects' rate of 22,050 Hz.
#pragma once

#include <string>

#include "datagen/sounds_synth.h"

// Who speaks a comment.
enum SPEECH_VOICE {
  SPEECH_ANGLER,  // the player's angler
  SPEECH_BUDDY,   // the fishing buddy and the people of the places
};

// True when the espeak-ng program can be run.
bool SpeechAvailable();

// Speaks `text` in `voice`; the samples at SYNTH_RATE, or an empty buffer (and the reason in
// `error`) when espeak-ng fails or writes no readable wave file.
SYNTH_BUFFER SpeakPhrase(const std::string& text, SPEECH_VOICE voice, std::string* error);

// Reads a RIFF wave file's 16-bit or 8-bit PCM (first channel) and resamples it linearly to
// SYNTH_RATE; empty when the bytes are not such a file.
SYNTH_BUFFER DecodeWave(const std::string& bytes);
