// Turning and sliding under the mouse: a press on a block starts a drag, the
// drag decides between turning the block's ring and sliding its segment,
// follows the mouse, and is refused by vines; the release hands over to the
// snap.
#include "PieChunk.h"
#include "SharedResources.h"
#include "Wheel.h"
#include "WheelFeedback.h"
#include "core/AppHost.h"
#include "core/ScreenManager.h"

#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

// How far the pointer must move, in frame pixels, before a drag decides
// between turning and sliding.
constexpr float kDragStartPixels = 4.0f;

// Into (-180, 180]: the same turn, the shorter way round.
float ShorterTurn(float a) {
    a = std::fmod(a, 360.0f);
    if (a > 180.0f)
        a -= 360.0f;
    else if (a <= -180.0f)
        a += 360.0f;
    return a;
}

// Into [0, 360) by one turn either way.
float OneTurnInto360(float a) {
    if (a < 0.0f)
        a += 360.0f;
    else if (a >= 360.0f)
        a -= 360.0f;
    return a;
}

} // namespace

void Wheel::MouseDown(int button) {
    if (m_dragState != DRAG_IDLE || m_gameState != WHEEL_PLAYING || IsBusy() || button != 0 ||
        m_hoverCell == -1)
        return;
    m_dragState = DRAG_ACTIVE;
    if (m_manager)
        m_manager->SetCursorOwner(this);
    m_dragRing = m_hoverCell / m_numSegments;
    m_dragSeg = m_hoverCell % m_numSegments;
    MouseToWheel(&m_grabU, &m_grabV);
    m_grabBearing = BearingOf(m_grabU, m_grabV);
    m_ringAngleAtGrab = m_ringAngle[m_dragRing];
    m_segOffsetAtGrab = m_segOffset[m_dragSeg];
    // Nothing is known of this drag yet (the cursor reads these).
    m_inDeadZone = m_segHasVine = m_ringHasVine = false;
}

void Wheel::MouseUp(int button) {
    if (button != 0 || m_keyDrag)
        return;
    if (m_manager)
        m_manager->SetCursorOwner(nullptr);
    if (m_dragState == DRAG_ACTIVE)
        EndDrag(false);
}

// The drag is over: the ring or segment snaps to a notch (or back).
void Wheel::EndDrag(bool refused) {
    const bool snapping = BeginSnap(refused);
    m_dragMode = DRAGMODE_UNDECIDED;
    m_dragState = snapping ? DRAG_SNAPPING : DRAG_IDLE;
    m_dragRing = m_dragSeg = -1;
}

void Wheel::DragUpdate(float) {
    if (IsBusy() || m_scripted)
        return;
    float u, v;
    MouseToWheel(&u, &v);
    // A press that has not really moved yet says nothing about its direction.
    if (m_dragMode == DRAGMODE_UNDECIDED && !HasLeftGrabPoint(u, v))
        return;
    const float theta = 2 * kPi / static_cast<float>(m_numSegments) * static_cast<float>(m_dragSeg);
    float radial = std::sin(theta) * (u - m_grabU) + std::cos(theta) * (v - m_grabV);
    // The shorter way round: a drag across the bottom centre, where the
    // bearing jumps from 359 to 0 degrees, is a small turn, not a whole one.
    float turn = ShorterTurn(BearingOf(u, v) - m_grabBearing);
    if (m_dragAxes == 1)
        radial = 0.0f;
    else if (m_dragAxes == 2)
        turn = 0.0f;

    // The direction may change while the drag is still small.
    const float k = static_cast<float>(m_dragRing + 1);
    const float at = std::fabs(turn), ar = std::fabs(radial);
    if (m_dragMode == DRAGMODE_UNDECIDED ||
        ((at < 2 * k || ar < 0.06f) && at < 10 * k && ar < 0.1f)) {
        if (ar < at / 180.0f) {
            m_dragMode = DRAGMODE_RING;
        } else {
            m_dragMode = DRAGMODE_SEGMENT;
            m_inDeadZone = true;
        }
    }
    if (m_dragMode == DRAGMODE_SEGMENT)
        DragSegment(radial);
    else
        DragRing(turn);
}

