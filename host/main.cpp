// lumesca-host: the command-line host stand-in. Reads a script from a file or standard input
// and plays the Java host's part for the game library; see ScriptHost.hpp.
// Exit status: 0 when every line ran, 1 when some line was refused, 2 for a bad command line.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "host/HostOptions.hpp"
#include "host/ScriptHost.hpp"

int main(int argc, char** argv) {
    using namespace lumesca::standin;
    std::vector<std::string> args(argv + 1, argv + argc);
    OptionsResult parsed = parseHostOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "lumesca-host: " << parsed.error << "\n" << hostUsage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << hostUsage();
        return 0;
    }

    std::ifstream file;
    std::istream* in = &std::cin;
    if (parsed.options.script != "-") {
        file.open(parsed.options.script);
        if (!file) {
            std::cerr << "lumesca-host: cannot open the script \"" << parsed.options.script << "\"\n";
            return 2;
        }
        in = &file;
    }

    ScriptHost host(std::move(parsed.options), std::cout, std::cerr);
    if (!host.start()) return 2;
    host.run(*in);
    return host.errorCount() == 0 ? 0 : 1;
}
