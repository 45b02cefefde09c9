#pragma once
// An advisory lock on a file, held for the life of the object: two copies of
// the game that both lock it before they read and write a shared file take
// turns. Where the lock file cannot be made, nothing is held and the caller
// goes on alone.
#include <string>

class FileLock {
public:
    // Waits until the lock is had (the file is made when missing).
    explicit FileLock(const std::string& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool IsHeld() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
