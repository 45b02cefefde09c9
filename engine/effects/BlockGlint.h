#pragma once
// One of the little sparkles that wander inside a block of the wheel. The
// block owns its glints and moves and draws each of them every frame; a glint
// is not an effect. Positions are in the wheel's own units and bearings in
// radians. A glint idles near its resting place, drifting slowly and now and
// then swelling in a pulse; while its cell is hovered it chases the mouse,
// always staying inside the usable part of its cell.
class CTexture;

class BlockGlint {
public:
    // What the block tells its glints each frame about the cell.
    struct Cell {
        int segment = 0;           // the block's segment in its ring
        int segments = 1;          // segments per ring
        float ringRotation = 0.0f; // the ring's rotation (radians)
        float inner = 0.0f;        // the cell's inner radius
        float outer = 1.0f;        // the cell's outer radius
        bool hovered = false;
        float mouseU = 0.0f, mouseV = 0.0f; // mouse in wheel units, when hovered
        int glintCount = 9;                 // glints in the block
        bool paused = false;                // the application is paused
    };

    BlockGlint();

    // Moves the glint (only placing it while the game is paused), then draws
    // it moved by (offsetX, offsetY): the block's shake of the moment.
    void UpdateAndDraw(float dt, const Cell& cell, const CTexture* texture, float offsetX = 0.0f,
                       float offsetY = 0.0f);
    void Update(float dt, const Cell& cell);
    // Draws the glint; the block has set up the wheel's transform and
    // texturing.
    void Draw(const CTexture* texture, float offsetX = 0.0f, float offsetY = 0.0f) const;

    // Bomb blocks stir their glints up: both drift speeds times driftFactor,
    // the normal maximum turn rate times turnFactor.
    void ScaleMotion(float driftFactor, float turnFactor);

    void SetAlpha(float alpha) { m_alpha = alpha; }
    float GetAlpha() const { return m_alpha; }
    bool IsPlaced() const { return m_placed; }
    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    float GetHalfSize() const { return m_halfSize; }
    float GetRotation() const { return m_rotation; }
    float GetBearing() const { return m_bearing; }
    float GetRadius() const { return m_radius; }
    float GetRadialOffset() const { return m_radialOffset; }
    float GetAngularOffset() const { return m_angularOffset; }
    float GetLastBearingStep() const { return m_lastBearingStep; }
    float GetTurnRate() const { return m_turnRate; }
    float GetMaxTurnRate(bool hovered) const { return hovered ? m_maxTurnHover : m_maxTurn; }
    float GetTurnAcceleration(bool hovered) const {
        return hovered ? m_turnAccelHover : m_turnAccel;
    }
    float GetSizeFactor() const { return m_sizeFactor; }
    float GetSpin() const { return m_spin; }
    float GetAngularDrift() const { return m_angularDrift; }
    float GetRadialDrift() const { return m_radialDrift; }
    int GetPulseState() const { return m_pulseState; }
    float GetPulseTimer() const { return m_pulseTimer; }
    float GetPulseSize() const { return m_pulseSize; }

    enum { PULSE_Waiting = 0, PULSE_Growing = 1, PULSE_Shrinking = 2 };

private:
    struct Geometry; // the cell's measures for one frame

    void Place(const Geometry& g);
    void ChooseTargets(float dt, const Cell& cell, const Geometry& g);
    void Resize(float dt, int glintCount);
    void Turn(float dt, bool hovered, const Geometry& g);
    void Approach(float dt, const Geometry& g);
    void Roll();
    void Drift(float dt, const Geometry& g);
    float RestingBearing(const Geometry& g) const;

    bool m_placed = false;
    float m_radialOffset = 0.0f;
    float m_angularOffset = 0.0f;
    float m_lastBearingStep = 0.0f;
    float m_radius = 0.0f;
    float m_margin = 1.41f;
    float m_bearing = 0.0f;
    float m_radialRate = 3.0f;
    float m_turnRate = 0.0f;
    float m_maxTurn, m_turnAccel;           // normal
    float m_maxTurnHover, m_turnAccelHover; // hovered
    float m_sizeFactor = 0.3f;
    float m_sizeTarget = 0.3f, m_sizeTargetHover = 0.5f;
    float m_sizeRate = 0.5f, m_pulseRate = 0.1f, m_sizeRateHover = 0.5f;
    float m_rotation = 0.0f;
    float m_spin;
    float m_angularDrift, m_radialDrift;
    int m_pulseState = PULSE_Waiting;
    float m_pulseTimer, m_pulseSize;
    float m_x = 0.0f, m_y = 0.0f;
    float m_halfSize = 0.0f;
    float m_alpha = 1.0f;

    // This frame's goals.
    float m_targetBearing = 0.0f, m_targetRadius = 0.0f;
    float m_targetSize = 0.3f, m_targetSizeRate = 0.5f;
};
