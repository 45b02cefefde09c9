#include "IconArt.h"

void IconArt::Write(const std::string&) {}
