/*
 * Loads a file whole, with one Read for Windows and one for POSIX. Both check the kind and size
 * before allocating and report refusals through Failed, whose result carries no bytes. The POSIX
 * one opens first and inspects the open descriptor, so the file it checked is the file it reads.
 */
#include "platform/FileReader.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <filesystem>
#include <fstream>
#include <system_error>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

FileReader::Result Failed(FileReader::Status status, const std::string& reason) {
    FileReader::Result result;
    result.status = status;
    result.reason = reason;
    return result;
}

} // namespace

#ifdef _WIN32

FileReader::Result FileReader::Read(const std::string& path, size_t limit) {
    namespace fs = std::filesystem;
    // The error_code overloads report failures here instead of throwing.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status))
        return Failed(Status::Missing, "No such file");
    if (!fs::is_regular_file(status))
        return Failed(Status::Unreadable, "Not a file");
    const uintmax_t size = fs::file_size(path, error);
    if (error)
        return Failed(Status::Unreadable, error.message());
    if (size > limit)
        return Failed(Status::TooLarge, "File too large");
    std::ifstream in(path, std::ios::binary);
    Result result;
    result.bytes.resize(static_cast<size_t>(size));
    // Also catches a file that did not open, since reading from a failed stream fails.
    if (!in.read(reinterpret_cast<char*>(result.bytes.data()), static_cast<std::streamsize>(size)))
        return Failed(Status::Unreadable, "Read error");
    result.status = Status::Read;
    return result;
}

#else

namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            close(m_fd);
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

FileReader::Result FileReader::Read(const std::string& path, size_t limit) {
    // Without O_NONBLOCK, opening a named pipe that nobody writes waits for
    // ever; a regular file reads the same either way.
    const Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // ENOTDIR means a parent in the path is no directory, so the file cannot exist.
    if (fd.Get() < 0)
        return Failed(errno == ENOENT || errno == ENOTDIR ? Status::Missing : Status::Unreadable,
                      std::strerror(errno));
    struct stat info {};
    if (fstat(fd.Get(), &info) != 0)
        return Failed(Status::Unreadable, std::strerror(errno));
    // Opening a directory read-only can succeed, so it has to be refused here.
    if (S_ISDIR(info.st_mode))
        return Failed(Status::Unreadable, std::strerror(EISDIR));
    if (!S_ISREG(info.st_mode))
        return Failed(Status::Unreadable, "Not a regular file");
    if (info.st_size < 0 || static_cast<uintmax_t>(info.st_size) > limit)
        return Failed(Status::TooLarge, "File too large");
    Result result;
    // One byte more than it should hold tells a file that grew meanwhile.
    result.bytes.resize(static_cast<size_t>(info.st_size) + 1);
    size_t got = 0;
    while (got < result.bytes.size()) {
        // One call may deliver less than asked, so the loop goes on until end of file or a full
        // buffer.
        const ssize_t n = read(fd.Get(), result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Failed(Status::Unreadable, std::strerror(errno));
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    if (got > static_cast<size_t>(info.st_size))
        return Failed(Status::Unreadable, "The file changed while it was read");
    // Drops the spare byte; a file that shrank meanwhile gives its shorter content.
    result.bytes.resize(got);
    result.status = Status::Read;
    return result;
}

#endif
