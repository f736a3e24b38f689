// The toolkit's one record of program-wide state.
#include "kits/toolkit/toolkit_state.h"

TOOLKIT_STATE g_toolkit;
