#include "core/RegionCopy.h"

#include <algorithm>
#include <cmath>

namespace {

// More pieces than a frame's parts ever make of one region: past it the
// copy starts again rather than keep count of slivers.
constexpr size_t kMostPieces = 64;

} // namespace

RegionCopy::Rect RegionCopy::Rect::Intersection(const Rect& o) const {
    const int left = std::max(x, o.x), top = std::max(y, o.y);
    const int right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
    if (right <= left || bottom <= top)
        return {};
    return {left, top, right - left, bottom - top};
}

RegionCopy::~RegionCopy() {
    if (m_texture != 0)
        glDeleteTextures(1, &m_texture);
}

RegionCopy::Rect RegionCopy::PixelsOf(float left, float top, float right, float bottom,
                                      int frameWidth, int frameHeight) {
    const int x0 = static_cast<int>(std::floor(left * static_cast<float>(frameWidth)));
    const int y0 = static_cast<int>(std::floor(top * static_cast<float>(frameHeight)));
    const int x1 = static_cast<int>(std::ceil(right * static_cast<float>(frameWidth)));
    const int y1 = static_cast<int>(std::ceil(bottom * static_cast<float>(frameHeight)));
    const Rect frame{0, 0, frameWidth, frameHeight};
    return Rect{x0, y0, x1 - x0, y1 - y0}.Intersection(frame);
}

RegionCopy::Rect RegionCopy::DrawnPart(int frameWidth, int frameHeight) {
    const Rect frame{0, 0, frameWidth, frameHeight};
    if (glIsEnabled(GL_SCISSOR_TEST) == GL_FALSE)
        return frame;
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    // The scissor counts rows from the bottom.
    return Rect{box[0], frameHeight - box[1] - box[3], box[2], box[3]}.Intersection(frame);
}

bool RegionCopy::Holds(uint64_t key, const Rect& region) const {
    return m_texture != 0 && m_key == key && m_region == region && !region.IsEmpty() &&
           TakenArea() == static_cast<long long>(region.w) * region.h;
}

void RegionCopy::Take(uint64_t key, const Rect& region, const Rect& part, int frameHeight) {
    const Rect piece = region.Intersection(part);
    if (piece.IsEmpty())
        return;
    if (m_key != key || !(m_region == region) || m_taken.size() >= kMostPieces)
        Forget();
    if (m_texture == 0)
        glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    if (m_texWidth < region.w || m_texHeight < region.h) {
        // Made without pixels: only what is taken is ever shown.
        // Its texels in the window's own byte order (blue first), so that
        // copying the frame in and drawing it back out need no reordering
        // of bytes in a software rasteriser; clamped, as nothing wraps.
        m_texWidth = std::max(m_texWidth, region.w);
        m_texHeight = std::max(m_texHeight, region.h);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_texWidth, m_texHeight, 0, GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        m_taken.clear();
    }
    // The texture holds the region bottom row first, as the frame does.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, piece.x - region.x,
                        region.y + region.h - (piece.y + piece.h), piece.x,
                        frameHeight - (piece.y + piece.h), piece.w, piece.h);
    m_key = key;
    m_region = region;
    m_taken.push_back(piece);
}

void RegionCopy::Draw(int frameWidth, int frameHeight) const {
    DrawPieces({{m_region.x, m_region.y, m_region.w, m_region.h}}, frameWidth, frameHeight);
}

void RegionCopy::DrawPieces(const std::vector<FramePart>& pieces, int frameWidth,
                            int frameHeight) const {
    if (m_texture != 0 && !m_region.IsEmpty())
        DrawTexels(m_texture, m_texWidth, m_texHeight, m_region, pieces, frameWidth, frameHeight);
}

void RegionCopy::DrawTexels(GLuint texture, int texWidth, int texHeight, const Rect& region,
                            const std::vector<FramePart>& pieces, int frameWidth, int frameHeight) {
    const float fw = static_cast<float>(frameWidth), fh = static_cast<float>(frameHeight);
    const float tw = static_cast<float>(texWidth), th = static_cast<float>(texHeight);
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glBegin(GL_QUADS);
    for (const FramePart& piece : pieces) {
        const Rect r = region.Intersection({piece.x, piece.y, piece.w, piece.h});
        if (r.IsEmpty())
            continue;
        // Texel columns from the region's left, rows from its bottom.
        const float u0 = static_cast<float>(r.x - region.x) / tw;
        const float u1 = static_cast<float>(r.x + r.w - region.x) / tw;
        const float vTop = static_cast<float>(region.y + region.h - r.y) / th;
        const float vBottom = static_cast<float>(region.y + region.h - (r.y + r.h)) / th;
        const float left = static_cast<float>(r.x) / fw, right = static_cast<float>(r.x + r.w) / fw;
        const float top = static_cast<float>(r.y) / fh, bottom = static_cast<float>(r.y + r.h) / fh;
        glTexCoord2f(u0, vTop);
        glVertex2f(left, top);
        glTexCoord2f(u1, vTop);
        glVertex2f(right, top);
        glTexCoord2f(u1, vBottom);
        glVertex2f(right, bottom);
        glTexCoord2f(u0, vBottom);
        glVertex2f(left, bottom);
    }
    glEnd();
    glPopMatrix();
    glPopAttrib();
}

void RegionCopy::Forget() {
    m_taken.clear();
    m_key = 0;
    m_region = Rect{};
}

// The area of the union of what was taken: columns and rows cut at every
// edge, each cell counted once when any piece covers it.
long long RegionCopy::TakenArea() const {
    std::vector<int> xs, ys;
    for (const Rect& r : m_taken) {
        xs.insert(xs.end(), {r.x, r.x + r.w});
        ys.insert(ys.end(), {r.y, r.y + r.h});
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    long long area = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            const Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            for (const Rect& r : m_taken)
                if (cell.Intersection(r) == cell) {
                    area += static_cast<long long>(cell.w) * cell.h;
                    break;
                }
        }
    return area;
}
