/*
 * Shows a grid of puzzle buttons with a preview of the one under the pointer, and turns that
 * preview into the game's wheel when a puzzle is chosen. Update follows the pointer and starts the
 * preview's fade; OnClick starts the way into the game, and OnTweenDone carries it on as each
 * tween ends. The way back runs through ReturnFromPuzzle and the same tags. m_busy and
 * m_hoverFrozen block clicks and hovering during these moves, and Create must run before the menu
 * is attached.
 */
#include "PuzzleSelectMenu.h"

#include "BWheelPuzzle.h"
#include "GameScreen.h"
#include "MainMenu.h"
#include "MenuButton.h"
#include "MenuHost.h"
#include "PopUp.h"
#include "Puzzles.h"
#include "SharedResources.h"
#include "core/ScreenManager.h"
#include "platform/WindowMessages.h"
#include "widgets/Button.h"
#include "widgets/PictureNidget.h"
#include "widgets/TextNidget.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// TAG_Faded ends both the preview's fade-in and the menu's fade-out; OnTweenDone handles it in its
// default branch.
enum { TAG_Faded = 0, TAG_Grown = 1, TAG_Shrunk = 2, TAG_ButtonsBack = 3 };
constexpr float kU[4] = {0, 1, 1, 0};
constexpr float kV[4] = {1, 1, 0, 0};
constexpr float kBackWidth = 0.4f, kBackHeight = 0.13f;

} // namespace

PuzzleSelectMenu::PuzzleSelectMenu() : Nidget(0, 0, 1, 1) {}

PuzzleSelectMenu::~PuzzleSelectMenu() = default;

// Can run many times: the main menu calls it whenever Puzzle Mode is chosen. Every widget pointer
// is replaced here, so none may be kept elsewhere across a call.
void PuzzleSelectMenu::Create(MenuHost* app) {
    m_app = app;
    // A rebuild: no tween may go on moving the old content.
    if (!m_children.empty())
        app->GetScreenManager()->ClearTweens();
    DeleteChildren();
    m_background = new PictureNidget(0, 0, 1, 1);
    const float bv[4] = {1, 1, 0.25f, 0.25f};
    m_background->SetImageOnFirstDraw(".\\data\\forest_options.jpg", kU, bv);
    m_background->SetColour(0.7f, 0.7f, 0.7f, 1.0f);
    AddOwnedChild(m_background);
    m_lock = new PictureNidget(0.7f, 0.05f, 0.2f, 0.2f);
    m_lock->SetTexture(&app->GetTexture(TEX_PuzzleLevelLocked), kU, kV);
    m_lock->Hide();
    AddOwnedChild(m_lock);
    // Leaves room for two buttons of this width with a gap of 0.05, centred, and takes the
    // right-hand place. With m_w at 1 the margin is (1 - 0.8 - 0.05) / 2 = 0.075, so x is 0.4 +
    // 0.075 + 0.05 = 0.525.
    const float backX = kBackWidth + (m_w - 2 * kBackWidth - 0.05f) * 0.5f + 0.05f;
    m_back = MakeMenuButton(app, backX, 0.8f, kBackWidth, kBackHeight, "Back");
    m_back->SetShortcut(VK_ESCAPE);
    if (MainMenu* menu = app->GetMainMenu())
        m_back->SetTransition(menu, this, -720.0f, -1, 2, 1);
    AddOwnedChild(m_back);
    m_preview = new BWheelPuzzle(nullptr, true);
    m_preview->SetPosition(0.7f, 0.05f);
    m_preview->SetSize(0.2f, 0.2f);
    m_preview->SetResources(app);
    m_preview->Init();
    m_preview->StartGame(false, false, nullptr);
    m_preview->Hide();
    m_preview->Disable();
    AddOwnedChild(m_preview);
    // The solved overlay has the preview's rectangle and is added after it, as a separate child
    // that can be shown or hidden by itself.
    m_solved = new PictureNidget(0.7f, 0.05f, 0.2f, 0.2f);
    m_solved->SetTexture(&app->GetTexture(TEX_PuzzleSolvedOverlay), kU, kV);
    m_solved->Hide();
    AddOwnedChild(m_solved);
    m_info = new TextNidget("Rating: Easy\nRequires: 3 moves", &app->GetSmallFont(), 0.4f, 0.1f);
    m_info->Hide();
    AddOwnedChild(m_info);
    for (int i = 0; i < kPuzzles; ++i) {
        // Ten buttons to a row: i = 12 is column 2 of row 1, at x = 0.05 + 2 * 0.0916667 = 0.233
        // and y = 0.3 + 0.115 = 0.415.
        const float x = 0.05f + static_cast<float>(i % 10) * 0.0916667f;
        const float y = 0.3f + static_cast<float>(i / 10) * 0.115f;
        m_buttons[i] = MakeMenuButton(app, x, y, 0.075f, 0.1f, "?");
        AddOwnedChild(m_buttons[i]);
    }
    m_popUp = new PopUp(app);
    m_popUp->Init();
    m_popUp->Hide();
    AddOwnedChild(m_popUp);
    // The hover state belongs to the old content: m_fadeList could still point at deleted
    // children, and a kept m_hovered would stop the preview of that puzzle from opening. m_busy is
    // not reset here; the main menu calls ClearBusy after Create.
    m_hovered = -1;
    m_fadeList.clear();
    m_fadeRunning = m_hoverFrozen = false;
}

