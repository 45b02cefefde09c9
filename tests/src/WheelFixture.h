#pragma once
// A wheel on the game's application object (fake platform): a concrete
// six-by-six test wheel inside a stand-in game screen, an owner that records
// what the wheel tells it, and helpers to set blocks and run frames.
#include "BWheel.h"
#include "GameTestApp.h"
#include "PieChunk.h"
#include "QuilletApp.h"
#include "Wheel.h"
#include "WheelOwner.h"
#include "media/SoundEngine.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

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
    void ShowNoMoreMoves() override { calls.push_back("ShowNoMoreMoves"); }
    void ShowSpecialBlockHelp(int type) override {
        calls.push_back("ShowSpecialBlockHelp " + std::to_string(type));
    }
};

// The Relaxed wheel, starting without the drop-in so that tests find every
// block in place at once.
class TestWheel : public BWheel {
public:
    using BWheel::BWheel;
    void StartGame(bool allowAnyMove, bool slideThroughCentre, ScoreWidget* score) override {
        SetUp(6, 6, allowAnyMove, true, 1, slideThroughCentre, true, 3, score);
    }
    bool IsGameLost() override { return lost; }
    // Refills take their colours from this list in turn, when it is set.
    PieChunk* CreateRefillBlock() override {
        if (refillColours.empty())
            return BWheel::CreateRefillBlock();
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

    // Puts a new wheel (owned by the fixture) on a fresh stand-in game screen
    // in place of the current one; it is not started.
    void InstallWheel(Wheel* fresh);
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

    // The player's hand: press, move and release through the screen manager,
    // one frame per step.
    void Press();
    void Release();
    // Grabs the cell's centre and drags around the centre by `degrees` of
    // bearing (positive towards screen-right from screen-down), then lets go.
    void DragAround(int ring, int seg, float degrees, int steps = 10, bool release = true);
    // Grabs the cell's centre and drags along its segment by `distance` wheel
    // units (positive outward), then lets go.
    void DragAlong(int ring, int seg, float distance, int steps = 10, bool release = true);
    static float MidRadius(int ring) { return 0.06f + (static_cast<float>(ring) + 0.5f) * 0.06f; }
    // Every cell of the grid as colour digits, ring 0 first ('.' empty).
    std::string GridText() const;
    // Colours with no two equal neighbours: (ring + 2 x segment) mod 7.
    static std::vector<std::vector<int>> Plain();

    RecordingSoundEngine* sound = nullptr;

    std::unique_ptr<GameTestApp> app;
    RecordingOwner owner;
    Nidget* screen = nullptr;
    Wheel* installed = nullptr; // the wheel on the screen, whatever its class
    TestWheel* wheel = nullptr; // the same when it is a TestWheel, else null
};
