// The player's files: their byte layouts, damaged files, and the round trip
// through the objects that own the values.
#include "GameFixture.h"

#include "HelpFlags.h"
#include "HighScoreMenu.h"
#include "OptionsMenu.h"
#include "PlayerData.h"
#include "SaveRecords.h"
#include "media/SoundEngine.h"
#include "platform/FileLock.h"
#include "platform/MessageBoxes.h"
#include "widgets/CheckboxNidget.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <thread>

namespace {

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class SaveFiles : public GameFixture {
protected:
    std::filesystem::path File(const char* name) const { return saves.Path() / name; }
};

} // namespace

TEST(SaveRecords, AScoreEntryIsItsNameAZeroAndTwoLittleEndianNumbers) {
    ScoreTable tables[2] = {ScoreFile::DefaultTable(), ScoreFile::DefaultTable()};
    tables[0][0] = {"Ann", 4, 1234};
    const std::vector<uint8_t> bytes = ScoreFile::Encode(tables);
    ASSERT_EQ(bytes.size(), 960u);
    EXPECT_EQ(std::memcmp(bytes.data(), "Ann\0", 4), 0);
    for (int i = 4; i < 40; ++i)
        EXPECT_EQ(bytes[static_cast<size_t>(i)], 0) << i;
    const uint8_t numbers[8] = {0x04, 0, 0, 0, 0xD2, 0x04, 0, 0};
    EXPECT_EQ(std::memcmp(bytes.data() + 40, numbers, 8), 0);
    // The Arcade table follows the Relaxed one.
    EXPECT_EQ(std::memcmp(bytes.data() + 480, "AAA\0", 4), 0);
    ScoreTable back[2];
    EXPECT_EQ(ScoreFile::Parse(bytes, back), 20);
    EXPECT_EQ(back[0][0].name, "Ann");
    EXPECT_EQ(back[0][0].score, 1234);
    EXPECT_EQ(back[1][9].score, 0);
}

TEST(SaveRecords, DamagedFilesKeepTheDefaults) {
    OptionsRecord options;
    options.masterVolume = 0.25f;
    options.pageSeen[3] = true;
    std::vector<uint8_t> bytes = options.Encode();
    ASSERT_EQ(bytes.size(), 36u);
    EXPECT_EQ(bytes[0], 28);
    EXPECT_FLOAT_EQ(OptionsRecord::Parse(bytes)->masterVolume, 0.25f);
    EXPECT_TRUE(OptionsRecord::Parse(bytes)->pageSeen[3]);
    bytes[0] = 27; // another tag: ignored whole
    EXPECT_FALSE(OptionsRecord::Parse(bytes));
    bytes[0] = 28;
    bytes.resize(20); // too short
    EXPECT_FALSE(OptionsRecord::Parse(bytes));
    // Volumes that are not numbers from 0 to 1.
    std::vector<uint8_t> odd = options.Encode();
    const uint32_t nan = 0x7FC00000u, big = 0x41200000u; // NaN, 10.0
    std::memcpy(&odd[4], &nan, 4);
    std::memcpy(&odd[8], &big, 4);
    const auto parsed = OptionsRecord::Parse(odd);
    EXPECT_EQ(parsed->masterVolume, 1.0f);
    EXPECT_EQ(parsed->musicVolume, 1.0f);
    // A short score file fills what it holds; a name with no terminator and
    // bytes the fonts cannot draw stays inside its field.
    ScoreTable tables[2] = {ScoreFile::DefaultTable(), ScoreFile::DefaultTable()};
    std::vector<uint8_t> scores(100, 0xFF);
    const uint8_t levelAndScore[8] = {2, 0, 0, 0, 0x2C, 0x01, 0, 0}; // level 2, 300 points
    std::memcpy(scores.data() + 40, levelAndScore, 8);
    EXPECT_EQ(ScoreFile::Parse(scores, tables), 2);
    EXPECT_EQ(tables[0][6].name, std::string(39, '?')); // in its place by score
    EXPECT_EQ(tables[0][6].score, 300);
    EXPECT_EQ(tables[0][0].name, "AAA"); // the second entry (all -1) was damaged
    EXPECT_EQ(tables[0][0].score, 888);
}

