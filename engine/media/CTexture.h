#pragma once
#include <GL/gl.h>

// An OpenGL texture owned by whoever made it; the destructor deletes it.
class CTexture {
public:
    CTexture() = default;
    CTexture(const CTexture&) = delete;
    CTexture& operator=(const CTexture&) = delete;
    virtual ~CTexture();

    void Bind() const { glBindTexture(GL_TEXTURE_2D, m_name); }
    GLuint GetName() const { return m_name; }
    bool IsLoaded() const { return m_loaded; }

    // Uploads rows of R, G, B, A bytes (row 0 first) as the texture, replacing
    // any earlier one.
    void LoadPixels(int width, int height, const unsigned char* rgba);

private:
    void Release();

    GLuint m_name = 0;
    bool m_loaded = false;
};
