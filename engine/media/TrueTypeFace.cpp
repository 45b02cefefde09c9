/*
 * Rasterises characters of an in-memory font through FreeType. The constructor opens library and
 * face, SetSize sets the scale, and Render loads a glyph into the face's slot, renders a copy of
 * it and unpacks that to one byte per pixel. Each Render overwrites the slot, so calls share state
 * although the method is const.
 */
#include "media/TrueTypeFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include <cstddef>
#include <stdexcept>

namespace {

constexpr FT_UInt kDotsPerInch = 96;

using GlyphOwner = std::unique_ptr<FT_GlyphRec_, decltype(&FT_Done_Glyph)>;

uint8_t Coverage(const FT_Bitmap& bitmap, unsigned row, unsigned column) {
    // The cast keeps the product signed, as the pitch may be negative.
    const uint8_t* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    // One bit per pixel, highest bit leftmost: column 10 is byte 1, mask 0x80 >> 2 = 0x20.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
        return (line[column / 8] & (0x80 >> (column % 8))) ? 255 : 0;
    return line[column];
}

// The glyph in the slot rendered to a bitmap; empty when it cannot be.
GlyphOwner RenderSlot(FT_GlyphSlot slot) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0)
        throw std::runtime_error("FT_Get_Glyph failed");
    // On success the outline glyph is destroyed and replaced by the bitmap.
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0;
    // Taken only now because the conversion may replace the pointer; after a failure it holds the
    // outline, which reset frees.
    GlyphOwner owner(glyph, FT_Done_Glyph);
    if (!rendered || glyph->format != FT_GLYPH_FORMAT_BITMAP)
        owner.reset();
    return owner;
}

// Only 8-bit grey and 1-bit bitmaps are read; any other kind is left empty.
bool Readable(const FT_Bitmap& bitmap) {
    return bitmap.buffer != nullptr &&
           (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY || bitmap.pixel_mode == FT_PIXEL_MODE_MONO);
}

} // namespace

struct TrueTypeFace::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face must go before its library; members left null by a constructor that threw are
    // skipped.
    ~Handles() {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

TrueTypeFace::TrueTypeFace(std::vector<uint8_t> bytes)
    : m_bytes(std::move(bytes)), m_handles(std::make_unique<Handles>()) {
    if (FT_Init_FreeType(&m_handles->library) != 0)
        throw std::runtime_error("FT_Init_FreeType failed");
    if (FT_New_Memory_Face(m_handles->library, m_bytes.data(), static_cast<FT_Long>(m_bytes.size()),
                           0, &m_handles->face) != 0)
        throw std::runtime_error(
            "FT_New_Face failed (there is probably a problem with your font file)");
}

// Defined where Handles is complete, as unique_ptr needs; m_handles is destroyed before the
// m_bytes its face reads.
TrueTypeFace::~TrueTypeFace() = default;

void TrueTypeFace::SetSize(int points) {
    // FreeType counts in 1/64 point: 12 points at 96 dots per inch make 12 x 96 / 72 = 16 pixels.
    FT_Set_Char_Size(m_handles->face, points * 64, points * 64, kDotsPerInch, kDotsPerInch);
}

TrueTypeGlyph TrueTypeFace::Render(int c) const {
    FT_Face face = m_handles->face;
    // A character the font lacks gets index 0, the missing-glyph shape, which is not an error in
    // itself.
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, FT_ULong(c)), FT_LOAD_DEFAULT) != 0)
        throw std::runtime_error("FT_Load_Glyph failed");
    TrueTypeGlyph glyph;
    // The advance is in 1/64 pixel and is cut to whole pixels: 600 >> 6 = 9.
    glyph.advance = static_cast<float>(face->glyph->advance.x >> 6);
    const GlyphOwner owner = RenderSlot(face->glyph);
    if (!owner)
        return glyph;
    const auto& rendered = *reinterpret_cast<const FT_BitmapGlyphRec*>(owner.get());
    glyph.left = rendered.left;
    glyph.top = rendered.top;
    const FT_Bitmap& bitmap = rendered.bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.coverage.assign(size_t(bitmap.width) * bitmap.rows, 0);
    if (!Readable(bitmap))
        return glyph;
    for (unsigned row = 0; row < bitmap.rows; ++row)
        for (unsigned column = 0; column < bitmap.width; ++column)
            glyph.coverage[size_t(row) * bitmap.width + column] = Coverage(bitmap, row, column);
    return glyph;
}
