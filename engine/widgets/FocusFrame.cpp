#include "widgets/FocusFrame.h"

#include "core/AppHost.h"
#include "widgets/Nidget.h"

#include <GL/gl.h>

namespace {

// A border of the given thickness (window units across and down) outside
// the box, as four quads.
void Border(float x, float y, float w, float h, float tx, float ty) {
    const float l = x - tx, t = y - ty, r = x + w + tx, b = y + h + ty;
    const float quads[4][4] = {
        {l, t, r, y}, {l, y + h, r, b}, {l, y, x, y + h}, {x + w, y, r, y + h}};
    for (const auto& q : quads) {
        glVertex2f(q[0], q[1]);
        glVertex2f(q[2], q[1]);
        glVertex2f(q[2], q[3]);
        glVertex2f(q[0], q[3]);
    }
}

// In pixels: the gap between the nidget and the frame's line, the line's
// thickness, and the glow's, which begins as far out from the line's inner
// edge as it is thick.
constexpr float kGap = 2.0f, kLine = 2.0f, kGlow = 3.0f;
// How far past the nidget's box the glow reaches.
constexpr float kReach = kGap + 2 * kGlow;

} // namespace

ScreenBox FocusFrame::Bounds(const Nidget& n) {
    const AppHost* host = n.GetHost();
    if (host == nullptr || host->GetWidth() <= 0 || host->GetHeight() <= 0)
        return {};
    const float px = kReach / static_cast<float>(host->GetWidth());
    const float py = kReach / static_cast<float>(host->GetHeight());
    return {n.GetX() - px, n.GetY() - py, n.GetX() + n.GetW() + px, n.GetY() + n.GetH() + py};
}

void FocusFrame::DrawAround(const Nidget& n) {
    const AppHost* host = n.GetHost();
    if (host == nullptr || host->GetWidth() <= 0 || host->GetHeight() <= 0)
        return;
    // A pixel across and down.
    const float px = 1.0f / static_cast<float>(host->GetWidth());
    const float py = 1.0f / static_cast<float>(host->GetHeight());
    const float x = n.GetX() - kGap * px, y = n.GetY() - kGap * py;
    const float w = n.GetW() + 2 * kGap * px, h = n.GetH() + 2 * kGap * py;
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBegin(GL_QUADS);
    glColor4f(1.0f, 0.8f, 0.3f, 0.3f); // the glow
    Border(x - kGlow * px, y - kGlow * py, w + 2 * kGlow * px, h + 2 * kGlow * py, kGlow * px,
           kGlow * py);
    glColor4f(1.0f, 0.9f, 0.5f, 0.95f); // the line
    Border(x, y, w, h, kLine * px, kLine * py);
    glEnd();
    glPopAttrib();
}