void PuzzleSelectMenu::Attach(ScreenManager* manager) {
    Nidget::Attach(manager);
    RefreshButtons();
}

// Runs at each Attach, so puzzles solved or unlocked since the last visit get their number and
// picture. Numbers shown are one above the index.
void PuzzleSelectMenu::RefreshButtons() {
    const float* c = m_app->GetButtonTextColour();
    for (int i = 0; i < kPuzzles; ++i) {
        const std::string label = IsPuzzleUnlocked(i) ? std::to_string(i + 1) : "?";
        m_buttons[i]->SetText(label.c_str(), &m_app->GetBitmapFont(), c[0], c[1], c[2], c[3]);
        const int picture = IsPuzzleSolved(i) ? TEX_PuzzleSolvedButton : TEX_Button1;
        m_buttons[i]->SetTexture(&m_app->GetTexture(picture), kU, kV);
    }
}

// The pointer may be over a child of a button, so the parent is compared too. Returns -1 for
// anything else. Needs m_manager, which Update checks first.
int PuzzleSelectMenu::HoveredPuzzle() const {
    const Nidget* hovered = m_manager->GetHovered();
    for (int i = 0; i < kPuzzles; ++i)
        if (hovered == m_buttons[i] || (hovered != nullptr && hovered->GetParent() == m_buttons[i]))
            return i;
    return -1;
}

void PuzzleSelectMenu::HidePreview() {
    m_info->Hide();
    m_solved->Hide();
    m_lock->Hide();
    m_preview->Hide();
    // Forgetting the puzzle lets its preview open again when the pointer returns to the same
    // button.
    m_hovered = -1;
    m_fadeList.clear();
}

void PuzzleSelectMenu::PreviewOpen(int i) {
    m_hovered = i;
    const bool solved = IsPuzzleSolved(i);
    m_preview->m_showTarget = solved;
    m_fadeList = {m_preview};
    if (solved) {
        m_solved->Show();
        m_solved->SetAlpha(0.0f);
        m_fadeList.push_back(m_solved);
    } else {
        m_solved->Hide();
    }
    m_preview->m_puzzleIndex = i;
    // The index and m_showTarget are set before the wheel is filled, here and in
    // StartChosenPuzzle, because FillWheel is given neither.
    m_preview->FillWheel();
    m_preview->Show();
    m_preview->SetAlpha(0.0f);
    m_manager->ClearTweens();
    // The previous fade has just been dropped, so the flag is reset by hand; left true, it would
    // keep Update from fading in the new list.
    m_fadeRunning = false;
    m_lock->SetAlpha(0.0f);
    m_lock->Hide();
    const Puzzle& puzzle = GetPuzzle(i);
    char text[96];
    // One move is "1 move".
    std::snprintf(text, sizeof text, "Rating: %s\nRequires: %d move%s",
                  GetRatingText(puzzle.rating), puzzle.moves, puzzle.moves == 1 ? "" : "s");
    m_info->SetText(text);
    m_info->Show();
}

// The counterpart of PreviewOpen for a locked puzzle: the lock fades in where the wheel would be,
// and neither rating nor moves are given away.
void PuzzleSelectMenu::PreviewLocked(int i) {
    m_hovered = i;
    m_fadeList = {m_lock};
    m_lock->SetAlpha(0.0f);
    m_lock->Show();
    m_preview->SetAlpha(0.0f);
    m_preview->Hide();
    m_manager->ClearTweens();
    m_fadeRunning = false;
    m_solved->Hide();
    m_info->SetText("Puzzle Locked");
    m_info->Show();
}

