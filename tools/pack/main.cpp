// zandrel-pack: the game's archive packer and data checker.
#include "PackCommands.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return PackCommands::Run(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "zandrel-pack: " << e.what() << "\n";
        return 1;
    }
}
