/*
 * Gives a test its own scratch folder under the system's temp directory and builds little-endian
 * byte buffers to fill files with. The constructor claims a folder, Write puts files below it, and
 * the destructor deletes the tree. The Bytes calls append to one vector and return the object, so
 * they chain in file order.
 */
#include "TempDir.h"

#include <fstream>
#include <random>

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device seed;
    for (;;) {
        m_path = fs::temp_directory_path() / ("zandrel-test-" + std::to_string(seed()));
        // False means the name already exists, so another number is drawn rather than sharing that
        // folder.
        if (fs::create_directory(m_path))
            break;
    }
}

TempDir::~TempDir() {
    // With an error_code, remove_all reports failure here instead of throwing from a destructor.
    std::error_code error;
    fs::remove_all(m_path, error);
}

std::string TempDir::Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    const fs::path target = m_path / relative;
    fs::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return target.string();
}

Bytes& Bytes::U8(unsigned v) {
    data.push_back(static_cast<uint8_t>(v));
    return *this;
}
Bytes& Bytes::U16(unsigned v) {
    return U8(v & 0xFF).U8((v >> 8) & 0xFF);
}
Bytes& Bytes::U32(uint32_t v) {
    return U16(v & 0xFFFF).U16(v >> 16);
}
Bytes& Bytes::Raw(const std::vector<uint8_t>& more) {
    data.insert(data.end(), more.begin(), more.end());
    return *this;
}
Bytes& Bytes::Text(const std::string& s) {
    data.insert(data.end(), s.begin(), s.end());
    return *this;
}
Bytes& Bytes::Fill(size_t count, uint8_t value) {
    data.insert(data.end(), count, value);
    return *this;
}