void PuzzleSelectMenu::Update(float) {
    if (m_manager == nullptr)
        return;
    // With nothing at all under the pointer the last preview stays; it is hidden only when the
    // pointer is over something that is not a puzzle button.
    if (!m_disabled && !m_hoverFrozen && m_manager->GetHovered() != nullptr) {
        const int i = HoveredPuzzle();
        if (i < 0)
            HidePreview();
        else if (i != m_hovered && IsPuzzleUnlocked(i))
            PreviewOpen(i);
        else if (i != m_hovered)
            PreviewLocked(i);
    }
    // One fade for each list: the flag stops a second start while it runs, and the end of the fade
    // empties the list so that it does not start again.
    if (!m_fadeRunning && !m_fadeList.empty()) {
        m_fadeRunning = true;
        m_manager->AddAlphaTween(m_fadeList, 0.0f, 1.0f, 1.0f, this, TAG_Faded);
    }
}

// The parts that fade together on the way into a game and back. The preview is left out because it
// has to stay visible while it grows or shrinks. The casts give the braced list a single element
// type.
std::list<Nidget*> PuzzleSelectMenu::MenuParts() const {
    std::list<Nidget*> parts(m_buttons, m_buttons + kPuzzles);
    for (Nidget* n : {static_cast<Nidget*>(m_back), static_cast<Nidget*>(m_background),
                      static_cast<Nidget*>(m_solved), static_cast<Nidget*>(m_info)})
        parts.push_back(n);
    return parts;
}

void PuzzleSelectMenu::OnClick(int, Nidget* sender) {
    for (int i = 0; i < kPuzzles; ++i)
        if (sender == m_buttons[i] && IsPuzzleUnlocked(i) && !m_busy) {
            m_chosen = i;
            // Without the freeze, Update could call HidePreview as the pointer moves and hide the
            // wheel while it grows.
            m_hoverFrozen = true;
            StartChosenPuzzle();
            m_busy = true;
        }
}

// The menu fades out while the preview grows into the game's wheel.
void PuzzleSelectMenu::StartChosenPuzzle() {
    m_back->Disable(); // the way into the game is under way
    m_preview->m_showTarget = false;
    m_preview->m_puzzleIndex = m_chosen;
    m_preview->FillWheel();
    m_preview->Show();
    m_manager->AddAlphaTween(MenuParts(), 1.0f, 0.0f, 1.0f, this, TAG_Faded);
    const float r[6] = {0.7f, 0.1f, 0.05f, 0.1f, 0.2f, 0.8f};
    std::copy(r, r + 6, m_previewRect);
    // The numbers are from-to pairs for x, y, width and height: x goes from 0.7 to 0.1 and the
    // width from 0.2 to 0.8. ReturnFromPuzzle swaps each pair, so the two must be changed
    // together.
    m_manager->AddRectTween({m_preview}, 0.7f, 0.1f, 0.05f, 0.1f, 0.2f, 0.8f, 0.2f, 0.8f, 1.0f,
                            this, TAG_Grown);
}

// Called from the game screen, while this menu is not yet on screen.
void PuzzleSelectMenu::ReturnFromPuzzle() {
    // The manager comes from the host, as m_manager is not set while the menu is off screen.
    m_app->GetScreenManager()->AddRectTween({m_preview}, 0.1f, 0.7f, 0.1f, 0.05f, 0.8f, 0.2f, 0.8f,
                                            0.2f, 1.0f, this, TAG_Shrunk);
}

void PuzzleSelectMenu::OnTweenDone(int tag) {
    ScreenManager* manager = m_app->GetScreenManager();
    switch (tag) {
    case TAG_Grown:
        if (GameScreen* game = m_app->GetGameScreen()) {
            // The game screen is told the puzzle before the transition to it starts. m_busy stays
            // true, so the menu takes no second choice on the way.
            game->m_puzzleNumber = m_chosen;
            manager->StartTransition(game, this, 720.0f, MODE_Puzzle, 2, 1);
        }
        break;
    case TAG_Shrunk:
        // Clicks are accepted again as soon as the preview has shrunk, but hovering and Back wait
        // for the buttons to fade in, at TAG_ButtonsBack.
        m_busy = false;
        manager->AddAlphaTween(MenuParts(), 0.0f, 1.0f, 0.3f, this, TAG_ButtonsBack);
        break;
    case TAG_ButtonsBack:
        m_hoverFrozen = false;
        m_back->Enable();
        break;
    default:
        m_fadeRunning = false;
        m_fadeList.clear();
        break;
    }
}
