// The game's start as the command line makes it: the splash shows as soon as
// the data is known to be there, the rest loads between frames behind it, and
// the splash never hands over to a title that is not made yet. A picture
// missing later still stops the start with its one box.
#include "FakePlatform.h"
#include "GameData.h"
#include "GlWindow.h"
#include "MainMenu.h"
#include "QuilletApp.h"
#include "core/ScreenManager.h"
#include "media/DataFolder.h"
#include "platform/MessageBoxes.h"
#include "widgets/FadeInPictureNidget.h"
#include "widgets/PictureNidget.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class StartBehindSplash : public ::testing::Test {
protected:
    StartBehindSplash() {
        GlWindow::Get();
        DataFolder::Set(dir.Path().string());
        SetMessageBoxHandler([this](const MessageBoxRequest& r) {
            boxes.push_back(r);
            return MessageBoxAnswer::Yes;
        });
    }
    ~StartBehindSplash() override {
        SetMessageBoxHandler(nullptr);
        DataFolder::Set("");
    }
    std::unique_ptr<QuilletApp> Start() {
        auto app = std::make_unique<QuilletApp>(std::make_unique<FakePlatform>());
        app->LoadBehindSplash();
        app->Init();
        return app;
    }
    // Loading work and a frame, as the main loop does them.
    static void Frames(QuilletApp& app, int count) {
        for (int i = 0; i < count && !app.IsQuitting(); ++i) {
            app.BeforeFrame();
            app.GetScreenManager()->Frame(0.02f, false);
        }
    }
    TempDir dir;
    std::vector<MessageBoxRequest> boxes;
};

} // namespace

TEST_F(StartBehindSplash, TheSplashShowsFirstAndWaitsForTheTitle) {
    WriteGameData(dir);
    dir.Write("sound/titlemusic.ogg", std::vector<uint8_t>(64, 'x')); // read, not played
    auto app = Start();
    ASSERT_TRUE(boxes.empty()) << boxes[0].text;
    ScreenManager* manager = app->GetScreenManager();
    FadeInPictureNidget* splash = app->GetSplash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(app->HasStarted());
    EXPECT_TRUE(manager->IsRegistered(splash));
    EXPECT_EQ(manager->DescribeScreens(), "splash"); // as the frame log names it
    EXPECT_FALSE(app->IsLoaded());
    EXPECT_FALSE(app->GetTexture(TEX_Count - 1).IsLoaded());
    EXPECT_FALSE(app->GetLargeFont().IsMade());

    // Both clicks of a player in a hurry, and frames without loading: the
    // splash fades out and waits in black.
    splash->MouseUp(1);
    for (int i = 0; i < 100; ++i)
        manager->Frame(0.02f, false);
    splash->MouseUp(1);
    manager->Frame(0.02f, false);
    EXPECT_TRUE(manager->IsRegistered(splash));
    EXPECT_FALSE(manager->IsRegistered(app->GetMainMenu()));
    EXPECT_EQ(splash->GetBrightness(), 0.0f);

    for (int i = 0; i < 1000 && !app->IsLoaded(); ++i)
        Frames(*app, 1);
    ASSERT_TRUE(app->IsLoaded());
    // The title's picture and track were read behind the splash too.
    EXPECT_NE(app->GetMainMenu()->GetBackground()->GetTexture(), nullptr);
    EXPECT_TRUE(app->GetMainMenu()->HasMusicRead());
    Frames(*app, 1);
    EXPECT_FALSE(manager->IsRegistered(app->GetSplash()));
    EXPECT_TRUE(manager->IsRegistered(app->GetMainMenu()));
    EXPECT_FALSE(app->IsQuitting());
    EXPECT_TRUE(boxes.empty());
    // Everything the start in one piece loads is in.
    for (int i = 0; i < TEX_Count; ++i)
        EXPECT_TRUE(app->GetTexture(i).IsLoaded()) << i;
    EXPECT_TRUE(app->GetBitmapFont().IsMade());
    EXPECT_EQ(app->GetLargeFont().GetHeight(), 32);
    EXPECT_NE(app->GetHighScoreMenu(), nullptr);
    EXPECT_NE(app->GetGameScreen(), nullptr);
}

TEST_F(StartBehindSplash, WhatIsMissingStopsTheStartWithOneBox) {
    const struct {
        const char* missing; // nothing: no data at all
        const char* caption;
        bool splashShown;
    } cases[] = {{nullptr, "Missing Texture", false},
                 {".\\data\\icons.tga", "Missing Texture", true},
                 {".\\data\\jokewood.ttf", "Missing Font", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing ? c.missing : "no data");
        TempDir fresh;
        DataFolder::Set(fresh.Path().string());
        if (c.missing)
            WriteGameData(fresh, {c.missing});
        boxes.clear();
        auto app = Start();
        EXPECT_EQ(app->GetSplash() != nullptr, c.splashShown);
        Frames(*app, 1000);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, c.caption);
        if (c.missing) {
            EXPECT_NE(boxes[0].text.find(c.missing), std::string::npos) << boxes[0].text;
        }
        EXPECT_TRUE(app->IsQuitting());
        EXPECT_FALSE(app->HasStarted());
    }
}
