/*
 * Shows one of two score tables and takes the name for a new entry. Qualifies stores a pending
 * score against the current table, so SelectTable has to come first; Attach then inserts it and
 * starts the name field, and Update commits the name once the field is finished. m_editingRow
 * links these steps: it is the row being named, or -1 when there is none. Meanwhile Update drifts
 * the text colours and sets off sparkles.
 */
#include "HighScoreMenu.h"

#include "MainMenu.h"
#include "MenuButton.h"
#include "MenuHost.h"
#include "SharedResources.h"
#include "core/GameRandom.h"
#include "core/ScreenManager.h"
#include "effects/FreeSparkle.h"
#include "platform/WindowMessages.h"
#include "widgets/Button.h"
#include "widgets/NidgetLook.h"
#include "widgets/Overlay.h"
#include "widgets/PictureNidget.h"
#include "widgets/TextEntryNidget.h"

#include <algorithm>
#include <string>

namespace {

constexpr float kBackWidth = 0.3f, kBackHeight = 0.1f;
constexpr int kBurst = 25;
const char kPrompt[] = "Enter Name";
// The row glow: a warm rounded band from just left of the names to just
// right of the scores, as tall as a row, with a fainter halo around it.
constexpr float kGlowLeft = 0.18f, kGlowWidth = 0.64f, kGlowTop = -0.005f, kGlowHeight = 0.058f;
constexpr float kHalo = 0.01f;
constexpr float kGlowColour[3] = {1.0f, 0.82f, 0.4f};
constexpr float kGlowAlpha = 0.25f, kHaloAlpha = 0.12f;

// Row tops are 0.06 apart, from 0.25 for row 0 to 0.79 for row 9, which keeps them above the
// buttons at 0.85.
float RowY(int row) {
    return 0.25f + 0.06f * static_cast<float>(row);
}

} // namespace

HighScoreMenu::HighScoreMenu() : Nidget(0, 0, 1, 1) {
    m_tables[0] = m_tables[1] = ScoreFile::DefaultTable();
}

HighScoreMenu::~HighScoreMenu() {}

void HighScoreMenu::Create(MenuHost* app) {
    m_app = app;
    m_background = std::make_unique<PictureNidget>(0, 0, 1, 1);
    // The v range stops at 0.25, so a quarter of the picture's height is left out.
    const float u[4] = {0, 1, 1, 0}, v[4] = {1, 1, 0.25f, 0.25f};
    m_background->SetImageOnFirstDraw(".\\data\\forest_highscore.jpg", u, v);
    m_rowGlow = std::make_unique<Overlay>(kGlowLeft, 0, kGlowWidth, kGlowHeight);
    NFont* font = &app->GetBitmapFont();
    const float cu[4] = {0, 1, 1, 0}, cv[4] = {1, 1, 0, 0};
    for (int i = 0; i < kTableEntries; ++i) {
        const float y = RowY(i);
        m_names[i] = new TextEntryNidget("", font, 0.2f, y);
        m_names[i]->SetCaretImage(&app->GetTexture(TEX_Button1), cu, cv);
        m_names[i]->SetMaxLength(static_cast<int>(ScoreEntry::kMaxName));
        m_levels[i] = new TextNidget("", font, 0.575f, y);
        m_scores[i] = new TextNidget("", font, 0.8f, y);
        for (TextNidget* t : {static_cast<TextNidget*>(m_names[i]), m_levels[i], m_scores[i]}) {
            t->SetScale(0.7f);
            // Scores are aligned right at 0.8 so that their last digits line up whatever their
            // length. The headers below use the same columns.
            t->SetAlignment(t == m_scores[i] ? TextNidget::ALIGN_Right : TextNidget::ALIGN_Left,
                            TextNidget::ALIGN_Top);
            AddOwnedChild(t);
        }
    }
    const char* const headers[3] = {"Name", "Level", "Score"};
    const float xs[3] = {0.2f, 0.575f, 0.8f};
    for (int i = 0; i < 3; ++i) {
        m_headers[i] = new TextNidget(headers[i], font, xs[i], 0.19f);
        m_headers[i]->SetScale(0.7f);
        m_headers[i]->SetAlignment(i == 2 ? TextNidget::ALIGN_Right : TextNidget::ALIGN_Left,
                                   TextNidget::ALIGN_Top);
        AddOwnedChild(m_headers[i]);
    }
    m_title = new TextNidget("Relaxed High Scores", font, 0.5f, 0.05f);
    m_title->SetAlignment(TextNidget::ALIGN_Centre, TextNidget::ALIGN_Top);
    AddOwnedChild(m_title);
    m_back =
        MakeMenuButton(app, (1.0f - kBackWidth) * 0.5f, 0.85f, kBackWidth, kBackHeight, "Back");
    m_back->SetShortcut(VK_ESCAPE);
    m_next = MakeMenuButton(app, 0.85f, 0.85f, 0.12f, kBackHeight, "Next");
    AddOwnedChild(m_back);
    AddOwnedChild(m_next);
}

