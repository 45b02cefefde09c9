/*
 * Opens or makes the lock file and waits for an exclusive flock; on Windows it does nothing.
 */
#include "platform/FileLock.h"

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

FileLock::FileLock(const std::string& path) {
#ifndef _WIN32
    m_fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0)
        return;
    int result;
    // A signal can interrupt the wait, which is then started again.
    do
        result = flock(m_fd, LOCK_EX);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        close(m_fd);
        m_fd = -1;
    }
#else
    (void)path;
#endif
}

FileLock::~FileLock() {
#ifndef _WIN32
    if (m_fd >= 0)
        close(m_fd); // lets go of the lock
#endif
}
