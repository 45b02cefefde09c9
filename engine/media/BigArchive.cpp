#include "media/BigArchive.h"

#include "media/ArchiveScrambler.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <zlib.h>

// Where the directory is read from: the archive file, or bytes in memory.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads exactly count bytes at the current position, or fails.
    virtual bool Read(void* into, size_t count) = 0;
};

namespace {

// Deflate never packs more than 1032 bytes into one; a larger claimed ratio
// marks a damaged entry rather than a reason to allocate.
constexpr uint64_t kMaxInflateRatio = 1032;
// No picture, sound or font is larger: an entry that claims more is damaged,
// and nothing that size is ever held for it.
constexpr uint64_t kMostEntryBytes = 64ull << 20;
constexpr size_t kEntryFixedBytes = 16; // name length and three sizes
// The directory is read, and compared with the file, this much at a time.
constexpr size_t kReadPiece = 16384;

int32_t ReadInt(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) |
                                (static_cast<uint32_t>(p[3]) << 24));
}

// Reads the file in large pieces rather than field by field, and keeps every
// byte it has handed out: once the directory has been read, those are the
// directory's bytes.
class FileSource : public ByteSource {
public:
    explicit FileSource(std::ifstream& in) : m_in(in) {}
    bool Read(void* into, size_t count) override {
        if (count > m_buffer.size() - m_at && !Fetch(count - (m_buffer.size() - m_at)))
            return false;
        std::memcpy(into, m_buffer.data() + m_at, count);
        m_at += count;
        return true;
    }
    // The bytes handed out so far, without what was read ahead.
    std::vector<uint8_t> TakeBytesRead() {
        m_buffer.resize(m_at);
        return std::move(m_buffer);
    }

private:
    // Appends at least `missing` more bytes to the buffer, or fails.
    bool Fetch(size_t missing) {
        const size_t had = m_buffer.size();
        const size_t want = std::max(missing, kReadPiece);
        m_buffer.resize(had + want);
        m_in.read(reinterpret_cast<char*>(m_buffer.data() + had),
                  static_cast<std::streamsize>(want));
        m_buffer.resize(had + static_cast<size_t>(m_in.gcount()));
        return m_buffer.size() - had >= missing;
    }

    std::ifstream& m_in;
    std::vector<uint8_t> m_buffer;
    size_t m_at = 0;
};

class MemorySource : public ByteSource {
public:
    MemorySource(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool Read(void* into, size_t count) override {
        if (count > m_size - m_at)
            return false;
        std::memcpy(into, m_data + m_at, count);
        m_at += count;
        return true;
    }

private:
    const uint8_t* m_data;
    size_t m_size, m_at = 0;
};

bool ReadInt(ByteSource& source, int32_t* value) {
    uint8_t bytes[4];
    if (!source.Read(bytes, 4))
        return false;
    *value = ReadInt(bytes);
    return true;
}

// Only a regular file is opened: opening a named pipe nobody writes would
// wait for ever.
bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::vector<uint8_t> ReadFileBytes(std::ifstream& in, uint64_t offset, uint64_t count) {
    std::vector<uint8_t> bytes(static_cast<size_t>(count));
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    if (static_cast<uint64_t>(in.gcount()) != count)
        bytes.clear();
    return bytes;
}

} // namespace

BigArchive::BigArchive(const std::string& path, bool loadAll) : m_path(path) {
    if (!IsRegularFile(path))
        return; // missing, or a folder or a pipe in its place: an empty archive
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return; // a missing archive is an empty one
    m_fileFound = true;
    m_fileSize = static_cast<uint64_t>(in.tellg());
    in.seekg(0);
    FileSource source(in);
    ReadDirectory(source);
    m_directory = source.TakeBytesRead();
    if (loadAll)
        for (int i = 0; i < GetCount(); ++i)
            GetEntry(i);
}

BigArchive BigArchive::FromBytes(const uint8_t* data, size_t size) {
    BigArchive archive;
    archive.m_fileSize = size;
    archive.m_memory = data;
    MemorySource source(data, size);
    archive.ReadDirectory(source);
    for (BigArchiveEntry& entry : archive.m_entries)
        archive.ReadEntry(entry);
    archive.m_memory = nullptr;
    return archive;
}

