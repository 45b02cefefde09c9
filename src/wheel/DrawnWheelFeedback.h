#pragma once
// The feedback of a wheel on screen: sounds through the application's sound
// engine, and the wheel's own clear effects, sparkles and shatters.
#include "WheelFeedback.h"

class GameResources;
class Wheel;

class DrawnWheelFeedback : public WheelFeedback {
public:
    DrawnWheelFeedback(Wheel& wheel, GameResources& resources)
        : m_wheel(wheel), m_resources(resources) {}

    void PlaySound(int sound, float gain, float pitch) override;
    void ShowGroupPoints(const MatchGroup& group, int points) override;
    void SpawnSparkle(const BlockGlint& glint, bool burst) override;
    void SpawnShatter(int ring, int seg) override;

private:
    Wheel& m_wheel;
    GameResources& m_resources;
};
