#pragma once
// A wheel on a stand-in game screen with no window, no pictures and no
// sound: a headless host with a mouse, a screen manager that never draws,
// and a feedback that records what the wheel asked to be heard and seen.
// The rules run here exactly as in the game.
#include "HeadlessHost.h"
#include "PieChunk.h"
#include "RecordingFeedback.h"
#include "SharedResources.h"
#include "Wheel.h"
#include "WheelHands.h"

#include <gtest/gtest.h>

class WheelFixture : public ::testing::Test, public WheelHands {
protected:
    explicit WheelFixture(int width = 1000, int height = 1000);
    ~WheelFixture() override;

    // Puts a new wheel (owned by the fixture) on a fresh stand-in game screen
    // in place of the current one; it is not started.
    void InstallWheel(Wheel* fresh);
    ScreenManager* Manager() const override { return &host.Manager(); }

    mutable HeadlessHost host;
    RecordingFeedback* feedback = nullptr;

private:
    void SetMousePixel(int x, int y) override { host.SetMouse(x, y); }
};
