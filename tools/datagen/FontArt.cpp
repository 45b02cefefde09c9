// Placeholder until the fonts land.
#include "DataOut.h"

void DrawFontArt(const DataOut&) {}
