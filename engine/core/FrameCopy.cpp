#include "core/FrameCopy.h"

#include "core/RegionCopy.h"

#include <cstring>

namespace {

// Whether textures of any size can be made (OpenGL 2.0 has them); otherwise
// the copy's texture is the next power of two, most of it unused.
bool AnySizeTextures() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return (extensions != nullptr &&
            std::strstr(extensions, "GL_ARB_texture_non_power_of_two") != nullptr) ||
           (version != nullptr && version[0] >= '2' && version[0] <= '9');
}

} // namespace

FrameCopy::~FrameCopy() {
    if (m_texture != 0)
        glDeleteTextures(1, &m_texture);
}

void FrameCopy::Take(uint64_t key, int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    int texWidth = width, texHeight = height;
    if (!AnySizeTextures()) {
        for (texWidth = 1; texWidth < width;)
            texWidth *= 2;
        for (texHeight = 1; texHeight < height;)
            texHeight *= 2;
    }
    if (m_texture == 0)
        glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    if (texWidth != m_texWidth || texHeight != m_texHeight) {
        // Made without pixels: only the frame's part is ever copied or shown.
        // Its texels in the window's own byte order (blue first), so that
        // copying the frame in and drawing it back out need no reordering
        // of bytes in a software rasteriser; clamped, as nothing wraps.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texWidth, texHeight, 0, GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        m_texWidth = texWidth;
        m_texHeight = texHeight;
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
    m_key = key;
    m_width = width;
    m_height = height;
    m_held = true;
}

void FrameCopy::Draw() const {
    DrawPieces({{0, 0, m_width, m_height}});
}

void FrameCopy::DrawPieces(const std::vector<FramePart>& pieces) const {
    if (m_held)
        RegionCopy::DrawTexels(m_texture, m_texWidth, m_texHeight, {0, 0, m_width, m_height},
                               pieces, m_width, m_height);
}

void FrameCopy::DrawQuad(float u, float v) {
    glBegin(GL_QUADS);
    glTexCoord2f(0, v);
    glVertex2f(0, 0);
    glTexCoord2f(u, v);
    glVertex2f(1, 0);
    glTexCoord2f(u, 0);
    glVertex2f(1, 1);
    glTexCoord2f(0, 0);
    glVertex2f(0, 1);
    glEnd();
}
