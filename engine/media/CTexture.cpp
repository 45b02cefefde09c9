#include "media/CTexture.h"

CTexture::~CTexture() {
    Release();
}

void CTexture::Release() {
    if (m_loaded)
        glDeleteTextures(1, &m_name);
    m_name = 0;
    m_loaded = false;
}

void CTexture::LoadPixels(int width, int height, const unsigned char* rgba) {
    Release();
    glGenTextures(1, &m_name);
    m_loaded = true;
    glBindTexture(GL_TEXTURE_2D, m_name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}
