#pragma once
// The one way the game reads its data files. A game path such as
// ".\data\sound\pop1.wav" is read from the loose file or from the archive's
// entry "\sound\pop1.wav", whichever is newer (a loose file wins only when it
// is strictly newer than the archive). No file's data is kept between calls;
// only the archive's directory is, and only while the archive file still
// holds it byte for byte.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr const char* kArchivePath = ".\\data\\zandrel.BIG";

// The whole file, or nothing when it is neither loose nor in the archive.
std::optional<std::vector<uint8_t>> LoadDataFile(const std::string& path,
                                                 const std::string& archivePath = kArchivePath);
