#pragma once
// The cloud left where a block vanishes: the block's outline swells for
// 0.3 s while it steps through a few texture frames, then the effect ends.
// The outline is a strip of n quads given as n + 1 pairs of points
// (A0, B0, A1, B1, ...): quad i joins A_i, B_i, B_(i+1) and A_(i+1).
#include "effects/Vec2.h"
#include "widgets/Effect.h"

#include <cstddef>
#include <vector>

class CTexture;
class Nidget;

class AnimatedExpandingPoly : public Effect {
public:
    static constexpr int kMaxFrames = 10;
    static constexpr float kLifetime = 0.3f;

    // shape and textureShape hold 2(n + 1) points each. The shape is in the
    // local space of the nidget space (see Nidget::LocalToScreen); the
    // texture shape gives each point's place (0..1) inside a frame's
    // rectangle. The effect sits at the middle of the mapped shape.
    AnimatedExpandingPoly(const Vec2* shape, const Vec2* textureShape, int n, const Nidget* space);

    // Up to ten frames shown in turn over the effect's life. Frame i uses
    // textures[i] (the caller keeps ownership; usually the game's shared
    // textures) and the rectangle coords[4i..4i+3] = ua, ub, va, vb.
    void SetFrames(CTexture* const* textures, const float* coords, int count);
    // The alpha is not used: the cloud is drawn opaque in its colour.
    void SetColour(float r, float g, float b, float a);

    bool Update(float dt) override;
    void Draw(float dt) override;
    bool GetBounds(ScreenBox* box) const override;

    int GetFrame() const { return m_frame; }
    int GetFrameCount() const { return m_frameCount; }
    float GetScale() const { return m_scale; }
    float GetLifeLeft() const { return m_life; }
    // A shape point relative to the effect's position.
    const Vec2& GetPoint(int i) const { return m_shape[static_cast<std::size_t>(i)]; }

private:
    struct Frame {
        CTexture* texture = nullptr;
        float ua = 0, ub = 1, va = 0, vb = 1;
    };
    // Binds the current frame's texture, or turns texturing off; returns the
    // frame to take texture coordinates from, or null.
    const Frame* BeginTexture() const;
    void Vertex(const Frame* frame, std::size_t i) const;

    Frame m_frames[kMaxFrames];
    int m_frameCount = 0;
    int m_frame = 0;
    float m_life = kLifetime;
    float m_totalTime = kLifetime;
    float m_frameTimer = 0;
    float m_frameDuration = kLifetime;
    float m_scale = 1.0f;
    float m_scaleSpeed = 2.0f;
    float m_r = 1, m_g = 1, m_b = 1;
    int m_segments;
    std::vector<Vec2> m_shape;
    std::vector<Vec2> m_textureShape;
};
