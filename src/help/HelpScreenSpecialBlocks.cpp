/*
 * Shows one help page by itself or a sequence of them, each with a title, a body text and, where
 * it has one, a demonstration. The two Show methods store the page and sequence state and hand the
 * screen to the manager; Attach calls ShowPage, and OnClick calls it again for each page turned.
 * Detach records the wish not to see the help again and reports it through m_seenChanged. Create
 * must run first, since the other methods use its widgets without testing them. Update moves only
 * the progress ring, and only on the two goal pages.
 */
#include "HelpScreenSpecialBlocks.h"

#include "GameResources.h"
#include "HelpPages.h"
#include "HelpScreenBasic.h"
#include "HelpScreenPuzzle.h"
#include "HelpTypes.h"
#include "MenuButton.h"
#include "ProgressRing.h"
#include "SharedResources.h"
#include "SpecialBlockHelpWheel.h"
#include "core/ScreenManager.h"
#include "platform/WindowMessages.h"
#include "widgets/Button.h"
#include "widgets/CheckboxNidget.h"
#include "widgets/Overlay.h"
#include "widgets/TextNidget.h"

#include <cassert>

namespace {

constexpr float kU[4] = {0, 1, 1, 0};
constexpr float kV[4] = {1, 1, 0, 0};

// The arcade goal's ring: each value it reaches sends it on to the next.
struct GoalStep {
    float at, next, speed;
};
// The values form a loop: 0.5, 0.3, 0.4, 0.2, 0.35, 0.33, 0.55, 0.53, 0.75 and back to 0.5.
// RunArcadeGoal compares them with ==, so each next must be written exactly like the at of another
// row, and no at may appear twice, since the first row that matches wins.
constexpr GoalStep kArcadeGoal[] = {
    {0.5f, 0.3f, 0.1f},   {0.3f, 0.4f, 0.25f},   {0.4f, 0.2f, 0.1f},
    {0.2f, 0.35f, 0.25f}, {0.35f, 0.33f, 0.1f},  {0.33f, 0.55f, 0.25f},
    {0.55f, 0.53f, 0.1f}, {0.53f, 0.75f, 0.25f}, {0.75f, 0.5f, 0.1f},
};

} // namespace

HelpScreenSpecialBlocks::HelpScreenSpecialBlocks() : Nidget(0, 0, 1, 1) {}

HelpScreenSpecialBlocks::~HelpScreenSpecialBlocks() {}

Button* HelpScreenSpecialBlocks::MakeButton(float x, const char* label) {
    Button* button = MakeMenuButton(m_app, x, 0.85f, m_buttonWidth, m_buttonHeight, label);
    button->SetLabelScale(0.75f);
    return button;
}

void HelpScreenSpecialBlocks::Create(GameResources* app, std::function<void()> seenChanged) {
    m_app = app;
    m_seenChanged = std::move(seenChanged);
    m_panel = new Overlay(0.05f, 0.05f, 0.7f, 0.9f);
    m_helpWheel = new SpecialBlockHelpWheel(nullptr);
    m_helpWheel->SetPosition(0.0f, 0.0f);
    m_helpWheel->SetSize(0.8f, 0.8f);
    m_helpWheel->SetResources(app);
    m_helpWheel->Init();
    m_magicButton = Wheel::CreateMagicButton(0.355f, 0.21f, app);
    m_title = new TextNidget("", &app->GetBitmapFont(), 0.4f, 0.1f);
    m_title->SetAlignment(TextNidget::ALIGN_Centre, TextNidget::ALIGN_Top);
    m_body = new TextNidget("", &app->GetSmallFont(), 0.1f, 0.35f);
    // Lines break before they reach the panel's right margin (as far from
    // its edge as the body's left edge is from the panel's).
    m_body->SetWrapWidth(0.6f);
    m_basic = new HelpScreenBasic(0.0f, -0.05f);
    m_basic->SetUp(app, 1);
    m_puzzle = new HelpScreenPuzzle(0.0f, 0.0f);
    m_puzzle->SetUp(app);
    m_ring = new ProgressRing(0.2f, 0.17f, 0.4f, 0.4f);
    m_ring->SetInnerRadius(0.7f);
    m_ring->SetBackgroundTexture(&app->GetTexture(TEX_CapGray));
    m_ring->SetFillTexture(&app->GetTexture(TEX_CapGray));
    m_ring->SetSparkleTexture(&app->GetTexture(TEX_Sparkle2));
    m_ring->SetBackgroundColour(0.5f, 0.5f, 0.7f, 0.6f);
    m_ring->SetFillColour(0.2f, 0.2f, 1.0f, 0.7f);
    m_ring->SetSpeed(0.3f);
    m_hide = new CheckboxNidget(0.1f, 0.8625f, 0.05f, 0.05f, 0.01f, "Hide This Help");
    m_hide->SetFont(&app->GetSmallFont());
    m_hide->SetImages(&app->GetTexture(TEX_CheckboxOn), kU, kV, &app->GetTexture(TEX_CheckboxOff),
                      kU, kV);
    m_hide->Init();
    // A little smaller than the page text, so the caption stops short of
    // the "Skip" button beside it.
    m_hide->SetLabelScale(0.75f);
    // Ok and Next share one place, and Ok and Skip share Escape; this works because ShowButtons
    // never offers either pair together.
    m_ok = MakeButton(0.625f, "Ok");
    m_next = MakeButton(0.625f, "Next");
    m_back = MakeButton(0.5f, "Back");
    m_skip = MakeButton(0.375f, "Skip");
    // Escape leaves the help, from any page.
    m_ok->SetShortcut(VK_ESCAPE);
    m_skip->SetShortcut(VK_ESCAPE);
    for (Nidget* child :
         std::vector<Nidget*>{m_panel, m_helpWheel, m_magicButton, m_title, m_body, m_basic,
                              m_puzzle, m_ring, m_hide, m_ok, m_next, m_back, m_skip})
        AddOwnedChild(child);
}

