// Wheel units: the origin is the centre of the wheel's rectangle, one unit
// across is the rectangle's size, and the longer side of the window is
// scaled down so that a square rectangle gives a round wheel.
#include "Wheel.h"

#include "core/AppHost.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

} // namespace

void Wheel::MouseToWheel(float* u, float* v) const {
    const AppHost* host = GetHost();
    if (host == nullptr) { // a wheel outside any screen has no mouse
        *u = *v = 0.0f;
        return;
    }
    const float W = static_cast<float>(host->GetWidth());
    const float H = static_cast<float>(host->GetHeight());
    *u = (static_cast<float>(host->GetMouseX()) / W - m_x - m_w / 2) / m_w;
    *v = (static_cast<float>(host->GetMouseY()) / H - m_y - m_h / 2) / m_h;
    if (W > H)
        *u *= W / H;
    else
        *v *= H / W;
}

void Wheel::WheelToScreen(float u, float v, float* x, float* y) const {
    *x = u;
    *y = v;
    LocalToScreen(x, y, true);
}

float Wheel::BearingOf(float u, float v) {
    if (u == 0.0f && v == 0.0f)
        return 0.0f;
    float degrees = std::atan2(u, v) * 180.0f / kPi;
    if (degrees < 0.0f)
        degrees += 360.0f;
    return degrees >= 360.0f ? 0.0f : degrees;
}

int Wheel::CellAt(float u, float v) const {
    if (m_numRings <= 0 || m_numSegments <= 0)
        return -1;
    const float d = std::sqrt(u * u + v * v);
    const int k = static_cast<int>((d - m_innerRadius + m_ringWidth) / m_ringWidth);
    if (d < m_innerRadius || d >= m_outerRadius || k < 1 || k > m_numRings)
        return -1;
    const float notch = 360.0f / static_cast<float>(m_numSegments);
    float a = BearingOf(u, v) + notch / 2;
    if (a >= 360.0f)
        a -= 360.0f;
    int segment = static_cast<int>(a / notch);
    if (segment >= m_numSegments) // rounding right at the seam
        segment = 0;
    return (k - 1) * m_numSegments + segment;
}

int Wheel::HitTest() const {
    float u, v;
    MouseToWheel(&u, &v);
    return CellAt(u, v);
}
