/*
 * Keeps the live nidgets in one flat list and takes each frame through queued additions and
 * removals, hover, updates, tweens, drawing and the queues once more. Hit testing walks that list
 * and lets the last hit win; drawing walks a second list derived from it, rebuilt when a dirty
 * flag says the first has changed. Nidgets are borrowed pointers, so unregistering one also takes
 * it out of the hover, press and keyboard state. While a transition runs, its steps replace the
 * normal draw and exchange screens through the same queues, and mouse and key events reach no
 * nidget.
 */
#include "core/ScreenManager.h"

#include "core/AppHost.h"
#include "core/FrameCopy.h"
#include "core/Tween.h"
#include "media/CTexture.h"
#include "platform/WindowMessages.h"
#include "widgets/Nidget.h"

#include <algorithm>
#include <vector>

namespace {

// The length of each half of a fade, in the units of dt: this long down to black, then as long
// again back up.
constexpr float kFadeHalf = 0.2f;

template <typename T> bool Contains(const std::vector<T*>& v, const T* item) {
    return std::find(v.begin(), v.end(), item) != v.end();
}

// Calls fn(ancestor, child) for each ancestor of n, child being the link
// just below it.
template <typename Fn> void ForEachAncestor(Nidget* n, Fn fn) {
    // The parent link is read only after fn returns, so a handler called through fn must leave
    // that ancestor alive.
    for (Nidget *child = n, *a = n->GetParent(); a != nullptr; child = a, a = a->GetParent())
        fn(a, child);
}

} // namespace

ScreenManager::ScreenManager(AppHost* host) : m_host(host) {}

ScreenManager::~ScreenManager() {
    // The nidgets are not owned and are left alone; tweens and the texture are. Deleting the
    // texture needs the GL context to be current still.
    ClearTweens();
    if (m_transitionTextureCreated)
        glDeleteTextures(1, &m_transitionTexture);
}

// ---- Screens ---------------------------------------------------------------

void ScreenManager::AddScreen(Nidget* screen) {
    // Only queued: the nidget must stay alive until ApplyPending has run.
    m_pendingAdditions.push_back(screen);
}

void ScreenManager::RemoveScreen(Nidget* screen) {
    // A null or unregistered nidget may be queued here, since ApplyPending skips what is not
    // registered.
    m_pendingRemovals.push_back(screen);
}

void ScreenManager::RemoveAllScreens() {
    // Children are queued along with their parents. Removing a parent takes its children too, so
    // their own entries are then skipped. Additions already queued stay queued.
    m_pendingRemovals.insert(m_pendingRemovals.end(), m_registered.begin(), m_registered.end());
}

// Takes both queues out before working through them, so a request made by Attach or Detach lands
// in the emptied queues and waits for the next call. Removals go first: a registered screen in
// both queues is taken off and put back at the end of the list, on top. The result is true
// whenever additions were queued, even if all of them were registered already.
bool ScreenManager::ApplyPending() {
    std::vector<Nidget*> removals, additions;
    removals.swap(m_pendingRemovals);
    additions.swap(m_pendingAdditions);
    for (Nidget* n : removals)
        if (IsRegistered(n))
            Unregister(n);
    for (Nidget* n : additions)
        if (!IsRegistered(n))
            Register(n);
    if (additions.empty())
        return false;
    Relayout(m_host->GetWidth(), m_host->GetHeight());
    return true;
}

// Adds the nidget before its children, so they come later in the list and win hit tests over it.
// The registry and host are set before Attach so that Attach can use them.
void ScreenManager::Register(Nidget* n) {
    m_registered.push_back(n);
    n->m_registry = this;
    n->m_host = m_host;
    m_drawOrderDirty = true;
    n->Attach(this);
    for (Nidget* child : n->GetChildren())
        Register(child);
}