void HighScoreMenu::SelectTable(int table) {
    m_currentTable = table;
    ShowTable();
}

// Only a qualifying score waits to be entered: one that does not must not
// turn up later in another table.
bool HighScoreMenu::Qualifies(int score, int level) {
    // Strictly greater than the last entry: with 500 in last place, 500 fails and 501 qualifies.
    const bool qualifies = score > m_tables[m_currentTable][kTableEntries - 1].score;
    m_pendingScore = qualifies ? score : 0;
    m_pendingLevel = qualifies ? level : 0;
    return qualifies;
}

void HighScoreMenu::ShowTable() {
    m_title->SetText(m_currentTable == TABLE_Arcade ? "Arcade High Scores" : "Relaxed High Scores");
    const ScoreTable& table = m_tables[m_currentTable];
    for (int i = 0; i < kTableEntries; ++i) {
        m_names[i]->SetText(table[static_cast<size_t>(i)].name);
        m_scores[i]->SetText(std::to_string(table[static_cast<size_t>(i)].score));
        m_levels[i]->SetText(std::to_string(table[static_cast<size_t>(i)].level));
        m_scores[i]->SetColour(1, 1, 1, 1);
        m_levels[i]->SetColour(1, 1, 1, 1);
        m_levels[i]->Show();
    }
}

void HighScoreMenu::Attach(ScreenManager* manager) {
    Nidget::Attach(manager);
    // The transition is set on each Attach, and only if the main menu exists by then.
    if (MainMenu* menu = m_app->GetMainMenu())
        m_back->SetTransition(menu, this, 720.0f, -1, 2, 1);
    ShowTable();
    // Cleared before BeginEntry, which takes a row of 0 or more as a sign that InsertPending has
    // placed a score.
    m_editingRow = -1;
    BeginEntry();
    // Cleared only now because BeginEntry still shows the score. Left in place, it would be
    // inserted again the next time the menu is attached.
    m_pendingScore = 0;
}

// A pending score goes in above the first lower one (older entries win
// ties) and the player is asked for a name.
void HighScoreMenu::InsertPending() {
    ScoreTable& table = m_tables[m_currentTable];
    for (int i = 0; i < kTableEntries; ++i) {
        // With 900, 700, 700, 400 and a pending 700, the first three are passed over and the new
        // entry takes index 3, pushing 400 down. A pending 0 finds no place among scores of zero
        // or more, so m_editingRow stays as it was.
        if (table[static_cast<size_t>(i)].score >= m_pendingScore)
            continue;
        // Copies from the bottom up, so each entry is moved before it is overwritten; the last one
        // drops out of the table.
        for (int j = kTableEntries - 1; j > i; --j)
            table[static_cast<size_t>(j)] = table[static_cast<size_t>(j - 1)];
        // The name is a placeholder until CommitName or KeepPendingEntry replaces it.
        table[static_cast<size_t>(i)] = {"BBB", m_pendingLevel, m_pendingScore};
        m_editingRow = i;
        return;
    }
}

