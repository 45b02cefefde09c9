// The emblem sheet that the colour-blind option draws over the blocks,
// checked on the built pictures as people with the three common colour-vision
// deficiencies see them (Machado et al. 2009 at severity 1.0, in linear RGB):
// every two block colours stay told apart by their emblems. That takes both
// of these:
// - The shapes differ: the silhouettes (alpha over one half) of any two
//   emblems overlap with an intersection over union below 0.75. At 0.75 each
//   of two equally big shapes has only a seventh of its area where the other
//   has none; closer than that, two emblems differ in a detail (a dent, a
//   point) that blurs away on the small inner rings.
// - Each emblem reads on its own block. Laid over the block as the game
//   would draw it (its cell scaled to the body's height, centred on the body,
//   blended on the encoded values), its fill keeps at least 3:1 luminance
//   contrast against the block right around it (the ring of kAround sheet
//   pixels outside the silhouette, where the emblem's halo darkens the body:
//   the edge the eye reads the shape by), and its outline at least 3:1
//   against the fill. 3:1 is the least contrast asked of graphics that carry
//   meaning (WCAG 2.1, success criterion 1.4.11).
// The figures are printed for the record, with how close the block colours
// themselves come (the CIE76 difference of the bodies' mean colours): the
// pairs that colour alone would hardly separate.
#include "ColourVision.h"
#include "ScopedDataFolder.h"
#include "SharedResources.h"
#include "media/LoadDataFile.h"
#include "media/TgaReader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kColours = TEX_CapBlack - TEX_CapRed + 1; // every colour with an emblem
constexpr int kSheetColumns = 4;
constexpr int kCell = 128;
constexpr int kAround = 6; // sheet pixels: a twentieth of the cell
constexpr double kMostOverlap = 0.75;
constexpr double kLeastContrast = 3.0;
// Block colours closer than this (CIE76) are hard to tell apart at a glance.
constexpr double kCloseColours = 10.0;
constexpr Deficiency kVisions[] = {Deficiency::None, Deficiency::Deuteranopia,
                                   Deficiency::Protanopia, Deficiency::Tritanopia};

const char* TextureName(int texture) {
    return gTextureNames[kPictureCount + texture];
}

// "Red" for ".\data\CapData\CapRed.tga".
std::string ColourName(int colour) {
    const std::string path = TextureName(TEX_CapRed + colour);
    const size_t start = path.rfind("Cap") + 3;
    return path.substr(start, path.rfind('.') - start);
}

// A picture as a viewer shows it: row 0 at the top, R, G, B, A bytes.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * width + x) * 4];
    }
};

Picture Load(const char* gamePath) {
    Picture p;
    const auto file = LoadDataFile(gamePath);
    TgaHeader header;
    std::string error;
    const auto image =
        file ? TgaReader::Decode(file->data(), file->size(), &header, &error) : std::nullopt;
    if (!image || image->bytesPerPixel != 4)
        return p;
    p.width = image->width;
    p.height = image->height;
    p.rgba.resize(image->pixels.size());
    const bool topFirst = (header.descriptor & 0x20) != 0;
    const size_t row = static_cast<size_t>(p.width) * 4;
    for (int y = 0; y < p.height; ++y) {
        const size_t from = static_cast<size_t>(topFirst ? y : p.height - 1 - y) * row;
        std::copy_n(image->pixels.begin() + from, row, p.rgba.begin() + y * row);
    }
    return p;
}

LinearRgb Linear(const uint8_t* px) {
    return {ColourVision::Decode(px[0]), ColourVision::Decode(px[1]), ColourVision::Decode(px[2])};
}

// One pixel as seen with the deficiency: encoded R, G, B (0 to 1) and alpha.
using Seen = std::array<double, 4>;

