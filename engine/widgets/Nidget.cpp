#include "widgets/Nidget.h"

#include "core/AppHost.h"
#include "effects/SpriteBatch.h"
#include "widgets/Effect.h"

#include <algorithm>
#include <typeinfo>

Nidget::Nidget() : Nidget(0, 0, 0, 0) {}

Nidget::Nidget(float x, float y, float w, float h)
    : m_x(x), m_y(y), m_w(w), m_h(h), m_centreX(x + w / 2), m_centreY(y + h / 2) {}

Nidget::~Nidget() {
    ClearEffects();
}

void Nidget::Draw(float) {}
void Nidget::Update(float) {}
void Nidget::Init() {}

void Nidget::Layout(int windowW, int windowH) {
    m_layoutValid = true;
    m_pixelLeft = m_x * windowW;
    m_pixelRight = (m_x + m_w) * windowW;
    m_pixelTop = m_y * windowH;
    m_pixelBottom = (m_y + m_h) * windowH;
    m_pixelCentreX = m_centreX * windowW;
    m_pixelCentreY = m_centreY * windowH;
    m_pixelRadius = m_radius * static_cast<float>(std::min(windowW, windowH));
}

void Nidget::Prepare(int) {}
void Nidget::Attach(ScreenManager* manager) {
    m_manager = manager;
}
void Nidget::Detach() {
    m_manager = nullptr;
}
void Nidget::OnShow() {}
void Nidget::OnHide() {}
void Nidget::OnPause() {}
void Nidget::OnResume() {}
void Nidget::MouseDown(int) {}
void Nidget::MouseUp(int) {}
void Nidget::KeyDown(int) {}
bool Nidget::KeyUp(int) {
    return false;
}
void Nidget::CancelPress() {}
void Nidget::ChildPressCancelled(Nidget*) {}
void Nidget::ChildMouseDown(int, Nidget*) {}
void Nidget::ChildMouseUp(int, Nidget*) {}
void Nidget::OnClick(int, Nidget*) {}
void Nidget::OnValueChanged(Nidget*) {}
bool Nidget::HasCursor() {
    return false;
}
bool Nidget::DrawCursor(float, float, int) {
    return false;
}

void Nidget::SetAlpha(float a) {
    m_alpha = a;
    for (Nidget* child : m_children)
        child->SetAlpha(a);
    for (Effect* effect : m_effects)
        effect->SetAlpha(a);
}

void Nidget::SetPosition(float x, float y) {
    m_x = x;
    m_y = y;
    m_centreX = m_x + m_w / 2;
    m_centreY = m_y + m_h / 2;
}

void Nidget::SetSize(float w, float h) {
    m_w = w;
    m_h = h;
    m_centreX = m_x + m_w / 2;
    m_centreY = m_y + m_h / 2;
}

void Nidget::OnTweenDone(int) {}

Nidget* Nidget::AddChild(Nidget* child) {
    m_children.push_back(child);
    child->m_parent = this;
    return child;
}

void Nidget::DeleteChildren() {
    m_children.clear();
    m_owned.clear();
}

void Nidget::AddEffect(Effect* effect) {
    if (effect->IsParticle())
        ++m_particles;
    m_effects.push_back(effect);
    effect->m_owner = this;
    effect->SetAlpha(m_alpha);
}

// Before an update pass (never during one, which may be adding effects): the
// oldest particles past the most a nidget carries go, in one pass that keeps
// the order of the rest.
void Nidget::ShedParticles() {
    int excess = m_particles - m_particleLimit;
    if (excess <= 0)
        return;
    std::vector<Effect*> shed;
    size_t kept = 0;
    for (Effect* effect : m_effects) {
        if (excess > 0 && effect->IsParticle()) {
            shed.push_back(effect);
            --excess;
            continue;
        }
        m_effects[kept++] = effect;
    }
    m_effects.resize(kept);
    m_particles -= static_cast<int>(shed.size());
    for (Effect* effect : shed) {
        effect->Finish();
        delete effect;
    }
}

void Nidget::ClearEffects() {
    // Taken out of the list first, so an effect's destructor that looks at
    // its owner finds a consistent list.
    std::vector<Effect*> effects;
    effects.swap(m_effects);
    m_particles = 0;
    for (Effect* effect : effects)
        delete effect;
}

