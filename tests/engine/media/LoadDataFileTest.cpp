/*
 * Checks how game paths under .\data become host paths and archive entry names, and which bytes
 * LoadDataFile returns when an archive, a loose file, both or neither hold the name. The fixture
 * points the global data folder at a temporary directory and fills archive entries and loose files
 * with different bytes, so the result itself tells which source was read. Loose files get their
 * times relative to the archive, so an archive a test needs has to be written before them.
 */
#include "media/LoadDataFile.h"
#include "ArchiveWriter.h"
#include "TempDir.h"
#include "media/DataFolder.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const std::vector<uint8_t> kPacked = {'p', 'a', 'c', 'k', 'e', 'd'};
const std::vector<uint8_t> kLoose = {'l', 'o', 'o', 's', 'e'};

class DataFiles : public ::testing::Test {
protected:
    // The members are built before this body runs, so dir already has its path here. The folder
    // setting is global, which is why the destructor puts it back.
    DataFiles() { DataFolder::Set(dir.Path().string()); }
    ~DataFiles() override { DataFolder::Set(""); }

    void MakeArchive(const std::vector<std::string>& names) {
        ArchiveWriter writer;
        // Each entry gets the same contents, so a hit in the archive compares equal to kPacked
        // whatever its name.
        for (const auto& name : names)
            writer.Add(name, kPacked);
        archive = dir.Write("zandrel.BIG", writer.Build());
    }
    // A loose file whose last-write time is the archive's plus delta.
    void MakeLoose(const std::string& relative, fs::file_time_type::duration delta) {
        const std::string path = dir.Write(relative, kLoose);
        // With no archive made yet there is no time to compare against, so the current time serves
        // as the base.
        const auto base =
            archive.empty() ? fs::file_time_type::clock::now() : fs::last_write_time(archive);
        fs::last_write_time(path, base + delta);
    }
    TempDir dir;
    std::string archive;
};

} // namespace

TEST(DataFolder, MapsGamePathsToHostPathsAndEntryNames) {
    DataFolder::Set("/games/zandrel/data");
    EXPECT_EQ(DataFolder::ToHostPath(".\\data\\sound\\pop1.wav"),
              "/games/zandrel/data/sound/pop1.wav");
    EXPECT_EQ(DataFolder::ToHostPath(".\\data\\zandrel.BIG"), "/games/zandrel/data/zandrel.BIG");
    EXPECT_EQ(DataFolder::ToHostPath("quillet.ico"), "quillet.ico");
    // "database" starts with "data" but no separator follows, so the folder is not substituted and
    // just the slashes change.
    EXPECT_EQ(DataFolder::ToHostPath(".\\database\\x"), "./database/x");
    EXPECT_EQ(DataFolder::ToEntryName(".\\data\\sound\\pop1.wav"), "\\sound\\pop1.wav");
    EXPECT_EQ(DataFolder::ToEntryName(".\\data\\button1.tga"), "\\button1.tga");
    EXPECT_EQ(DataFolder::ToEntryName("other.tga"), "other.tga");
    DataFolder::Set("");
    EXPECT_NE(DataFolder::Get(), "/games/zandrel/data");
}

TEST_F(DataFiles, TheArchiveServesWhatIsNotLoose) {
    MakeArchive({"\\sound\\beep1.wav", "\\Button1.tga"});
    EXPECT_EQ(LoadDataFile(".\\data\\sound\\beep1.wav"), kPacked);
    EXPECT_EQ(LoadDataFile(".\\data\\button1.tga"), std::nullopt); // case-sensitive
    EXPECT_EQ(LoadDataFile(".\\data\\nothing.tga"), std::nullopt);
}

TEST_F(DataFiles, ALooseFileWinsOnlyWhenStrictlyNewer) {
    using std::chrono::seconds;
    MakeArchive({"\\newer.tga", "\\same.tga", "\\older.tga"});
    MakeLoose("newer.tga", seconds(1));
    MakeLoose("same.tga", seconds(0));
    MakeLoose("older.tga", seconds(-100));
    MakeLoose("onlyloose.tga", seconds(-100));
    EXPECT_EQ(LoadDataFile(".\\data\\newer.tga"), kLoose);
    EXPECT_EQ(LoadDataFile(".\\data\\same.tga"), kPacked);
    EXPECT_EQ(LoadDataFile(".\\data\\older.tga"), kPacked);
    EXPECT_EQ(LoadDataFile(".\\data\\onlyloose.tga"), kLoose); // older, but the archive lacks it
}

TEST_F(DataFiles, WithoutAnArchiveLooseFilesStillLoad) {
    MakeLoose("sound/pop1.wav", std::chrono::seconds(0));
    dir.Write("empty.csv", {});
    EXPECT_EQ(LoadDataFile(".\\data\\sound\\pop1.wav"), kLoose);
    const auto empty = LoadDataFile(".\\data\\empty.csv");
    ASSERT_TRUE(empty.has_value()); // an empty file is a file
    EXPECT_TRUE(empty->empty());
    EXPECT_EQ(LoadDataFile(".\\data\\sound\\missing.wav"), std::nullopt);
}

TEST_F(DataFiles, ADamagedArchiveFallsBackToTheLooseFile) {
    // The loose file written next is ten seconds older than these seven bytes, so it can be chosen
    // just because the archive gives nothing, not because of its date.
    archive = dir.Write("zandrel.BIG", {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3});
    MakeLoose("button1.tga", std::chrono::seconds(-10));
    EXPECT_EQ(LoadDataFile(".\\data\\button1.tga"), kLoose);
}

// The loader keeps the archive's directory between calls; whatever happens to
// the file on disk, each load serves what the file holds at that moment.
TEST_F(DataFiles, EachLoadSeesTheArchiveAsItIsOnDisk) {
    MakeArchive({"\\one.tga", "\\two.tga"});
    EXPECT_EQ(LoadDataFile(".\\data\\two.tga"), kPacked);
    // Same size and same time: only the directory's bytes tell the difference.
    const auto time = fs::last_write_time(archive);
    // "six" is as long as "two" and the contents are equal, so the rebuilt archive has the same
    // size, and the next line gives it back the old time.
    MakeArchive({"\\one.tga", "\\six.tga"});
    fs::last_write_time(archive, time);
    EXPECT_EQ(LoadDataFile(".\\data\\two.tga"), std::nullopt);
    EXPECT_EQ(LoadDataFile(".\\data\\six.tga"), kPacked);
    fs::remove(archive);
    EXPECT_EQ(LoadDataFile(".\\data\\one.tga"), std::nullopt);
    MakeArchive({"\\one.tga"});
    EXPECT_EQ(LoadDataFile(".\\data\\one.tga"), kPacked);
    // Another data folder has an archive of its own.
    TempDir other;
    // The first archive stays on disk in dir, so a miss here shows that its entries are not served
    // for another folder.
    DataFolder::Set(other.Path().string());
    EXPECT_EQ(LoadDataFile(".\\data\\one.tga"), std::nullopt);
    DataFolder::Set(dir.Path().string());
    EXPECT_EQ(LoadDataFile(".\\data\\one.tga"), kPacked);
}