// Negative levels or scores are damage: those entries take their defaults
// and the rest stay. The table is read best first, since a new score goes in
// above the first lower one: unsorted, it would push out the best entry.
TEST(SaveRecords, ScoreTablesAreReadBestFirstWithDamagedEntriesDefaulted) {
    ScoreTable written[2] = {ScoreFile::DefaultTable(), ScoreFile::DefaultTable()};
    written[0][0] = {"Low", 1, 100};
    written[0][1] = {"Best", 5, 5000};
    written[0][2] = {"Bad", 3, -7};
    written[0][3] = {"Neg", -1, 400};
    ScoreTable read[2];
    EXPECT_EQ(ScoreFile::Parse(ScoreFile::Encode(written), read), 20);
    const char* names[kTableEntries] = {"Best", "AAA", "AAA", "AAA", "AAA",
                                        "AAA",  "AAA", "AAA", "Low", "AAA"};
    const int points[kTableEntries] = {5000, 777, 666, 555, 444, 333, 222, 111, 100, 0};
    for (size_t i = 0; i < kTableEntries; ++i) {
        EXPECT_EQ(read[0][i].name, names[i]) << i;
        EXPECT_EQ(read[0][i].score, points[i]) << i;
        EXPECT_GE(read[0][i].level, 0) << i;
    }
}

TEST_F(SaveFiles, WithoutFilesTheGameStartsWithItsDefaults) {
    const HighScoreMenu* scores = app->GetHighScoreMenu();
    EXPECT_EQ(const_cast<HighScoreMenu*>(scores)->GetTable(1)[0].name, "AAA");
    EXPECT_EQ(const_cast<HighScoreMenu*>(scores)->GetTable(0)[9].score, 0);
    EXPECT_FALSE(std::filesystem::exists(File("options.cfg")));
}

TEST_F(SaveFiles, OptionsAndScoresSurviveARestart) {
    SoundEngine* engine = app->GetSoundEngine();
    engine->SetMusicVolume(0.5f);
    engine->SetMuted(true);
    SetAllHelpSeen(true);
    SetHelpScreenSeen(2, false);
    app->SaveOptions();
    app->GetHighScoreMenu()->GetTable(0)[0] = {"Zed", 7, 5000};
    app->SaveScores();
    EXPECT_EQ(ReadFile(File("options.cfg")).size(), 36u);
    EXPECT_EQ(ReadFile(File("scores.bin")).size(), 960u);
    EXPECT_FALSE(std::filesystem::exists(File("options.cfg.new")));

    // A fresh start reads them back into their owners.
    SetAllHelpSeen(false);
    engine->SetMusicVolume(1.0f);
    engine->SetMuted(false);
    app->GetHighScoreMenu()->GetTable(0) = ScoreFile::DefaultTable();
    app->LoadOptions();
    app->LoadScores();
    EXPECT_FLOAT_EQ(engine->GetMusicVolume(), 0.5f);
    EXPECT_TRUE(engine->IsMuted());
    EXPECT_TRUE(IsHelpScreenSeen(1));
    EXPECT_FALSE(IsHelpScreenSeen(2));
    EXPECT_EQ(app->GetHighScoreMenu()->GetTable(0)[0].name, "Zed");
    SetAllHelpSeen(false);
}

// A file that cannot be written leaves the old one whole; the player is told
// once (a box, and the standard error stream), and the game goes on.
TEST_F(SaveFiles, AFileThatCannotBeWrittenLeavesTheOldOneWholeAndIsToldOnce) {
    std::vector<MessageBoxRequest> boxes;
    SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        boxes.push_back(r);
        return MessageBoxAnswer::Ok;
    });
    app->SaveOptions();
    EXPECT_TRUE(boxes.empty());
    const std::vector<uint8_t> before = ReadFile(File("options.cfg"));
    std::filesystem::create_directory(File("options.cfg.new")); // blocks the new file
    std::filesystem::create_directory(File("scores.bin.new"));
    app->GetSoundEngine()->SetMasterVolume(0.1f);
    app->SaveOptions();
    app->SaveScores();
    EXPECT_EQ(ReadFile(File("options.cfg")), before);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Not Saved");
    EXPECT_NE(boxes[0].text.find(saves.Path().string()), std::string::npos);
    SetMessageBoxHandler(nullptr);
}

