// The arc of a block's cell. A sliding segment carries its blocks past the
// hole and the rim: a block that leaves one end of the segment comes back at
// the other (or, sliding through the centre, in the opposite segment), and a
// block caught on an edge is drawn in two parts. Falling blocks slide in over
// the rim and are not drawn while they are still outside it.
#include "PieChunk.h"
#include "Wheel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;
// Rounding left over from sliding a whole wheel round is not a cut.
constexpr float kEdgeSlack = 1e-5f;

// One radial band of a strip: its radii, the texture t at each, and whether
// it lies on the opposite side of the centre.
struct Band {
    float in, out;
    float t0 = 0.0f, t1 = 1.0f;
    bool opposite = false;
};

struct Edges {
    float inner, outer; // the hole's edge and the rim
};

// Wraps a band of a segment sliding on its own: it leaves at one end and
// comes back at the other.
int WrapInSegment(Band b, const Edges& e, float span, Band out[2]) {
    while (b.out <= e.inner + kEdgeSlack) {
        b.in += span;
        b.out += span;
    }
    while (b.in >= e.outer - kEdgeSlack) {
        b.in -= span;
        b.out -= span;
    }
    const float th = b.out - b.in;
    if (b.in < e.inner - kEdgeSlack) { // straddles the hole's edge
        const float d = e.inner - b.in;
        out[0] = {e.inner, b.out, d / th, 1.0f};
        out[1] = {e.outer - d, e.outer, 0.0f, d / th};
        return 2;
    }
    if (b.out > e.outer + kEdgeSlack) { // straddles the rim
        const float d = b.out - e.outer;
        out[0] = {b.in, e.outer, 0.0f, 1.0f - d / th};
        out[1] = {e.inner, e.inner + d, 1.0f - d / th, 1.0f};
        return 2;
    }
    out[0] = b;
    return 1;
}

// Wraps a band of a segment that slides as one line with the opposite one:
// through the hole into the opposite segment, and round again at the rims.
int WrapThroughCentre(Band b, const Edges& e, Band out[2]) {
    const float th = b.out - b.in;
    for (int guard = 0; guard < 64; ++guard) {
        if (b.out <= e.inner) {
            const float in = 2 * e.inner - b.out;
            b = {in, in + th, b.t0, b.t1, !b.opposite};
        } else if (b.in >= e.outer) {
            const float out = e.outer - (b.in - e.outer);
            b = {out - th, out, b.t0, b.t1, !b.opposite};
        } else {
            break;
        }
    }
    if (b.in < e.inner) {
        const float d = e.inner - b.in;
        out[0] = {e.inner, b.out, d / th, 1.0f, b.opposite};
        out[1] = {e.inner, e.inner + d, 1.0f - d / th, 1.0f, !b.opposite};
        return 2;
    }
    if (b.out > e.outer) {
        const float d = b.out - e.outer;
        out[0] = {b.in, e.outer, 0.0f, 1.0f - d / th, b.opposite};
        out[1] = {e.outer - d, e.outer, 0.0f, d / th, !b.opposite};
        return 2;
    }
    out[0] = b;
    return 1;
}

void EmitStrip(const Band& b, float startAngle, float arc, int steps, int firstPair,
               CellStrip& strip) {
    const float a0 = startAngle + (b.opposite ? kPi : 0.0f);
    for (int j = 0; j <= steps; ++j) {
        const float a = a0 + static_cast<float>(j) * arc / static_cast<float>(steps);
        const float sn = std::sin(a), cs = std::cos(a);
        const float s = static_cast<float>(steps - j) / static_cast<float>(steps);
        const int p = 2 * (firstPair + j);
        strip.vertex[p].Set(b.in * sn, b.in * cs);
        strip.vertex[p + 1].Set(b.out * sn, b.out * cs);
        strip.texture[p].Set(s, b.t0);
        strip.texture[p + 1].Set(s, b.t1);
    }
}

} // namespace

int PieChunk::BuildCellStrip(const Wheel& w, int ring, int seg, int steps, float ringWidth,
                             float thickness, CellStrip& strip) {
    steps = std::max(1, std::min(steps, CellStrip::kMaxSteps));
    strip.steps = steps;
    strip.strips = 0;
    const float fall = w.m_fallOffset[ring][seg];
    const float slide = w.m_segOffset[seg];
    const float in = w.m_innerRadius + static_cast<float>(ring) * ringWidth + fall;
    const float mid = in + ringWidth / 2;
    const float half = ringWidth / 2 * thickness;
    Band band{mid - half, mid + half};
    const Edges edges{w.m_innerRadius, w.m_outerRadius};

    Band bands[2];
    int count = 1;
    if (slide != 0.0f) {
        band.in += slide;
        band.out += slide;
        count =
            w.m_slideThroughCentre
                ? WrapThroughCentre(band, edges, bands)
                : WrapInSegment(band, edges, ringWidth * static_cast<float>(w.m_numRings), bands);
    } else {
        if (fall != 0.0f && band.in >= edges.outer)
            return 0;
        if (fall != 0.0f && band.out > edges.outer) {
            band.t1 = 1.0f - (band.out - edges.outer) / (band.out - band.in);
            band.out = edges.outer;
        }
        bands[0] = band;
    }
    m_drawnInner = bands[0].in;
    m_drawnOuter = bands[0].out;

    const float arc = 2 * kPi / static_cast<float>(w.m_numSegments);
    const float start =
        arc * static_cast<float>(seg) - w.m_ringAngle[ring] * 2 * kPi / 360.0f - arc / 2;
    for (int k = 0; k < count; ++k)
        EmitStrip(bands[k], start, arc, steps, strip.FirstPair(k), strip);
    strip.strips = count;
    return strip.Quads();
}
