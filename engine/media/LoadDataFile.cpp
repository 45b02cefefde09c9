#include "media/LoadDataFile.h"

#include "media/BigArchive.h"
#include "media/DataFolder.h"
#include "platform/FileReader.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// A loose file that cannot be read, or that is no longer the regular file of
// the size it was seen to have, is a missing one.
std::optional<std::vector<uint8_t>> ReadLooseFile(const std::string& hostPath, uintmax_t size) {
    FileReader::Result read = FileReader::Read(hostPath, static_cast<size_t>(size));
    if (!read.IsRead())
        return std::nullopt;
    return std::move(read.bytes);
}

bool StatRegularFile(const std::string& path, fs::file_time_type* time, uintmax_t* size) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::is_regular_file(status))
        return false;
    *time = fs::last_write_time(path, error);
    if (error)
        return false;
    if (size)
        *size = fs::file_size(path, error);
    return !error;
}

// The archive read by the last call, kept so that its directory is parsed
// and indexed once rather than on every load. Loads from several threads
// take turns.
struct KeptArchive {
    std::mutex lock;
    std::string hostPath;
    std::unique_ptr<BigArchive> archive;
};

KeptArchive& Kept() {
    static KeptArchive kept;
    return kept;
}

// The kept archive when it is of hostPath and its file still holds the same
// directory; otherwise the archive is read anew (and kept).
BigArchive& CurrentArchive(KeptArchive& kept, const std::string& hostPath) {
    if (!kept.archive || kept.hostPath != hostPath || !kept.archive->MatchesFile()) {
        kept.archive = std::make_unique<BigArchive>(hostPath, false);
        kept.hostPath = hostPath;
    }
    return *kept.archive;
}

} // namespace

std::optional<std::vector<uint8_t>> LoadDataFile(const std::string& path,
                                                 const std::string& archivePath) {
    const std::string archiveHost = DataFolder::ToHostPath(archivePath);
    KeptArchive& kept = Kept();
    const std::lock_guard<std::mutex> lock(kept.lock);
    BigArchive& archive = CurrentArchive(kept, archiveHost);
    const std::string entryName = DataFolder::ToEntryName(path);
    const std::string looseHost = DataFolder::ToHostPath(path);

    fs::file_time_type looseTime, archiveTime;
    uintmax_t looseSize = 0;
    if (!StatRegularFile(looseHost, &looseTime, &looseSize))
        return archive.DetachEntry(entryName);
    if (!StatRegularFile(archiveHost, &archiveTime, nullptr) || looseTime > archiveTime)
        return ReadLooseFile(looseHost, looseSize);
    if (auto data = archive.DetachEntry(entryName))
        return data;
    return ReadLooseFile(looseHost, looseSize);
}
