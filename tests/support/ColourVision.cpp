/*
 * Colour arithmetic on linear RGB, done with 3x3 matrices and one shared row product. Simulate
 * multiplies by the matrix of a deficiency and clamps, while Luminance and ToLab apply the same
 * row product to the XYZ matrix, so that luminance is simply its middle row. Encoded bytes have to
 * pass through Decode before any of this and through Encode on the way back, because the matrices
 * and measures expect linear values. No state is kept between calls.
 */
#include "ColourVision.h"

#include <algorithm>
#include <cmath>

namespace {

using Matrix = double[3][3];

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for
// Simulation of Color Vision Deficiency" (2009), severity 1.0. Each row sums
// to 1, so greys stay grey.
constexpr Matrix kDeuteranopia = {{0.367322, 0.860646, -0.227968},
                                  {0.280085, 0.672501, 0.047413},
                                  {-0.011820, 0.042940, 0.968881}};
constexpr Matrix kProtanopia = {{0.152286, 1.052583, -0.204868},
                                {0.114503, 0.786281, 0.099216},
                                {-0.003882, -0.048116, 1.051998}};
constexpr Matrix kTritanopia = {{1.255528, -0.076749, -0.178779},
                                {-0.078411, 0.930809, 0.147602},
                                {0.004733, 0.691367, 0.303900}};

// Linear sRGB to CIE XYZ (D65).
constexpr Matrix kToXyz = {{0.4124564, 0.3575761, 0.1804375},
                           {0.2126729, 0.7151522, 0.0721750},
                           {0.0193339, 0.1191920, 0.9503041}};

double Clamp01(double x) {
    return std::min(1.0, std::max(0.0, x));
}

double Row(const Matrix& m, int row, const LinearRgb& c) {
    return m[row][0] * c.r + m[row][1] * c.g + m[row][2] * c.b;
}

// The clamp matters because some weights are negative or above 1: pure red through kProtanopia
// gives a blue of -0.003882, which becomes 0.
LinearRgb Apply(const Matrix& m, const LinearRgb& c) {
    return {Clamp01(Row(m, 0, c)), Clamp01(Row(m, 1, c)), Clamp01(Row(m, 2, c))};
}

// The cube root of L*a*b*, straightened near black.
double LabF(double t) {
    constexpr double d = 6.0 / 29.0;
    // The branches meet at t = d * d * d, about 0.008856, where both give 6/29. At t = 0 the
    // straight part gives 4/29, so black gets a lightness of 116 * 4/29 - 16 = 0.
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
}

} // namespace

LinearRgb ColourVision::Simulate(Deficiency deficiency, const LinearRgb& colour) {
    switch (deficiency) {
    case Deficiency::Deuteranopia:
        return Apply(kDeuteranopia, colour);
    case Deficiency::Protanopia:
        return Apply(kProtanopia, colour);
    case Deficiency::Tritanopia:
        return Apply(kTritanopia, colour);
    case Deficiency::None:
        // The colour goes back as it came, without the clamp of the other cases.
        break;
    }
    return colour;
}

const char* ColourVision::Name(Deficiency deficiency) {
    switch (deficiency) {
    case Deficiency::Deuteranopia:
        return "deuteranopia";
    case Deficiency::Protanopia:
        return "protanopia";
    case Deficiency::Tritanopia:
        return "tritanopia";
    case Deficiency::None:
        break;
    }
    return "normal";
}

double ColourVision::Decode(uint8_t value) {
    const double v = value / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

uint8_t ColourVision::Encode(double linear) {
    // Clamping first keeps the result within a byte. Linear 0.5 becomes about 0.7354, times 255 is
    // 187.5 and a little more, so 188.
    const double l = Clamp01(linear);
    const double v = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return static_cast<uint8_t>(std::lround(v * 255));
}

double ColourVision::Luminance(const LinearRgb& colour) {
    return Row(kToXyz, 1, colour);
}

double ColourVision::ContrastRatio(double luminance1, double luminance2) {
    const double lighter = std::max(luminance1, luminance2);
    const double darker = std::min(luminance1, luminance2);
    return (lighter + 0.05) / (darker + 0.05);
}

LabColour ColourVision::ToLab(const LinearRgb& colour) {
    // Dividing by the matrix's own white makes all three ratios 1 for white, hence L 100 with a
    // and b at 0.
    const LinearRgb white = {1, 1, 1};
    const double fx = LabF(Row(kToXyz, 0, colour) / Row(kToXyz, 0, white));
    const double fy = LabF(Row(kToXyz, 1, colour) / Row(kToXyz, 1, white));
    const double fz = LabF(Row(kToXyz, 2, colour) / Row(kToXyz, 2, white));
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double ColourVision::DeltaE76(const LabColour& a, const LabColour& b) {
    return std::hypot(a.l - b.l, a.a - b.a, a.b - b.b);
}