void HelpScreenSpecialBlocks::ShowSpecialBlockHelp(int type, bool onlyIfNotSeen,
                                                   ScreenManager* manager) {
    assert(type < HELP_NumScreens);
    m_inSequence = false;
    m_page = type;
    // Kept for the whole showing: the hide box appears only on help opened this way, and Detach
    // records nothing without it.
    m_automatic = onlyIfNotSeen;
    if (onlyIfNotSeen && IsHelpScreenSeen(type))
        return;
    m_hide->SetChecked(false);
    manager->AddScreen(this);
}

void HelpScreenSpecialBlocks::ShowHelpSequence(int seq, bool onlyIfNotSeen,
                                               ScreenManager* manager) {
    assert(seq < HelpSequence_Total);
    m_inSequence = true;
    m_sequenceNum = seq;
    m_sequenceIndex = 0;
    m_page = gHelpSequence[seq][0];
    m_sequenceLength = 0;
    // Counts up to the -1 without including it, so {5, 6, 9, -1} gives 3 and its last page has
    // index 2.
    while (gHelpSequence[seq][m_sequenceLength] != -1)
        ++m_sequenceLength;
    m_automatic = onlyIfNotSeen;
    if (onlyIfNotSeen && IsHelpSequenceSeen(seq))
        return;
    m_hide->SetChecked(false);
    manager->AddScreen(this);
}

void HelpScreenSpecialBlocks::Attach(ScreenManager* manager) {
    Nidget::Attach(manager);
    ShowPage();
}

// Large text as large as the page has room for: never down into the row of
// buttons and the "Hide This Help" box, and never smaller than normal.
void HelpScreenSpecialBlocks::FitLargeText() {
    constexpr float kBodyBottom = 0.85f, kStep = 0.05f;
    // With a text scale of 1.3 this tries about 1.3, 1.25 and so on down to 1.05, and keeps the
    // first whose bottom edge is at most 0.85. A page with a bodyOffset of 0.225 starts at 0.575,
    // which leaves 0.275 for its text, against 0.5 for a page without one.
    for (float scale = m_app->GetComfort().TextScale(); scale > 1.0f; scale -= kStep) {
        m_body->SetScale(scale);
        if (m_body->GetY() + m_body->GetH() <= kBodyBottom)
            return;
    }
    m_body->SetScale(1.0f);
}

void HelpScreenSpecialBlocks::ShowPage() {
    m_ring->Hide();
    m_ring->SetValue(0.0f);
    m_ring->SetTarget(0.0f);
    for (Nidget* n : {static_cast<Nidget*>(m_helpWheel), static_cast<Nidget*>(m_magicButton),
                      static_cast<Nidget*>(m_basic), static_cast<Nidget*>(m_puzzle)})
        n->Hide();
    switch (m_page) {
    case HELP_TypeBomb:
    case HELP_TypeSuperBomb:
    case HELP_TypeLock:
    case HELP_TypeTough:
        m_helpWheel->Show();
        m_helpWheel->m_helpType = m_page;
        m_helpWheel->StartGame(true, false, nullptr);
        m_helpWheel->Disable();
        break;
    case HELP_TypeNukeButton:
        m_magicButton->Show();
        m_magicButton->Disable();
        break;
    case HELP_TypeControl1:
    case HELP_TypeControl2:
        // The mode is set before Show because HelpScreenBasic::OnShow picks its wheel and script
        // by it.
        m_basic->SetMode(m_page == HELP_TypeControl1 ? 1 : 0);
        m_basic->Show();
        break;
    case HELP_TypePuzzle1:
    case HELP_TypePuzzle2:
        m_puzzle->SetMode(m_page == HELP_TypePuzzle1 ? 1 : 0);
        m_puzzle->Show();
        break;
    case HELP_TypeGoalNormal:
    case HELP_TypeGoalArcade:
        m_ring->Show();
        // The arcade ring starts at 0.5 because that is a value in kArcadeGoal; from 0 no row
        // would match and the ring would stay still. The normal ring starts empty, which is
        // RunNormalGoal's cue to fill it.
        m_ring->SetValue(m_page == HELP_TypeGoalNormal ? 0.0f : 0.5f);
        m_ring->SetTarget(m_page == HELP_TypeGoalNormal ? 0.0f : 0.5f);
        break;
    default:
        break;
    }
    const HelpPage& page = gHelpPages[m_page];
    m_title->SetText(page.title);
    m_body->SetScale(1.0f);
    m_body->SetText(page.body);
    m_body->SetPosition(0.1f, 0.35f + page.bodyOffset);
    // Needs the new text and position in place, since it measures the body's bottom edge from
    // them.
    FitLargeText();
    ShowButtons();
    if (m_automatic)
        m_hide->Show();
    else
        m_hide->Hide();
}

