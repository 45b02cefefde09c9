/*
 * Turns a font family and style into the path of a font file by asking fontconfig for its best
 * match and rejecting substitutes. The three named faces all go through Find, which throws instead
 * of returning an empty path. The pattern wrapper frees both the query and the match on every way
 * out, including the throws.
 */
#include "SystemFonts.h"

#include <fontconfig/fontconfig.h>
#include <stdexcept>
#include <strings.h>

namespace {

// Owns one fontconfig pattern.
class Pattern {
public:
    // Takes ownership; null is accepted, since a match can come back without a pattern.
    explicit Pattern(FcPattern* pattern) : m_pattern(pattern) {}
    ~Pattern() {
        if (m_pattern)
            FcPatternDestroy(m_pattern);
    }
    // A copy would destroy the same pattern twice.
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;
    FcPattern* Get() const { return m_pattern; }

    // Returns the first value of the property, or an empty string when there is none. The text
    // belongs to the pattern, so it is copied out and outlives it.
    std::string String(const char* object) const {
        FcChar8* value = nullptr;
        if (m_pattern == nullptr ||
            FcPatternGetString(m_pattern, object, 0, &value) != FcResultMatch || value == nullptr)
            return "";
        return reinterpret_cast<const char*>(value);
    }

private:
    FcPattern* m_pattern;
};

} // namespace

std::string SystemFonts::Find(const char* family, const char* style, const char* package) {
    if (!FcInit())
        throw std::runtime_error("fontconfig cannot start");
    Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.Get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(wanted.Get(), FC_STYLE, reinterpret_cast<const FcChar8*>(style));
    // Both substitutions must run before the match: the first applies the configured rules, the
    // second fills in whatever properties are still unset.
    FcConfigSubstitute(nullptr, wanted.Get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.Get());
    FcResult result = FcResultNoMatch;
    const Pattern found(FcFontMatch(nullptr, wanted.Get(), &result));
    // fontconfig always offers some face; only the family asked for will do.
    const std::string file = found.String(FC_FILE);
    // The family comparison ignores case and looks at the first family name of the match only.
    if (result != FcResultMatch || file.empty() ||
        strcasecmp(found.String(FC_FAMILY).c_str(), family) != 0)
        throw std::runtime_error(std::string("missing font ") + family + " " + style +
                                 " (install " + package + ")");
    return file;
}

std::string SystemFonts::Label() {
    return Find("Comfortaa", "Bold", "fonts-comfortaa");
}

std::string SystemFonts::Text() {
    return Find("Yanone Kaffeesatz", "Bold", "fonts-yanone-kaffeesatz");
}

std::string SystemFonts::Title() {
    return Find("Leckerli One", "Regular", "fonts-leckerli-one");
}