// Whether the pointer is more than a few frame pixels from where it pressed.
bool Wheel::HasLeftGrabPoint(float u, float v) const {
    const AppHost* host = GetHost();
    if (host == nullptr)
        return true;
    const float W = static_cast<float>(host->GetWidth());
    const float H = static_cast<float>(host->GetHeight());
    // One wheel unit spans the rectangle's size along the window's shorter side.
    const float pixelsPerUnit = W > H ? m_h * H : m_w * W;
    const float du = (u - m_grabU) * pixelsPerUnit, dv = (v - m_grabV) * pixelsPerUnit;
    return du * du + dv * dv > kDragStartPixels * kDragStartPixels;
}

// Sets m_notchClick each time the drag passes a notch (puzzle clicks).
void Wheel::StepNotchClick(float travel, float notch) {
    const float f = std::floor(travel / notch);
    const float rem = std::fabs(travel - f * notch);
    if (!m_notchClick && rem > 0.05f * notch && rem < 0.95f * notch)
        m_notchArmed = true;
    if (m_notchArmed && (rem >= 0.95f * notch || rem <= 0.05f * notch)) {
        m_notchClick = true;
        m_notchArmed = false;
    }
}

void Wheel::DragSegment(float radial) {
    StepNotchClick(radial, m_ringWidth);
    m_inDeadZone = radial > -0.45f * m_ringWidth && radial < 0.45f * m_ringWidth;
    m_segHasVine = LineHasVine(false, m_dragSeg);
    if (m_segHasVine && !m_inDeadZone) {
        RefuseMove();
        return;
    }
    m_segOffset[m_dragSeg] = radial + m_segOffsetAtGrab;
    if (m_slideThroughCentre) {
        const int opposite = (m_dragSeg + m_numSegments / 2) % m_numSegments;
        m_segOffset[opposite] = -m_segOffset[m_dragSeg];
    }
    for (int r = 0; r < kMaxGridSide; ++r)
        m_ringAngle[r] = 0.0f;
}

void Wheel::DragRing(float turn) {
    StepNotchClick(turn, 360.0f / static_cast<float>(m_numSegments));
    const float a = OneTurnInto360(turn);
    m_inDeadZone = a < 15.0f || a > 345.0f;
    m_ringHasVine = LineHasVine(true, m_dragRing);
    if (m_ringHasVine && !m_inDeadZone) {
        RefuseMove();
        return;
    }
    m_ringAngle[m_dragRing] = OneTurnInto360(m_ringAngleAtGrab - a);
    for (int s = 0; s < kMaxGridSide; ++s)
        m_segOffset[s] = 0.0f;
}

// A vine holds the ring or segment: it creaks, flashes and springs back
// slowly, and the drag ends although the button is still held.
void Wheel::RefuseMove() {
    Feedback().PlaySound(SOUND_Creak, 1.0f, 1.0f);
    const bool ring = m_dragMode == DRAGMODE_RING;
    for (int i = 0; i < (ring ? m_numSegments : m_numRings); ++i) {
        PieChunk* block = ring ? m_cells[m_dragRing][i] : m_cells[i][m_dragSeg];
        if (block && block->m_locked)
            block->m_flash = true;
    }
    EndDrag(true);
}

void Wheel::ScriptGrabRing(int ring) {
    m_dragMode = DRAGMODE_RING;
    m_dragRing = ring;
    m_dragState = DRAG_ACTIVE;
    m_scripted = true;
}

void Wheel::ScriptGrabSegment(int seg) {
    m_dragSeg = seg;
    m_dragMode = DRAGMODE_SEGMENT;
    m_dragState = DRAG_ACTIVE;
    m_scripted = true;
}

void Wheel::ScriptRelease() {
    const bool snapping = BeginSnap(false);
    m_dragMode = DRAGMODE_UNDECIDED;
    m_scripted = false;
    m_dragState = snapping ? DRAG_SNAPPING : DRAG_IDLE;
    m_dragRing = m_dragSeg = -1;
}
