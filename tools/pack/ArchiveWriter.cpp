/*
 * Collects files in memory and lays them out as one archive: an entry count, a directory, then the
 * stored data in the same order. Add scrambles and compresses each file at once, so Build only has
 * to compute offsets and join the pieces. WriteTo puts the result on disk through a temporary
 * file.
 */
#include "ArchiveWriter.h"

#include "media/ArchiveScrambler.h"

#include <cstdio>
#include <stdexcept>
#include <zlib.h>

namespace {

// Low byte first, whatever the byte order of the host.
void PutInt(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

} // namespace

void ArchiveWriter::Add(const std::string& name, const std::vector<uint8_t>& data) {
    if (data.size() > 0x7FFFFFFF)
        throw std::runtime_error("file too large for the archive: " + name);
    std::vector<uint8_t> scrambled = data;
    // Scrambling works on a copy and comes before compression, so a reader has to inflate first
    // and unscramble afterwards.
    ArchiveScrambler::Scramble(scrambled.data(), scrambled.size());
    uLongf length = compressBound(static_cast<uLong>(scrambled.size()));
    std::vector<uint8_t> stored(length);
    // An empty vector may hand out a null pointer, so zlib gets a real address to read zero bytes
    // from.
    const uint8_t empty = 0;
    if (compress2(stored.data(), &length, scrambled.empty() ? &empty : scrambled.data(),
                  static_cast<uLong>(scrambled.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress " + name);
    // compressBound gave the worst case; compress2 has replaced length with the size actually
    // used.
    stored.resize(length);
    m_entries.push_back(Entry{name, static_cast<uint32_t>(data.size()), std::move(stored)});
}

std::vector<uint8_t> ArchiveWriter::Build() const {
    // Data starts after the count and the whole directory, where each entry takes its name plus 16
    // bytes. A single entry with a 5-byte name puts its data at 4 + 4 + 5 + 12 = 25.
    uint64_t offset = 4;
    for (const Entry& e : m_entries)
        offset += 4 + e.name.size() + 12;
    std::vector<uint8_t> out;
    PutInt(out, static_cast<uint32_t>(m_entries.size()));
    for (const Entry& e : m_entries) {
        PutInt(out, static_cast<uint32_t>(e.name.size()));
        out.insert(out.end(), e.name.begin(), e.name.end());
        PutInt(out, e.size);
        PutInt(out, static_cast<uint32_t>(e.stored.size()));
        if (offset > 0x7FFFFFFF)
            throw std::runtime_error("archive larger than 2 GiB");
        PutInt(out, static_cast<uint32_t>(offset));
        offset += e.stored.size();
    }
    for (const Entry& e : m_entries)
        out.insert(out.end(), e.stored.begin(), e.stored.end());
    return out;
}

bool ArchiveWriter::WriteTo(const std::string& path) const {
    const std::vector<uint8_t> bytes = Build();
    const std::string temporary = path + ".part";
    FILE* f = std::fopen(temporary.c_str(), "wb");
    if (f == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose is tested first so that the file is closed even after a short write, and because
    // flushing can still fail. The rename comes last, so the final name never receives a partly
    // written archive.
    if (std::fclose(f) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
