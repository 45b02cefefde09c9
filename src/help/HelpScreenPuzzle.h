#pragma once
// The puzzle help's demonstration: a wheel turned (or slid) by a script until
// it equals the small goal wheel beside it.
#include "HelpScript.h"
#include "widgets/Nidget.h"

class BWheelHelpPuzzle;
class GameResources;

class HelpScreenPuzzle : public Nidget {
public:
    const char* GetScreenName() const override { return "help: puzzles"; }
    HelpScreenPuzzle(float x, float y);
    ~HelpScreenPuzzle() override;

    void SetUp(GameResources* app);
    void SetMode(int mode) { m_mode = mode; }
    void OnShow() override;
    void Update(float dt) override;
    // It draws nothing itself: its panel, texts and demonstrations do.
    bool GetLook(NidgetLook* look) const override { return LookOfNothing(look); }

    BWheelHelpPuzzle* GetWheel(bool rotation) const {
        return rotation ? m_rotation[0] : m_slide[0];
    }
    BWheelHelpPuzzle* GetGoal(bool rotation) const { return rotation ? m_rotation[1] : m_slide[1]; }

private:
    int m_mode = 1;                       // 1 rotation, 0 slide
    BWheelHelpPuzzle* m_rotation[2] = {}; // the big wheel and its goal
    BWheelHelpPuzzle* m_slide[2] = {};
    HelpScript m_rotationScript{true, true};
    HelpScript m_slideScript{false, true};
};
