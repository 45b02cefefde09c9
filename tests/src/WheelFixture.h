#pragma once
// A wheel on the game's application object (fake platform): a concrete
// six-by-six test wheel inside a stand-in game screen, an owner that records
// what the wheel tells it, and helpers to set blocks and run frames.
#include "FakePlatform.h"
#include "PieChunk.h"
#include "QuilletApp.h"
#include "Wheel.h"
#include "WheelOwner.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The application with its window size and mouse open to tests.
class WheelApp : public QuilletApp {
public:
    WheelApp(int width, int height) : QuilletApp(std::make_unique<FakePlatform>()) {
        m_width = width;
        m_height = height;
        m_osCursorVisible = false; // the mouse is in the window
    }
    void SetMouse(int x, int y) {
        m_mouseX = static_cast<int16_t>(x);
        m_mouseY = static_cast<int16_t>(y);
    }
    void SetPaused(bool paused) { m_paused = paused; }
};

struct RecordingOwner : WheelOwner {
    std::vector<std::string> calls;
    float progress = -1.0f;
    int moves = 0;
    void SetProgress(float fraction, bool immediate) override {
        progress = fraction;
        calls.push_back(immediate ? "SetProgress now" : "SetProgress");
    }
    void SetMoves(int m) override {
        moves = m;
        calls.push_back("SetMoves");
    }
    void OnLevelComplete() override { calls.push_back("OnLevelComplete"); }
    void OnGameLost() override { calls.push_back("OnGameLost"); }
    void OnNoMoreMoves() override { calls.push_back("OnNoMoreMoves"); }
};

// Six rings by six segments, matching lines, refilling from outside.
class TestWheel : public Wheel {
public:
    using Wheel::Wheel;
    void StartGame(bool allowAnyMove, bool slideThroughCentre, ScoreWidget* score) override {
        SetUp(6, 6, allowAnyMove, true, 1, slideThroughCentre, true, 3, score);
    }
    bool IsGameLost() override { return lost; }
    // Refills take their colours from this list in turn, when it is set.
    PieChunk* CreateRefillBlock() override {
        if (refillColours.empty())
            return Wheel::CreateRefillBlock();
        const int c = refillColours[nextRefill++ % refillColours.size()];
        return new PieChunk(c);
    }
    using Wheel::AnimateBlocks;
    bool lost = false;
    std::vector<int> refillColours;
    size_t nextRefill = 0;
};

class WheelFixture : public ::testing::Test {
protected:
    explicit WheelFixture(int width = 1000, int height = 1000);
    ~WheelFixture() override;

    // Replaces every block with colours[ring][segment] (-1 leaves it empty).
    void SetColours(const std::vector<std::vector<int>>& colours);
    void Put(int ring, int seg, PieChunk* block);
    int ColourAt(int ring, int seg) const;
    // One frame of the screen manager with dt seconds.
    void Frame(float dt = 0.02f);
    // Frames until nothing moves, falls or waits (at most `limit` seconds).
    void RunToRest(float limit = 30.0f);
    // Puts the mouse on the wheel point (u, v).
    void MouseAt(float u, float v);
    // Loads the game's real pictures and fonts (needs the test window).
    void LoadArt();

    std::unique_ptr<WheelApp> app;
    RecordingOwner owner;
    Nidget* screen = nullptr;
    TestWheel* wheel = nullptr;
};
