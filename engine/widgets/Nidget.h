#pragma once
// The base of everything on screen. A nidget has a rectangle in window units
// (x and y from 0 to 1, top-left origin), a colour and alpha, a parent and
// children, and a list of effects it owns. The screen manager drives every
// registered nidget on its own through the virtual operations below, whose
// order every subclass keeps; a nidget draws only itself, never its children.
#include "platform/FramePart.h"
#include "widgets/NidgetLook.h"

#include <memory>
#include <vector>

class AppHost;
class Effect;
class ScreenManager;

class Nidget {
public:
    enum HitShape { HIT_Rectangle = 0, HIT_Circle = 1 };

    Nidget();
    Nidget(float x, float y, float w, float h);
    Nidget(const Nidget&) = delete;
    Nidget& operator=(const Nidget&) = delete;

    virtual ~Nidget();
    virtual void Draw(float dt);
    virtual void Update(float dt);
    virtual void Init();
    virtual void Layout(int windowW, int windowH);
    virtual void Prepare(int param);
    virtual void Attach(ScreenManager* manager);
    virtual void Detach();
    virtual void OnShow();
    virtual void OnHide();
    virtual void OnPause();
    virtual void OnResume();
    virtual void MouseDown(int button);
    virtual void MouseUp(int button);
    virtual void KeyDown(int key);
    virtual bool KeyUp(int key);
    virtual void CancelPress();
    virtual void ChildPressCancelled(Nidget* child);
    virtual void ChildMouseDown(int button, Nidget* child);
    virtual void ChildMouseUp(int button, Nidget* child);
    virtual void OnClick(int button, Nidget* sender);
    virtual void OnValueChanged(Nidget* sender);
    virtual bool HasCursor();
    virtual bool DrawCursor(float x, float y, int zero);
    // The box that DrawCursor can draw in with the mouse at (x, y) (window
    // units); false when it cannot say, and then the frame is drawn whole.
    virtual bool GetCursorBox(float x, float y, ScreenBox* box) const {
        (void)x;
        (void)y;
        (void)box;
        return false;
    }
    virtual void SetAlpha(float a);
    virtual void SetPosition(float x, float y);
    virtual void SetSize(float w, float h);
    virtual void OnTweenDone(int tag);
    // What this nidget draws this frame (its box and a key of everything
    // that decides its pixels), asked before it draws; false when it cannot
    // say, and then the frame is drawn whole. A nidget that animates in Draw
    // gives a key that changes while it animates. A plain nidget draws
    // nothing; a subclass says only for itself, never by inheritance.
    virtual bool GetLook(NidgetLook* look) const;
    // Boxes of what it draws anew every frame besides its look, as an effect
    // is (sparkles that never rest): each is drawn again where it was and
    // where it is, while the rest of its look can stay as it was.
    virtual void GetMovingBoxes(std::vector<ScreenBox>* boxes) const { (void)boxes; }
    // Whether it would keep a copy of the frame where it draws while what
    // lies beneath it stays as it was (see ScreenManager::GetStillBeneath).
    virtual bool WantsStillBeneath() const { return false; }
    // After drawing: whether it wrote over what its look said it would
    // (NidgetLook::overwrites). When not, the frame is drawn again whole.
    virtual bool WroteOverAsLooked() const { return true; }
    // In a frame drawn in parts: draws itself only inside these whole pixels
    // of the frame (disjoint pieces, x and y from its top-left), all in one
    // go and without a scissor, as Draw would there; false when it cannot,
    // and then it is drawn under a scissor piece by piece. A software
    // rasteriser pays for every draw under a new scissor, so a nidget that
    // draws a copy texel for pixel saves most of its cost this way.
    virtual bool DrawInPieces(const std::vector<FramePart>& pieces, float dt) {
        (void)pieces;
        (void)dt;
        return false;
    }
    // What the player would call this screen or page ("title", "pause
    // menu"), for the frame log's record of what was shown; null for the
    // parts of a screen.
    virtual const char* GetScreenName() const { return nullptr; }
    // Whether the keyboard focus can rest on this nidget (it is pressed with
    // Return or Space as the mouse would press it).
    virtual bool IsFocusable() const { return false; }
    // A key while this nidget has the keyboard focus, before the focus moves
    // with it; true when the nidget used it.
    virtual bool FocusKey(int key, bool shift) {
        (void)key;
        (void)shift;
        return false;
    }
    // The mouse wheel turned this many steps (away from the player is
    // positive) over this nidget.
    virtual void MouseWheel(int steps) { (void)steps; }

