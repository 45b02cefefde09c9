#pragma once
// How colours look to people with the three common colour-vision
// deficiencies, and the measures that compare colours: relative luminance and
// its contrast ratio, CIE L*a*b* and the CIE76 colour difference. Colours are
// linear RGB with the sRGB primaries, 0 to 1.
#include <cstdint>

struct LinearRgb {
    double r = 0, g = 0, b = 0;
};

struct LabColour {
    double l = 0, a = 0, b = 0;
};

enum class Deficiency { None, Deuteranopia, Protanopia, Tritanopia };

class ColourVision {
public:
    // The colour as seen with the deficiency: the matrices of Machado,
    // Oliveira and Fernandes (2009) at severity 1.0, applied to linear RGB
    // and clamped to the displayable range.
    static LinearRgb Simulate(Deficiency deficiency, const LinearRgb& colour);
    static const char* Name(Deficiency deficiency);

    // An sRGB-encoded byte as linear light, and back (rounded).
    static double Decode(uint8_t value);
    static uint8_t Encode(double linear);

    // Relative luminance (the Y of CIE XYZ, white 1).
    static double Luminance(const LinearRgb& colour);
    // (lighter + 0.05) / (darker + 0.05): 1 for equal luminances, 21 for
    // black against white.
    static double ContrastRatio(double luminance1, double luminance2);

    // CIE L*a*b* against the D65 white.
    static LabColour ToLab(const LinearRgb& colour);
    // The CIE76 difference: the distance in L*a*b*.
    static double DeltaE76(const LabColour& a, const LabColour& b);
};
