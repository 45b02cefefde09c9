#pragma once
// Holds every nidget that is live on screen and runs them each frame: hover
// and input routing, the update and draw passes, the game's own cursor, tweens
// and screen transitions. Adding and removing screens is deferred to fixed
// points of the frame, so a handler may replace its own screen safely.
#include "core/KeyboardFocus.h"
#include "core/RedrawPlanner.h"

#include <GL/gl.h>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CTexture;
class Nidget;
class AppHost;
class Tween;

class ScreenManager {
public:
    enum TransitionKind { TRANS_Flip = 0, TRANS_Slide = 1, TRANS_Fade = 2, TRANS_Swap = 3 };
    enum TransitionFlags { TRANSFLAG_RemoveAll = 1 };

    explicit ScreenManager(AppHost* host);
    ~ScreenManager();
    ScreenManager(const ScreenManager&) = delete;
    ScreenManager& operator=(const ScreenManager&) = delete;

    // Screens.
    void AddScreen(Nidget* screen);
    void RemoveScreen(Nidget* screen);
    void RemoveAllScreens();
    bool ApplyPending();
    void Register(Nidget* n);
    void Unregister(Nidget* n);
    bool IsRegistered(const Nidget* n) const;
    bool IsOnlyTopLevel(const Nidget* n) const;
    // The screen is not shown, or something else is up beside it (a menu,
    // a page over it): what plays on it holds still.
    bool IsCovered(const Nidget* screen) const;
    void Relayout(int w, int h);

    // Input.
    void MouseDown(int button);
    void MouseUp(int button);
    void KeyDown(int key);
    void KeyUp(int key);
    void MouseWheel(int steps);
    // A shortcut key with Control held arrives as the key plus this.
    static constexpr int kWithControl = 0x10000;
    // The nidget the mouse would press at pixel (x, y): the last one shown,
    // enabled and hit in the frame's order; null when none.
    Nidget* NidgetAt(float x, float y) const;
    // Whether the mouse could press this nidget now: at its centre it is on
    // top, or something of its own is (its label).
    bool CanReach(const Nidget* n) const;
    // Presses and releases the left button on the nidget as if the mouse
    // were over it.
    void PressAndRelease(Nidget* target);
    // The nidget the keyboard focus shows on, or null.
    Nidget* GetKeyFocus() const { return m_keyboard.GetShown(); }
    KeyboardFocus& GetKeyboard() { return m_keyboard; }
    bool IsShiftHeld() const { return m_shiftHeld; }
    void PauseAll();
    void ResumeAll();
    void SetFocus(Nidget* n) { m_focus = n; }
    void ClearFocus() { m_focus = nullptr; }
    void SetCursorOwner(Nidget* n) { m_cursorOwner = n; }
    void SetCursorTexture(CTexture* texture) { m_cursorTexture = texture; }

    // Frame.
    void Frame(float dt, bool paused);
    // Frames without drawing (a headless run: a simulation, or a check that
    // what happens never depends on what is drawn). On by default.
    void SetDrawing(bool drawing) { m_drawing = drawing; }
    // Where the host keeps the last frame's pixels, a frame draws again only
    // the parts that changed. On by default.
    void SetPartialRedraw(bool partial) { m_partialRedraw = partial; }
    // The next frame is drawn whole.
    void RedrawWhole() { m_planner.Forget(); }
    // Whether the last frame was drawn whole, and if not, in how many parts
    // (none when nothing changed).
    bool WasDrawnWhole() const { return m_drawnWhole; }
    // The parts the last frame drew again, or null when it drew the whole
    // frame (or none).
    const std::vector<FrameDamage::Rect>* GetChangedParts() const {
        return m_drawnWhole ? nullptr : &m_planner.GetRects();
    }
    size_t GetRedrawnParts() const { return m_redrawnParts; }
    // While a planned frame draws: a key of everything drawn before the
    // nidget where it draws, when none of that moves there (see
    // RedrawPlanner::FindStillBeneath). False otherwise, and in frames drawn
    // without a plan (transitions).
    bool GetStillBeneath(const Nidget* n, uint64_t* key) const {
        return m_drawingPlanned && m_planner.FindStillBeneath(n, key);
    }
    void DrawAll(float dt);
    void ClearAllEffects();

    // Transitions.
    void StartTransition(Nidget* incoming, Nidget* outgoing, float speed, int param, int kind,
                         int flags);
    void CreateTransitionTexture();

    // Tweens.
    void AddAlphaTween(const std::list<Nidget*>& targets, float from, float to, float duration,
                       Nidget* listener, int tag);
    void AddMoveTween(const std::list<Nidget*>& targets, float x0, float x1, float y0, float y1,
                      float duration, Nidget* listener, int tag);
    void AddRectTween(const std::list<Nidget*>& targets, float x0, float x1, float y0, float y1,
                      float w0, float w1, float h0, float h1, float duration, Nidget* listener,
                      int tag);
    void AddTimer(float duration, Nidget* listener, int tag);
    void AddMusicFadeOut(float duration, Nidget* listener, int tag);
    void ClearTweens();
    void UpdateTweens(float dt);

