/*
 * Runs a help wheel through a repeating scripted drag, handling one state per Step: grab, hold,
 * move, hold, release, pause, restart. Start leaves the idle state, in which Step does nothing.
 * m_timer ends the holds and pauses, while Move ends its own state by how far the ring or segment
 * has come.
 */
#include "HelpScript.h"

#include "Wheel.h"

bool HelpScript::Wait(float dt) {
    m_timer -= dt;
    return m_timer <= 0.0f;
}

void HelpScript::Step(float dt, Wheel& wheel) {
    switch (m_state) {
    case STATE_Slide:
        m_state = STATE_Waiting;
        // Only a slide passes through here, and only once, since later runs restart at the grab.
        // Zero lets the next Step go on at once.
        m_timer = m_puzzle ? 5.0f : 0.0f;
        break;
    case STATE_Waiting:
        if (Wait(dt))
            m_state = STATE_Grab;
        break;
    case STATE_Grab:
        if (m_rotation)
            wheel.ScriptGrabRing(1);
        else
            wheel.ScriptGrabSegment(3);
        m_timer = 1.0f;
        m_state = 2;
        break;
    case 2:
        if (Wait(dt))
            m_state = 3;
        break;
    case 3:
        Move(dt, wheel);
        break;
    case 4:
        if (Wait(dt)) {
            wheel.ScriptRelease();
            m_timer = m_puzzle ? 6.0f : 3.0f;
            m_state = 5;
        }
        break;
    case 5:
        if (Wait(dt))
            m_state = 6;
        break;
    case 6:
        wheel.StartGame(true, false, nullptr);
        m_state = STATE_Grab;
        break;
    default:
        break;
    }
}

// Ring 1 turns at 72 degrees a second to half a turn; segment 3 slides in
// at 0.8 ring widths a second to two rings.
void HelpScript::Move(float dt, Wheel& wheel) {
    bool there;
    if (m_rotation) {
        float& angle = wheel.m_ringAngle[1];
        angle += 72.0f * dt;
        there = angle >= 180.0f;
        // A long frame can overshoot: 179 degrees plus 0.05 s gives 182.6, which is set back to
        // 180 before the release.
        if (there)
            angle = 180.0f;
    } else {
        float& offset = wheel.m_segOffset[3];
        offset -= dt * wheel.m_ringWidth * 2.0f / 2.5f;
        there = offset <= -2.0f * wheel.m_ringWidth;
        if (there)
            offset = -2.0f * wheel.m_ringWidth;
    }
    if (there) {
        m_timer = 1.5f;
        m_state = 4;
    }
}