void HighScoreMenu::BeginEntry() {
    InsertPending();
    if (m_editingRow < 0)
        return;
    // With Next hidden the player cannot switch tables, so m_editingRow keeps referring to the
    // table it was set for.
    m_next->Hide();
    // The insertion moved rows down, so all the texts are filled again before the prompt replaces
    // the placeholder name.
    ShowTable();
    TextEntryNidget* field = m_names[m_editingRow];
    if (m_manager != nullptr)
        m_manager->SetFocus(field);
    field->SetText(kPrompt);
    // The first key replaces the whole prompt. KeepPendingEntry also uses this flag to tell an
    // untouched prompt from a typed name.
    field->SetReplaceOnNextKey(true);
    field->SetMaxLength(static_cast<int>(ScoreEntry::kMaxName));
    m_scores[m_editingRow]->SetText(std::to_string(m_pendingScore));
    m_levels[m_editingRow]->SetText(std::to_string(m_pendingLevel));
    field->BeginEditing();
}

void HighScoreMenu::CommitName() {
    TextEntryNidget* field = m_names[m_editingRow];
    // The name has to reach the table before SaveScores, and m_editingRow is still needed as the
    // index, so it is reset afterwards.
    m_tables[m_currentTable][static_cast<size_t>(m_editingRow)].name = field->GetText();
    field->EndEditing();
    if (m_manager != nullptr)
        m_manager->ClearFocus();
    m_app->SaveScores();
    m_editingRow = -1;
    m_next->Show();
}

// Handles two cases: a name being typed, or a score that qualified but whose menu has not been
// attached yet. In the second, InsertPending sets m_editingRow, so both end in the same store and
// save. With neither, nothing is written.
void HighScoreMenu::KeepPendingEntry() {
    std::string name;
    if (m_editingRow >= 0) {
        TextEntryNidget* field = m_names[m_editingRow];
        if (!field->WillReplaceOnNextKey())
            name = field->GetText();
        field->EndEditing();
    } else if (m_pendingScore > 0) {
        InsertPending();
        m_pendingScore = 0;
    }
    if (m_editingRow < 0)
        return;
    m_tables[m_currentTable][static_cast<size_t>(m_editingRow)].name =
        name.empty() ? "Player" : name;
    m_editingRow = -1;
    m_app->SaveScores();
}

void HighScoreMenu::Detach() {
    if (m_manager != nullptr)
        m_manager->ClearFocus();
    Nidget::Detach();
}

void HighScoreMenu::Draw(float dt) {
    // The background is not a child, so the menu's own alpha is handed to it before each draw.
    m_background->SetAlpha(m_alpha);
    m_background->Draw(dt);
    DrawRowGlow();
}

// Its background and the glow behind a name being written, over the whole
// screen; the glow's row says where it lies.
bool HighScoreMenu::GetLook(NidgetLook* look) const {
    NidgetLook background;
    if (!m_background->GetLook(&background))
        return false;
    *look = NidgetLook{};
    look->box = {0.0f, 0.0f, 1.0f, 1.0f};
    look->Mix(background.key).Mix(background.covers).Mix(m_alpha);
    // Mixing in the row, or -1 without a glow, changes the key when the glow appears, moves or
    // goes.
    look->Mix(IsRowGlowShown() ? m_editingRow : -1);
    look->covers = background.covers && background.box.Contains(look->box);
    return true;
}

bool HighScoreMenu::IsRowGlowShown() const {
    return m_editingRow >= 0 && !m_names[m_editingRow]->IsFinished();
}