void Nidget::UpdateEffects(float dt) {
    ShedParticles();
    // By index: a completion callback may add effects (updated later in this
    // pass) or clear the list.
    for (size_t i = 0; i < m_effects.size();) {
        Effect* effect = m_effects[i];
        if (!effect->Update(dt)) {
            ++i;
            continue;
        }
        m_effects.erase(m_effects.begin() + static_cast<std::ptrdiff_t>(i));
        if (effect->IsParticle())
            --m_particles;
        effect->Finish();
        delete effect;
    }
}

// In three runs: what lies beneath (the sparkles' trails), the effects
// themselves, then the particles. Each run shares its pictures, so the driver
// gets a few long batches instead of one between every two effects, which a
// software rasteriser pays dearly for. (A particle is shed behind the sparkle
// that made it, after it in the list, and a trail is faint and behind its own
// sparkle, so the picture hardly changes.)
void Nidget::DrawEffects(float dt) {
    for (Effect* effect : m_effects)
        effect->DrawBeneath(dt);
    for (Effect* effect : m_effects)
        if (!effect->IsParticle())
            effect->Draw(dt);
    if (m_particles == 0)
        return;
    SpriteBatch batch(static_cast<size_t>(m_particles));
    for (Effect* effect : m_effects)
        if (effect->IsParticle() && !effect->AddToBatch(&batch)) {
            batch.Flush();
            effect->Draw(dt);
        }
    batch.Flush();
}

bool Nidget::GetLook(NidgetLook* look) const {
    return typeid(*this) == typeid(Nidget) && LookOfNothing(look);
}

bool Nidget::LookOfNothing(NidgetLook* look) {
    *look = NidgetLook{};
    return true;
}

void Nidget::Hide() {
    for (Nidget* child : m_children)
        child->Hide();
    m_hidden = true;
    OnHide();
}

void Nidget::Show() {
    for (Nidget* child : m_children)
        child->Show();
    m_hidden = false;
    OnShow();
}

void Nidget::SetColour(float r, float g, float b, float a) {
    m_r = r;
    m_g = g;
    m_b = b;
    m_a = a;
}

void Nidget::SetCircleHitArea(float radius) {
    m_hitShape = HIT_Circle;
    m_radius = radius;
}

AppHost* Nidget::GetHost() const {
    for (const Nidget* n = this; n != nullptr; n = n->m_parent)
        if (n->m_host != nullptr)
            return n->m_host;
    return nullptr;
}

void Nidget::GetAspectScale(float* scaleX, float* scaleY) const {
    *scaleX = *scaleY = 1.0f;
    const AppHost* host = GetHost();
    if (host == nullptr)
        return;
    const float w = static_cast<float>(host->GetWidth());
    const float h = static_cast<float>(host->GetHeight());
    if (h < w)
        *scaleX = h / w;
    else
        *scaleY = w / h;
}

// Without a host the mouse is at the frame's top-left corner.
void Nidget::GetLocalMouse(float* x, float* y) const {
    const AppHost* host = GetHost();
    *x = -m_x;
    *y = -m_y;
    if (host == nullptr)
        return;
    *x += static_cast<float>(host->GetMouseX()) / static_cast<float>(host->GetWidth());
    *y += static_cast<float>(host->GetMouseY()) / static_cast<float>(host->GetHeight());
}

void Nidget::LocalToScreen(float* x, float* y, bool addOrigin) const {
    float scaleX, scaleY;
    GetAspectScale(&scaleX, &scaleY);
    *x *= scaleX;
    *y *= scaleY;
    *x *= m_w;
    *y *= m_h;
    if (addOrigin) {
        *x += m_x;
        *y += m_y;
    }
    *x += m_w / 2;
    *y += m_h / 2;
}

bool Nidget::HitTest(float mx, float my) const {
    if (mx < m_pixelLeft || mx > m_pixelRight || my < m_pixelTop || my > m_pixelBottom)
        return false;
    if (m_hitShape != HIT_Circle)
        return true;
    const float dx = mx - m_pixelCentreX, dy = my - m_pixelCentreY;
    return dx * dx + dy * dy <= m_pixelRadius * m_pixelRadius;
}