// The player's files live in a folder of their own, made when first needed;
// files an older version left in the working directory are copied there,
// never moved, and never over files already there.
TEST(PlayerFiles, TheFirstStartTakesOverTheWorkingDirectorysFilesByCopy) {
    TempDir old, home;
    const auto folder = home.Path() / "zandrel";
    std::ofstream(old.Path() / "scores.bin", std::ios::binary) << "old scores";
    std::ofstream(old.Path() / "puzzles.bin", std::ios::binary) << "old puzzles";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "puzzles.bin", std::ios::binary) << "newer puzzles";
    PlayerData files;
    files.SetFolder(folder.string());
    EXPECT_EQ(files.AdoptFiles(old.Path().string()), 1);
    EXPECT_EQ(ReadFile(folder / "scores.bin"), ReadFile(old.Path() / "scores.bin"));
    EXPECT_TRUE(std::filesystem::exists(old.Path() / "scores.bin"));
    const std::string kept = "newer puzzles";
    EXPECT_EQ(ReadFile(folder / "puzzles.bin"), std::vector<uint8_t>(kept.begin(), kept.end()));
    EXPECT_FALSE(std::filesystem::exists(folder / "options.cfg"));
    // A folder that does not exist yet is made by the first save.
    PlayerData fresh;
    fresh.SetFolder((home.Path() / "new" / "zandrel").string());
    std::vector<bool> solved(25, true);
    EXPECT_TRUE(fresh.SavePuzzles(solved));
    EXPECT_EQ(ReadFile(home.Path() / "new" / "zandrel" / "puzzles.bin").size(), 25u);
}

TEST(DesktopSettingsFile, KeepsTheWindowAndRendererAndDefaultsWhatIsDamaged) {
    DesktopSettings settings;
    settings.windowX = -20;
    settings.windowY = 40;
    settings.windowWidth = 800;
    settings.windowHeight = 600;
    settings.maximised = true;
    settings.acceptedRenderer = "llvmpipe (LLVM 15.0.6, 256 bits)";
    EXPECT_EQ(DesktopSettings::Parse(settings.Encode()), settings);
    const struct {
        const char* text;
        int width;
        bool maximised;
        const char* renderer;
    } cases[] = {
        {"", 0, false, ""},
        {"window=1,2,800,600\r\nmaximised=1\r\n", 800, true, ""}, // written on Windows
        {"window=1,2,800\nmaximised=yes\n", 0, false, ""},
        {"window=1,2,-800,600\n", 0, false, ""},
        {"window=1,2,800,600x\n", 0, false, ""},
        {"window=1,2,999999,600\n", 0, false, ""},
        {"software-renderer=a\x1b[2Jb\n", 0, false, ""}, // no control characters
        {"# comment\nunknown=1\nsoftware-renderer=Soft GL\n", 0, false, "Soft GL"},
        {"\xff\xfe garbage\n=\n", 0, false, ""},
    };
    for (const auto& c : cases) {
        const std::string text(c.text);
        const DesktopSettings parsed = DesktopSettings::Parse({text.begin(), text.end()});
        EXPECT_EQ(parsed.windowWidth, c.width) << c.text;
        EXPECT_EQ(parsed.maximised, c.maximised) << c.text;
        EXPECT_EQ(parsed.acceptedRenderer, c.renderer) << c.text;
    }
}

