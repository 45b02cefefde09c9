#pragma once
// A wheel on a stand-in game screen and the test's hands on it: the wheel
// (owned here), an owner that records what it is told, blocks set by colour,
// frames run through a screen manager, and the mouse pressed, moved and let
// go one frame per step. Where the screen manager and the mouse live is the
// fixture's business (a headless host, or the game's application).
#include "RecordingOwner.h"
#include "TestWheel.h"

#include <string>
#include <vector>

class Nidget;
class ScreenManager;
class Wheel;

class WheelHands {
public:
    virtual ~WheelHands() = default;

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

    virtual ScreenManager* Manager() const = 0;

    RecordingOwner owner;
    Nidget* screen = nullptr;
    Wheel* installed = nullptr; // the wheel on the screen, whatever its class
    TestWheel* wheel = nullptr; // the same when it is a TestWheel, else null

protected:
    virtual void SetMousePixel(int x, int y) = 0;
    // Takes the wheel and a fresh screen for it in place of the last ones.
    void Adopt(Wheel* fresh);
    void Discard();
};