Seen See(Deficiency d, const uint8_t* px) {
    const LinearRgb c = ColourVision::Simulate(d, Linear(px));
    return {ColourVision::Encode(c.r) / 255.0, ColourVision::Encode(c.g) / 255.0,
            ColourVision::Encode(c.b) / 255.0, px[3] / 255.0};
}

// The picture at (x, y) in pixels (pixel centres at halves), interpolated.
Seen Sample(const Picture& p, Deficiency d, double x, double y) {
    const int x0 = static_cast<int>(std::floor(x - 0.5)),
              y0 = static_cast<int>(std::floor(y - 0.5));
    const double fx = x - 0.5 - x0, fy = y - 0.5 - y0;
    Seen out{};
    for (int k = 0; k < 4; ++k) {
        const int px = std::clamp(x0 + k % 2, 0, p.width - 1);
        const int py = std::clamp(y0 + k / 2, 0, p.height - 1);
        const double w = (k % 2 ? fx : 1 - fx) * (k / 2 ? fy : 1 - fy);
        const Seen s = See(d, p.At(px, py));
        for (int i = 0; i < 4; ++i)
            out[i] += w * s[i];
    }
    return out;
}

// Where a sheet cell lies on a body: scaled to the body's height (its opaque
// rows down the middle) and centred on it.
struct Placement {
    double scale, cx, cy;

    double X(double i) const { return cx + (i + 0.5 - kCell / 2.0) * scale; }
    double Y(double j) const { return cy + (j + 0.5 - kCell / 2.0) * scale; }
};

Placement PlaceOn(const Picture& body) {
    int rows = 0;
    for (int y = 0; y < body.height; ++y)
        rows += body.At(body.width / 2, y)[3] >= 128;
    return {static_cast<double>(rows) / kCell, body.width / 2.0, body.height / 2.0};
}

// One emblem's cell of the sheet, pixel (i, j) of the cell.
struct Cell {
    const Picture& sheet;
    int colour;

    const uint8_t* At(int i, int j) const {
        return sheet.At(colour % kSheetColumns * kCell + i, colour / kSheetColumns * kCell + j);
    }
};

// The parts of an emblem's cell, as masks over its pixels.
struct Parts {
    std::vector<bool> silhouette, fill, outline, around;
};

bool NearSilhouette(const std::vector<bool>& silhouette, int i, int j) {
    for (int dj = -kAround; dj <= kAround; ++dj)
        for (int di = -kAround; di <= kAround; ++di) {
            const int x = i + di, y = j + dj;
            if (di * di + dj * dj <= kAround * kAround && x >= 0 && y >= 0 && x < kCell &&
                y < kCell && silhouette[y * kCell + x])
                return true;
        }
    return false;
}

Parts PartsOf(const Cell& cell) {
    Parts p;
    for (auto* mask : {&p.silhouette, &p.fill, &p.outline, &p.around})
        mask->assign(kCell * kCell, false);
    for (int j = 0; j < kCell; ++j)
        for (int i = 0; i < kCell; ++i) {
            const uint8_t* px = cell.At(i, j);
            const double luminance = ColourVision::Luminance(Linear(px));
            p.silhouette[j * kCell + i] = px[3] > 127;
            p.fill[j * kCell + i] = px[3] == 255 && luminance >= 0.3;
            p.outline[j * kCell + i] = px[3] == 255 && luminance <= 0.02;
        }
    for (int j = 0; j < kCell; ++j)
        for (int i = 0; i < kCell; ++i)
            p.around[j * kCell + i] =
                !p.silhouette[j * kCell + i] && NearSilhouette(p.silhouette, i, j);
    return p;
}

double Overlap(const Parts& a, const Parts& b) {
    int both = 0, either = 0;
    for (int k = 0; k < kCell * kCell; ++k) {
        both += a.silhouette[k] && b.silhouette[k];
        either += a.silhouette[k] || b.silhouette[k];
    }
    return either ? static_cast<double>(both) / either : 1.0;
}

