// The help topics of the two programs: one title and text per help context, as the help
// window shows them (lines end in LF).
#pragma once

#include <cstdint>
#include <vector>

// One topic of a help file.
struct HELP_TOPIC {
  int16_t context;    // the help context, also the object id in "~UI_HELP"
  const char* name;   // object name, unique within the file
  const char* title;  // window title
  const char* text;   // body text
};

// The topics of the simulation's help file, in context order.
const std::vector<HELP_TOPIC>& GameHelpTopics();

// The topics of the setup program's help file, in context order.
const std::vector<HELP_TOPIC>& SetupHelpTopics();
