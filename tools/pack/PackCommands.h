#pragma once
// The commands of zandrel-pack, callable from tests: each writes its report
// to out, its complaints to err, and returns the process exit code.
#include <ostream>
#include <string>
#include <vector>

class PackCommands {
public:
    // args excludes the program name.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    static int Create(const std::string& archive, const std::string& dir, std::ostream& out,
                      std::ostream& err);
    static int List(const std::string& archive, std::ostream& out, std::ostream& err);
    static int Extract(const std::string& archive, const std::string& dir, std::ostream& out,
                       std::ostream& err);
    static int Verify(const std::string& dir, const std::string& pngDir, std::ostream& out,
                      std::ostream& err);

    // The host path an entry name extracts to below dir, or empty when the
    // name could reach outside dir ("..", absolute parts, empty parts).
    static std::string SafeExtractPath(const std::string& dir, const std::string& entryName);
};
