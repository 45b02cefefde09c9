#pragma once
// A font file opened with FreeType as a Cairo font face, alive as long as
// this object.
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

class FontFace {
public:
    explicit FontFace(const char* path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    cairo_font_face_t* Get() const { return m_cairo; }

private:
    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    cairo_font_face_t* m_cairo = nullptr;
};
