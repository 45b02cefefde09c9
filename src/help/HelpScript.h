#pragma once
// The scripted drag of a help demonstration: grab, turn ring 1 half a turn
// (or slide segment 3 in by two rings) over 2.5 seconds, let go, watch, and
// start again.
class Wheel;

class HelpScript {
public:
    enum { STATE_Idle = -1, STATE_Waiting = 0, STATE_Grab = 1, STATE_Slide = 100 };

    // rotation: turn ring 1; otherwise slide segment 3. The puzzle help waits
    // longer between runs.
    HelpScript(bool rotation, bool puzzle) : m_rotation(rotation), m_puzzle(puzzle) {}

    void Start() { m_state = m_rotation ? STATE_Grab : STATE_Slide; }
    void Step(float dt, Wheel& wheel);
    int GetState() const { return m_state; }

private:
    bool Wait(float dt);
    void Move(float dt, Wheel& wheel);

    bool m_rotation, m_puzzle;
    int m_state = STATE_Idle;
    float m_timer = 0.0f;
};
