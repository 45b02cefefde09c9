#pragma once
// The control help's demonstration: a small wheel whose ring is turned (or
// whose segment is slid) by a script until three blocks line up and clear.
#include "HelpScript.h"
#include "widgets/Nidget.h"

class BWheelHelp;
class GameResources;

class HelpScreenBasic : public Nidget {
public:
    const char* GetScreenName() const override { return "help: the basics"; }
    HelpScreenBasic(float x, float y);
    ~HelpScreenBasic() override;

    void SetUp(GameResources* app, int mode);
    void SetMode(int mode) { m_mode = mode; }
    void OnShow() override;
    void Update(float dt) override;
    // It draws nothing itself: its panel, texts and demonstrations do.
    bool GetLook(NidgetLook* look) const override { return LookOfNothing(look); }

    BWheelHelp* GetRotationWheel() const { return m_rotationWheel; }
    BWheelHelp* GetSlideWheel() const { return m_slideWheel; }

private:
    int m_mode = 1; // 1 rotation, 0 slide
    BWheelHelp* m_rotationWheel = nullptr;
    BWheelHelp* m_slideWheel = nullptr;
    HelpScript m_rotationScript{true, false};
    HelpScript m_slideScript{false, false};
};
