/*
 * Input changes only a few flags here, and drawing turns them into motion. Mouse, label and focus
 * state select a target colour and scale, and both Draw and DrawInPieces take one step toward that
 * target before putting the pictures on screen. GetLook reports the area and a key built from the
 * same values, so a property that alters the drawing has to reach both. A release over the button
 * or the shortcut key ends in Click, which may start a transition and then tells the parent. The
 * label is created in the constructor and used without null checks from then on.
 */
#include "widgets/Button.h"

#include "core/AppHost.h"
#include "core/ScreenManager.h"
#include "media/CTexture.h"
#include "media/PieceCutQuad.h"
#include "media/SoundEngine.h"
#include "widgets/TextNidget.h"

#include <algorithm>
#include <typeinfo>

namespace {

// Moves value toward target by at most step, landing on it exactly.
float Approach(float value, float target, float step) {
    // A gap smaller than the step returns the target itself, which lets IsEasing compare floats
    // exactly. If rounding in the sum below leaves a remainder, the next call closes it.
    if (std::abs(target - value) < step)
        return target;
    return value < target ? value + step : value - step;
}

} // namespace

Button::Button(float x, float y, float w, float h) : Nidget(x, y, w, h) {
    m_label = new TextNidget("", nullptr, m_centreX, m_centreY);
    m_label->SetScale(m_labelBaseScale);
    m_label->SetAlignment(TextNidget::ALIGN_Centre, TextNidget::ALIGN_Middle);
    AddOwnedChild(m_label);
    // Must follow the creation of the label, which the reset rescales.
    ResetLook();
}

Button::~Button() {}

void Button::SetText(const char* text, NFont* font, float r, float g, float b, float a) {
    m_labelText = text ? text : "";
    m_labelFont = font;
    m_label->SetColour(r, g, b, a);
    m_label->SetFont(font);
    m_label->SetText(m_labelText);
}

void Button::SetTexture(CTexture* texture, const float u[4], const float v[4]) {
    // The texture is kept as a pointer and not deleted by the button, so it must outlive its use
    // here; the coordinates are copied.
    m_image.texture = texture;
    std::copy(u, u + 4, m_image.u);
    std::copy(v, v + 4, m_image.v);
}

void Button::AddFrame(CTexture* texture, const float u[4], const float v[4]) {
    // Frames beyond kMaxFrames are dropped silently, and the indices of those already added stay
    // valid.
    if (m_frameCount >= kMaxFrames)
        return;
    Image& frame = m_frames[m_frameCount++];
    frame.texture = texture;
    std::copy(u, u + 4, frame.u);
    std::copy(v, v + 4, frame.v);
}

void Button::SetFrame(int index) {
    // -1 shows no frame. An index not yet added is ignored and the current frame stays, so add
    // frames before choosing one.
    if (index >= -1 && index < m_frameCount)
        m_currentFrame = index;
}

void Button::SetTransition(Nidget* incoming, Nidget* outgoing, float speed, int param, int kind,
                           int flags) {
    m_transitionIncoming = incoming;
    m_transitionOutgoing = outgoing;
    m_transitionSpeed = speed;
    m_transitionParam = param;
    m_transitionKind = kind;
    m_transitionFlags = flags;
}

void Button::SetLabelScale(float scale) {
    m_labelBaseScale = scale;
    m_label->SetScale(m_labelBaseScale * m_currentScale);
}

// The keyboard focus looks like the mouse over the button.
bool Button::IsHovered() const {
    // Without a manager even the keyboard focus does not count as hovering.
    if (m_manager == nullptr)
        return false;
    const Nidget* hovered = m_manager->GetHovered();
    return (hovered != nullptr && (hovered == this || hovered == m_label)) || HasKeyFocus();
}

// Leaves the button white, so on showing it fades to idle: from 1.0 to 0.6 at 1.2 per second takes
// a third of a second. The default idle colour is put back too, replacing one given to
// SetIdleColour earlier.
void Button::ResetLook() {
    m_currentScale = 1.0f;
    m_pressed = false;
    m_label->SetScale(m_labelBaseScale);
    SetColour(1, 1, 1, 1);
    const float idle[4] = {0.6f, 0.6f, 0.6f, 1.0f};
    std::copy(idle, idle + 4, m_idleColour);
}

const float* Button::TargetColour() const {
    // Hover is tested before the press, so a held button looks idle while the mouse is off it,
    // though m_pressed stays set and StepLook keeps the pressed speeds.
    return !IsHovered() ? m_idleColour : m_pressed ? m_pressedColour : m_hoverColour;
}

