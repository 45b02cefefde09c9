#pragma once
// The whole game on the fake platform: the application with the game's real
// data, every screen built, frames run through the screen manager into the
// hidden test window, and the mouse and clicks driven by the test.
#include "GameTestApp.h"
#include "RecordingOwner.h"
#include "ScopedDataFolder.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <memory>

class GameScreen;
class MainMenu;

class GameFixture : public ::testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    void Frame(float dt = 0.02f);
    void Run(float seconds);
    // Moves the mouse to the window point (x, y), lets one frame notice it,
    // and clicks there.
    void ClickAt(float x, float y);
    void ClickCentreOf(const Nidget* n);
    // Starts a game of the mode on the game screen, as the main menu does.
    void EnterGame(int mode);

    ScopedDataFolder data{ZANDREL_DATA_DIR}; // the game's real data
    TempDir saves;                           // the player's files
    std::unique_ptr<GameTestApp> app;
    RecordingSoundEngine* sound = nullptr;
    ScreenManager* manager = nullptr;
    GameScreen* game = nullptr;
    MainMenu* menu = nullptr;
};
