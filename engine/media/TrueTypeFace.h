#pragma once
// A TrueType face read by FreeType from bytes held in memory, rasterised one
// character at a time to 8-bit coverage. It knows nothing of OpenGL, so the
// font loader and the font file's fuzz target read faces the same way.
#include <cstdint>
#include <memory>
#include <vector>

// One character: coverage rows from the top (width x rows bytes), where the
// bitmap's top-left corner lies from the pen (left, and top above the
// baseline), and how far the pen moves on.
struct TrueTypeGlyph {
    std::vector<uint8_t> coverage;
    int width = 0, rows = 0;
    int left = 0, top = 0;
    float advance = 0.0f;
};

class TrueTypeFace {
public:
    // Throws std::runtime_error when the bytes hold no face FreeType reads.
    explicit TrueTypeFace(std::vector<uint8_t> bytes);
    ~TrueTypeFace();
    TrueTypeFace(const TrueTypeFace&) = delete;
    TrueTypeFace& operator=(const TrueTypeFace&) = delete;

    // Characters are rasterised at this size in points at 96 dots per inch.
    void SetSize(int points);
    // The character's coverage; an empty bitmap where FreeType cannot render
    // it. Throws std::runtime_error when the face cannot load its glyph.
    TrueTypeGlyph Render(int c) const;

private:
    struct Handles;
    std::vector<uint8_t> m_bytes; // FreeType reads from them while the face lives
    std::unique_ptr<Handles> m_handles;
};
