// The player's files as the game sees them: what the options, score and
// puzzle records hold is taken from, and given back to, the sound engine,
// the menus, the help pages seen and the puzzle set.
#include "QuilletApp.h"

#include "HelpFlags.h"
#include "HighScoreMenu.h"
#include "OptionsMenu.h"
#include "Puzzles.h"
#include "media/SoundEngine.h"
#include "platform/MessageBoxes.h"
#include "platform/Platform.h"

#include <cstdio>

// The player's files live in the player's own folder; the first start there
// takes over the files an older version kept in the working directory.
void QuilletApp::UsePlayerFolder() {
    if (!m_playerData.GetFolder().empty())
        return; // chosen already (a test's folder)
    const std::string folder = m_platform->UserDataFolder("zandrel");
    if (folder.empty())
        return;
    m_playerData.SetFolder(folder);
    m_playerData.AdoptFiles(".");
}

// A file that cannot be written is told once (on the standard error stream
// and in a box); the game goes on with what it holds.
void QuilletApp::SaveFailed(const char* what) {
    if (m_saveFailureTold)
        return;
    m_saveFailureTold = true;
    const std::string folder =
        m_playerData.GetFolder().empty() ? "the working directory" : m_playerData.GetFolder();
    ShowMessage(MessageBoxRequest{std::string("Your ") + what + " could not be saved in " + folder +
                                      ".\nThe game goes on, but what changes now may be lost "
                                      "when it ends.",
                                  "Not Saved", MessageBoxButtons::Ok, MessageBoxIcon::Warning});
}

// A file of the player's that is there but could not be read is told once,
// on the standard error stream and in a box: the game plays on with the
// defaults and leaves the file as it is.
void QuilletApp::TellUnreadFiles() {
    const auto unread = m_playerData.TakeUnreadFilesToTell();
    if (unread.empty())
        return;
    std::string text;
    for (const auto& file : unread) {
        std::fprintf(stderr, "zandrel: could not read %s: %s; it will not be saved over\n",
                     file.path.c_str(), file.reason.c_str());
        text += file.path + ": " + file.reason + "\n";
    }
    ShowMessage(MessageBoxRequest{"These files could not be read:\n" + text +
                                      "The game goes on with the defaults and will not save "
                                      "over them this time.",
                                  "Not Read", MessageBoxButtons::Ok, MessageBoxIcon::Warning});
}

// Only the full-screen choice, before the window opens.
void QuilletApp::LoadEarlyOptions() {
    if (const auto options = m_playerData.LoadOptions())
        SetFullscreenRequest(options->fullscreen);
}

void QuilletApp::LoadOptions() {
    const auto options = m_playerData.LoadOptions();
    if (!options)
        return;
    if (SoundEngine* engine = GetSoundEngine()) {
        engine->SetMasterVolume(options->masterVolume);
        engine->SetMusicVolume(options->musicVolume);
        engine->SetEffectsVolume(options->effectsVolume);
        engine->SetMuted(options->muted);
    }
    SetFullscreenRequest(options->fullscreen);
    for (int i = 0; i < kHelpPages; ++i)
        SetHelpScreenSeen(i, options->pageSeen[i]);
    for (int i = 0; i < kHelpSequences; ++i)
        SetHelpSequenceSeen(i, options->sequenceSeen[i]);
}

void QuilletApp::SaveOptions() {
    OptionsRecord options;
    if (const SoundEngine* engine = GetSoundEngine()) {
        options.masterVolume = engine->GetMasterVolume();
        options.musicVolume = engine->GetMusicVolume();
        options.effectsVolume = engine->GetEffectsVolume();
        options.muted = engine->IsMuted();
    }
    options.fullscreen = m_optionsMenu ? m_optionsMenu->GetConfirmedFullscreen() : IsFullscreen();
    for (int i = 0; i < kHelpPages; ++i)
        options.pageSeen[i] = IsHelpScreenSeen(i);
    for (int i = 0; i < kHelpSequences; ++i)
        options.sequenceSeen[i] = IsHelpSequenceSeen(i);
    if (!m_playerData.IsKeptUnread(PlayerData::kOptionsFile) && !m_playerData.SaveOptions(options))
        SaveFailed("options");
}

void QuilletApp::LoadScores() {
    if (m_highScoreMenu == nullptr)
        return;
    ScoreTable tables[2] = {m_highScoreMenu->GetTable(0), m_highScoreMenu->GetTable(1)};
    if (!m_playerData.LoadScores(tables))
        return;
    m_highScoreMenu->GetTable(0) = tables[0];
    m_highScoreMenu->GetTable(1) = tables[1];
}

void QuilletApp::SaveScores() {
    if (m_highScoreMenu == nullptr)
        return;
    if (m_playerData.IsKeptUnread(PlayerData::kScoresFile))
        return;
    // Saved with what another copy of the game saved meanwhile, which the
    // tables then show too.
    ScoreTable tables[2] = {m_highScoreMenu->GetTable(0), m_highScoreMenu->GetTable(1)};
    if (!m_playerData.SaveScores(tables)) {
        SaveFailed("high scores");
        return;
    }
    m_highScoreMenu->GetTable(0) = tables[0];
    m_highScoreMenu->GetTable(1) = tables[1];
}

void QuilletApp::LoadPuzzles() {
    const auto solved = m_playerData.LoadPuzzles(static_cast<size_t>(gNumPuzzles));
    if (!solved)
        return;
    for (size_t i = 0; i < solved->size() && i < static_cast<size_t>(gNumPuzzles); ++i)
        if ((*solved)[i])
            MarkPuzzleSolved(static_cast<int>(i), true);
}

void QuilletApp::SavePuzzles() {
    std::vector<bool> solved(gNumPuzzles);
    for (int i = 0; i < gNumPuzzles; ++i)
        solved[static_cast<size_t>(i)] = IsPuzzleSolved(i);
    if (m_playerData.IsKeptUnread(PlayerData::kPuzzlesFile))
        return;
    if (!m_playerData.SavePuzzles(solved)) {
        SaveFailed("puzzle progress");
        return;
    }
    for (int i = 0; i < gNumPuzzles; ++i)
        if (solved[static_cast<size_t>(i)] && !IsPuzzleSolved(i))
            MarkPuzzleSolved(i, true); // solved in another copy of the game
}
