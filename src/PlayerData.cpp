/*
 * Moves the player's options, scores and solved puzzles between three files and the objects that
 * hold them while the game runs. A load reads the whole file into bytes, turns them into values
 * and hands those on; a file that cannot be opened leaves everything as it was. A save gathers the
 * present values and goes through WriteWhole, which reports nothing to its caller. SetApp must
 * come before options or scores are loaded or saved, because those methods use m_app unchecked.
 */
#include "PlayerData.h"

#include "HelpFlags.h"
#include "HighScoreMenu.h"
#include "OptionsMenu.h"
#include "Puzzles.h"
#include "QuilletApp.h"
#include "SaveRecords.h"
#include "media/SoundEngine.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// An empty file gives an empty vector; one that cannot be opened gives nothing.
std::optional<std::vector<uint8_t>> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Writes beside the file and renames over it, so a failed or interrupted
// write never leaves a damaged file in place of a good one.
void WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
    // The new file sits in the same folder because a rename may not cross file systems.
    const std::string fresh = path + ".new";
    std::FILE* f = std::fopen(fresh.c_str(), "wb");
    if (f == nullptr)
        return;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose flushes the last buffered bytes and can fail on a full disk, so its result counts as
    // well. It is tested first so that the file is closed even after a short write.
    if (std::fclose(f) != 0 || !written) {
        std::remove(fresh.c_str());
        return;
    }
    if (std::rename(fresh.c_str(), path.c_str()) != 0)
        std::remove(fresh.c_str());
}

} // namespace

std::string PlayerData::PathOf(const char* file) const {
    return m_folder.empty() ? std::string(file) : m_folder + "/" + file;
}

// Touches nothing but the window request, so it needs neither the sound engine nor a menu.
void PlayerData::LoadEarlyOptions() {
    const auto bytes = ReadWhole(PathOf(kOptionsFile));
    if (!bytes)
        return;
    if (const auto options = OptionsRecord::Parse(*bytes))
        m_app->SetFullscreenRequest(options->fullscreen);
}

void PlayerData::LoadOptions() {
    const auto bytes = ReadWhole(PathOf(kOptionsFile));
    const auto options = bytes ? OptionsRecord::Parse(*bytes) : std::nullopt;
    if (!options)
        return;
    if (SoundEngine* engine = m_app->GetSoundEngine()) {
        engine->SetMasterVolume(options->masterVolume);
        engine->SetMusicVolume(options->musicVolume);
        engine->SetEffectsVolume(options->effectsVolume);
        engine->SetMuted(options->muted);
    }
    m_app->SetFullscreenRequest(options->fullscreen);
    for (int i = 0; i < kHelpPages; ++i)
        SetHelpScreenSeen(i, options->pageSeen[i]);
    for (int i = 0; i < kHelpSequences; ++i)
        SetHelpSequenceSeen(i, options->sequenceSeen[i]);
}

void PlayerData::SaveOptions() {
    OptionsRecord options;
    if (const SoundEngine* engine = m_app->GetSoundEngine()) {
        options.masterVolume = engine->GetMasterVolume();
        options.musicVolume = engine->GetMusicVolume();
        options.effectsVolume = engine->GetEffectsVolume();
        options.muted = engine->IsMuted();
    }
    const OptionsMenu* menu = m_app->GetOptionsMenu();
    options.fullscreen = menu ? menu->GetConfirmedFullscreen() : m_app->IsFullscreen();
    for (int i = 0; i < kHelpPages; ++i)
        options.pageSeen[i] = IsHelpScreenSeen(i);
    for (int i = 0; i < kHelpSequences; ++i)
        options.sequenceSeen[i] = IsHelpSequenceSeen(i);
    WriteWhole(PathOf(kOptionsFile), options.Encode());
}

void PlayerData::LoadScores() {
    HighScoreMenu* menu = m_app->GetHighScoreMenu();
    const auto bytes = ReadWhole(PathOf(kScoresFile));
    if (menu == nullptr || !bytes)
        return;
    // Parse works on copies of the current tables, so entries it does not set keep the menu's
    // values.
    ScoreTable tables[2] = {menu->GetTable(0), menu->GetTable(1)};
    ScoreFile::Parse(*bytes, tables);
    menu->GetTable(0) = tables[0];
    menu->GetTable(1) = tables[1];
}

void PlayerData::SaveScores() {
    HighScoreMenu* menu = m_app->GetHighScoreMenu();
    if (menu == nullptr)
        return;
    const ScoreTable tables[2] = {menu->GetTable(0), menu->GetTable(1)};
    WriteWhole(PathOf(kScoresFile), ScoreFile::Encode(tables));
}

void PlayerData::LoadPuzzles() {
    const auto bytes = ReadWhole(PathOf(kPuzzlesFile));
    if (!bytes)
        return;
    // Bytes 1, 0, 1 mark puzzles 0 and 2 and clear nothing. InitPuzzles has to run before this, as
    // it wipes the flags. Marking is silent, so progress read back raises no pop-up.
    for (size_t i = 0; i < bytes->size() && i < static_cast<size_t>(gNumPuzzles); ++i)
        if ((*bytes)[i] != 0)
            MarkPuzzleSolved(static_cast<int>(i), true);
}

void PlayerData::SavePuzzles() {
    std::vector<uint8_t> bytes(gNumPuzzles, 0);
    for (int i = 0; i < gNumPuzzles; ++i)
        bytes[static_cast<size_t>(i)] = IsPuzzleSolved(i) ? 1 : 0;
    WriteWhole(PathOf(kPuzzlesFile), bytes);
}
