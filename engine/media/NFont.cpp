// Placeholder bodies so the tree builds while the font code is written;
// replaced whole by the real implementation.
#include "media/NFont.h"

NFont::NFont() = default;
NFont::~NFont() = default;
void NFont::Init(const std::string&, int) {}
bool NFont::InitBitmap(const std::string&, const std::string&) { return false; }
void NFont::Release() {}
void Print(NFont*, float, float, float, float, const char*, ...) {}
void MeasureText(NFont*, float* w, float* h, const char*, ...) { *w = *h = 0; }
void MeasureTextPixels(NFont*, int* w, int* h, const char*, ...) { *w = *h = 0; }