TEST(DesktopSettingsFile, KeepsTheComfortChoicesAndDefaultsWhatIsDamaged) {
    DesktopSettings settings;
    settings.reducedMotion = true;
    settings.largeText = true;
    EXPECT_EQ(DesktopSettings::Parse(settings.Encode()), settings);
    settings.reducedMotion = false;
    settings.strongEmblems = true;
    settings.largeText = false;
    EXPECT_EQ(DesktopSettings::Parse(settings.Encode()), settings);
    const struct {
        const char* text;
        bool reduced, emblems, large;
    } cases[] = {
        {"reduced-motion=1\nstrong-emblems=1\ntext-size=large\n", true, true, true},
        {"reduced-motion=yes\nstrong-emblems=2\ntext-size=huge\n", false, false, false},
        {"text-size=large\r\ntext-size=normal\r\n", false, false, false}, // the last one counts
        {"reduced-motion=1\nreduced-motion=\n", true, false, false},
    };
    for (const auto& c : cases) {
        const std::string text(c.text);
        const DesktopSettings parsed = DesktopSettings::Parse({text.begin(), text.end()});
        EXPECT_EQ(parsed.reducedMotion, c.reduced) << c.text;
        EXPECT_EQ(parsed.strongEmblems, c.emblems) << c.text;
        EXPECT_EQ(parsed.largeText, c.large) << c.text;
    }
}

TEST(DesktopSettingsFile, LivesInTheConfigFolderApartFromThePlayersFiles) {
    TempDir data, config;
    PlayerData files;
    files.SetFolder(data.Path().string());
    EXPECT_EQ(files.LoadDesktopSettings(), DesktopSettings{}); // no folder yet
    EXPECT_FALSE(files.SaveDesktopSettings(DesktopSettings{}));
    files.SetConfigFolder((config.Path() / "zandrel").string());
    DesktopSettings settings;
    settings.windowWidth = 640;
    settings.windowHeight = 480;
    ASSERT_TRUE(files.SaveDesktopSettings(settings));
    EXPECT_TRUE(std::filesystem::exists(config.Path() / "zandrel" / "window.cfg"));
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
    EXPECT_EQ(files.LoadDesktopSettings(), settings);
}

// A file of the player's that is there but cannot be read (here a folder in
// its place, or a named pipe nobody writes, which must not stall the start)
// is never written over while the game runs: the game plays on with the
// defaults, says so once in a box and on the standard error stream, and
// saves nothing over it, without a second box.
TEST_F(SaveFiles, AFileThatCannotBeReadIsToldOnceAndNeverWrittenOver) {
    std::vector<MessageBoxRequest> boxes;
    SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        boxes.push_back(r);
        return MessageBoxAnswer::Ok;
    });
    std::filesystem::create_directory(File("options.cfg"));
    ASSERT_EQ(mkfifo(File("scores.bin").c_str(), 0600), 0);
    app->GetSoundEngine()->SetMusicVolume(0.3f);
    app->LoadOptions();
    app->LoadScores();
    app->TellUnreadFiles();
    EXPECT_FLOAT_EQ(app->GetSoundEngine()->GetMusicVolume(), 0.3f); // as it was
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Not Read");
    EXPECT_NE(boxes[0].text.find(File("options.cfg").string()), std::string::npos);
    EXPECT_NE(boxes[0].text.find(File("scores.bin").string()), std::string::npos);
    app->SaveOptions();
    app->SaveScores();
    app->LoadOptions(); // found unreadable again: not told again
    app->TellUnreadFiles();
    EXPECT_TRUE(std::filesystem::is_directory(File("options.cfg")));
    EXPECT_TRUE(std::filesystem::is_fifo(File("scores.bin")));
    EXPECT_EQ(boxes.size(), 1u);
    // The puzzle progress, still readable, is saved as ever.
    app->SavePuzzles();
    EXPECT_EQ(ReadFile(File("puzzles.bin")).size(), 25u);
    SetMessageBoxHandler(nullptr);
}

