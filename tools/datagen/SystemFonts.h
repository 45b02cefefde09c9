#pragma once
// The free faces the data is drawn with, found through fontconfig wherever
// the system keeps them. A face that fontconfig can only stand in for with
// another family is missing: the generator stops and names the package.
#include <string>

class SystemFonts {
public:
    // The rounded face of the labels and the bitmap font.
    static std::string Label();
    // The narrow face of the text.
    static std::string Text();
    // The script face of the titles.
    static std::string Title();

    // The file of the family in the style, or a std::runtime_error naming
    // the package when the system has no such family.
    static std::string Find(const char* family, const char* style, const char* package);
};
