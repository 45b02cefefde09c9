// The record of frames shown: a line per frame that a person or a script can
// read back.
#include "core/FrameLog.h"
#include "TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

TEST(FrameLog, WritesALinePerFrameWithItsTimesAndTheStartsMemory) {
    TempDir dir;
    const std::string path = (dir.Path() / "frames.txt").string();
    FrameLog log;
    ASSERT_TRUE(log.Open(path));
    for (int i = 0; i < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        log.FrameShown();
    }
    std::ifstream in(path);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header[0], '#');
    double lastSince = 0;
    for (int frame = 1; frame <= 3; ++frame) {
        std::string line;
        ASSERT_TRUE(std::getline(in, line)) << frame;
        std::istringstream fields(line);
        long number = 0;
        double since = 0, wall = 0, cpu = -1;
        ASSERT_TRUE(fields >> number >> since >> wall >> cpu) << line;
        EXPECT_EQ(number, frame);
        EXPECT_GE(wall, 4.0); // the frames were 5 ms apart
        EXPECT_GT(since, lastSince);
        EXPECT_GE(cpu, 0.0);
        if (frame == 1) {
            EXPECT_GT(cpu, 0.0); // the start of the process counts
            // and what it took in memory, in kilobytes
            std::string memory;
            ASSERT_TRUE(std::getline(in, memory));
            const std::string key = "# peak-memory-kb: ";
            ASSERT_EQ(memory.rfind(key, 0), 0u) << memory;
            EXPECT_GT(std::stol(memory.substr(key.size())), 1000);
        }
        lastSince = since;
    }
}

TEST(FrameLog, AFolderOrAMissingFolderCannotBeALog) {
    TempDir dir;
    FrameLog log;
    EXPECT_FALSE(log.Open(dir.Path().string()));
    EXPECT_FALSE(log.Open((dir.Path() / "no" / "frames.txt").string()));
    EXPECT_FALSE(log.IsOpen());
    log.FrameShown(); // nothing to write to, and no harm
}

// The screens shown go in as a line of their own only when they change.
TEST(FrameLog, NotesTheScreensShownWhenTheyChange) {
    TempDir dir;
    const std::string path = (dir.Path() / "frames.txt").string();
    FrameLog log;
    ASSERT_TRUE(log.Open(path));
    for (const char* shown : {"", "title", "title", "title, options", "title"}) {
        log.FrameShown();
        log.ScreensShown(shown);
    }
    std::ifstream in(path);
    std::vector<std::string> notes;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("# screens:", 0) == 0)
            notes.push_back(line);
    const std::vector<std::string> expected = {"# screens: ", "# screens: title",
                                               "# screens: title, options", "# screens: title"};
    EXPECT_EQ(notes, expected);
}