float Button::TargetScale() const {
    return !IsHovered() ? 1.0f : m_pressed ? m_pressedScale : m_hoverScale;
}

bool Button::IsEasing() const {
    const float* target = TargetColour();
    return m_r != target[0] || m_g != target[1] || m_b != target[2] || m_a != target[3] ||
           m_currentScale != TargetScale();
}

void Button::StepLook(float dt) {
    const float* target = TargetColour();
    const float scaleTarget = TargetScale();
    const float colourStep = (m_pressed ? m_pressedColourSpeed : m_idleColourSpeed) * dt;
    // With the default speeds and a dt of 0.016 the hover step is 0.04, so growing from 1.0 to 1.2
    // takes about five frames.
    const float scaleStep = (m_pressed ? m_pressedScaleSpeed : m_idleScaleSpeed) * dt;
    m_r = Approach(m_r, target[0], colourStep);
    m_g = Approach(m_g, target[1], colourStep);
    m_b = Approach(m_b, target[2], colourStep);
    m_a = Approach(m_a, target[3], colourStep);
    const float scale = Approach(m_currentScale, scaleTarget, scaleStep);
    if (scale != m_currentScale) {
        m_currentScale = scale;
        m_label->SetScale(m_labelBaseScale * m_currentScale);
    }
}

void Button::DrawImage(const Image& image) const {
    const float hw = m_w / 2, hh = m_h / 2;
    glBegin(GL_QUADS);
    glTexCoord2f(image.u[0], image.v[0]);
    glVertex2f(-hw, -hh);
    glTexCoord2f(image.u[1], image.v[1]);
    glVertex2f(hw, -hh);
    glTexCoord2f(image.u[2], image.v[2]);
    glVertex2f(hw, hh);
    glTexCoord2f(image.u[3], image.v[3]);
    glVertex2f(-hw, hh);
    glEnd();
}

void Button::SetIdleColour(const float rgba[4]) {
    for (int i = 0; i < 4; ++i)
        m_idleColour[i] = rgba[i];
}

void Button::SetPressedColour(const float rgba[4]) {
    for (int i = 0; i < 4; ++i)
        m_pressedColour[i] = rgba[i];
}

void Button::Draw(float dt) {
    // Steps first, because PushTransform reads the colour and scale it changes.
    StepLook(dt);
    PushTransform();
    const Image* images[2];
    for (int i = 0, n = DrawnImages(images); i < n; ++i) {
        BindImage(*images[i]);
        DrawImage(*images[i]);
    }
    glPopMatrix();
}

// Each picture in all the pieces at once, cut to them as a scissor would
// cut it, where the transform keeps it upright.
bool Button::DrawInPieces(const std::vector<FramePart>& pieces, float dt) {
    const AppHost* host = GetHost();
    // A derived class may draw differently, so only a plain Button is handled. Every refusal comes
    // before StepLook; otherwise a caller falling back on Draw would ease twice in one frame.
    if (typeid(*this) != typeid(Button) || host == nullptr)
        return false;
    const Image* images[2];
    const int n = DrawnImages(images);
    for (int i = 0; i < n; ++i)
        if (!PieceCutQuad::RunsAlongSides(images[i]->u, images[i]->v))
            return false;
    if (!PieceCutQuad(host->GetHeight()).IsUpright())
        return false; // drawn turned
    StepLook(dt);
    PushTransform();
    // Upright still, unless a scale of nothing leaves nothing to draw.
    const PieceCutQuad cut(host->GetHeight());
    const float hw = m_w / 2, hh = m_h / 2;
    for (int i = 0; i < n && cut.IsUpright(); ++i) {
        BindImage(*images[i]);
        glBegin(GL_QUADS);
        cut.Emit(-hw, -hh, hw, hh, images[i]->u, images[i]->v, pieces);
        glEnd();
    }
    glPopMatrix();
    return true;
}

// Moves the origin to the button's centre before scaling, so it grows evenly about that point: 100
// wide at scale 1.2 reaches 60 to each side. The caller must pop the matrix.
void Button::PushTransform() const {
    glPushMatrix();
    glTranslatef(m_centreX, m_centreY, 0);
    glScalef(m_currentScale, m_currentScale, 1);
    if (m_keepSquare) {
        float scaleX, scaleY;
        GetAspectScale(&scaleX, &scaleY);
        glScalef(scaleX, scaleY, 1);
    }
    glColor4f(m_r, m_g, m_b, m_a * m_alpha);
}

