// Writes the salon's root lists and default-hair tables beside itself. Run by hand after a
// change to the generator, then commit both files:
//   build/dev/salon/tables/GenerateSalonTables salon/tables
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "salon/tables/TableSynthesis.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const lumesca::tables::SynthesisedTables tables = lumesca::tables::Synthesise();
        const std::string folder = argv[1];
        for (const auto& [name, text] :
             {std::pair{"/RootTables.cpp", lumesca::tables::RootSource(tables)},
              std::pair{"/DefaultHairTables.cpp", lumesca::tables::DefaultHairSource(tables)}}) {
            std::ofstream out(folder + name, std::ios::binary);
            out << text;
            if (!out) {
                std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), name);
                return 1;
            }
        }
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
