// Playing with the keyboard: a cursor on one cell that the arrow keys move
// along its ring and its segment. Shift with an arrow takes hold of the
// cursor's ring (Left, Right) or segment (Up, Down) and moves it a notch per
// press while Shift stays down, as a drag held at that notch; letting go of
// Shift lets go of the drag, and the snap decides as it does for the mouse.
// The mouse wheel turns the ring under the pointer a notch per step.
#include "Wheel.h"
#include "core/ScreenManager.h"
#include "platform/WindowMessages.h"

#include <algorithm>
#include <cmath>

namespace {

// How far past the middle of a notch a move is let go at the latest, so
// that the snap takes it on to the notch (or back, when it is refused).
constexpr float kPastMiddle = 0.55f;

} // namespace

bool Wheel::IsFocusable() const {
    return m_filled && m_gameState == WHEEL_PLAYING;
}

int Wheel::PointedCell() {
    return HasKeyFocus() ? GetKeyCell() : HitTest();
}

int Wheel::GetKeyCell() {
    const int cells = m_numRings * m_numSegments;
    if (m_keyCell < 0 || m_keyCell >= cells)
        m_keyCell = cells > 0 ? (m_numRings - 1) * m_numSegments : -1; // the rim, at the bottom
    return m_keyCell;
}

// Right and Left step clockwise and anticlockwise; Up and Down outwards and
// inwards.
bool Wheel::FocusKey(int key, bool shift) {
    if (key != VK_LEFT && key != VK_RIGHT && key != VK_UP && key != VK_DOWN)
        return false;
    const int cell = GetKeyCell();
    if (cell < 0)
        return true;
    const int ring = cell / m_numSegments, seg = cell % m_numSegments;
    const bool along = key == VK_LEFT || key == VK_RIGHT;
    const int step = key == VK_RIGHT || key == VK_UP ? 1 : -1;
    if (shift || m_keyDrag) {
        KeyDragStep(along, along ? ring : seg, step);
    } else if (along) {
        // Segments count anticlockwise on screen.
        m_keyCell = ring * m_numSegments + (seg - step + m_numSegments) % m_numSegments;
    } else if (ring + step >= 0 && ring + step < m_numRings) {
        m_keyCell = (ring + step) * m_numSegments + seg;
    }
    return true;
}

void Wheel::MouseWheel(int steps) {
    const int cell = HitTest();
    if (cell >= 0 && !m_keyDrag && KeyDragStep(true, cell / m_numSegments, steps > 0 ? 1 : -1))
        ReleaseKeyDrag();
}

// Whether the wheel takes a move of this kind now, as a press would start a
// drag.
bool Wheel::CanStartKeyDrag(bool turnRing) const {
    if (m_dragState != DRAG_IDLE || m_gameState != WHEEL_PLAYING || IsBusy() || m_scripted)
        return false;
    return turnRing ? m_dragAxes != 2 : m_dragAxes != 1;
}

bool Wheel::KeyDragStep(bool turnRing, int line, int step) {
    if (!m_keyDrag) {
        if (!CanStartKeyDrag(turnRing))
            return false;
        m_dragMode = turnRing ? DRAGMODE_RING : DRAGMODE_SEGMENT;
        m_dragRing = turnRing ? line : -1;
        m_dragSeg = turnRing ? -1 : line;
        m_dragState = DRAG_ACTIVE;
        m_inDeadZone = false;
        m_ringHasVine = turnRing && LineHasVine(true, line);
        m_segHasVine = !turnRing && LineHasVine(false, line);
        if (m_ringHasVine || m_segHasVine) {
            RefuseMove();
            return false;
        }
        m_keyDrag = true;
        m_keyDragNotches = 0;
        m_keyDragTravel = 0.0f;
    }
    // Only along the line first taken hold of, and less than a whole turn.
    if (turnRing != (m_dragMode == DRAGMODE_RING))
        return true;
    const int limit = turnRing ? m_numSegments : m_numRings;
    m_keyDragNotches = std::clamp(m_keyDragNotches + step, 1 - limit, limit - 1);
    m_notchClick = true; // a notch passed, as a drag passing it clicks
    return true;
}

// Each frame of a keyboard drag: the line glides towards the notch asked
// for, and the drag ends when Shift is up or play stops.
void Wheel::KeyDragUpdate(float dt) {
    const bool held = m_manager != nullptr && m_manager->IsShiftHeld();
    if (!held || m_gameState != WHEEL_PLAYING) {
        ReleaseKeyDrag();
        return;
    }
    const bool ring = m_dragMode == DRAGMODE_RING;
    const float unit = ring ? 360.0f / static_cast<float>(m_numSegments) : m_ringWidth;
    const float target = static_cast<float>(m_keyDragNotches) * unit;
    const float speed = (ring ? m_ringSnapSpeed : m_segSnapSpeed) * dt;
    const float gap = target - m_keyDragTravel;
    m_keyDragTravel =
        std::fabs(gap) <= speed ? target : m_keyDragTravel + std::copysign(speed, gap);
    ShowKeyDragTravel();
}

void Wheel::ShowKeyDragTravel() {
    if (m_dragMode == DRAGMODE_RING) {
        const float a = std::fmod(m_keyDragTravel, 360.0f);
        m_ringAngle[m_dragRing] = a < 0.0f ? a + 360.0f : a;
        return;
    }
    m_segOffset[m_dragSeg] = m_keyDragTravel;
    if (m_slideThroughCentre)
        m_segOffset[(m_dragSeg + m_numSegments / 2) % m_numSegments] = -m_keyDragTravel;
}

// Let go: at least past the middle towards the notch asked for, so the snap
// goes there (a quick press and release glides the rest of the way).
void Wheel::ReleaseKeyDrag() {
    if (!m_keyDrag)
        return;
    m_keyDrag = false;
    const float unit =
        m_dragMode == DRAGMODE_RING ? 360.0f / static_cast<float>(m_numSegments) : m_ringWidth;
    const float target = static_cast<float>(m_keyDragNotches) * unit;
    const float slack = (1.0f - kPastMiddle) * unit;
    m_keyDragTravel = std::clamp(m_keyDragTravel, target - slack, target + slack);
    ShowKeyDragTravel();
    EndDrag(false);
}