// Takes children off before their parent. The guard makes a second call for the same nidget
// harmless to the list, where erasing an absent entry would be invalid.
void ScreenManager::Unregister(Nidget* n) {
    if (!IsRegistered(n))
        return;
    for (Nidget* child : n->GetChildren())
        Unregister(child);
    // The drawing order still holds this pointer; the flag has it rebuilt before the next drawing
    // pass walks it.
    m_drawOrderDirty = true;
    m_registered.erase(std::find(m_registered.begin(), m_registered.end(), n));
    m_keyboard.Forget(n);
    // Cleared before Detach, so Detach can no longer reach the manager or the host through these
    // fields.
    n->m_registry = nullptr;
    n->m_host = nullptr;
    n->Detach();
    if (m_hovered == n)
        m_hovered = nullptr;
    for (Nidget*& pressed : m_pressed)
        if (pressed == n)
            pressed = nullptr;
}

bool ScreenManager::IsCovered(const Nidget* screen) const {
    return screen == nullptr || !IsRegistered(screen) || !IsOnlyTopLevel(screen);
}

bool ScreenManager::IsRegistered(const Nidget* n) const {
    // Reads the nidget's own back pointer instead of searching the list, so the pointer must refer
    // to a live object even when the answer is no.
    return n != nullptr && n->m_registry == this;
}

bool ScreenManager::IsOnlyTopLevel(const Nidget* n) const {
    // Top level means having no parent: a screen with three registered children still counts as
    // one. The nidget itself need not be registered.
    for (const Nidget* other : m_registered)
        if (other != n && other->GetParent() == nullptr)
            return false;
    return true;
}

void ScreenManager::Relayout(int w, int h) {
    m_planner.Forget();
    // By index, with the size read again each time, so a Layout that registers more nidgets does
    // not break the loop and the new ones are laid out too.
    for (size_t i = 0; i < m_registered.size(); ++i)
        m_registered[i]->Layout(w, h);
}

// ---- Input -----------------------------------------------------------------

void ScreenManager::MouseDown(int button) {
    if (m_transitionActive || m_hovered == nullptr || button < 0 || button > 2)
        return;
    Nidget* target = m_hovered;
    // Recorded before the handlers run, so if one of them unregisters the target, Unregister can
    // clear the slot. The local copy keeps the call going to the same nidget if the hover changes
    // meanwhile.
    m_pressed[button] = target;
    target->MouseDown(button);
    ForEachAncestor(target,
                    [button](Nidget* a, Nidget* child) { a->ChildMouseDown(button, child); });
}

void ScreenManager::MouseUp(int button) {
    if (m_transitionActive || button < 0 || button > 2)
        return;
    // The release goes to the nidget that took the press, wherever the mouse is now. The slot is
    // emptied before the handlers run, so none of them finds the press still pending.
    Nidget* target = m_pressed[button];
    m_pressed[button] = nullptr;
    if (target == nullptr)
        return;
    target->MouseUp(button);
    ForEachAncestor(target, [button](Nidget* a, Nidget* child) { a->ChildMouseUp(button, child); });
}

// Typing goes to the nidget that takes text; without one, the keys move and
// press the keyboard focus.
void ScreenManager::KeyDown(int key) {
    // The modifiers are followed even during a transition; otherwise one pressed then would be
    // unknown once input resumes.
    if (key == VK_SHIFT)
        m_shiftHeld = true;
    if (key == VK_CONTROL)
        m_controlHeld = true;
    if (m_transitionActive)
        return;
    if (m_focus == nullptr) {
        m_keyboard.KeyDown(key, m_shiftHeld);
        return;
    }
    // Letter key codes are the capital letters, so without Shift 'A' (65) becomes 'a' (97). Other
    // keys pass unchanged.
    if (key >= 'A' && key <= 'Z' && !m_shiftHeld)
        key += 32;
    m_focus->KeyDown(key);
}

// A released key is a shortcut for the first nidget that answers it among
// those the mouse could press now (not those under a menu opened over them).
void ScreenManager::KeyUp(int key) {
    if (key == VK_SHIFT)
        m_shiftHeld = false;
    if (key == VK_CONTROL)
        m_controlHeld = false;
    if (m_transitionActive)
        return;
    // With Control held, 'S' (0x53) is offered as 0x10053, so a nidget that answers plain S does
    // not take it for its own.
    if (m_controlHeld && key != VK_CONTROL)
        key |= kWithControl;
    for (size_t i = 0; i < m_registered.size(); ++i) {
        Nidget* n = m_registered[i];
        if (!n->IsHidden() && CanReach(n) && n->KeyUp(key))
            return;
    }
}

