// The game's application object on the real window layer: it opens its
// full-screen window, runs, keeps the player's files in the player's own
// folder, and ends in order when the window is closed.
#include "QuilletApp.h"
#include "GameData.h"
#include "core/ScreenManager.h"
#include "media/DataFolder.h"
#include "platform/MessageBoxes.h"

#include <SDL.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace {

void PushClose() {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&close);
}

} // namespace

TEST(QuilletApp, OpensFullScreenAndEndsCleanlyWhenClosed) {
    TempDir data, home, config;
    WriteGameData(data);
    DataFolder::Set(data.Path().string());
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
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
    const bool software = boxes.size() == 1;
    // The game draws at the screen's own size, in its 4:3 shape.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &w, &h);
    EXPECT_EQ(app->GetWidth() * 3, app->GetHeight() * 4);
    EXPECT_TRUE(app->GetWidth() == w || app->GetHeight() == h);

    PushClose();
    app->Run();
    EXPECT_EQ(app->GetPlayerData().GetFolder(), (home.Path() / "zandrel/").string());
    EXPECT_TRUE(app->HasStarted());
    EXPECT_TRUE(app->IsQuitting());
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr);
    app.reset();
    EXPECT_LE(boxes.size(), 1u); // no shutdown errors
    EXPECT_TRUE(std::filesystem::exists(config.Path() / "zandrel" / "window.cfg"));

    // The next start on the same renderer asks nothing.
    boxes.clear();
    app = std::make_unique<QuilletApp>();
    app->Init();
    ASSERT_FALSE(app->IsQuitting());
    if (software) {
        EXPECT_TRUE(boxes.empty());
    }
    PushClose();
    app->Run();
    app.reset();
    SetMessageBoxHandler(nullptr);
    DataFolder::Set("");
    unsetenv("XDG_CONFIG_HOME");
}