// The linear light shown for encoded values (0 to 1), rounded to bytes.
LinearRgb Shown(const Seen& s) {
    const auto light = [](double v) {
        return ColourVision::Decode(static_cast<uint8_t>(std::lround(v * 255)));
    };
    return {light(s[0]), light(s[1]), light(s[2])};
}

// over blended onto under by its alpha, on the encoded values as the game
// blends.
Seen Blend(const Seen& over, const Seen& under) {
    Seen out{0, 0, 0, 1};
    for (int c = 0; c < 3; ++c)
        out[c] = over[3] * over[c] + (1 - over[3]) * under[c];
    return out;
}

// The luminance seen at each pixel of the cell laid over the body, with the
// body alone beside it.
struct LaidOver {
    std::vector<double> composite, bare;
};

LaidOver LayOver(const Cell& cell, const Picture& body, Deficiency d) {
    const Placement at = PlaceOn(body);
    LaidOver out;
    for (int j = 0; j < kCell; ++j)
        for (int i = 0; i < kCell; ++i) {
            const Seen under = Sample(body, d, at.X(i), at.Y(j));
            const Seen over = See(d, cell.At(i, j));
            out.composite.push_back(ColourVision::Luminance(Shown(Blend(over, under))));
            out.bare.push_back(ColourVision::Luminance(Shown(under)));
        }
    return out;
}

// The mean over a mask; none (NaN, failing every comparison) over an empty
// one, so a part missing from an emblem cannot pass.
double MeanOver(const std::vector<double>& values, const std::vector<bool>& mask) {
    double sum = 0;
    int count = 0;
    for (size_t k = 0; k < values.size(); ++k)
        if (mask[k]) {
            sum += values[k];
            ++count;
        }
    return count ? sum / count : std::nan("");
}

// How one emblem reads on its block.
struct Legibility {
    double fillAround, outlineFill, fillBare;
};

Legibility Measure(const Parts& parts, const LaidOver& seen) {
    const double fill = MeanOver(seen.composite, parts.fill);
    return {ColourVision::ContrastRatio(fill, MeanOver(seen.composite, parts.around)),
            ColourVision::ContrastRatio(MeanOver(seen.composite, parts.outline), fill),
            ColourVision::ContrastRatio(fill, MeanOver(seen.bare, parts.around))};
}

// The body's mean colour as seen, over its opaque pixels.
LabColour BodyColour(const Picture& body, Deficiency d) {
    LinearRgb sum;
    int count = 0;
    for (int y = 0; y < body.height; ++y)
        for (int x = 0; x < body.width; ++x)
            if (body.At(x, y)[3] == 255) {
                const LinearRgb c = ColourVision::Simulate(d, Linear(body.At(x, y)));
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                ++count;
            }
    return ColourVision::ToLab({sum.r / count, sum.g / count, sum.b / count});
}

// How well the emblem (its fill, turned over as asked) matches the body's own
// luminance under it: their correlation over the cell.
double Match(const Parts& emblem, bool flipX, bool flipY, const std::vector<double>& body) {
    double sm = 0, sb = 0, smm = 0, sbb = 0, smb = 0;
    for (int j = 0; j < kCell; ++j)
        for (int i = 0; i < kCell; ++i) {
            const int x = flipX ? kCell - 1 - i : i, y = flipY ? kCell - 1 - j : j;
            const double m = emblem.fill[y * kCell + x] ? 1.0 : 0.0, b = body[j * kCell + i];
            sm += m;
            sb += b;
            smm += m * m;
            sbb += b * b;
            smb += m * b;
        }
    const double n = kCell * kCell;
    return (smb - sm * sb / n) / std::sqrt((smm - sm * sm / n) * (sbb - sb * sb / n));
}

std::string PairName(int a, int b) {
    return ColourName(a) + "/" + ColourName(b);
}

