#include "widgets/PictureNidget.h"

#include "media/CTexture.h"
#include "platform/MessageBoxes.h"

#include <algorithm>

PictureNidget::PictureNidget(float x, float y, float w, float h) : Nidget(x, y, w, h) {
    SetColour(1, 1, 1, 1);
}

PictureNidget::~PictureNidget() = default;

void PictureNidget::SetImage(const char* path, const float u[4], const float v[4]) {
    m_imageFile = path ? path : "";
    std::copy(u, u + 4, m_u);
    std::copy(v, v + 4, m_v);
    LoadImage();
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
    glEnable(GL_TEXTURE_2D);
    glColor4f(m_r, m_g, m_b, m_a * m_alpha);
    m_texture->Bind();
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
}

void PictureNidget::Draw(float) {
    DrawPicture();
}
