/*
 * Opens font bytes with FreeType and reports the family and style names, or the reason for
 * refusal.
 */
#include "FontChecks.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>

namespace {

using LibraryOwner = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;
using FaceOwner = std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>;

std::string Refuse(const std::string& reason, bool* accepted) {
    *accepted = false;
    return "refused: " + reason;
}

std::string NameOrUnknown(const char* name) {
    return name != nullptr ? name : "(unnamed)";
}

} // namespace

std::string FontChecks::CheckFont(const std::vector<uint8_t>& bytes, bool* accepted) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return Refuse("FreeType cannot start", accepted);
    // Declared before the face's owner so that it is destroyed after it: the face must be released
    // while its library still exists.
    const LibraryOwner libraryOwner(library, FT_Done_FreeType);
    // The game opens face 0 of the file held in memory.
    FT_Face face = nullptr;
    // FreeType reads from the caller's buffer without copying it, so bytes must outlive the face.
    const FT_Error error =
        FT_New_Memory_Face(library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face);
    if (error != 0)
        return Refuse("FreeType cannot open it as a font (error " + std::to_string(error) + ")",
                      accepted);
    const FaceOwner faceOwner(face, FT_Done_Face);
    *accepted = true;
    // FreeType may leave either name null, and building a string from null is undefined.
    return "font: " + NameOrUnknown(face->family_name) + " " + NameOrUnknown(face->style_name);
}