class EmblemSheet : public ::testing::Test {
protected:
    // Every picture is read, and is as big as the measures take it to be.
    void SetUp() override {
        sheet = Load(TextureName(TEX_Emblems));
        ASSERT_EQ(sheet.width, kSheetColumns * kCell);
        ASSERT_EQ(sheet.height, kSheetColumns * kCell);
        for (int c = 0; c < kColours; ++c) {
            bodies.push_back(Load(TextureName(TEX_CapRed + c)));
            ASSERT_EQ(bodies.back().height, kCell) << ColourName(c);
            ASSERT_GE(bodies.back().width, kCell) << ColourName(c);
            parts.push_back(PartsOf(Cell{sheet, c}));
        }
    }

    // The two body colours closest as seen, and every pair under
    // kCloseColours: those colour alone hardly tells apart.
    std::string ClosestBodies(Deficiency d) const {
        std::vector<LabColour> lab;
        for (const Picture& body : bodies)
            lab.push_back(BodyColour(body, d));
        double least = 1e9;
        std::string closest;
        std::ostringstream close;
        close << std::fixed << std::setprecision(1);
        for (int a = 0; a < kColours; ++a)
            for (int b = a + 1; b < kColours; ++b) {
                const double e = ColourVision::DeltaE76(lab[a], lab[b]);
                if (e < least) {
                    least = e;
                    closest = PairName(a, b);
                }
                if (e < kCloseColours)
                    close << " " << PairName(a, b) << " " << e;
            }
        std::ostringstream line;
        line << std::fixed << std::setprecision(1) << std::setw(5) << least << " " << closest << ";"
             << (close.str().empty() ? " none" : close.str());
        return line.str();
    }

    ScopedDataFolder data{ZANDREL_DATA_DIR};
    Picture sheet;
    std::vector<Picture> bodies;
    std::vector<Parts> parts;
};

} // namespace

TEST_F(EmblemSheet, HoldsOneEmblemPerColourInColourOrderAndNothingElse) {
    for (int k = 0; k < kSheetColumns * kSheetColumns; ++k) {
        int drawn = 0;
        for (int j = 0; j < kCell; ++j)
            for (int i = 0; i < kCell; ++i)
                drawn += Cell{sheet, k}.At(i, j)[3] != 0;
        if (k < kColours)
            EXPECT_GT(drawn, kCell * kCell / 8) << "cell " << k;
        else
            EXPECT_EQ(drawn, 0) << "cell " << k;
    }
}

TEST_F(EmblemSheet, AnyTwoEmblemsDifferInShape) {
    double most = 0;
    std::string closest;
    for (int a = 0; a < kColours; ++a)
        for (int b = a + 1; b < kColours; ++b) {
            const double overlap = Overlap(parts[a], parts[b]);
            EXPECT_LT(overlap, kMostOverlap) << PairName(a, b);
            if (overlap > most) {
                most = overlap;
                closest = PairName(a, b);
            }
        }
    std::ostringstream out;
    out << std::fixed << std::setprecision(2) << "Emblem silhouettes: highest IoU " << most << " ("
        << closest << "), limit below " << kMostOverlap << "\n";
    std::cout << out.str() << std::flush;
}

TEST_F(EmblemSheet, EachEmblemReadsOnItsBlockUnderEachDeficiency) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1)
        << "Contrast on the block, fill:around / outline:fill [fill:bare body], limit "
        << kLeastContrast << ":1\n"
        << std::left << std::setw(10) << "colour";
    for (Deficiency d : kVisions)
        out << std::setw(20) << ColourVision::Name(d);
    out << std::right << "\n";
    for (int c = 0; c < kColours; ++c) {
        out << std::left << std::setw(10) << ColourName(c) << std::right;
        for (Deficiency d : kVisions) {
            const Legibility l = Measure(parts[c], LayOver(Cell{sheet, c}, bodies[c], d));
            out << std::setw(4) << l.fillAround << " /" << std::setw(5) << l.outlineFill << " ["
                << l.fillBare << "]   ";
            const std::string where = ColourName(c) + ", " + ColourVision::Name(d);
            EXPECT_GE(l.fillAround, kLeastContrast) << where;
            EXPECT_GE(l.outlineFill, kLeastContrast) << where;
        }
        out << "\n";
    }
    out << "Closest bodies (CIE76 dE of the mean colours; pairs under " << kCloseColours << "):\n";
    for (Deficiency d : kVisions)
        out << std::left << std::setw(14) << ColourVision::Name(d) << std::right << ClosestBodies(d)
            << "\n";
    std::cout << out.str() << std::flush;
}

