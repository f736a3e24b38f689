// The configuration text that the 32-bit DOS extender reads from the program file when it
// loads the program. No code of the program reads it.
#pragma once

// The text: lines ending in a line feed, closed by a zero byte.
extern const char g_extender_config[];
