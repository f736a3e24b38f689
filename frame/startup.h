// Start-up and shutdown of TARNW.
#pragma once

// DOS critical-error handler: every error is answered with "ignore" (0), so file operations
// simply fail and DOS never prompts the user.
int CriticalErrorHandler(unsigned device_error, unsigned error_code);
