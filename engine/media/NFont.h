#pragma once
// Text drawn with OpenGL: every character code 0-127 is packed into one
// atlas texture, from which Print draws a line as one batch of quads (a
// texture or matrix change per character costs a software rasteriser
// dearly), and each has a display list that draws its quad from the atlas
// and moves on by its advance. A font comes from a TrueType file rasterised by
// FreeType, or from a 32-bit TGA holding every character plus a CSV saying
// where each one lies.
#include "media/GlyphAtlas.h"

#include <GL/gl.h>
#include <string>
#include <vector>

class NFont {
public:
    static constexpr int kCharacters = 128;

    NFont();
    virtual ~NFont();
    NFont(const NFont&) = delete;
    NFont& operator=(const NFont&) = delete;

    // From a TrueType file at the given size; throws std::runtime_error with
    // FreeType's failure. The scale is how many screen pixels one pixel of
    // the size stands for: the glyphs are rasterised at the size they are
    // shown, so text stays sharp on a frame of any size.
    void Init(const std::string& path, int size, float scale = 1.0f);
    // From a bitmap picture and its character table; false (and no font)
    // when either cannot be read. The scale enlarges the characters' quads.
    bool InitBitmap(const std::string& tgaPath, const std::string& csvPath, float scale = 1.0f);

    // While centred, Print centres every line on centreX (viewport units)
    // and ignores its x. Callers set it right before printing and clear it
    // right after.
    void SetCentred(bool centred, float centreX = 0.5f) {
        m_centred = centred;
        m_centreX = centreX;
    }
    bool IsCentred() const { return m_centred; }
    float GetCentreX() const { return m_centreX; }
    int GetHeight() const { return m_height; }
    float GetAdvance(int c) const { return c >= 0 && c < kCharacters ? m_advance[c] : 0.0f; }
    bool IsMade() const { return m_listBase != 0; }
    GLuint GetListBase() const { return m_listBase; }
    // Every character again in one texture: what Print draws from.
    const GlyphAtlas& GetAtlas() const { return m_atlas; }

private:
    // Deletes the lists and the atlas made before and forgets the font.
    void Release();
    // Names for the 128 display lists of a new font.
    void Allocate();
    void Finish();
    void MakeTrueTypeGlyph(const struct TrueTypeGlyph& glyph, int c);
    void MakeBitmapGlyph(const struct imageRec& picture, int c, const int* record, float scale);

    bool m_centred = false;
    float m_centreX = 0.0f;
    int m_height = 0;
    GLuint m_listBase = 0;
    float m_advance[kCharacters] = {};
    GlyphAtlas m_atlas;
};

// Draws formatted text with the current colour. x and y are viewport units
// (0..1 from the left and from the top) of the first line's top-left corner.
void Print(NFont* font, float x, float y, float scale, float angle, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
// Draws the text as Print does with no angle, but only in these pieces of
// the frame (frameHeight pixels high), cut to them in one batch a line;
// false, drawing nothing, when the transform does not keep text upright.
bool PrintInPieces(NFont* font, float x, float y, float scale, const std::string& text,
                   int frameHeight, const std::vector<FramePart>& pieces);
// The box Print draws this text in at (x, y) with this scale and no angle,
// under a model-view that does nothing but scale by zoom: left, top, right,
// bottom in viewport units from the top-left. False when nothing shows.
bool PrintedBox(const NFont& font, const std::string& text, float x, float y, float scale,
                float zoom, float box[4]);
// The size of the formatted text as fractions of the viewport.
void MeasureText(NFont* font, float* width, float* height, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// The same in whole pixels.
void MeasureTextPixels(NFont* font, int* width, int* height, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
