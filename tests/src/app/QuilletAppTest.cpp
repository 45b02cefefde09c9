// The game's application object on the real window layer: it opens its
// full-screen window, runs, keeps the player's files in the player's own
// folder, and ends in order when the window is closed.
#include "QuilletApp.h"
#include "GameData.h"
#include "core/ScreenManager.h"
#include "media/DataFolder.h"
#include "platform/MessageBoxes.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <memory>

TEST(QuilletApp, OpensFullScreenAndEndsCleanlyWhenClosed) {
    TempDir data, home;
    WriteGameData(data);
    DataFolder::Set(data.Path().string());
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    std::vector<MessageBoxRequest> boxes;
    SetMessageBoxHandler([&](const MessageBoxRequest& r) {
        boxes.push_back(r);
        return r.buttons == MessageBoxButtons::YesNo ? MessageBoxAnswer::Yes : MessageBoxAnswer::Ok;
    });
    auto app = std::make_unique<QuilletApp>();
    EXPECT_EQ(app->GetWidth(), 1024);
    EXPECT_EQ(app->GetHeight(), 768);
    EXPECT_TRUE(app->IsFullscreen());
    app->Init();
    ASSERT_FALSE(app->IsQuitting());
    // The test display renders in software: the only box is the question
    // about acceleration, answered Yes.
    for (const auto& box : boxes)
        EXPECT_EQ(box.caption, "OpenGL Acceleration Not Found");
    EXPECT_LE(boxes.size(), 1u);

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&close);
    app->Run();
    EXPECT_EQ(app->GetPlayerData().GetFolder(), (home.Path() / "zandrel/").string());
    EXPECT_TRUE(app->HasStarted());
    EXPECT_TRUE(app->IsQuitting());
    EXPECT_EQ(app->GetWidth(), 1024); // the logic keeps its client size on any desktop
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
    app.reset();
    SetMessageBoxHandler(nullptr);
    DataFolder::Set("");
    EXPECT_LE(boxes.size(), 1u); // no shutdown errors
}
