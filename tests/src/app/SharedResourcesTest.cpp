// The shared textures, cursor and fonts loaded at start-up.
#include "FakePlatform.h"
#include "GameData.h"
#include "GlWindow.h"
#include "QuilletApp.h"
#include "core/ScreenManager.h"
#include "media/DataFolder.h"
#include "platform/MessageBoxes.h"

#include <gtest/gtest.h>

namespace {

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
