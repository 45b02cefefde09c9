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
    void MouseDown(int button) override;
    void Draw(float dt) override;

private:
    void DrawCorner(float cx, float cy, float fromAngle);

    bool m_rounded = true;
    float m_cornerRadius = 0.05f;
};
