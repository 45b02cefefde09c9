#include "media/GlyphAtlas.h"

#include <algorithm>

namespace {

int PowerOfTwoAtLeast(int n) {
    int power = 1;
    while (power < n)
        power *= 2;
    return power;
}

} // namespace

void GlyphAtlas::Add(int c, const GlyphQuad& quad, GlyphCell cell) {
    if (c < 0 || c >= kCharacters)
        return;
    m_glyphs[c] = Placed{};
    m_glyphs[c].quad = quad;
    if (cell.width > 0 && cell.height > 0 &&
        cell.rgba.size() >= static_cast<size_t>(cell.width) * cell.height * 4)
        m_cells.emplace_back(c, std::move(cell));
}

// Shelves from the top: cells side by side until the row is full, the next
// row below the tallest of the last.
void GlyphAtlas::Upload() {
    int widest = 0;
    for (const auto& entry : m_cells)
        widest = std::max(widest, entry.second.width + 2);
    const int width = PowerOfTwoAtLeast(std::max(widest, 512));
    std::vector<std::pair<int, int>> at;
    int x = 0, y = 0, rowHeight = 0;
    for (const auto& entry : m_cells) {
        const GlyphCell& cell = entry.second;
        if (x + cell.width + 2 > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        at.emplace_back(x, y);
        x += cell.width + 2;
        rowHeight = std::max(rowHeight, cell.height + 2);
    }
    m_width = width;
    m_height = PowerOfTwoAtLeast(std::max(y + rowHeight, 1));
    std::vector<uint8_t> texels(static_cast<size_t>(m_width) * m_height * 4, 0);
    for (size_t i = 0; i < m_cells.size(); ++i)
        Place(m_cells[i].first, m_cells[i].second, at[i].first, at[i].second, texels);
    if (m_texture == 0)
        glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    m_cells.clear();
    m_cells.shrink_to_fit();
}

// The cell with its border at (x, y), and the character's coordinates in it.
void GlyphAtlas::Place(int c, const GlyphCell& cell, int x, int y, std::vector<uint8_t>& texels) {
    const int w = cell.width, h = cell.height;
    for (int row = -1; row <= h; ++row)
        for (int column = -1; column <= w; ++column) {
            const bool inside = row >= 0 && row < h && column >= 0 && column < w;
            if (!inside && !cell.repeats)
                continue; // a clamped edge reads the transparent border
            const int fromRow = (row + h) % h, fromColumn = (column + w) % w;
            const size_t from = (static_cast<size_t>(fromRow) * w + fromColumn) * 4;
            const size_t to =
                (static_cast<size_t>(y + 1 + row) * m_width + static_cast<size_t>(x + 1 + column)) *
                4;
            std::copy_n(cell.rgba.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        texels.begin() + static_cast<std::ptrdiff_t>(to));
        }
    Placed& glyph = m_glyphs[c];
    TexelBox shown{0.0f, 0.0f, cell.shownWidth, cell.shownHeight};
    if (!cell.repeats) {
        shown = DrawnTexels(cell);
        ShrinkQuad(glyph.quad, cell, shown);
    }
    glyph.u0 = (static_cast<float>(x + 1) + shown.left) / m_width;
    glyph.v0 = (static_cast<float>(y + 1) + shown.top) / m_height;
    glyph.u1 = (static_cast<float>(x + 1) + shown.right) / m_width;
    glyph.v1 = (static_cast<float>(y + 1) + shown.bottom) / m_height;
}

// Text is drawn blended by its alpha, where a texel of alpha 0 leaves the
// pixel as it was. So a clamped cell's quad need only reach one texel past
// those that show anything: beyond that the linear filter reads nothing but
// transparent texels. A bitmap font's cells are mostly blank margin, which
// then costs no drawing. The whole cell is searched, since the filter may
// read a texel just past the shown part. The box is in texels of the shown
// part, from its top-left corner; empty when nothing shows.
GlyphAtlas::TexelBox GlyphAtlas::DrawnTexels(const GlyphCell& cell) {
    int left = cell.width, top = cell.height, right = -1, bottom = -1;
    for (int row = 0; row < cell.height; ++row)
        for (int column = 0; column < cell.width; ++column)
            if (cell.rgba[(static_cast<size_t>(row) * cell.width + column) * 4 + 3] != 0) {
                left = std::min(left, column);
                right = std::max(right, column);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
    if (right < 0)
        return TexelBox{0, 0, 0, 0};
    return TexelBox{std::max(0.0f, left - 1.0f), std::max(0.0f, top - 1.0f),
                    std::min(cell.shownWidth, right + 2.0f),
                    std::min(cell.shownHeight, bottom + 2.0f)};
}

// The part of the quad that shows the box's texels (texel rows run down from
// the quad's top edge).
void GlyphAtlas::ShrinkQuad(GlyphQuad& quad, const GlyphCell& cell, const TexelBox& box) {
    if (box.right <= box.left || box.bottom <= box.top) {
        quad.width = quad.height = 0.0f;
        return;
    }
    const float perColumn = quad.width / cell.shownWidth;
    const float perRow = quad.height / cell.shownHeight;
    quad.left += box.left * perColumn;
    quad.bottom += (cell.shownHeight - box.bottom) * perRow;
    quad.width = (box.right - box.left) * perColumn;
    quad.height = (box.bottom - box.top) * perRow;
}

void GlyphAtlas::Release() {
    if (m_texture != 0)
        glDeleteTextures(1, &m_texture);
    m_texture = 0;
    m_width = m_height = 0;
    m_cells.clear();
    std::fill(std::begin(m_glyphs), std::end(m_glyphs), Placed{});
}

// Walks the line's characters from the pen at 0, handing each to emit with
// the pen where it starts, between one glBegin and glEnd.
template <typename Emit> void GlyphAtlas::EmitLine(const std::string& line, Emit emit) const {
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glBegin(GL_QUADS);
    float pen = 0.0f;
    for (const char ch : line) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= kCharacters)
            continue;
        emit(m_glyphs[c], pen);
        pen += m_glyphs[c].quad.advance;
    }
    glEnd();
}