void BigArchive::ReadDirectory(ByteSource& source) {
    m_damaged = true; // until the whole directory has been read
    int32_t count = 0;
    if (!ReadInt(source, &count) || count < 0 ||
        static_cast<uint64_t>(count) > m_fileSize / kEntryFixedBytes)
        return;
    uint64_t left = m_fileSize - 4; // bytes the rest of the directory may use
    std::vector<BigArchiveEntry> entries(static_cast<size_t>(count));
    for (BigArchiveEntry& entry : entries) {
        int32_t nameLength = 0;
        if (!ReadInt(source, &nameLength) || nameLength < 0 ||
            static_cast<uint64_t>(nameLength) + kEntryFixedBytes > left)
            return;
        left -= static_cast<uint64_t>(nameLength) + kEntryFixedBytes;
        entry.name.resize(static_cast<size_t>(nameLength));
        if (!source.Read(entry.name.data(), entry.name.size()) ||
            !ReadInt(source, &entry.uncompressedSize) || !ReadInt(source, &entry.compressedSize) ||
            !ReadInt(source, &entry.dataOffset))
            return;
    }
    m_entries = std::move(entries);
    m_damaged = false;
    IndexNames();
}

void BigArchive::IndexNames() {
    m_byName.reserve(m_entries.size());
    // emplace leaves a name that is already there alone: the first entry of
    // a name is the one found.
    for (size_t i = 0; i < m_entries.size(); ++i)
        m_byName.emplace(m_entries[i].name, static_cast<int>(i));
}

int BigArchive::FindEntry(const std::string& name) const {
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? -1 : found->second;
}

bool BigArchive::MatchesFile() const {
    if (m_path.empty())
        return false; // read from memory: there is no file to match
    if (!IsRegularFile(m_path))
        return !m_fileFound;
    std::ifstream in(m_path, std::ios::binary | std::ios::ate);
    if (!in)
        return !m_fileFound;
    if (!m_fileFound || m_damaged || static_cast<uint64_t>(in.tellg()) != m_fileSize)
        return false;
    in.seekg(0);
    return FileHoldsDirectory(in);
}

// Compares the file's first bytes with the directory read before, a piece at
// a time, so that a difference early on stops the reading.
bool BigArchive::FileHoldsDirectory(std::ifstream& in) const {
    uint8_t piece[kReadPiece];
    for (size_t at = 0; at < m_directory.size(); at += kReadPiece) {
        const size_t count = std::min(kReadPiece, m_directory.size() - at);
        in.read(reinterpret_cast<char*>(piece), static_cast<std::streamsize>(count));
        if (static_cast<size_t>(in.gcount()) != count ||
            std::memcmp(piece, m_directory.data() + at, count) != 0)
            return false;
    }
    return true;
}

bool BigArchive::Inflate(const uint8_t* stored, BigArchiveEntry& entry) {
    std::vector<uint8_t> data(static_cast<size_t>(entry.uncompressedSize));
    uint8_t spare = 0; // zlib wants somewhere to write even for no bytes
    uLongf length = static_cast<uLongf>(data.size());
    const int result = uncompress(data.empty() ? &spare : data.data(), &length, stored,
                                  static_cast<uLong>(entry.compressedSize));
    if (result != Z_OK || length != data.size())
        return false;
    ArchiveScrambler::Unscramble(data.data(), data.size());
    entry.data = std::move(data);
    return true;
}

bool BigArchive::ReadEntry(BigArchiveEntry& entry) {
    if (entry.data)
        return true;
    const int64_t offset = entry.dataOffset, stored = entry.compressedSize;
    if (offset < 0 || stored < 0 || entry.uncompressedSize < 0 ||
        static_cast<uint64_t>(offset) > m_fileSize ||
        static_cast<uint64_t>(stored) > m_fileSize - static_cast<uint64_t>(offset) ||
        static_cast<uint64_t>(entry.uncompressedSize) >
            static_cast<uint64_t>(stored) * kMaxInflateRatio ||
        static_cast<uint64_t>(entry.uncompressedSize) > kMostEntryBytes)
        return false;
    if (m_memory)
        return Inflate(m_memory + offset, entry);
    std::ifstream in(m_path, std::ios::binary);
    if (!in)
        return false;
    const std::vector<uint8_t> bytes =
        ReadFileBytes(in, static_cast<uint64_t>(offset), static_cast<uint64_t>(stored));
    if (bytes.size() != static_cast<size_t>(stored))
        return false;
    return Inflate(bytes.data(), entry);
}

const std::vector<uint8_t>* BigArchive::GetEntry(int index) {
    if (index < 0 || index >= GetCount())
        return nullptr;
    BigArchiveEntry& entry = m_entries[static_cast<size_t>(index)];
    return ReadEntry(entry) ? &*entry.data : nullptr;
}

const std::vector<uint8_t>* BigArchive::GetEntry(const std::string& name) {
    return GetEntry(FindEntry(name));
}

std::optional<std::vector<uint8_t>> BigArchive::DetachEntry(int index) {
    if (GetEntry(index) == nullptr)
        return std::nullopt;
    std::optional<std::vector<uint8_t>> data;
    data.swap(m_entries[static_cast<size_t>(index)].data);
    return data;
}

std::optional<std::vector<uint8_t>> BigArchive::DetachEntry(const std::string& name) {
    return DetachEntry(FindEntry(name));
}
