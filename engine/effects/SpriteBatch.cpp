/*
 * Gathers quads in three parallel arrays, four vertices to a quad, until Flush sends them in one
 * draw. Add flushes by itself only when the texture changes, and the destructor draws nothing, so
 * the user must call Flush at the end or lose the last quads.
 */
#include "effects/SpriteBatch.h"

#include "media/CTexture.h"

#include <GL/gl.h>

SpriteBatch::SpriteBatch(size_t quads) {
    // A quad has 4 corners of 2 floats, so 8, and 4 colours of 4 floats, so 16.
    m_positions.reserve(quads * 8);
    m_texCoords.reserve(quads * 8);
    m_colours.reserve(quads * 16);
}

void SpriteBatch::Add(const CTexture* texture, const float (&colour)[4],
                      const float (&corners)[4][2], const float (&texCoords)[4][2]) {
    // Must come before m_texture changes, since Flush binds m_texture for the quads already
    // gathered.
    if (!IsEmpty() && texture != m_texture)
        Flush();
    m_texture = texture;
    for (int i = 0; i < 4; ++i) {
        m_positions.insert(m_positions.end(), {corners[i][0], corners[i][1]});
        m_texCoords.insert(m_texCoords.end(), {texCoords[i][0], texCoords[i][1]});
        m_colours.insert(m_colours.end(), {colour[0], colour[1], colour[2], colour[3]});
    }
}

void SpriteBatch::Flush() {
    if (IsEmpty())
        return;
    if (m_texture != nullptr) {
        glEnable(GL_TEXTURE_2D);
        m_texture->Bind();
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, m_positions.data());
    glTexCoordPointer(2, GL_FLOAT, 0, m_texCoords.data());
    glColorPointer(4, GL_FLOAT, 0, m_colours.data());
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(m_positions.size() / 2));
    glPopClientAttrib();
    // The current colour after a draw from arrays is undefined; the last
    // quad's, as when it was drawn alone.
    glColor4fv(&m_colours[m_colours.size() - 4]);
    // Cleared only now: the draw reads straight from these vectors, and the colour above needs the
    // last entry.
    m_positions.clear();
    m_texCoords.clear();
    m_colours.clear();
}