    AppHost* GetHost() const { return m_host; }
    Nidget* GetHovered() const { return m_hovered; }
    Nidget* GetFocus() const { return m_focus; }
    Nidget* GetPressed(int button) const { return m_pressed[button]; }
    Nidget* GetCursorOwner() const { return m_cursorOwner; }
    const std::vector<Nidget*>& GetRegistered() const { return m_registered; }
    // The names of the screens and pages shown now (see
    // Nidget::GetScreenName), in the order they were registered, separated
    // by ", ".
    std::string DescribeScreens() const;
    const std::vector<Nidget*>& GetDrawOrder() const { return m_drawOrder; }
    bool IsTransitionActive() const { return m_transitionActive; }
    float GetFadeLevel() const { return m_fadeLevel; }
    size_t GetTweenCount() const { return m_tweens.size(); }

private:
    void UpdateHover();
    void CancelPresses();
    void UpdatePass(float dt);
    void RebuildDrawOrder();
    void DrawCursor();
    void DrawDefaultCursor(float x, float y);
    // The default cursor's size in window units.
    static constexpr float kCursorWidth = 0.04f, kCursorHeight = 0.08f;
    void ClearAndDraw(float dt);
    bool PlanPartialFrame();
    bool GetCursorBox(ScreenBox* box) const;
    // A frame drawn in parts: the parts in pixels and in window units, the
    // whole pixels a nidget (by its place in the order) writes over, and
    // which nidgets have drawn.
    struct PartsFrame {
        std::vector<FrameDamage::Rect> rects;
        std::vector<ScreenBox> parts;
        std::vector<std::pair<size_t, FrameDamage::Rect>> overwritten;
        std::vector<char> drawn;
        ScreenBox cursor;
        float dt = 0.0f;
    };
    bool DrawParts(float dt);
    PartsFrame PrepareParts(float dt) const;
    bool DrawRuns(PartsFrame& frame);
    bool DrawOnce(size_t i, const NidgetLook& look, PartsFrame& frame);
    bool IsPartCovered(const ScreenBox& part) const;
    bool DrawRunInParts(size_t first, size_t end, PartsFrame& frame);
    void DrawPieces(size_t i, const std::vector<FrameDamage::Rect>& pieces, PartsFrame& frame);
    std::vector<FrameDamage::Rect> SeenPieces(size_t i, const FrameDamage::Rect& part,
                                              const PartsFrame& frame) const;
    void DrawEffectsInParts(Nidget* n, const std::vector<FrameDamage::Rect>& rects, float dt);
    void ScissorTo(const FrameDamage::Rect& r) const;
    // Draws the whole frame; given which nidgets drew already this frame,
    // those draw again without time passing.
    void DrawEvery(float dt, const std::vector<char>* drawn);
    void AddTween(std::unique_ptr<Tween> tween);
    void ExchangeScreens();
    void CaptureScreen();
    void StepTransition(float dt);
    void StepFlip(float dt);
    void StepSlide(float dt);
    void StepFade(float dt);
    void StepSwap(float dt);

    Nidget* m_cursorOwner = nullptr;
    std::vector<Nidget*> m_pendingAdditions;
    std::vector<Nidget*> m_pendingRemovals;
    std::vector<Nidget*> m_registered;
    std::vector<Nidget*> m_drawOrder;
    bool m_drawOrderDirty = true;
    bool m_drawing = true;
    bool m_partialRedraw = true;
    size_t m_redrawnParts = 0;
    bool m_drawnWhole = true;
    bool m_drawingPlanned = false;
    RedrawPlanner m_planner;
    AppHost* m_host;
    Nidget* m_hovered = nullptr;
    Nidget* m_focus = nullptr;
    Nidget* m_pressed[3] = {nullptr, nullptr, nullptr};
    float m_transitionProgress = 0.0f;
    float m_transitionSpeed = 0.0f;
    bool m_transitionActive = false;
    bool m_secondHalf = false;
    Nidget* m_incoming = nullptr;
    Nidget* m_outgoing = nullptr;
    int m_transitionKind = TRANS_Fade;
    int m_transitionFlags = 0;
    int m_fadePhase = 0;
    float m_fadeTimer = 0.0f;
    float m_fadeLevel = 1.0f;
    CTexture* m_cursorTexture = nullptr;
    bool m_transitionTextureCreated = false;
    int m_transitionTextureSize = 0;
    float m_textureExtentU = 0.0f, m_textureExtentV = 0.0f;
    GLuint m_transitionTexture = 0;
    bool m_shiftHeld = false;
    bool m_controlHeld = false;
    KeyboardFocus m_keyboard{*this};
    std::vector<std::unique_ptr<Tween>> m_tweens;
};
