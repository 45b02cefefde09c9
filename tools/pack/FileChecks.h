#pragma once
// Loads data files the way the game does, with the data folder pointed at a
// directory, and says what the game sees in each (or why it would refuse it).
#include <filesystem>
#include <string>
#include <vector>

class FileChecks {
public:
    struct Result {
        std::string relative; // path below the directory, with '/' separators
        std::string report;
        bool accepted = true;
    };

    // pngDir: where decoded pictures are written as PNG; empty for none.
    FileChecks(const std::string& dir, const std::string& pngDir);
    ~FileChecks();

    Result Check(const std::filesystem::path& file);

    // Every regular file below dir, sorted by path so output is repeatable.
    static std::vector<std::filesystem::path> RegularFilesBelow(const std::string& dir);
    // The archive entry name of a file below dir: "\sound\pop1.wav".
    static std::string EntryNameFor(const std::string& dir, const std::filesystem::path& file);

private:
    Result CheckPicture(const std::string& gamePath, Result result);
    Result CheckMedia(const std::string& gamePath, const std::string& extension, Result result);
    Result CheckIcon(const std::filesystem::path& file, Result result);
    Result CheckArchive(const std::filesystem::path& file, Result result);
    void WritePng(const std::string& relative, const struct imageRec& image);

    std::string m_dir, m_pngDir;
    std::vector<std::string> m_boxes;
};
