// tilekit: the tile and map data core on the command line.
#include <iostream>

#include "tilekit/tilekit.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return tilekit::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
