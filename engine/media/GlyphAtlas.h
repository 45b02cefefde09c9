#pragma once
// Every character of a font in one texture, so that a line of text is one
// batch of quads with no texture or matrix change between its characters.
// Each character keeps the texels and the quad it would have in a texture of
// its own; a border of one texel around it holds what the sampler would read
// past its edge there (the cell again where that texture repeats, nothing
// where it clamps), so a character looks as it would drawn from its own.
// A clamped character's quad covers only its texels that show anything and
// one more round them: drawn blended, the rest would change no pixel.
#include "media/PieceCutQuad.h"

#include <GL/gl.h>
#include <cstdint>
#include <string>
#include <vector>

// Where a character's quad lies relative to the pen, how much of its cell it
// shows, and how far the pen moves on afterwards.
struct GlyphQuad {
    float left, bottom, width, height;
    float advance;
};

// A character's texels: RGBA rows from the top, of which the quad shows
// shownWidth x shownHeight from the top-left corner; past its edges the
// sampler reads the cell again (repeats) or nothing.
struct GlyphCell {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    float shownWidth = 0, shownHeight = 0;
    bool repeats = false;
};

class GlyphAtlas {
public:
    static constexpr int kCharacters = 128;

    GlyphAtlas() = default;
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // A character: its quad and its texels (none for one that shows nothing).
    void Add(int c, const GlyphQuad& quad, GlyphCell cell);
    // Packs the cells added into a texture and forgets them.
    void Upload();
    // Deletes the texture (the rendering context must be current).
    void Release();
    // The line's quads from the pen at (0, 0), with the atlas bound; codes
    // outside 0-127 draw nothing and do not move the pen.
    void DrawLine(const std::string& line) const;
    // The same cut to pieces of the frame (see PieceCutQuad), in one batch.
    void DrawLineInPieces(const std::string& line, const PieceCutQuad& cut,
                          const std::vector<FramePart>& pieces) const;
    // The box DrawLine's quads cover, from the pen at (0, 0), y up: left,
    // bottom, right, top. False when the line draws nothing.
    bool LineExtent(const std::string& line, float box[4]) const;
    // A display list that draws the character from the atlas at the pen and
    // moves the pen on by its advance.
    void CompileCharacter(int c, GLuint list) const;

    GLuint GetTexture() const { return m_texture; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

private:
    struct Placed {
        GlyphQuad quad{};
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    };
    struct TexelBox {
        float left, top, right, bottom;
    };
    void Place(int c, const GlyphCell& cell, int x, int y, std::vector<uint8_t>& texels);
    static TexelBox DrawnTexels(const GlyphCell& cell);
    static void ShrinkQuad(GlyphQuad& quad, const GlyphCell& cell, const TexelBox& box);
    template <typename Emit> void EmitLine(const std::string& line, Emit emit) const;
    static void EmitQuad(const Placed& g, float pen);
    static void EmitCutQuad(const Placed& g, float pen, const PieceCutQuad& cut,
                            const std::vector<FramePart>& pieces);

    std::vector<std::pair<int, GlyphCell>> m_cells;
    Placed m_glyphs[kCharacters];
    GLuint m_texture = 0;
    int m_width = 0, m_height = 0;
};
