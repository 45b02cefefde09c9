#pragma once
// A triangle that breaks up: each frame it halves across its longest edge
// (the halves replace it in its owner's effect list) until its split depth
// is used up, so depth d ends as 2^d fragments. Each fragment then launches:
// it hops up, tumbles and falls, fading out. Vertices are relative to the
// effect's position, in window units.
#include "widgets/Effect.h"

class CTexture;

class BurstingPolyEffect : public Effect {
public:
    // Three corners with their texture coordinates.
    struct Triangle {
        float x[3] = {}, y[3] = {};
        float u[3] = {}, v[3] = {};
    };

    BurstingPolyEffect(float x, float y, const float xs[3], const float ys[3], int depth);

    void SetColour(float r, float g, float b, float a);
    // The texture is not owned (usually one of the game's shared textures);
    // null draws the triangle in plain colour.
    void SetTexture(CTexture* texture, const float us[3], const float vs[3]);

    bool Update(float dt) override;
    void Draw(float dt) override;
    // Sets the fragment flying.
    virtual void Launch();
    // A new fragment of the same kind.
    virtual BurstingPolyEffect* Create(float x, float y, const float xs[3], const float ys[3],
                                       int depth);

    // Halves t across its longest edge (o, m), opposite corner l, with M the
    // middle of that edge: a = (P_o, M, P_l), b = (M, P_m, P_l). Ties go to
    // the edge (2, 0).
    static void Split(const Triangle& t, Triangle* a, Triangle* b);

    const Triangle& GetTriangle() const { return m_triangle; }
    int GetDepth() const { return m_depth; }
    bool IsLaunched() const { return m_launched; }
    float GetColourAlpha() const { return m_a; }
    float GetLifeLeft() const { return m_life; }
    float GetVelocityX() const { return m_velocityX; }
    float GetVelocityY() const { return m_velocityY; }
    float GetAccelerationX() const { return m_accelerationX; }
    float GetAccelerationY() const { return m_accelerationY; }
    float GetSpin() const { return m_spin; }
    float GetAngle() const { return m_angle; }
    CTexture* GetTexture() const { return m_texture; }

protected:
    // Moves, spins and fades a launched fragment; true once its life is out.
    bool Fly(float dt);
    // Puts both halves into the owner's effect list.
    void Burst();

    CTexture* m_texture = nullptr;
    Triangle m_triangle;
    int m_depth;
    bool m_launched = false;
    // A half made this frame: the owner reaches it in the same effect pass,
    // and it waits for the next frame before splitting again.
    bool m_fresh = false;
    float m_r = 1, m_g = 1, m_b = 1, m_a = 1;
    float m_accelerationX = 0, m_accelerationY = 0;
    float m_velocityX = 0, m_velocityY = 0;
    float m_life = 0;
    float m_fadeTime = 0;
    float m_angle = 0;
    float m_spin = 0;
    float m_spinAcceleration = 0;
};
