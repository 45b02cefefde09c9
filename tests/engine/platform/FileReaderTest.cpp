// Reading a whole outside file: what is not a regular file is refused at
// once (a named pipe nobody writes must not stall the game), a file larger
// than asked for is not read, and missing is told apart from unreadable.
#include "platform/FileReader.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(FileReader, ReadsRegularFilesAndRefusesEverythingElseAtOnce) {
    TempDir dir;
    const std::string file = dir.Write("six.bin", {1, 2, 3, 4, 5, 6});
    const std::string empty = dir.Write("empty.bin", {});
    const std::string folder = (dir.Path() / "folder").string();
    std::filesystem::create_directory(folder);
    const std::string pipe = (dir.Path() / "pipe").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    using S = FileReader::Status;
    const struct {
        std::string path;
        size_t limit;
        S status;
        size_t bytes;
    } cases[] = {
        {file, 6, S::Read, 6},
        {file, 100, S::Read, 6},
        {empty, 0, S::Read, 0},
        {file, 5, S::TooLarge, 0},
        {(dir.Path() / "none.bin").string(), 10, S::Missing, 0},
        {(dir.Path() / "six.bin" / "inside").string(), 10, S::Missing, 0},
        {folder, 10, S::Unreadable, 0},
        {pipe, 10, S::Unreadable, 0},
        {"/dev/zero", 10, S::Unreadable, 0},
    };
    for (const auto& c : cases) {
        const FileReader::Result read = FileReader::Read(c.path, c.limit);
        EXPECT_EQ(read.status, c.status) << c.path;
        EXPECT_EQ(read.bytes.size(), c.bytes) << c.path;
        EXPECT_EQ(read.reason.empty(), c.status == S::Read) << c.path;
    }
    EXPECT_EQ(FileReader::Read(file, 6).bytes, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
}

// Read as a user who may not: as root, the check runs in a child process that
// has given its rights up.
TEST(FileReader, AFileWithoutReadPermissionIsUnreadableNotMissing) {
    TempDir dir;
    const std::string file = dir.Write("locked.bin", {1});
    ASSERT_EQ(chmod(file.c_str(), 0), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        _exit(FileReader::Read(file, 10).status == FileReader::Status::Unreadable ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
