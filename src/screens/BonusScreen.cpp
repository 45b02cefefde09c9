/*
 * Plays the summary after a level as a sequence of 14 steps that Update drives. The time, the
 * counts and the layout have to be set before OnShow, which rewinds the sequence, works out the
 * rating and hides the rows. Step then shows one text or advances one number per call, and m_skip
 * lets Update run all remaining steps at once. The closing click starts a slide whose end arrives
 * in OnTweenDone and passes control back to the LevelUpScreen. Init must have run before the
 * screen is placed or shown, as it creates the texts.
 */
#include "BonusScreen.h"

#include "GameResources.h"
#include "LevelUpScreen.h"
#include "SharedResources.h"
#include "core/GameRandom.h"
#include "core/ScreenManager.h"
#include "effects/FreeSparkle.h"
#include "widgets/Overlay.h"
#include "widgets/TextNidget.h"

#include <cstdio>

namespace {

enum { TAG_SlidOut = 1 };
// The value column stands clear of the longest label ("Minimum Moves").
constexpr float kValueX = 0.57f;
// Offsets from the screen's own y. Rows 0 to 3 have sparkles, whose heights are repeated as plain
// numbers in Step and CountTime; change them together.
constexpr float kRowHeights[BonusScreen::kRows] = {0.35f, 0.43f, 0.51f, 0.59f, 0.67f};
const char* const kLevelLabels[3] = {"Triples", "Quads", "Qintuplets"};
const char* const kPuzzleLabels[3] = {"Minimum Moves", "Moves Used", "Resets Used"};
constexpr int kTimeStep = 5;

} // namespace

BonusScreen::BonusScreen(GameResources* app, LevelUpScreen* levelUp)
    : Nidget(0, 0, 1, 1), m_levelUp(levelUp), m_app(app) {}

BonusScreen::~BonusScreen() {}

void BonusScreen::Init() {
    m_panel = new Overlay(0.1f, 0.175f, 0.65f, 0.6f);
    m_panel->Init();
    AddOwnedChild(m_panel);
    m_title = new TextNidget("Level Complete!", &m_app->GetBitmapFont(), 0.5f, 0.2f);
    m_title->SetAlignment(TextNidget::ALIGN_Centre, TextNidget::ALIGN_Top);
    m_title->SetColour(1, 1, 0, 1);
    m_title->SetScale(1.5f);
    AddOwnedChild(m_title);
    const char* const texts[2 * kRows] = {
        "Time", "0:00", "Triples", "0", "Quads", "0", "Qintuplets", "0", "Skill", "Still Learning"};
    // Labels take the even places and values the odd ones, which GetLabel and GetValue rely on: i
    // = 5 is the value of row 2, at height 0.51.
    for (int i = 0; i < 2 * kRows; ++i) {
        const float x = i % 2 == 0 ? 0.25f : kValueX;
        m_rows[i] = new TextNidget(texts[i], &m_app->GetSmallFont(), x, kRowHeights[i / 2]);
        m_rows[i]->SetAlignment(TextNidget::ALIGN_Left, TextNidget::ALIGN_Top);
        m_rows[i]->SetColour(1, 1, 0, 1);
        AddOwnedChild(m_rows[i]);
    }
    // Has to come last, since SetPosition moves the panel, the title and every row. Its offsets,
    // not the coordinates used above, decide where they end up.
    SetPosition(1.5f, 1.5f);
}

void BonusScreen::SetPuzzleLayout(bool puzzle) {
    m_puzzleLayout = puzzle;
    for (int i = 0; i < 3; ++i)
        GetLabel(i + 1)->SetText(puzzle ? kPuzzleLabels[i] : kLevelLabels[i]);
}

void BonusScreen::SetPosition(float x, float y) {
    Nidget::SetPosition(x, y);
    m_panel->SetPosition(x + 0.175f, y + 0.175f);
    m_title->SetPosition(x + 0.5f, y + 0.2f);
    for (int row = 0; row < kRows; ++row) {
        GetLabel(row)->SetPosition(x + 0.25f, y + kRowHeights[row]);
        GetValue(row)->SetPosition(x + kValueX, y + kRowHeights[row]);
    }
}

std::string BonusScreen::Rate() const {
    // A puzzle with a minimum of 10 moves, 12 used, one reset and 45 seconds gives 10 - 12 + 22 -
    // 2 - 4 = 14, "Adept". In a level, 4 quads and 3 quintuplets give 4 + 6 = 10, which is not
    // above 10, so "Pretty Good"; triples do not count.
    const int b = m_puzzleLayout ? m_count1 - m_count2 + 22 - 2 * m_count3 - m_time / 10
                                 : m_count2 + 2 * m_count3;
    if (b > 20)
        return "Expert";
    if (b > 15)
        return "Advanced";
    if (b > 10)
        return "Adept";
    if (b > 5)
        return "Pretty Good";
    return "Still Learning";
}

