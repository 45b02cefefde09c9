#pragma once
#include <string>

// The folder that holds the running executable, ending in a separator; empty
// when it cannot be found.
std::string ExecutableDirectory();
