#pragma once
// A translucent panel with rounded corners that passes any press on it to its
// parent as a click (pop-ups close themselves that way).
#include "widgets/Nidget.h"

class Overlay : public Nidget {
public:
    Overlay(float x, float y, float w, float h);

    void SetRounded(bool rounded, float radius = 0.05f) {
        m_rounded = rounded;
        m_cornerRadius = radius;
    }
    // A panel opened over another dims the whole frame behind it first, at
    // this alpha (0: not at all).
    void SetDimBehind(float alpha) { m_dimBehind = alpha; }
    float GetDimBehind() const { return m_dimBehind; }
    void MouseDown(int button) override;
    void Draw(float dt) override;
    bool GetLook(NidgetLook* look) const override;

private:
    void DrawCorner(float cx, float cy, float fromAngle);

    bool m_rounded = true;
    float m_cornerRadius = 0.05f;
    float m_dimBehind = 0.0f;
};