void BonusScreen::OnShow() {
    m_revealTimer = 0.0f;
    m_revealStep = 0;
    m_shownTime = 0;
    m_shownCount[0] = m_shownCount[1] = m_shownCount[2] = 0;
    m_skip = false;
    m_leaving = false;
    // The rating is fixed here, so counts changed while the summary is up do not alter it.
    GetValue(4)->SetText(Rate());
    for (TextNidget* row : m_rows) {
        row->SetScale(m_app->GetComfort().TextScale());
        row->Hide();
    }
}

void BonusScreen::Update(float dt) {
    m_revealTimer += dt;
    while (m_revealStep < 14) {
        const float wait = m_revealStep == 7 ? 0.05f : 0.15f;
        if (!m_skip && m_revealTimer <= wait)
            return;
        // Set to zero instead of reduced by the wait, so a long frame does not make several steps
        // follow in a rush. Without a skip, one call runs at most one step.
        m_revealTimer = 0.0f;
        Step();
        if (!m_skip)
            return;
    }
}

// One step of the reveal: labels and values appear in turn, and the numbers
// count up.
void BonusScreen::Step() {
    // The four counting steps stay on their number until it is reached, so a call may leave
    // m_revealStep unchanged. Each follows the step that showed its value, and they match the -1
    // places in kText.
    switch (m_revealStep) {
    case 2:
        CountTime();
        return;
    case 5:
        CountRow(&m_shownCount[0], m_count1, 1, 0.43f);
        return;
    case 8:
        CountRow(&m_shownCount[1], m_count2, 2, 0.51f);
        return;
    case 11:
        CountRow(&m_shownCount[2], m_count3, 3, 0.59f);
        return;
    default: {
        // Steps 0, 1, 3, 4, ... show the texts in order: label, then value.
        static const int kText[14] = {0, 1, -1, 2, 3, -1, 4, 5, -1, 6, 7, -1, 8, 9};
        if (m_revealStep < 14 && kText[m_revealStep] >= 0)
            m_rows[kText[m_revealStep]]->Show();
        ++m_revealStep;
    }
    }
}

void BonusScreen::CountTime() {
    // With m_time = 12 the display goes 5, 10, and then 15 is past the end, so it is set to
    // exactly 12 and the step is over. A time of 0 or a skip ends the step on the first call.
    if (m_shownTime < m_time)
        m_shownTime += kTimeStep;
    if (m_shownTime < m_time && !m_skip) {
        Sparkle(0.43f);
    } else {
        m_shownTime = m_time;
        ++m_revealStep;
        if (!m_skip)
            Sparkle(0.43f);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", m_shownTime / 60, m_shownTime % 60);
    GetValue(0)->SetText(text);
}

void BonusScreen::CountRow(int* shown, int real, int row, float sparkleY) {
    // The same pattern in steps of one: a count of 3 takes three calls, a count of 0 takes one and
    // still sparkles.
    if (*shown < real)
        ++*shown;
    if (*shown < real && !m_skip) {
        Sparkle(sparkleY);
    } else {
        *shown = real;
        ++m_revealStep;
        if (!m_skip)
            Sparkle(sparkleY);
    }
    GetValue(row)->SetText(std::to_string(*shown));
}

void BonusScreen::Sparkle(float y) {
    auto* sparkle = new FreeSparkle(0.5f, y, 0.01f, 45.0f, &m_app->GetTexture(TEX_Sparkle2),
                                    FreeSparkle::MODE_Homing, false);
    // Two statements fix the order of the random draws; as arguments of one call they could be
    // evaluated either way round.
    const float tx = EffectRandom::Unit();
    const float ty = EffectRandom::Unit();
    sparkle->SetTarget(tx, ty);
    AddEffect(sparkle);
}

void BonusScreen::MouseDown(int) {
    if (m_revealStep < 13) {
        // The click only sets the flag; the next Update runs the remaining steps without their
        // waits.
        m_skip = true;
        return;
    }
    if (m_manager != nullptr && !m_leaving) {
        // Keeps a second click during the slide from starting another tween and closing the
        // summary twice. OnShow clears it.
        m_leaving = true;
        m_manager->AddMoveTween({this}, 0.0f, -1.0f, 0.0f, 0.0f, 0.2f, this, TAG_SlidOut);
    }
}

void BonusScreen::ChildMouseDown(int button, Nidget*) {
    MouseDown(button);
}

void BonusScreen::OnTweenDone(int tag) {
    if (tag == TAG_SlidOut)
        m_levelUp->CloseSummary();
}