// The player's files are read only up to the size the game writes: a larger
// one is damaged, read no further and defaulted (and may be written over,
// as any damaged file), however large it claims to be.
TEST(PlayerFiles, AFileLargerThanTheGameWritesIsDamagedAndNotRead) {
    TempDir dir;
    PlayerData data;
    data.SetFolder(dir.Path().string());
    OptionsRecord options;
    options.muted = true;
    std::vector<uint8_t> bytes = options.Encode();
    ASSERT_TRUE(data.SaveOptions(options));
    ASSERT_TRUE(data.LoadOptions());
    bytes.push_back(0);
    dir.Write("options.cfg", bytes);
    EXPECT_FALSE(data.LoadOptions());
    // A gigabyte in name only: a sparse file, never held.
    dir.Write("scores.bin", {});
    std::filesystem::resize_file(dir.Path() / "scores.bin", 1ull << 30);
    ScoreTable tables[2] = {ScoreFile::DefaultTable(), ScoreFile::DefaultTable()};
    EXPECT_FALSE(data.LoadScores(tables));
    EXPECT_EQ(tables[0][0].name, "AAA");
    dir.Write("puzzles.bin", std::vector<uint8_t>(4, 1));
    EXPECT_FALSE(data.LoadPuzzles(3));
    EXPECT_EQ(data.LoadPuzzles(4)->size(), 4u);
    EXPECT_TRUE(data.TakeUnreadFilesToTell().empty()); // damaged, not unreadable
    EXPECT_TRUE(data.SaveScores(tables));
}

// Two copies of the game at once: each reads the files, each names a new
// high score and solves a puzzle, one saves after the other. Neither copy's
// entry or puzzle is lost, and the later copy's tables show the earlier
// one's entry. The save waits for the lock another copy holds.
TEST(PlayerFiles, TwoCopiesAtOnceKeepEachOthersNewScoresAndPuzzles) {
    TempDir dir;
    PlayerData first, second;
    ScoreTable firstTables[2] = {ScoreFile::DefaultTable(), ScoreFile::DefaultTable()};
    ScoreTable secondTables[2] = {ScoreFile::DefaultTable(), ScoreFile::DefaultTable()};
    for (auto [data, tables] : {std::pair{&first, firstTables}, std::pair{&second, secondTables}}) {
        data->SetFolder(dir.Path().string());
        data->LoadScores(tables);
    }
    firstTables[0][4] = {"BOB", 6, 600}; // above 555 in the first copy
    secondTables[0][5] = {"AL", 5, 500}; // above 444 in the second
    secondTables[1][0] = {"ZED", 12, 5000};
    ASSERT_TRUE(first.SaveScores(firstTables));
    ASSERT_TRUE(second.SaveScores(secondTables));
    ScoreTable read[2] = {ScoreFile::DefaultTable(), ScoreFile::DefaultTable()};
    PlayerData third;
    third.SetFolder(dir.Path().string());
    ASSERT_TRUE(third.LoadScores(read));
    const char* names[] = {"AAA", "AAA", "AAA", "AAA", "BOB", "AL", "AAA", "AAA", "AAA", "AAA"};
    for (size_t i = 0; i < kTableEntries; ++i)
        EXPECT_EQ(read[0][i].name, names[i]) << i;
    EXPECT_EQ(read[0][5].score, 500);
    EXPECT_EQ(read[0][9].score, 111); // the lowest fell off
    EXPECT_EQ(read[1][0].name, "ZED");
    EXPECT_EQ(secondTables[0][4].name, "BOB"); // the second copy now shows it

    std::vector<bool> firstSolved(25, false), secondSolved(25, false);
    firstSolved[1] = true;
    secondSolved[2] = true;
    ASSERT_TRUE(first.SavePuzzles(firstSolved));
    ASSERT_TRUE(second.SavePuzzles(secondSolved));
    EXPECT_TRUE(secondSolved[1] && secondSolved[2]);
    EXPECT_EQ(ReadFile(dir.Path() / "puzzles.bin")[1], 1);
    EXPECT_EQ(ReadFile(dir.Path() / "puzzles.bin")[2], 1);

    // While another copy holds the lock, a save waits for it.
    std::atomic<bool> saved{false};
    std::thread saver;
    {
        const FileLock held((dir.Path() / PlayerData::kLockFile).string());
        ASSERT_TRUE(held.IsHeld());
        saver = std::thread([&] {
            std::vector<bool> solved(25, false);
            first.SavePuzzles(solved);
            saved = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_FALSE(saved);
    }
    saver.join();
    EXPECT_TRUE(saved);
}