void ScreenManager::MouseWheel(int steps) {
    if (!m_transitionActive && m_hovered != nullptr && steps != 0)
        m_hovered->MouseWheel(steps);
}

Nidget* ScreenManager::NidgetAt(float x, float y) const {
    Nidget* top = nullptr;
    // No early exit: each later hit replaces the one before, so the nidget registered last wins.
    // This is registration order, which differs from the drawing order for a nidget drawn behind
    // its parent.
    for (Nidget* n : m_registered)
        if (!n->IsHidden() && !n->IsDisabled() && n->HitTest(x, y))
            top = n;
    return top;
}

bool ScreenManager::CanReach(const Nidget* n) const {
    float left, top, right, bottom;
    n->GetPixelBox(&left, &top, &right, &bottom);
    // Climbs from whatever is on top at the centre. A box from 100 to 200 across and 40 to 80 down
    // is tested at (150, 60); a label hit there leads up to its button, while an unrelated nidget
    // leads to a top without meeting n.
    for (const Nidget* at = NidgetAt((left + right) / 2, (top + bottom) / 2); at != nullptr;
         at = at->GetParent())
        if (at == n)
            return true;
    return false;
}

void ScreenManager::PressAndRelease(Nidget* target) {
    Nidget* const hovered = m_hovered;
    // MouseDown takes its target from the hover, and MouseUp from the slot MouseDown fills, so
    // setting the hover is enough to steer both.
    m_hovered = target;
    MouseDown(0);
    MouseUp(0);
    // The real hover comes back with the next frame; a press that removed
    // the hovered nidget has already forgotten it.
    if (m_hovered == target)
        m_hovered = IsRegistered(hovered) ? hovered : nullptr;
}

void ScreenManager::PauseAll() {
    for (size_t i = 0; i < m_registered.size(); ++i)
        m_registered[i]->OnPause();
}

void ScreenManager::ResumeAll() {
    for (size_t i = 0; i < m_registered.size(); ++i)
        m_registered[i]->OnResume();
}

// ---- Frame -----------------------------------------------------------------

void ScreenManager::Frame(float dt, bool paused) {
    m_drawnWhole = true; // until a frame is drawn in parts
    m_redrawnParts = 0;
    // Applies what was requested since the last frame, before hover is worked out, so hover is
    // chosen among the screens that are now live.
    ApplyPending();
    UpdateHover();
    m_keyboard.Refresh(m_host->GetMouseX(), m_host->GetMouseY());
    if (!paused)
        UpdatePass(dt);
    // Outside the pause check: tweens and transitions go on while updates stand still.
    UpdateTweens(dt);
    // A transition steps even with drawing turned off, because its steps are what exchange the
    // screens.
    if (m_transitionActive)
        StepTransition(dt);
    else if (m_drawing)
        ClearAndDraw(dt);
    // Requests made by this frame's updates and listeners take effect here, after drawing, so no
    // list changes under the passes above.
    ApplyPending();
}

void ScreenManager::UpdatePass(float dt) {
    for (size_t i = 0; i < m_registered.size(); ++i) {
        Nidget* n = m_registered[i];
        if (n->IsHidden())
            continue;
        n->Update(dt);
        // Asked after Update, so an Update that freezes the effects holds them still in the same
        // frame.
        if (!n->AreEffectsFrozen())
            n->UpdateEffects(dt);
    }
}

void ScreenManager::CancelPresses() {
    for (Nidget*& pressed : m_pressed) {
        Nidget* n = pressed;
        // Emptied before the nidget is told, so the MouseUp that follows later finds nothing to
        // release.
        pressed = nullptr;
        if (n == nullptr)
            continue;
        n->CancelPress();
        ForEachAncestor(n, [](Nidget* a, Nidget* child) { a->ChildPressCancelled(child); });
    }
}

void ScreenManager::UpdateHover() {
    if (m_host->IsOsCursorVisible()) {
        m_hovered = nullptr;
        CancelPresses();
        return;
    }
    // Worked out anew each frame, so a nidget that moves under a resting mouse becomes hovered
    // too.
    m_hovered = NidgetAt(m_host->GetMouseX(), m_host->GetMouseY());
}

