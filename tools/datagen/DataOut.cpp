/*
 * Turns a game path into a host path below the data folder, creating parent folders so the file
 * can be opened for writing.
 */
#include "DataOut.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

std::string DataOut::Path(const std::string& gamePath) const {
    const std::string prefix = ".\\data\\";
    // The match is case-sensitive: ".\Data\" throws.
    if (gamePath.compare(0, prefix.size(), prefix) != 0)
        throw std::runtime_error("not a data path: " + gamePath);
    std::string relative = gamePath.substr(prefix.size());
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const std::filesystem::path path = std::filesystem::path(m_dataDir) / relative;
    std::filesystem::create_directories(path.parent_path());
    return path.string();
}
