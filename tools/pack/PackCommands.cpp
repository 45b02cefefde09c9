/*
 * Carries out the four archive commands and maps their outcome to an exit code: 0 for success, 1
 * for a failure, 2 for wrong usage. Run chooses the command by argument count and name. Create
 * reads files into an ArchiveWriter and writes the archive at the end, while List and Extract go
 * through BigArchive. Verify hands each file to FileChecks. Create stops at the first unreadable
 * file, but Extract and Verify carry on after a bad item and count it.
 */
#include "PackCommands.h"

#include "ArchiveWriter.h"
#include "FileChecks.h"
#include "media/BigArchive.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

const char kUsage[] = "usage: zandrel-pack create ARCHIVE DIR\n"
                      "       zandrel-pack list ARCHIVE\n"
                      "       zandrel-pack extract ARCHIVE DIR\n"
                      "       zandrel-pack verify DIR [--png OUTDIR]\n";

// Replaces whatever bytes held. An empty file is a success and leaves the vector empty.
bool ReadFile(const fs::path& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

} // namespace

int PackCommands::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const size_t n = args.size();
    if (n == 3 && args[0] == "create")
        return Create(args[1], args[2], out, err);
    if (n == 2 && args[0] == "list")
        return List(args[1], out, err);
    if (n == 3 && args[0] == "extract")
        return Extract(args[1], args[2], out, err);
    if (n == 2 && args[0] == "verify")
        return Verify(args[1], "", out, err);
    if (n == 4 && args[0] == "verify" && args[2] == "--png")
        return Verify(args[1], args[3], out, err);
    // Reached for an unknown command as well as for a known one with the wrong number of
    // arguments.
    err << kUsage;
    return 2;
}

int PackCommands::Create(const std::string& archive, const std::string& dir, std::ostream& out,
                         std::ostream& err) {
    std::error_code error;
    if (!fs::is_directory(dir, error)) {
        err << "zandrel-pack: " << dir << ": not a directory\n";
        return 1;
    }
    const fs::path archivePath = fs::absolute(archive, error);
    ArchiveWriter writer;
    int count = 0;
    for (const fs::path& file : FileChecks::RegularFilesBelow(dir)) {
        // Comparing the files themselves, not their spelling, also catches a relative archive
        // path. If the archive does not exist yet, equivalent reports an error and returns false,
        // so nothing is skipped.
        if (fs::equivalent(file, archivePath, error))
            continue; // never pack an archive into itself
        std::vector<uint8_t> bytes;
        if (!ReadFile(file, bytes)) {
            err << "zandrel-pack: cannot read " << file.string() << "\n";
            return 1;
        }
        writer.Add(FileChecks::EntryNameFor(dir, file), bytes);
        ++count;
    }
    // The archive is written only after every file has been read, so an unreadable input leaves an
    // existing archive untouched.
    if (!writer.WriteTo(archive)) {
        err << "zandrel-pack: cannot write " << archive << "\n";
        return 1;
    }
    out << "packed " << count << " files into " << archive << "\n";
    return 0;
}

int PackCommands::List(const std::string& archive, std::ostream& out, std::ostream& err) {
    std::error_code error;
    if (!fs::is_regular_file(archive, error)) {
        err << "zandrel-pack: " << archive << ": no such archive\n";
        return 1;
    }
    BigArchive big(archive, false);
    if (big.IsDamaged()) {
        err << "zandrel-pack: " << archive << ": damaged directory\n";
        return 1;
    }
    for (int i = 0; i < big.GetCount(); ++i) {
        const BigArchiveEntry& e = big.GetEntryInfo(i);
        out << e.name << " " << e.uncompressedSize << " " << e.compressedSize << "\n";
    }
    return 0;
}

// Splits the name at backslashes and appends the parts to dir one by one. For \sound\pop1.wav (15
// characters) the first part spans 1 to 6, the second 7 to 15, and at becomes 16, which ends the
// loop.
std::string PackCommands::SafeExtractPath(const std::string& dir, const std::string& entryName) {
    if (entryName.empty() || entryName[0] != '\\')
        return "";
    fs::path result = dir;
    size_t at = 1;
    // The comparison includes the end of the name so that a trailing backslash, or a name of just
    // one backslash, yields an empty part and is refused.
    while (at <= entryName.size()) {
        const size_t end = std::min(entryName.find('\\', at), entryName.size());
        const std::string part = entryName.substr(at, end - at);
        // A slash would add path levels of its own and a colon can name a drive. The explicit
        // length 3 keeps the zero byte in the set, which a plain literal would cut off.
        const bool bad = part.empty() || part == "." || part == ".." ||
                         part.find_first_of(std::string("/:\0", 3)) != std::string::npos;
        if (bad)
            return "";
        result /= part;
        at = end + 1;
    }
    return result.string();
}

int PackCommands::Extract(const std::string& archive, const std::string& dir, std::ostream& out,
                          std::ostream& err) {
    std::error_code error;
    if (!fs::is_regular_file(archive, error)) {
        err << "zandrel-pack: " << archive << ": no such archive\n";
        return 1;
    }
    BigArchive big(archive, false);
    // A damaged directory already makes the exit code 1, yet the entries that can be listed are
    // still extracted.
    int failures = big.IsDamaged() ? 1 : 0;
    if (big.IsDamaged())
        err << "zandrel-pack: " << archive << ": damaged directory\n";
    for (int i = 0; i < big.GetCount(); ++i) {
        const std::string name = big.GetEntryInfo(i).name;
        const std::string target = SafeExtractPath(dir, name);
        const auto data = big.DetachEntry(i);
        if (target.empty() || !data) {
            err << "zandrel-pack: " << (target.empty() ? "unsafe entry name " : "damaged entry ")
                << name << "\n";
            ++failures;
            continue;
        }
        // The error is not looked at here: if the folder cannot be made, opening the file fails
        // and the stream test below reports it.
        fs::create_directories(fs::path(target).parent_path(), error);
        std::ofstream file(target, std::ios::binary);
        file.write(reinterpret_cast<const char*>(data->data()),
                   static_cast<std::streamsize>(data->size()));
        if (!file) {
            err << "zandrel-pack: cannot write " << target << "\n";
            ++failures;
            continue;
        }
        out << name << " -> " << target << "\n";
    }
    return failures ? 1 : 0;
}

int PackCommands::Verify(const std::string& dir, const std::string& pngDir, std::ostream& out,
                         std::ostream& err) {
    std::error_code error;
    if (!fs::is_directory(dir, error)) {
        err << "zandrel-pack: " << dir << ": not a directory\n";
        return 1;
    }
    FileChecks checks(dir, pngDir);
    int refused = 0;
    // The list is complete before the first check runs, so pictures written to a pngDir below dir
    // are not checked in the same run.
    for (const fs::path& file : FileChecks::RegularFilesBelow(dir)) {
        const FileChecks::Result result = checks.Check(file);
        out << result.relative << ": " << result.report << "\n";
        if (!result.accepted)
            ++refused;
    }
    if (refused) {
        err << "zandrel-pack: " << refused << " file(s) the game would refuse\n";
        return 1;
    }
    return 0;
}
