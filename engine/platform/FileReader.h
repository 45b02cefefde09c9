#pragma once
// Reads a whole file from outside the program the careful way: only a
// regular file is read (a directory, a named pipe or a device is refused
// without blocking), never more than a given number of bytes (a larger file
// is refused before anything is held), and every failure of the system is a
// result to look at, never an exception. Missing, unreadable and too large
// are told apart: a file that exists but cannot be read must not be written
// over, and a missing one may be made.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class FileReader {
public:
    enum class Status { Read, Missing, Unreadable, TooLarge };

    struct Result {
        Status status = Status::Missing;
        std::vector<uint8_t> bytes; // what was read, when Read
        std::string reason;         // what went wrong, for the player
        bool IsRead() const { return status == Status::Read; }
    };

    // The file's bytes, when it is a regular file of at most `limit` bytes
    // that could be read to its end.
    static Result Read(const std::string& path, size_t limit);
};
