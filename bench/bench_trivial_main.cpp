// The trivial process of the start-up benchmarks: a C++ program that links the C++ run-time
// as TARNW does and returns at once, the fair zero of a program's start.
#include <string>

int main(int argc, char* argv[]) {
  // A call into the C++ library, so that it is linked and loaded as the program's is.
  const std::string name = argc > 0 ? std::string(argv[0]) : std::string();
  return name.compare(0, 0, std::string()) == 0 ? 0 : 1;
}