void ScreenManager::ClearAndDraw(float dt) {
    glMatrixMode(GL_MODELVIEW);
    // Drops any translation set by the caller, which is why StepSlide calls DrawAll instead of
    // this method.
    glLoadIdentity();
    if (m_drawOrderDirty)
        RebuildDrawOrder();
    m_redrawnParts = 0;
    // The drawing order must be current before this, since parts refer to nidgets by their place
    // in it.
    m_drawnWhole = !PlanPartialFrame();
    m_drawingPlanned = true;
    if (!m_drawnWhole) {
        // A false result from DrawParts makes the frame count as drawn whole, and WasDrawnWhole
        // then reports it so.
        m_drawnWhole = !DrawParts(dt);
    } else {
        glClear(GL_COLOR_BUFFER_BIT);
        DrawAll(dt);
    }
    m_drawingPlanned = false;
}

void ScreenManager::RebuildDrawOrder() {
    m_drawOrder.clear();
    for (Nidget* n : m_registered) {
        if (!n->IsDrawnBehindParent()) {
            m_drawOrder.push_back(n);
            continue;
        }
        // Goes in just before the parent. Registered as P, A, B, C with B and C behind P, the
        // order becomes B, C, P, A. The parent has to be in the order already, which Register sees
        // to by adding parents first; a nidget whose parent is not found is not drawn.
        auto parent = std::find(m_drawOrder.begin(), m_drawOrder.end(), n->GetParent());
        if (parent != m_drawOrder.end())
            m_drawOrder.insert(parent, n);
    }
    m_drawOrderDirty = false;
}

void ScreenManager::DrawAll(float dt) {
    DrawEvery(dt, nullptr);
}

void ScreenManager::DrawEvery(float dt, const std::vector<char>* drawn) {
    // Needed for callers that come here directly: StepSlide changes the screens between two calls
    // of DrawAll.
    if (m_drawOrderDirty)
        RebuildDrawOrder();
    for (size_t i = 0; i < m_drawOrder.size(); ++i) {
        Nidget* n = m_drawOrder[i];
        if (n->IsHidden())
            continue;
        if (!n->IsLayoutValid())
            n->Layout(m_host->GetWidth(), m_host->GetHeight());
        // The flags go by place in the drawing order. A nidget that has drawn already gets zero
        // time, so its animation does not advance twice in one frame.
        const bool again = drawn != nullptr && i < drawn->size() && (*drawn)[i];
        n->Draw(again ? 0.0f : dt);
        n->DrawEffects(n->AreEffectsFrozen() ? 0.0f : dt);
    }
    // Last, so that the cursor lies over every nidget.
    if (!m_host->IsOsCursorVisible())
        DrawCursor();
}

void ScreenManager::DrawCursor() {
    // Pixels to window units: pixel 400 of a frame 800 wide is 0.5.
    const float x = static_cast<float>(m_host->GetMouseX()) / m_host->GetWidth();
    const float y = static_cast<float>(m_host->GetMouseY()) / m_host->GetHeight();
    // An owner takes the cursor over entirely: its result is ignored and nothing else is tried. A
    // hovered nidget may return false, and the default cursor is drawn then.
    if (m_cursorOwner) {
        m_cursorOwner->DrawCursor(x, y, 0);
        return;
    }
    if (m_hovered && m_hovered->HasCursor() && !m_hovered->IsDisabled() &&
        m_hovered->DrawCursor(x, y, 0))
        return;
    DrawDefaultCursor(x, y);
}

void ScreenManager::DrawDefaultCursor(float x, float y) {
    if (m_cursorTexture == nullptr)
        return;
    glEnable(GL_TEXTURE_2D);
    m_cursorTexture->Bind();
    // White, so a colour left over from earlier drawing does not tint the texture.
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(x, y);
    // Only the top-left quarter of the texture in each direction is shown.
    glTexCoord2f(0.25f, 0);
    glVertex2f(x + kCursorWidth, y);
    glTexCoord2f(0.25f, 0.25f);
    glVertex2f(x + kCursorWidth, y + kCursorHeight);
    glTexCoord2f(0, 0.25f);
    glVertex2f(x, y + kCursorHeight);
    glEnd();
}

void ScreenManager::ClearAllEffects() {
    for (Nidget* n : m_registered)
        n->ClearEffects();
}

