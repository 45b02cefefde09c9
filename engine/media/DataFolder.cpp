/*
 * Turns game paths into host paths and archive names; both look for the same .\data prefix, which
 * ToHostPath replaces with the folder from Get.
 */
#include "media/DataFolder.h"

#include "platform/ExecutablePath.h"

#include <algorithm>

namespace {

const char kDataPrefix[] = ".\\data";

std::string& Override() {
    static std::string folder;
    return folder;
}

std::string WithHostSeparators(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

} // namespace

const std::string& DataFolder::Get() {
    static const std::string byExecutable = ExecutableDirectory() + "data";
    return Override().empty() ? byExecutable : Override();
}

void DataFolder::Set(const std::string& folder) {
    Override() = folder;
}

std::string DataFolder::ToHostPath(const std::string& gamePath) {
    const std::string prefix = kDataPrefix;
    // The prefix must end the path or be followed by a backslash, so .\database\a.txt is not taken
    // for the data folder.
    if (gamePath.compare(0, prefix.size(), prefix) == 0 &&
        (gamePath.size() == prefix.size() || gamePath[prefix.size()] == '\\'))
        return Get() + WithHostSeparators(gamePath.substr(prefix.size()));
    return WithHostSeparators(gamePath);
}

std::string DataFolder::ToEntryName(const std::string& gamePath) {
    const size_t at = gamePath.find(kDataPrefix);
    if (at == std::string::npos)
        return gamePath;
    // sizeof counts the closing null, hence the - 1; the backslash after the prefix stays, as in
    // \sound\pop1.wav.
    return gamePath.substr(at + sizeof(kDataPrefix) - 1);
}
