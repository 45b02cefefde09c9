// Writes a small seed corpus for every fuzz target into DIR/<target>/: a few
// valid files of each kind, made here rather than kept as opaque files.
#include <cstdio>
#include <filesystem>
#include <string>

// These declarations stand in for a header, so each must match its definition in the other seed
// sources; a mismatch shows up only when linking.
void WriteIconSeeds(const std::string& dir);
void WriteArchiveSeeds(const std::string& dir);
void WriteTgaSeeds(const std::string& dir);
void WriteBmpSeeds(const std::string& dir);
void WriteJpegSeeds(const std::string& dir);
void WriteFontTableSeeds(const std::string& dir);
void WriteWavSeeds(const std::string& dir);
void WriteSaveSeeds(const std::string& dir);
void WriteOggSeeds(const std::string& dir);
void WriteTrueTypeSeeds(const std::string& dir);

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-fuzz-seeds DIR\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    // Pairs each subdirectory name with the function that fills it. A new target needs a
    // declaration above and a row here.
    const struct {
        const char* target;
        void (*write)(const std::string&);
    } targets[] = {
        {"IconFile", WriteIconSeeds},    {"BigArchive", WriteArchiveSeeds},
        {"TgaReader", WriteTgaSeeds},    {"BmpReader", WriteBmpSeeds},
        {"JpegDecoder", WriteJpegSeeds}, {"BitmapFontTable", WriteFontTableSeeds},
        {"WavReader", WriteWavSeeds},    {"SaveRecords", WriteSaveSeeds},
        {"OggStream", WriteOggSeeds},    {"TrueTypeFace", WriteTrueTypeSeeds},
    };
    for (const auto& t : targets) {
        const std::filesystem::path dir = root / t.target;
        // The directory is made before the writer runs because the writers open files without
        // creating their parents. An existing directory is accepted, so the program can be run
        // again over the same corpus.
        std::filesystem::create_directories(dir);
        t.write(dir.string());
    }
    return 0;
}