// ---- Tweens ----------------------------------------------------------------

void ScreenManager::AddTween(std::unique_ptr<Tween> tween) {
    m_tweens.push_back(std::move(tween));
}

void ScreenManager::AddAlphaTween(const std::list<Nidget*>& targets, float from, float to,
                                  float duration, Nidget* listener, int tag) {
    auto tween = std::make_unique<Tween>(Tween::TWEEN_Alpha, targets, duration, listener, tag);
    float* v = tween->Values();
    v[0] = from;
    v[1] = to;
    AddTween(std::move(tween));
}

void ScreenManager::AddMoveTween(const std::list<Nidget*>& targets, float x0, float x1, float y0,
                                 float y1, float duration, Nidget* listener, int tag) {
    auto tween = std::make_unique<Tween>(Tween::TWEEN_Position, targets, duration, listener, tag);
    float* v = tween->Values();
    // The slots hold the start point and then the end point, while the arguments come as both x
    // and then both y.
    v[0] = x0;
    v[1] = y0;
    v[2] = x1;
    v[3] = y1;
    AddTween(std::move(tween));
}

void ScreenManager::AddRectTween(const std::list<Nidget*>& targets, float x0, float x1, float y0,
                                 float y1, float w0, float w1, float h0, float h1, float duration,
                                 Nidget* listener, int tag) {
    auto tween = std::make_unique<Tween>(Tween::TWEEN_Rectangle, targets, duration, listener, tag);
    // The whole start rectangle, then the whole end rectangle, unlike the order of the arguments.
    const float values[8] = {x0, y0, w0, h0, x1, y1, w1, h1};
    std::copy(values, values + 8, tween->Values());
    AddTween(std::move(tween));
}

void ScreenManager::AddTimer(float duration, Nidget* listener, int tag) {
    // No targets and no values: the tween only runs its time and then calls the listener.
    AddTween(
        std::make_unique<Tween>(Tween::TWEEN_Timer, std::list<Nidget*>(), duration, listener, tag));
}

void ScreenManager::AddMusicFadeOut(float duration, Nidget* listener, int tag) {
    auto tween = std::make_unique<Tween>(Tween::TWEEN_MusicFade, std::list<Nidget*>(), duration,
                                         listener, tag);
    tween->Values()[0] = 1.0f;
    tween->Values()[1] = 0.0f;
    AddTween(std::move(tween));
}

void ScreenManager::ClearTweens() {
    // Drops the tweens without calling their listeners.
    m_tweens.clear();
}

void ScreenManager::UpdateTweens(float dt) {
    // By index: a listener may add tweens (handled later in this same pass)
    // or clear them all. A finished tween leaves the list before its listener
    // is called, so it is never met twice.
    for (size_t i = 0; i < m_tweens.size();) {
        // When a tween finishes, i stays put, because erasing moves the next one into its place:
        // with A, B, C and B finished at 1, C is met at 1 next.
        if (!m_tweens[i]->Advance(dt, m_host->GetSoundEngine())) {
            ++i;
            continue;
        }
        // Held here through the listener's call, so the tween outlives a ClearTweens made inside
        // it.
        std::unique_ptr<Tween> done = std::move(m_tweens[i]);
        m_tweens.erase(m_tweens.begin() + static_cast<std::ptrdiff_t>(i));
        if (done->GetListener())
            done->GetListener()->OnTweenDone(done->GetTag());
    }
}

// ---- Transitions -----------------------------------------------------------

void ScreenManager::StartTransition(Nidget* incoming, Nidget* outgoing, float speed, int param,
                                    int kind, int flags) {
    m_transitionKind = kind;
    m_transitionFlags = flags;
    m_incoming = incoming;
    m_outgoing = outgoing;
    m_transitionActive = true;
    m_secondHalf = false;
    if (incoming)
        incoming->Prepare(param);
    // What progress measures depends on the kind: degrees for a flip, window heights for a slide.
    // A fade keeps its own timer and ignores the speed.
    m_transitionProgress = 0.0f;
    m_transitionSpeed = speed;
    if (kind == TRANS_Flip) {
        // The outgoing picture is taken now, while the read buffer still holds it; the first half
        // of the flip turns this copy instead of drawing the screen.
        CaptureScreen();
    } else if (kind == TRANS_Slide || kind == TRANS_Fade) {
        m_fadePhase = 1;
        m_fadeTimer = 0.0f;
        m_fadeLevel = 1.0f;
    }
}

