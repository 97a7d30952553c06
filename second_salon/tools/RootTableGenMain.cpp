// Writes the hair-root tables' source to the file named on the command line (or to stdout).
#include <cstdio>
#include <fstream>

#include "RootTableGen.hpp"

int main(int argc, char** argv) {
    const std::string text = lumesca::roottables::generate();
    if (argc < 2) {
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << text;
    return out ? 0 : 1;
}
