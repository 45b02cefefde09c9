// Seeds for the player's files: a fresh options file, one with help seen and
// odd volumes, and score files whole, short and with a long name.
#include "SaveRecords.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

void Save(const std::string& dir, const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

} // namespace

void WriteSaveSeeds(const std::string& dir) {
    OptionsRecord options;
    Save(dir, "options-default.cfg", options.Encode());
    options.masterVolume = 0.3f;
    options.muted = true;
    options.pageSeen[4] = options.sequenceSeen[2] = true;
    Save(dir, "options-changed.cfg", options.Encode());
    ScoreTable tables[2] = {ScoreFile::DefaultTable(), ScoreFile::DefaultTable()};
    std::vector<uint8_t> scores = ScoreFile::Encode(tables);
    Save(dir, "scores-default.bin", scores);
    Save(dir, "scores-short.bin", std::vector<uint8_t>(scores.begin(), scores.begin() + 100));
    tables[1][0] = {"Winifred T", 12, 123456};
    Save(dir, "scores-named.bin", ScoreFile::Encode(tables));
}
