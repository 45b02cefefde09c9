#pragma once
// The whole game on the fake platform: the application with the game's real
// data, every screen built, frames run through the screen manager into the
// hidden test window, and the mouse and clicks driven by the test.
#include "GameTestApp.h"
#include "RecordingOwner.h"
#include "ScopedDataFolder.h"
#include "TempDir.h"

#include "widgets/ScreenBox.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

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
    // Frame after frame (each after step(frame), when given), the frame
    // drawn in parts must look as drawn whole, within a level, everywhere
    // but inside the boxes skipped() gives: wheels, whose glints take their
    // next place when drawn again. Returns how many frames were drawn in
    // parts. The frame must survive a swap (the fake platform's keepsFrame).
    using Boxes = std::function<std::vector<ScreenBox>()>;
    int ExpectPartsAsWhole(const std::string& what, int frames,
                           const std::function<void(int)>& step = {}, const Boxes& skipped = {});
    // The boxes of every wheel shown under the nidget.
    static void CollectWheelBoxes(const Nidget* n, std::vector<ScreenBox>* boxes);

    ScopedDataFolder data{ZANDREL_DATA_DIR}; // the game's real data
    TempDir saves;                           // the player's files
    std::unique_ptr<GameTestApp> app;
    RecordingSoundEngine* sound = nullptr;
    ScreenManager* manager = nullptr;
    GameScreen* game = nullptr;
    MainMenu* menu = nullptr;
};