void ScreenManager::CreateTransitionTexture() {
    // The size must be set before the first call; CaptureScreen does so.
    if (m_transitionTextureCreated)
        return;
    const int size = m_transitionTextureSize;
    glGenTextures(1, &m_transitionTexture);
    glBindTexture(GL_TEXTURE_2D, m_transitionTexture);
    // Only ever filled by a capture of the screen: no pixels to upload.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps. This texture has none and would be incomplete
    // without this setting.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_transitionTextureCreated = true;
}

// The texture is made when the first transition needs it, as large as the
// frame (a power of two holding it).
void ScreenManager::CaptureScreen() {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int needed = std::max<int>(viewport[2], viewport[3]);
    int size = 64;
    // A frame of 1280 x 720 needs 1280, so the size doubles from 64 to 2048. The extents below are
    // then 0.625 and about 0.352, the share of the texture that the frame fills.
    while (size < needed)
        size *= 2;
    // The texture only grows; a smaller frame reuses the larger one, which is why the extents are
    // worked out at every capture.
    if (!m_transitionTextureCreated || size > m_transitionTextureSize) {
        if (m_transitionTextureCreated)
            glDeleteTextures(1, &m_transitionTexture);
        m_transitionTextureCreated = false;
        m_transitionTextureSize = std::max(size, m_transitionTextureSize);
        CreateTransitionTexture();
    }
    glBindTexture(GL_TEXTURE_2D, m_transitionTexture);
    // Only the frame's own pixels: the rest of the texture is never shown.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, viewport[2], viewport[3]);
    m_textureExtentU = static_cast<float>(viewport[2]) / m_transitionTextureSize;
    m_textureExtentV = static_cast<float>(viewport[3]) / m_transitionTextureSize;
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void ScreenManager::ExchangeScreens() {
    if (m_transitionFlags & TRANSFLAG_RemoveAll)
        RemoveAllScreens();
    else
        RemoveScreen(m_outgoing);
    AddScreen(m_incoming);
    // Applied at once instead of at the end of the frame, so the calling step can draw the new
    // screen straight away.
    ApplyPending();
}

void ScreenManager::StepTransition(float dt) {
    m_planner.Forget(); // drawn its own way: the frame after it is drawn whole
    m_drawnWhole = true;
    m_redrawnParts = 0;
    switch (m_transitionKind) {
    case TRANS_Flip:
        StepFlip(dt);
        break;
    case TRANS_Slide:
        StepSlide(dt);
        break;
    case TRANS_Fade:
        StepFade(dt);
        break;
    default:
        StepSwap(dt);
        break;
    }
}

void ScreenManager::StepFlip(float dt) {
    // At 90 degrees the picture is edge-on, so the exchange cannot be seen. Changing the sign lets
    // the turn run on to zero: with a positive speed, 93 becomes -93 and climbs. The flag is
    // needed because -93 would pass this test again.
    if (!m_secondHalf && (m_transitionProgress >= 90.0f || m_transitionProgress <= -90.0f)) {
        m_transitionProgress = -m_transitionProgress;
        m_secondHalf = true;
        ExchangeScreens();
        m_incoming = m_outgoing = nullptr;
        // The step before left the perspective projection set, and the new screen has to be drawn
        // in window units for its capture.
        m_host->SetOrtho();
        // Drawn only to be copied: no time passes for it, and the clear below wipes it before the
        // turning picture is drawn.
        ClearAndDraw(0.0f);
        CaptureScreen();
    }
    glClear(GL_COLOR_BUFFER_BIT);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_DEPTH_TEST);
    glPushMatrix();
    m_host->SetPerspective();
    // These act on the quad from the last call to the first: it is shifted so that (0.5, 0.5) lies
    // on the axis, turned over about x, swung about y by the progress and then moved away from the
    // eye.
    glTranslatef(0, 0, -1.2f);
    glRotatef(m_transitionProgress, 0, 1, 0);
    glRotatef(180.0f, 1, 0, 0);
    glTranslatef(-0.5f, -0.5f, 0);
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, m_transitionTexture);
    FrameCopy::DrawQuad(m_textureExtentU, m_textureExtentV);
    glPopMatrix();
    glPopAttrib();
    m_transitionProgress += m_transitionSpeed * dt;
    const bool backAtZero = (m_transitionSpeed >= 0 && m_transitionProgress >= 0) ||
                            (m_transitionSpeed <= 0 && m_transitionProgress <= 0);
    // The sign test alone already holds from the start of the first half, so the end also needs
    // the second half to have begun.
    if (m_secondHalf && backAtZero) {
        m_host->SetOrtho();
        m_transitionProgress = 0.0f;
        m_transitionActive = false;
    }
}

