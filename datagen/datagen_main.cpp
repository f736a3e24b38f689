// tarnw_datagen: writes the run directory of the programs (and, on request, the seeds of
// the fuzz targets).
#include <cstdio>
#include <cstring>
#include <string>

#include "datagen/run_directory.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tarnw_datagen RUN_DIRECTORY\n");
    return 2;
  }
  return WriteRunDirectory(argv[1]);
}
