// The shared textures, cursor and fonts loaded at start-up.
#include "FakePlatform.h"
#include "GameData.h"
#include "GlWindow.h"
#include "QuilletApp.h"
#include "core/ScreenManager.h"
#include "media/DataFolder.h"
#include "platform/MessageBoxes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>

namespace {

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class Resources : public ::testing::Test {
protected:
    Resources() {
        GlWindow::Get();
        DataFolder::Set(dir.Path().string());
        SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            boxes.push_back(r);
            return MessageBoxAnswer::Yes;
        });
    }
    ~Resources() override {
        SetMessageBoxHandler(nullptr);
        DataFolder::Set("");
    }
    std::unique_ptr<QuilletApp> Start() {
        auto app = std::make_unique<QuilletApp>(std::make_unique<FakePlatform>());
        app->Init();
        return app;
    }
    TempDir dir;
    std::vector<MessageBoxRequest> boxes;
};

} // namespace

TEST_F(Resources, EverythingLoadsAndTheCursorIsTheIconsTexture) {
    WriteGameData(dir);
    auto app = Start();
    EXPECT_TRUE(boxes.empty()) << boxes[0].text;
    EXPECT_FALSE(app->IsQuitting());
    for (int i = 0; i < TEX_Count; ++i)
        EXPECT_TRUE(app->GetTexture(i).IsLoaded()) << i;
    EXPECT_TRUE(app->GetBitmapFont().IsMade());
    EXPECT_EQ(app->GetSmallFont().GetHeight(), 26);
    EXPECT_EQ(app->GetLargeFont().GetHeight(), 32);
}

TEST_F(Resources, AMissingTextureStopsTheStartAtThatTexture) {
    WriteGameData(dir, {".\\data\\icons.tga"});
    auto app = Start();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.rfind(".\\data\\icons.tga\n", 0), 0u) << boxes[0].text;
    EXPECT_EQ(boxes[0].caption, "Missing Texture");
    EXPECT_EQ(boxes[0].icon, MessageBoxIcon::Warning);
    EXPECT_TRUE(app->IsQuitting());
    for (int i = 0; i < TEX_Icons; ++i)
        EXPECT_TRUE(app->GetTexture(i).IsLoaded()) << i;
    for (int i = TEX_Icons; i < TEX_Count; ++i)
        EXPECT_FALSE(app->GetTexture(i).IsLoaded()) << i;
    EXPECT_FALSE(app->GetBitmapFont().IsMade());
}

TEST_F(Resources, AFontThatCannotBeMadeEndsTheStartInOrder) {
    const struct {
        const char* missing;
    } cases[] = {{".\\data\\jokewood.ttf"}, {".\\data\\porkyfont.csv"}};
    for (const auto& c : cases) {
        TempDir fresh;
        DataFolder::Set(fresh.Path().string());
        WriteGameData(fresh, {c.missing});
        boxes.clear();
        auto app = Start();
        ASSERT_EQ(boxes.size(), 1u) << c.missing;
        EXPECT_NE(boxes[0].text.find(c.missing), std::string::npos) << boxes[0].text;
        EXPECT_EQ(boxes[0].caption, "Missing Font");
        EXPECT_TRUE(app->IsQuitting());
    }
}

// Without its data (an empty or missing folder, or a damaged archive) the
// game stops at the first thing it cannot load, with one box that names the
// folder it looked in, and does not count as started.
TEST_F(Resources, WithoutItsDataTheGameStopsWithOneBoxNamingTheFolder) {
    auto app = Start();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Missing Texture");
    EXPECT_EQ(boxes[0].text.rfind(".\\data\\", 0), 0u) << boxes[0].text; // the file first
    EXPECT_NE(boxes[0].text.find(dir.Path().string()), std::string::npos) << boxes[0].text;
    EXPECT_TRUE(app->IsQuitting());
    EXPECT_FALSE(app->HasStarted());
}

// Any file of the data replaced by a folder, or by a named pipe nobody writes
// (a read that must not wait), is a file that cannot be read: the start goes
// on without it or stops with its box, never with an exception or a hang.
TEST_F(Resources, AFolderOrAPipeInPlaceOfAnyDataFileNeverBreaksTheStart) {
    WriteGameData(dir);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.Path()))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    ASSERT_GT(files.size(), 10u);
    const auto archive = dir.Path() / "zandrel.BIG"; // none here: only in its place
    files.push_back(archive);
    for (const auto& file : files) {
        const std::vector<uint8_t> bytes = ReadBytes(file);
        for (const bool pipe : {false, true}) {
            SCOPED_TRACE(file.string() + (pipe ? " as a pipe" : " as a folder"));
            std::filesystem::remove(file);
            if (pipe)
                ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
            else
                std::filesystem::create_directory(file);
            boxes.clear();
            auto app = Start();
            EXPECT_TRUE(app->HasStarted() || (app->IsQuitting() && boxes.size() == 1u));
            app.reset();
            std::filesystem::remove(file);
        }
        if (file != archive)
            std::ofstream(file, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
}