void GlyphAtlas::DrawLine(const std::string& line) const {
    EmitLine(line, [](const Placed& g, float pen) { EmitQuad(g, pen); });
}

void GlyphAtlas::DrawLineInPieces(const std::string& line, const PieceCutQuad& cut,
                                  const std::vector<FramePart>& pieces) const {
    EmitLine(line, [&](const Placed& g, float pen) { EmitCutQuad(g, pen, cut, pieces); });
}

bool GlyphAtlas::LineExtent(const std::string& line, float box[4]) const {
    bool any = false;
    float pen = 0.0f;
    for (const char ch : line) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= kCharacters)
            continue;
        const Placed& g = m_glyphs[c];
        if (g.quad.width > 0.0f && g.quad.height > 0.0f && g.u1 > g.u0) {
            const float x0 = pen + g.quad.left, y0 = g.quad.bottom;
            const float quad[4] = {x0, y0, x0 + g.quad.width, y0 + g.quad.height};
            for (int i = 0; i < 4; ++i)
                box[i] = !any    ? quad[i]
                         : i < 2 ? std::min(box[i], quad[i])
                                 : std::max(box[i], quad[i]);
            any = true;
        }
        pen += g.quad.advance;
    }
    return any;
}

void GlyphAtlas::CompileCharacter(int c, GLuint list) const {
    glNewList(list, GL_COMPILE);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    if (c >= 0 && c < kCharacters) {
        glBegin(GL_QUADS);
        EmitQuad(m_glyphs[c], 0.0f);
        glEnd();
        glTranslatef(m_glyphs[c].quad.advance, 0.0f, 0.0f);
    }
    glEndList();
}

// The character's quad with its pen at x = pen, inside glBegin(GL_QUADS).
// As EmitQuad, from the character's top-left corner round.
void GlyphAtlas::EmitCutQuad(const Placed& g, float pen, const PieceCutQuad& cut,
                             const std::vector<FramePart>& pieces) {
    const float x0 = pen + g.quad.left, x1 = x0 + g.quad.width;
    const float y0 = g.quad.bottom, y1 = y0 + g.quad.height;
    if (g.quad.width <= 0.0f || g.quad.height <= 0.0f || g.u1 <= g.u0)
        return;
    const float u[4] = {g.u0, g.u1, g.u1, g.u0}, v[4] = {g.v0, g.v0, g.v1, g.v1};
    cut.Emit(x0, y1, x1, y0, u, v, pieces);
}

void GlyphAtlas::EmitQuad(const Placed& g, float pen) {
    const float x0 = pen + g.quad.left, x1 = x0 + g.quad.width;
    const float y0 = g.quad.bottom, y1 = y0 + g.quad.height;
    if (g.quad.width <= 0.0f || g.quad.height <= 0.0f || g.u1 <= g.u0)
        return;
    // Texture row 0 is the character's top row.
    glTexCoord2f(g.u0, g.v0);
    glVertex2f(x0, y1);
    glTexCoord2f(g.u0, g.v1);
    glVertex2f(x0, y0);
    glTexCoord2f(g.u1, g.v1);
    glVertex2f(x1, y0);
    glTexCoord2f(g.u1, g.v0);
    glVertex2f(x1, y1);
}
