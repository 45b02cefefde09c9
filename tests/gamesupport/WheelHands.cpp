#include "WheelHands.h"

#include "Wheel.h"
#include "core/AppHost.h"
#include "core/ScreenManager.h"

#include <cmath>
#include <gtest/gtest.h>

// Takes ownership of the wheel, which must not be the one already installed, since that one is
// deleted first. The caller still has to place it on the new screen.
void WheelHands::Adopt(Wheel* fresh) {
    Discard();
    screen = new Nidget(0, 0, 1, 1);
    installed = fresh;
    wheel = dynamic_cast<TestWheel*>(fresh);
}

// The screen is unregistered before it is deleted, so the manager keeps no pointer to it. The
// typed pointer is only a second view of the installed wheel and is not deleted separately. A
// second call does nothing.
void WheelHands::Discard() {
    if (screen == nullptr)
        return;
    Manager()->Unregister(screen);
    delete installed;
    delete screen;
    screen = nullptr;
    installed = nullptr;
    wheel = nullptr;
}

void WheelHands::SetColours(const std::vector<std::vector<int>>& colours) {
    for (int r = 0; r < installed->m_numRings; ++r)
        for (int s = 0; s < installed->m_numSegments; ++s)
            Put(r, s, colours[r][s] < 0 ? nullptr : new PieChunk(colours[r][s]));
}

// The cell owns its block: the old one is deleted and the new one belongs to the wheel from here
// on. Null empties the cell.
void WheelHands::Put(int ring, int seg, PieChunk* block) {
    delete installed->m_cells[ring][seg];
    installed->m_cells[ring][seg] = block;
}

int WheelHands::ColourAt(int ring, int seg) const {
    const PieChunk* block = installed->m_cells[ring][seg];
    return block ? block->m_colour : -1;
}

void WheelHands::Frame(float dt) {
    Manager()->Frame(dt, false);
}

void WheelHands::RunToRest(float limit) {
    for (float t = 0; t < limit; t += 0.02f) {
        Frame(0.02f);
        // All three must hold together, and at least one frame has run before they are first
        // checked, so input given just before the call gets its chance to act.
        if (installed->IsAtRest() && installed->GetPending().empty() &&
            installed->m_dragState == DRAG_IDLE)
            return;
    }
    ADD_FAILURE() << "the wheel did not come to rest";
}

void WheelHands::MouseAt(float u, float v) {
    float x, y;
    installed->WheelToScreen(u, v, &x, &y);
    const AppHost* h = installed->GetHost();
    // Rounding to the nearest pixel keeps the mouse closer to the wanted wheel point than cutting
    // off the fraction would.
    SetMousePixel(static_cast<int>(std::lround(x * static_cast<float>(h->GetWidth()))),
                  static_cast<int>(std::lround(y * static_cast<float>(h->GetHeight()))));
}

void WheelHands::Press() {
    Manager()->MouseDown(0);
}

void WheelHands::Release() {
    Manager()->MouseUp(0);
}
void WheelHands::DragAround(int ring, int seg, float degrees, int steps, bool release) {
    // Segments are taken as 60 degrees wide, so this fits wheels of six segments.
    const float d = MidRadius(ring), b0 = static_cast<float>(seg) * 60.0f;
    auto at = [&](float bearing) {
        const float a = bearing * 3.14159265f / 180.0f;
        MouseAt(d * std::sin(a), d * std::cos(a));
    };
    at(b0);
    Frame();
    Press();
    for (int i = 1; i <= steps; ++i) {
        // The offset is worked out from the start each time, so the last step lands on the full
        // angle: 60 degrees in 10 steps moves 6 degrees per frame.
        at(b0 + degrees * static_cast<float>(i) / static_cast<float>(steps));
        Frame();
    }
    // Without the release the button stays down, so a test can look at the wheel in the middle of
    // a drag.
    if (release) {
        Release();
        Frame();
    }
}

void WheelHands::DragAlong(int ring, int seg, float distance, int steps, bool release) {
    const float a = static_cast<float>(seg) * 3.14159265f / 3.0f;
    auto at = [&](float d) { MouseAt(d * std::sin(a), d * std::cos(a)); };
    at(MidRadius(ring));
    Frame();
    Press();
    for (int i = 1; i <= steps; ++i) {
        // Rings are 0.06 apart, so a distance of 0.06 from ring 0 goes from 0.09 to 0.15, the
        // middle of ring 1.
        at(MidRadius(ring) + distance * static_cast<float>(i) / static_cast<float>(steps));
        Frame();
    }
    if (release) {
        Release();
        Frame();
    }
}

std::string WheelHands::GridText() const {
    std::string text;
    for (int r = 0; r < installed->m_numRings; ++r) {
        for (int s = 0; s < installed->m_numSegments; ++s) {
            const int c = ColourAt(r, s);
            // One character per cell holds only for colours 0 to 9.
            text += c < 0 ? '.' : static_cast<char>('0' + c);
        }
        text += r + 1 < installed->m_numRings ? " " : "";
    }
    return text;
}

// Neighbouring rings differ by 1 and neighbouring segments by 2. Across the seam, segments 5 and 0
// differ by 10, which is 3 modulo 7, so they differ too: ring 0 reads 0 2 4 6 1 3.
std::vector<std::vector<int>> WheelHands::Plain() {
    std::vector<std::vector<int>> colours(6, std::vector<int>(6));
    for (int r = 0; r < 6; ++r)
        for (int s = 0; s < 6; ++s)
            colours[r][s] = (r + 2 * s) % 7;
    return colours;
}
