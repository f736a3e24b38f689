// The program's one record of program-wide state.
#include "platform/program_state.h"

PROGRAM_STATE g_program;
