/*
 * Gathers the pixels of one frame rectangle into a texture, piece by piece, and draws them back
 * later. Take adds a piece and records its rectangle; Holds compares the area of the recorded
 * pieces' union with the region's area to tell whether the copy is complete. Drawing does not
 * check completeness, so ask Holds first.
 */
#include "core/RegionCopy.h"

#include <algorithm>
#include <cmath>

namespace {

// More pieces than a frame's parts ever make of one region: past it the
// copy starts again rather than keep count of slivers.
constexpr size_t kMostPieces = 64;

} // namespace

RegionCopy::Rect RegionCopy::PixelsOf(float left, float top, float right, float bottom,
                                      int frameWidth, int frameHeight) {
    // Left and top round down, right and bottom round up: at width 640, 0.1001 to 0.2001 gives 64
    // to 129, so w is 65.
    const int x0 = static_cast<int>(std::floor(left * static_cast<float>(frameWidth)));
    const int y0 = static_cast<int>(std::floor(top * static_cast<float>(frameHeight)));
    const int x1 = static_cast<int>(std::ceil(right * static_cast<float>(frameWidth)));
    const int y1 = static_cast<int>(std::ceil(bottom * static_cast<float>(frameHeight)));
    const Rect frame{0, 0, frameWidth, frameHeight};
    return Rect{x0, y0, x1 - x0, y1 - y0}.Intersection(frame);
}

bool RegionCopy::Holds(uint64_t key, const Rect& region) const {
    // An empty region must be refused here: after Forget, key 0 and an empty region would
    // otherwise match, with both areas 0.
    return m_texture.IsMade() && m_key == key && m_region == region && !region.IsEmpty() &&
           TakenArea() == static_cast<long long>(region.w) * region.h;
}

void RegionCopy::Take(uint64_t key, const Rect& region, const Rect& part, int frameHeight,
                      const FramebufferCalls* calls) {
    const Rect piece = region.Intersection(part);
    // A part that misses the region leaves the earlier copy untouched, even under a new key.
    if (piece.IsEmpty())
        return;
    // The 65th piece discards the 64 before it, so their pixels must be taken again before Holds
    // can succeed.
    if (m_key != key || !(m_region == region) || m_taken.size() >= kMostPieces)
        Forget();
    if (!m_texture.Reserve(region.w, region.h, calls))
        m_taken.clear();
    m_texture.Take(region, piece, frameHeight);
    m_key = key;
    m_region = region;
    m_taken.push_back(piece);
}

void RegionCopy::Draw(int frameWidth, int frameHeight) const {
    DrawPieces({m_region}, frameWidth, frameHeight);
}

void RegionCopy::DrawPieces(const std::vector<FramePart>& pieces, int frameWidth,
                            int frameHeight) const {
    if (!m_region.IsEmpty())
        m_texture.Draw(m_region, pieces, frameWidth, frameHeight);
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
            // No piece's edge runs through a cell, so each piece holds it whole or not at all.
            // Pieces 10 by 10 at x 0 and x 5 give three cells of 50, so 150 rather than 200.
            const Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            for (const Rect& r : m_taken)
                if (cell.Intersection(r) == cell) {
                    area += static_cast<long long>(cell.w) * cell.h;
                    break;
                }
        }
    return area;
}