// Drawn before the rows' texts (they are children, drawn after the menu).
void HighScoreMenu::DrawRowGlow() {
    if (!IsRowGlowShown())
        return;
    const float y = RowY(m_editingRow) + kGlowTop;
    // The halo comes first so that the stronger band lies on top of it. The halo is 0.058 + 2 *
    // 0.01 = 0.078 tall with a radius of 0.039, so both shapes have fully round ends.
    const struct { float grow, alpha; } passes[] = {{kHalo, kHaloAlpha}, {0.0f, kGlowAlpha}};
    for (const auto& pass : passes) {
        m_rowGlow->SetPosition(kGlowLeft - pass.grow, y - pass.grow);
        m_rowGlow->SetSize(kGlowWidth + 2 * pass.grow, kGlowHeight + 2 * pass.grow);
        m_rowGlow->SetRounded(true, kGlowHeight * 0.5f + pass.grow);
        m_rowGlow->SetColour(kGlowColour[0], kGlowColour[1], kGlowColour[2], pass.alpha);
        m_rowGlow->SetAlpha(m_alpha);
        m_rowGlow->Draw(0.0f);
    }
}

void HighScoreMenu::Update(float dt) {
    // Committing comes first, so the finished row already takes the drifting colour in this same
    // update.
    if (m_editingRow >= 0 && m_names[m_editingRow]->IsFinished())
        CommitName();
    Glow(dt);
    for (int i = 0; i < kTableEntries; ++i) {
        m_scores[i]->SetColour(m_colour[0], m_colour[1], m_colour[2], 1);
        m_levels[i]->SetColour(m_colour[0], m_colour[1], m_colour[2], 1);
        // The name being typed is skipped and keeps the field's own colour.
        if (i != m_editingRow || m_names[i]->IsFinished())
            m_names[i]->SetColour(m_colour[0], m_colour[1], m_colour[2], 1);
    }
}

// The rows drift from colour to colour; each arrival sets off a burst.
void HighScoreMenu::Glow(float dt) {
    bool arrived = true;
    for (int c = 0; c < 3; ++c) {
        const float step = dt * 0.5f;
        // Each channel moves 0.5 a second, so the first drift from 0 to 1 takes two seconds. The
        // min and max stop it exactly on the target, which is what makes the equality test below
        // reliable.
        if (m_colour[c] < m_target[c])
            m_colour[c] = std::min(m_target[c], m_colour[c] + step);
        else if (m_colour[c] > m_target[c])
            m_colour[c] = std::max(m_target[c], m_colour[c] - step);
        arrived = arrived && m_colour[c] == m_target[c];
    }
    if (!arrived)
        return;
    // New targets are picked only when all three channels have arrived, in thousandths from 0 to
    // 0.999.
    for (float& t : m_target)
        t = static_cast<float>(EffectRandom::Next() % 1000) / 1000.0f;
    Burst();
}

void HighScoreMenu::Burst() {
    const float x = EffectRandom::Unit();
    const float y = EffectRandom::Unit();
    for (int i = 0; i < kBurst; ++i) {
        auto* sparkle = new FreeSparkle(x, y, 0.01f, 45.0f, &m_app->GetTexture(TEX_Sparkle2),
                                        FreeSparkle::MODE_Homing, true);
        // Separate variables fix the order of the two random draws; as call arguments their order
        // would be unspecified. All sparkles start at one point and each gets its own target.
        const float tx = EffectRandom::Unit();
        const float ty = EffectRandom::Unit();
        sparkle->SetTarget(tx, ty);
        AddEffect(sparkle);
    }
}

void HighScoreMenu::OnClick(int, Nidget* sender) {
    if (sender == m_back) {
        // Leaving in the middle of a name commits the field's text as it stands. The change of
        // screen comes from the transition set in Attach.
        if (m_editingRow >= 0)
            CommitName();
    } else if (sender == m_next) {
        // Swaps table 0 for 1 and back.
        SelectTable(1 - m_currentTable);
    }
}
