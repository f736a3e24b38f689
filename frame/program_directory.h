// The drive step both programs take at start: to the program's own drive and directory,
// with the drive messages when the program path names no drive they can use.
#pragma once

// Changes to the drive and directory of `program_path` (a DOS path) and leaves the run
// path, with its trailing backslash, in g_program.run_path. Prints the drive messages and
// flushes the streams when the drive is missing or cannot be made current; false then.
// With `directory_counts` false a failed change of directory is not a failure.
bool ChangeToProgramDirectory(const char* program_path, bool directory_counts);
