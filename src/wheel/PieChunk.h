#pragma once
// One block of the wheel. It knows its colour, fills its cell's arc with its
// body picture, carries nine glints that wander inside it, and reacts when a
// cleared group takes it: special blocks detonate, Tough blocks take hits,
// and each block shows how it vanishes. The kinds (bombs, vines, Tough) derive
// from it.
#include "CellStrip.h"
#include "MatchGroup.h"
#include "effects/BlockGlint.h"

#include <cstdint>

class CTexture;
class Wheel;

enum BlockColour {
    COLOUR_Red = 0,
    COLOUR_Blue = 1,
    COLOUR_Yellow = 2,
    COLOUR_Green = 3,
    COLOUR_Purple = 4,
    COLOUR_Gray = 5,
    COLOUR_Turquoise = 6,
    COLOUR_Orange = 7, // rare
    COLOUR_Black = 8,  // rare
    COLOUR_Tough = 9,  // never matches
    COLOUR_Count = 10
};

// What the wheel tells a block when it draws it.
struct BlockDrawArgs {
    float dt = 0;
    int ring = 0, segment = 0;
    float bearing = 0; // degrees: the segment's centre, ring turn included
    float notch = 60;  // degrees per segment
    float ringWidth = 0.06f;
    float displacedOuter = 0; // the cell's outer radius, moved by sliding and falling
    float wheelOuter = 0, wheelInner = 0;
    bool falling = false;
    Wheel* wheel = nullptr;
    bool useOwnColour = true;
    bool hovered = false;
    bool keyCursor = false; // hovered by the keyboard's cursor, not the mouse
    bool animate = true;
};

class PieChunk {
public:
    static constexpr int kGlints = 9;

    explicit PieChunk(int colour);
    PieChunk(const PieChunk&) = delete;
    PieChunk& operator=(const PieChunk&) = delete;

    virtual ~PieChunk();
    // Per-frame life of the block; true when it changed the wheel.
    virtual bool Animate(float dt, Wheel& w);
    virtual float GetBrightness() const;
    // A special block's blast, queued on the wheel; batch is the set of groups
    // being cleared now.
    virtual void Detonate(int ring, int seg, Wheel& w, const MatchGroupList& batch);
    // True when the hit destroys the block (the caller deletes it).
    virtual bool TakeHit(int ring, int seg, Wheel& w);
    virtual void ShowClearEffect(Wheel& w, int ring, int seg);
    virtual void DrawBody(const BlockDrawArgs& a);
    // DrawBody in steps: where the body lies this frame and its shake
    // (false when no part of the cell shows), then its drawing. Between
    // them, MixBodyLook mixes all that the drawing would depend on into a
    // look's key.
    bool PlaceBody(const BlockDrawArgs& a, CellStrip& strip);
    void PaintBody(const BlockDrawArgs& a, const CellStrip& strip) const;
    void MixBodyLook(const BlockDrawArgs& a, const CellStrip& strip, struct NidgetLook* look) const;
    // The glints of a block whose body was drawn this frame, moved and drawn
    // over it; the wheel draws every block's glints in a pass of their own
    // after the bodies, with one texture and no change of transform between
    // them (blocks never overlap, so the picture is the same).
    void DrawGlints(const BlockDrawArgs& a);
    virtual void DrawOverlay(const BlockDrawArgs& a);
    // The block's emblem at full strength over everything else on it (the
    // colour-blind option); nothing for a block without one.
    void DrawEmblem(const BlockDrawArgs& a) const;
    Vec2 DrawnMiddle(const BlockDrawArgs& a) const;
    // How far past its cell's outer edge the block may draw (wheel units):
    // its shake, and an overlay's band, half as wide again as the cell, with
    // its end caps.
    float DrawnOverhang(float ringWidth) const {
        constexpr float kShakeCorner = 1.4143f, kOverlayReach = 0.25f;
        return m_jitter * kShakeCorner + (m_overlayTexture >= 0 ? kOverlayReach * ringWidth : 0.0f);
    }

    // The arc of the block's cell for drawing, with the sliding and falling
    // of the moment; thickness 1 for the body, 1.5 for overlays. Returns the
    // number of quads (0, steps or 2 x steps).
    int BuildCellStrip(const Wheel& w, int ring, int seg, int steps, float ringWidth,
                       float thickness, CellStrip& strip);

    // The block fell in the frame at the wheel's time now; order counts every
    // fall step of the wheel, so blocks that land in the same frame are told
    // apart by the order in which they landed.
    void MarkFallen(double now, uint64_t order) {
        m_lastFallTime = now;
        m_fallOrder = order;
    }

    int m_colour;
    bool m_visible = true;
    int m_hitPoints = 1;
    BlockGlint m_glints[kGlints];
    double m_lastFallTime = 0.0;
    uint64_t m_fallOrder = 0;
    float m_texRect[4] = {0, 1, 1, 0}; // u at s 0, u at s 1, v outer edge, v inner edge
    float m_bodyColour[4] = {0.8f, 0.8f, 0.8f, 1.0f};
    float m_tint[4];
    float m_jitter = 0.0f;
    float m_jitterX = 0.0f, m_jitterY = 0.0f;
    bool m_bodyDrawn = false; // in this frame's body pass
    float m_drawnInner = 0.0f, m_drawnOuter = 0.0f;
    // The pictures, as shared texture indices (SharedTexture; -1 none): the
    // wheel that draws the block looks them up in its resources.
    int m_bodyTexture;
    int m_overlayTexture = -1;
    int m_endCapTexture = -1;
    float m_overlayColour[4] = {1, 1, 1, 1};
    bool m_locked = false;
    bool m_tough = false;
    bool m_flash = false;

protected:
    // Queues an explosion group of every occupied cell in the given rings and
    // segments (segments wrap) that no group of the batch or the wheel's
    // pending list holds yet.
    void QueueBlast(Wheel& w, const MatchGroupList& batch, int ringFrom, int ringTo, int segFrom,
                    int segTo) const;

private:
    void BodyColour(const BlockDrawArgs& a, float* rgba) const;
    void ApplyBodyColour(const BlockDrawArgs& a) const;
    void DrawEndCaps(const CellStrip& strip, const BlockDrawArgs& a) const;
};

// The clearing-effect tint of each colour.
extern const float gBlockTints[COLOUR_Count][4];
