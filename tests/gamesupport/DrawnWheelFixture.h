#pragma once
// A wheel on the game's application object (fake platform) with the game's
// resources: its frames are drawn into the hidden test window, its effects
// are real and its sounds go to a recording sound engine. For tests of what
// is drawn.
#include "GameTestApp.h"
#include "PieChunk.h"
#include "QuilletApp.h"
#include "ScopedDataFolder.h"
#include "Wheel.h"
#include "WheelHands.h"

#include <gtest/gtest.h>
#include <memory>

class DrawnWheelFixture : public ::testing::Test, public WheelHands {
protected:
    explicit DrawnWheelFixture(int width = 1000, int height = 1000);
    ~DrawnWheelFixture() override;

    // Puts a new wheel (owned by the fixture) on a fresh stand-in game screen
    // in place of the current one; it is not started.
    void InstallWheel(Wheel* fresh);
    // Loads the game's real pictures and fonts.
    void LoadArt();
    ScreenManager* Manager() const override { return app->GetScreenManager(); }

    std::unique_ptr<ScopedDataFolder> data; // the game's data, once LoadArt asks for it
    std::unique_ptr<GameTestApp> app;
    RecordingSoundEngine* sound = nullptr;

private:
    void SetMousePixel(int x, int y) override { app->SetMouse(x, y); }
};
