#pragma once
// The fizzing fuse of a bomb block: every few seconds a sparkle rises from
// one of the block's glints.
class PieChunk;
class Wheel;

class BombFuse {
public:
    // After the first second, the next sparkle comes after base + spread x a
    // chance from 0 to 1 seconds.
    BombFuse(float base, float spread) : m_base(base), m_spread(spread) {}

    void Tick(float dt, PieChunk& block, Wheel& w);
    float GetCountdown() const { return m_countdown; }

private:
    float m_countdown = 1.0f;
    float m_base, m_spread;
};
