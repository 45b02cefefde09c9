#include "widgets/PictureNidget.h"

#include "core/AppHost.h"
#include "core/FrameCopy.h"
#include "media/CTexture.h"
#include "platform/MessageBoxes.h"

#include <algorithm>
#include <typeinfo>

PictureNidget::PictureNidget(float x, float y, float w, float h) : Nidget(x, y, w, h) {
    SetColour(1, 1, 1, 1);
}

PictureNidget::~PictureNidget() = default;

void PictureNidget::SetImage(const char* path, const float u[4], const float v[4]) {
    SetImageOnFirstDraw(path, u, v);
    LoadImage();
}

void PictureNidget::SetImageOnFirstDraw(const char* path, const float u[4], const float v[4]) {
    m_imageFile = path ? path : "";
    std::copy(u, u + 4, m_u);
    std::copy(v, v + 4, m_v);
    m_ownTexture.reset();
    m_texture = nullptr;
    m_textureReady = false;
}

void PictureNidget::ReleaseImage() {
    if (m_ownTexture == nullptr && m_textureReady)
        return; // a texture owned elsewhere, or a picture that could not be read
    m_ownTexture.reset();
    m_texture = nullptr;
    m_textureReady = false;
}

void PictureNidget::SetTexture(CTexture* texture, const float u[4], const float v[4]) {
    m_ownTexture.reset();
    m_texture = texture;
    std::copy(u, u + 4, m_u);
    std::copy(v, v + 4, m_v);
    m_textureReady = true;
}

void PictureNidget::LoadImage() {
    m_textureReady = true;
    m_texture = nullptr;
    m_ownTexture = std::make_unique<CTexture>();
    if (m_ownTexture->Load(m_imageFile)) {
        m_texture = m_ownTexture.get();
        return;
    }
    m_ownTexture.reset();
    ShowMessageBox(MessageBoxRequest{m_imageFile, "Missing Texture", MessageBoxButtons::Ok,
                                     MessageBoxIcon::Exclamation});
}

void PictureNidget::DrawPicture() {
    if (!m_textureReady)
        LoadImage();
    if (m_texture == nullptr)
        return;
    if (const FrameCopy* held = HeldCopy()) {
        held->Draw();
        return;
    }
    FrameCopy* copy = BackdropCopy();
    DrawTexture();
    // The frame holds the picture alone: kept, unless only a part of it was
    // drawn.
    if (copy != nullptr && glIsEnabled(GL_SCISSOR_TEST) == GL_FALSE)
        copy->Take(CopyKey(), GetHost()->GetWidth(), GetHost()->GetHeight(),
                   GetHost()->GetFramebufferCalls());
}

uint64_t PictureNidget::CopyKey() const {
    NidgetLook look;
    GetLook(&look);
    look.Mix(this);
    return look.key;
}

const FrameCopy* PictureNidget::HeldCopy() const {
    const FrameCopy* copy = BackdropCopy();
    const AppHost* host = GetHost();
    return copy != nullptr && copy->Holds(CopyKey(), host->GetWidth(), host->GetHeight()) ? copy
                                                                                          : nullptr;
}

// The host's frame copy, for a picture that covers the whole frame as it is
// drawn without a transform (a screen's background).
FrameCopy* PictureNidget::BackdropCopy() const {
    const AppHost* host = GetHost();
    if (host == nullptr || typeid(*this) != typeid(PictureNidget) || !Covers() || !IsSquareOn() ||
        glIsEnabled(GL_BLEND) == GL_FALSE || m_x != 0.0f || m_y != 0.0f || m_w != 1.0f ||
        m_h != 1.0f)
        return nullptr;
    GLfloat modelView[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView);
    for (int i = 0; i < 16; ++i)
        if (modelView[i] != (i % 5 == 0 ? 1.0f : 0.0f))
            return nullptr;
    return host->GetBackdropCopy();
}

void PictureNidget::DrawTexture() {
    glEnable(GL_TEXTURE_2D);
    const float a = m_a * m_alpha;
    glColor4f(m_r, m_g, m_b, a);
    m_texture->Bind();
    // An opaque picture shown at full alpha covers what is behind it, and one
    // on the cleared frame blends with nothing: either drawn without blending
    // looks the same and costs the rasteriser a read and a blend per pixel
    // less (a full-screen background is most of a frame).
    const bool blending = glIsEnabled(GL_BLEND) == GL_TRUE;
    const bool overCleared = IsOpaqueOverCleared();
    const bool covers = blending && Covers();
    if (overCleared && a < 1.0f)
        glColor4f(m_r * a, m_g * a, m_b * a, a * a);
    if (covers)
        glDisable(GL_BLEND);
    glBegin(GL_QUADS);
    glTexCoord2f(m_u[0], m_v[0]);
    glVertex2f(m_x, m_y);
    glTexCoord2f(m_u[1], m_v[1]);
    glVertex2f(m_x + m_w, m_y);
    glTexCoord2f(m_u[2], m_v[2]);
    glVertex2f(m_x + m_w, m_y + m_h);
    glTexCoord2f(m_u[3], m_v[3]);
    glVertex2f(m_x, m_y + m_h);
    glEnd();
    if (covers)
        glEnable(GL_BLEND);
}

bool PictureNidget::IsOpaqueOverCleared() const {
    return m_texture != nullptr && m_texture->IsOpaque() && m_overClearedFrame && m_alpha >= 1.0f;
}

bool PictureNidget::Covers() const {
    return m_texture != nullptr && m_texture->IsOpaque() &&
           (m_a * m_alpha >= 1.0f || IsOpaqueOverCleared());
}

bool PictureNidget::IsSquareOn() const {
    return m_u[0] == m_u[3] && m_u[1] == m_u[2] && m_v[0] == m_v[1] && m_v[2] == m_v[3];
}

void PictureNidget::Draw(float) {
    DrawPicture();
}

bool PictureNidget::DrawInPieces(const std::vector<FramePart>& pieces, float) {
    if (!m_textureReady || m_texture == nullptr)
        return false;
    const FrameCopy* copy = HeldCopy();
    if (copy == nullptr)
        return false;
    copy->DrawPieces(pieces);
    return true;
}

bool PictureNidget::GetLook(NidgetLook* look) const {
    if (typeid(*this) != typeid(PictureNidget) || !m_textureReady)
        return false; // a subclass draws its own way; a picture still to load is unknown
    look->box = {m_x, m_y, m_x + m_w, m_y + m_h};
    look->Mix(m_texture).Mix(m_u).Mix(m_v).Mix(m_r).Mix(m_g).Mix(m_b).Mix(m_a).Mix(m_alpha);
    look->Mix(m_overClearedFrame);
    look->covers = Covers() && IsSquareOn();
    return true;
}