// A picture's texture, or none for the plain box.
void Button::BindImage(const Image& image) {
    if (image.texture) {
        glEnable(GL_TEXTURE_2D);
        image.texture->Bind();
    } else {
        glDisable(GL_TEXTURE_2D);
    }
}

int Button::DrawnImages(const Image* images[2]) const {
    // At most two pictures, as the callers' arrays hold: the base first, then the current frame
    // over it.
    int n = 0;
    if (m_image.texture || m_drawPlainBox)
        images[n++] = &m_image;
    if (m_currentFrame >= 0 && m_currentFrame < m_frameCount && m_frames[m_currentFrame].texture)
        images[n++] = &m_frames[m_currentFrame];
    return n;
}

// The button eases its colour and size toward a target in Draw: while it
// has not reached it, every frame's key is new.
bool Button::GetLook(NidgetLook* look) const {
    if (typeid(*this) != typeid(Button))
        return false;
    // Uses the largest scale the button can ease to, not the current one, so the box stays put
    // during the swell.
    const float reach = std::max({m_currentScale, m_hoverScale, m_pressedScale, 1.0f});
    float sx = 1.0f, sy = 1.0f;
    if (m_keepSquare)
        GetAspectScale(&sx, &sy);
    const float half = 0.5f * reach * std::max(sx, sy);
    look->box = ScreenBox::Around(m_centreX, m_centreY, m_w * half, m_h * half);
    NidgetLook label;
    if (m_label->GetLook(&label))
        look->box.Include(ScreenBox::Around(m_label->GetCentreX(), m_label->GetCentreY(),
                                            (label.box.right - label.box.left) * reach / 2,
                                            (label.box.bottom - label.box.top) * reach / 2));
    look->Mix(m_currentScale).Mix(m_r).Mix(m_g).Mix(m_b).Mix(m_a).Mix(m_alpha);
    // A new hover or press changes none of the values mixed above; it shows up here, as the target
    // no longer matches the current look.
    if (IsEasing())
        look->Mix(++m_easingFrames);
    look->Mix(m_currentFrame).Mix(m_keepSquare).Mix(sx).Mix(sy);
    look->Mix(m_image.texture).Mix(m_image.u).Mix(m_image.v).Mix(m_drawPlainBox);
    if (m_currentFrame >= 0 && m_currentFrame < m_frameCount)
        look->Mix(m_frames[m_currentFrame].texture).Mix(m_frames[m_currentFrame].u);
    return true;
}

void Button::Attach(ScreenManager* manager) {
    Nidget::Attach(manager);
    // Starts at rest in the idle look, with nothing to ease.
    SetColour(m_idleColour[0], m_idleColour[1], m_idleColour[2], m_idleColour[3]);
    m_currentScale = 1.0f;
}

void Button::OnShow() {
    ResetLook();
}

void Button::MouseDown(int button) {
    if (Accepts(button))
        m_pressed = true;
}

void Button::MouseUp(int button) {
    if (!Accepts(button))
        return;
    m_pressed = false;
    // Letting go away from the button drops the press without a click.
    if (IsHovered())
        Click();
}

// A disabled button's shortcut does nothing, as its click would not.
bool Button::KeyUp(int key) {
    if (key != m_shortcutKey || IsDisabled())
        return false;
    Click();
    return true;
}

void Button::CancelPress() {
    m_pressed = false;
}
void Button::ChildPressCancelled(Nidget*) {
    CancelPress();
}
void Button::ChildMouseDown(int button, Nidget*) {
    MouseDown(button);
}
void Button::ChildMouseUp(int button, Nidget*) {
    MouseUp(button);
}

void Button::SetPosition(float x, float y) {
    m_centreX = x;
    m_centreY = y;
    m_label->SetPosition(x, y);
}

// The host's shared click, if it has one.
void Button::PlayClick() const {
    const AppHost* host = GetHost();
    SoundEngine* engine = host != nullptr ? host->GetSoundEngine() : nullptr;
    if (engine != nullptr && host->GetClickSound() != 0)
        engine->PlaySound(host->GetClickSound(), 1.0f, 1.0f);
}

void Button::Click() {
    // Needs both nidgets and a manager, but no parent.
    if (m_transitionIncoming && m_transitionOutgoing && m_manager)
        m_manager->StartTransition(m_transitionIncoming, m_transitionOutgoing, m_transitionSpeed,
                                   m_transitionParam, m_transitionKind, m_transitionFlags);
    if (m_parent == nullptr)
        return;
    PlayClick();
    // Passes the filter, not the button actually pressed: with a filter of -1 the parent receives
    // -1, and a shortcut reports the same value as a click.
    m_parent->OnClick(m_buttonFilter, this);
}
