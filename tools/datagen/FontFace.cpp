/*
 * Opens a font file with FreeType and wraps it as a Cairo face, throwing with the path in the
 * message when either FreeType call fails.
 */
#include "FontFace.h"

#include <stdexcept>
#include <string>

FontFace::FontFace(const char* path) {
    if (FT_Init_FreeType(&m_library) != 0 || FT_New_Face(m_library, path, 0, &m_face) != 0) {
        // A constructor that throws gets no destructor call, so the library has to be released
        // here.
        if (m_library)
            FT_Done_FreeType(m_library);
        throw std::runtime_error(std::string("cannot open font ") + path);
    }
    m_cairo = cairo_ft_font_face_create_for_ft_face(m_face, 0);
}

FontFace::~FontFace() {
    cairo_font_face_destroy(m_cairo);
    FT_Done_Face(m_face);
    FT_Done_FreeType(m_library);
}