void HelpScreenSpecialBlocks::ShowButtons() {
    for (Button* button : {m_ok, m_back, m_next, m_skip}) {
        button->Hide();
        button->Disable();
    }
    auto offer = [](Button* button) {
        button->Show();
        button->Enable();
    };
    if (!m_inSequence) {
        offer(m_ok);
        return;
    }
    // In a sequence of three pages, index 0 offers Next and Skip, index 1 Back, Next and Skip, and
    // index 2 Back and Ok.
    if (m_sequenceIndex > 0)
        offer(m_back);
    if (m_sequenceIndex + 1 == m_sequenceLength) {
        offer(m_ok);
    } else {
        offer(m_next);
        offer(m_skip);
    }
}

void HelpScreenSpecialBlocks::OnClick(int, Nidget* sender) {
    if (sender == m_ok || (m_inSequence && sender == m_skip)) {
        m_manager->RemoveScreen(this);
    } else if (m_inSequence && sender == m_next) {
        // Next is offered only before the last page, so this step does not land on the closing -1.
        ++m_sequenceIndex;
        assert(gHelpSequence[m_sequenceNum][m_sequenceIndex] != -1);
        m_page = gHelpSequence[m_sequenceNum][m_sequenceIndex];
        ShowPage();
    } else if (m_inSequence && sender == m_back) {
        --m_sequenceIndex;
        assert(m_sequenceIndex >= 0);
        assert(gHelpSequence[m_sequenceNum][m_sequenceIndex] != -1);
        m_page = gHelpSequence[m_sequenceNum][m_sequenceIndex];
        ShowPage();
    }
}

// Leaving with "Hide This Help" checked keeps the page (or the whole
// sequence) from showing itself again.
void HelpScreenSpecialBlocks::Detach() {
    Nidget::Detach();
    // Help opened on request leaves the seen flags alone. Ok and Skip count alike here, so
    // skipping with the box checked marks the whole sequence, even the pages not reached.
    if (!m_automatic || !m_hide->IsChecked())
        return;
    if (m_inSequence)
        SetHelpSequenceSeen(m_sequenceNum, true);
    else
        SetHelpScreenSeen(m_page, true);
    if (m_seenChanged)
        m_seenChanged();
}

void HelpScreenSpecialBlocks::Update(float dt) {
    if (m_page == HELP_TypeGoalNormal)
        RunNormalGoal(dt);
    else if (m_page == HELP_TypeGoalArcade)
        RunArcadeGoal();
}

// Fills over six seconds, stays full four, and starts again.
void HelpScreenSpecialBlocks::RunNormalGoal(float dt) {
    if (m_ring->GetValue() == 0.0f && !m_ring->IsFilling()) {
        m_ring->SetTarget(1.0f);
        m_ring->SetSpeed(1.0f / 6.0f);
        m_timer = 0.0f;
    }
    // The timer runs only while the ring is exactly full; emptying the ring is what lets the test
    // above start a new fill.
    if (m_ring->GetValue() == 1.0f) {
        m_timer += dt;
        if (m_timer > 4.0f) {
            m_ring->SetValue(0.0f);
            m_timer = 0.0f;
        }
    }
}

// Rises and drains in turn, as an arcade level does.
void HelpScreenSpecialBlocks::RunArcadeGoal() {
    // Past this test the value equals its target, which came from ShowPage's 0.5 or from a row's
    // next, so the exact comparison below finds its row.
    if (m_ring->IsFilling() || m_ring->GetValue() != m_ring->GetTarget())
        return;
    for (const GoalStep& step : kArcadeGoal)
        if (m_ring->GetValue() == step.at) {
            m_ring->SetTarget(step.next);
            m_ring->SetSpeed(step.speed);
            return;
        }
}