// The sheet's emblems stand as on the blocks (upright, not mirrored), each in
// its own colour's cell: every body matches its own emblem as laid at least
// as well as any other emblem or any emblem turned over (a shape symmetric
// across an axis matches itself turned over as well, up to its pixels).
TEST_F(EmblemSheet, EachEmblemStandsAsOnItsOwnBlock) {
    constexpr double kTie = 0.01;
    const char* const kTurns[] = {"as laid", "mirrored", "upside down", "turned round"};
    for (int c = 0; c < kColours; ++c) {
        const std::vector<double> body = LayOver(Cell{sheet, c}, bodies[c], Deficiency::None).bare;
        const double own = Match(parts[c], false, false, body);
        for (int k = 0; k < kColours; ++k)
            for (int turn = 0; turn < 4; ++turn) {
                if (k == c && turn == 0)
                    continue;
                const double other = Match(parts[k], turn & 1, turn & 2, body);
                EXPECT_GE(own + kTie, other) << ColourName(c) << "'s body against " << ColourName(k)
                                             << "'s emblem " << kTurns[turn];
            }
    }
}

// Greys stay grey under every deficiency; a red-green dichromat (either kind)
// sees a plane of colours, so three colours' differences from a fourth fall
// into one plane once simulated; the measures have their known ends.
TEST(ColourVision, ModelsTheDeficienciesAndMeasuresAsKnown) {
    for (Deficiency d : kVisions)
        for (double g : {0.0, 0.18, 0.5, 1.0}) {
            const LinearRgb seen = ColourVision::Simulate(d, {g, g, g});
            EXPECT_NEAR(seen.r, g, 1e-5) << ColourVision::Name(d);
            EXPECT_NEAR(seen.g, g, 1e-5) << ColourVision::Name(d);
            EXPECT_NEAR(seen.b, g, 1e-5) << ColourVision::Name(d);
        }
    const struct {
        Deficiency d;
        bool plane;
    } cases[] = {{Deficiency::None, false},
                 {Deficiency::Deuteranopia, true},
                 {Deficiency::Protanopia, true}};
    const LinearRgb base = {0.4, 0.4, 0.4};
    const LinearRgb others[3] = {{0.6, 0.3, 0.4}, {0.35, 0.55, 0.4}, {0.4, 0.35, 0.6}};
    for (const auto& c : cases) {
        const LinearRgb o = ColourVision::Simulate(c.d, base);
        double m[3][3];
        for (int k = 0; k < 3; ++k) {
            const LinearRgb s = ColourVision::Simulate(c.d, others[k]);
            m[k][0] = s.r - o.r;
            m[k][1] = s.g - o.g;
            m[k][2] = s.b - o.b;
        }
        const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        EXPECT_EQ(std::fabs(det) < 1e-6, c.plane) << ColourVision::Name(c.d) << " " << det;
    }
    EXPECT_DOUBLE_EQ(ColourVision::ContrastRatio(0, 1), 21.0);
    const LabColour white = ColourVision::ToLab({1, 1, 1});
    EXPECT_NEAR(white.l, 100, 1e-3);
    EXPECT_NEAR(ColourVision::DeltaE76(white, {100, 0, 0}), 0, 1e-3);
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(ColourVision::Encode(ColourVision::Decode(static_cast<uint8_t>(v))), v);
}
