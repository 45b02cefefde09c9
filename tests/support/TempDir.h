#pragma once
// A fresh folder for one test, removed with everything in it afterwards.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string operator/(const std::string& relative) const {
        return (m_path / relative).string();
    }
    // Writes a file (making its folders) and returns its path.
    std::string Write(const std::string& relative, const std::vector<uint8_t>& bytes) const;

private:
    std::filesystem::path m_path;
};

// Little-endian byte building for test fixtures.
class Bytes {
public:
    Bytes& U8(unsigned v);
    Bytes& U16(unsigned v);
    Bytes& U32(uint32_t v);
    Bytes& Raw(const std::vector<uint8_t>& more);
    Bytes& Text(const std::string& s);
    Bytes& Fill(size_t count, uint8_t value);
    std::vector<uint8_t> data;
};
