#include "GameFixture.h"

#include "GameScreen.h"
#include "GlWindow.h"
#include "HelpFlags.h"
#include "MainMenu.h"
#include "Puzzles.h"
#include "core/GameRandom.h"
#include "core/ScreenManager.h"

GameFixture::GameFixture() {
    GlWindow::Get();
    GameRandom::Seed(77);
    app = std::make_unique<GameTestApp>(1024, 768);
    sound = app->InstallRecordingSound();
    // Text is measured against the viewport: the game's own size, although
    // the test window is smaller, and before any screen measures its texts.
    app->SetOrtho();
    EXPECT_TRUE(app->LoadResources());
    app->GetPlayerData().SetFolder(saves.Path().string());
    InitPuzzles();
    // Games start without their help pages unless a test asks for them.
    SetAllHelpSeen(true);
    app->CreateScreens();
    manager = app->GetScreenManager();
    game = app->GetGameScreen();
    menu = app->GetMainMenu();
}

GameFixture::~GameFixture() {
    SetAllHelpSeen(false);
    manager->RemoveAllScreens();
    manager->ApplyPending();
    app.reset();
}

void GameFixture::Frame(float dt) {
    manager->Frame(dt, false);
}

void GameFixture::Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
        Frame(0.02f);
}

void GameFixture::ClickAt(float x, float y) {
    app->SetMouse(static_cast<int>(x * 1024), static_cast<int>(y * 768));
    Frame();
    manager->MouseDown(0);
    manager->MouseUp(0);
    Frame();
}

void GameFixture::ClickCentreOf(const Nidget* n) {
    ClickAt(n->GetCentreX(), n->GetCentreY());
}

void GameFixture::EnterGame(int mode) {
    manager->RemoveAllScreens();
    game->Prepare(mode);
    manager->AddScreen(game);
    manager->ApplyPending();
}