    // A child that this nidget owns: it is deleted with this nidget (or by
    // DeleteChildren). The usual way a nidget builds its content.
    template <typename T> T* AddOwnedChild(T* child) {
        m_owned.emplace_back(child);
        AddChild(child);
        return child;
    }
    // A child owned elsewhere (a test's, or one shared between screens); it
    // must outlive its place here.
    Nidget* AddChild(Nidget* child);
    // Takes every child out, deleting the owned ones (content built anew).
    void DeleteChildren();
    void AddEffect(Effect* effect);
    void ClearEffects();
    void UpdateEffects(float dt);
    void DrawEffects(float dt);
    void Hide();
    void Show();
    void Disable() { m_disabled = true; }
    void Enable() { m_disabled = false; }
    void SetColour(float r, float g, float b, float a);
    void SetCircleHitArea(float radius);
    void SetDrawBehindParent() { m_drawBehindParent = true; }
    void GetLocalMouse(float* x, float* y) const;
    void LocalToScreen(float* x, float* y, bool addOrigin) const;
    // The application this nidget (or the nearest ancestor) is shown by, or
    // null outside any screen manager (a headless run).
    AppHost* GetHost() const;
    // The scale that keeps a square square on the host's frame (1, 1 when
    // the frame is square or there is no host).
    void GetAspectScale(float* scaleX, float* scaleY) const;

    // Whether the mouse at pixel (mx, my) is over this nidget, by the pixel
    // rectangle (and circle) of the last Layout.
    bool HitTest(float mx, float my) const;
    // The pixel rectangle of the last Layout.
    void GetPixelBox(float* left, float* top, float* right, float* bottom) const {
        *left = m_pixelLeft;
        *top = m_pixelTop;
        *right = m_pixelRight;
        *bottom = m_pixelBottom;
    }
    // Whether the keyboard focus shows on this nidget now (the screen
    // manager's keyboard focus marks it).
    bool HasKeyFocus() const { return m_hasKeyFocus; }
    void SetKeyFocus(bool shown) { m_hasKeyFocus = shown; }

    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    float GetW() const { return m_w; }
    float GetH() const { return m_h; }
    float GetCentreX() const { return m_centreX; }
    float GetCentreY() const { return m_centreY; }
    float GetAlpha() const { return m_alpha; }
    Nidget* GetParent() const { return m_parent; }
    const std::vector<Nidget*>& GetChildren() const { return m_children; }
    const std::vector<Effect*>& GetEffects() const { return m_effects; }
    // The most particles a nidget carries from one update to the next: past
    // it the oldest (faded the most) go first, so the biggest bursts cost no
    // more to draw than about this many.
    static constexpr int kMaxParticles = 400;
    // Fewer for calmer effects (never more than kMaxParticles).
    void SetParticleLimit(int limit) {
        m_particleLimit = limit < kMaxParticles ? limit : kMaxParticles;
    }
    ScreenManager* GetManager() const { return m_manager; }
    bool IsHidden() const { return m_hidden; }
    bool IsDisabled() const { return m_disabled; }
    bool IsDrawnBehindParent() const { return m_drawBehindParent; }
    bool AreEffectsFrozen() const { return m_effectsFrozen; }
    void SetEffectsFrozen(bool frozen) { m_effectsFrozen = frozen; }
    bool IsLayoutValid() const { return m_layoutValid; }
    void InvalidateLayout() { m_layoutValid = false; }

protected:
    // The look of a nidget that draws nothing itself, only through its
    // children: a class that is such a container answers GetLook with it.
    static bool LookOfNothing(NidgetLook* look);

    float m_x, m_y;
    float m_w, m_h;
    float m_centreX, m_centreY;
    float m_alpha = 1.0f;
    float m_pixelLeft = 0, m_pixelRight = 0, m_pixelTop = 0, m_pixelBottom = 0;
    float m_r = 1.0f, m_g = 1.0f, m_b = 1.0f, m_a = 1.0f;
    ScreenManager* m_manager = nullptr;
    int m_hitShape = HIT_Rectangle;
    float m_pixelRadius = 0;
    float m_radius = 0;
    float m_pixelCentreX = 0, m_pixelCentreY = 0;
    Nidget* m_parent = nullptr;
    bool m_hidden = false;
    bool m_disabled = false;
    bool m_drawBehindParent = false;
    bool m_effectsFrozen = false;
    bool m_layoutValid = false;
    bool m_hasKeyFocus = false;
    std::vector<Effect*> m_effects;
    int m_particles = 0; // how many of the effects are particles
    int m_particleLimit = kMaxParticles;
    void ShedParticles();
    std::vector<Nidget*> m_children;
    std::vector<std::unique_ptr<Nidget>> m_owned;

private:
    // The manager this nidget is registered with; kept by the manager itself,
    // apart from the Attach/Detach slots that subclasses may override.
    friend class ScreenManager;
    ScreenManager* m_registry = nullptr;
    AppHost* m_host = nullptr;
};
