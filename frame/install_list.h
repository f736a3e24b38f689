// The program's install list: the folders above the frame connect their window builders,
// command handlers and main-window subjects through it, so that the frame names none of them.
#pragma once

#include <cstdint>

class SCENE;

// One folder's installer: connects what the folder builds to the main window's tables.
using PROGRAM_INSTALLER = void (*)();

// The loads of start-up step 19, in their order; each has its own message.
enum : int32_t {
  PROGRAM_SCENE_LOAD_MODEL = 0,      // the lake model and map
  PROGRAM_SCENE_LOAD_SPRITES = 1,    // the lake view's sprite sheets
  PROGRAM_SCENE_LOAD_CAST_REEL = 2,  // the cast-and-reel picture
};

// Start-up step 19 of the folder that builds the scene, named beside the install list: makes
// the scene and loads it, and puts the scene's main-window subjects in place before the main
// window exists (its first call is for the scene). 0, or a negative code with `failed_load`
// set to the PROGRAM_SCENE_LOAD_ that failed.
using PROGRAM_SCENE_MAKER = int32_t (*)(SCENE** scene, int32_t* failed_load);

// Runs the installers of a list ended by a null entry (a null list runs none).
void RunInstallList(const PROGRAM_INSTALLER* installers);