void ScreenManager::StepSlide(float dt) {
    m_transitionProgress += m_transitionSpeed * dt;
    // Where the incoming screen stands, one window height behind the outgoing one: with a positive
    // speed and progress 0.25 it is at -0.75, coming in from above.
    const float other = m_transitionSpeed > 0 ? m_transitionProgress - 1 : m_transitionProgress + 1;
    if ((m_transitionSpeed > 0 && m_transitionProgress >= 1) ||
        (m_transitionSpeed < 0 && m_transitionProgress <= -1)) {
        m_transitionProgress = 0.0f;
        m_transitionActive = false;
        RemoveScreen(m_outgoing);
        AddScreen(m_incoming);
        ApplyPending();
        m_incoming = m_outgoing = nullptr;
        ClearAndDraw(dt);
        return;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glPushMatrix();
    glTranslatef(0, m_transitionProgress, 0);
    DrawAll(dt);
    glPopMatrix();
    // Only registered nidgets draw, so the screens are exchanged for the second pass and put back
    // after it. Each such step therefore runs Attach and Detach on both.
    RemoveScreen(m_outgoing);
    AddScreen(m_incoming);
    ApplyPending();
    glPushMatrix();
    glTranslatef(0, other, 0);
    DrawAll(dt);
    glPopMatrix();
    RemoveScreen(m_incoming);
    AddScreen(m_outgoing);
    ApplyPending();
}

void ScreenManager::StepFade(float dt) {
    if (m_fadePhase == 1) {
        m_fadeTimer += dt;
        if (m_fadeTimer >= kFadeHalf) {
            m_fadeTimer = 0.0f;
            m_fadeLevel = 0.0f;
            ExchangeScreens();
            m_fadePhase = 2;
        } else {
            // The level is how much of the picture shows: at timer 0.05 it is 0.75, and the black
            // laid over it has alpha 0.25.
            m_fadeLevel = (kFadeHalf - m_fadeTimer) / kFadeHalf;
        }
    } else {
        m_fadeTimer += dt;
        if (m_fadeTimer >= kFadeHalf) {
            m_transitionActive = false;
            m_incoming = m_outgoing = nullptr;
            m_fadeLevel = 1.0f;
        } else {
            m_fadeLevel = m_fadeTimer / kFadeHalf;
        }
    }
    ClearAndDraw(dt);
    glDisable(GL_TEXTURE_2D);
    // The black covers the whole window, cursor included. It needs blending to be on already, as
    // nothing in this method turns it on.
    glColor4f(0, 0, 0, 1.0f - m_fadeLevel);
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f(1, 0);
    glVertex2f(1, 1);
    glVertex2f(0, 1);
    glEnd();
}

void ScreenManager::StepSwap(float dt) {
    ExchangeScreens();
    m_transitionActive = false;
    m_incoming = m_outgoing = nullptr;
    ClearAndDraw(dt);
}

// From the registered nidgets, not the drawing order: a screen removed at the
// end of this frame stays in the drawing order until the next frame draws.
std::string ScreenManager::DescribeScreens() const {
    std::string names;
    for (const Nidget* n : m_registered) {
        const char* name = n->GetScreenName();
        bool shown = name != nullptr;
        // Starts at the nidget itself, so a name is left out when it or anything above it is
        // hidden.
        for (const Nidget* a = n; shown && a != nullptr; a = a->GetParent())
            shown = !a->IsHidden();
        if (shown)
            names += (names.empty() ? "" : ", ") + std::string(name);
    }
    return names;
}
