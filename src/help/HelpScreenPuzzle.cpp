/*
 * Pairs each of two scripted puzzle wheels with a small goal wheel, one pair for turning and one
 * for sliding, and shows the pair m_mode picks. SetUp must run before Update, which steps both
 * scripts without a null test.
 */
#include "HelpScreenPuzzle.h"

#include "BWheelHelpPuzzle.h"

HelpScreenPuzzle::HelpScreenPuzzle(float x, float y) : Nidget(x, y, 0.8f, 0.8f) {}

HelpScreenPuzzle::~HelpScreenPuzzle() {}

void HelpScreenPuzzle::SetUp(GameResources* app) {
    // In each pair, index 0 is the big wheel the script moves and index 1 the goal, which no
    // script touches.
    for (BWheelHelpPuzzle** pair : {m_rotation, m_slide}) {
        pair[0] = new BWheelHelpPuzzle(nullptr, false);
        pair[1] = new BWheelHelpPuzzle(nullptr, true);
        pair[0]->SetPosition(m_x, m_y);
        pair[0]->SetSize(0.8f, 0.8f);
        // The goal wheel sits right of the big wheel and below the page's
        // title (at the title's height it covered the title's end).
        pair[1]->SetPosition(0.52f, 0.16f);
        pair[1]->SetSize(0.2f, 0.2f);
        for (BWheelHelpPuzzle* wheel : {pair[0], pair[1]}) {
            wheel->m_variant = pair == m_rotation;
            wheel->SetResources(app);
            wheel->Init();
            wheel->StartGame(true, false, nullptr);
            wheel->Disable();
            AddOwnedChild(wheel);
        }
    }
}

void HelpScreenPuzzle::OnShow() {
    if (m_rotation[0] == nullptr)
        return;
    for (BWheelHelpPuzzle* wheel : {m_rotation[0], m_rotation[1], m_slide[0], m_slide[1]})
        wheel->Hide();
    BWheelHelpPuzzle** shown = m_mode == 1 ? m_rotation : m_slide;
    for (int i = 0; i < 2; ++i) {
        shown[i]->Show();
        // Started again on each showing, since the script may have left the wheel part-way or at
        // its goal.
        shown[i]->StartGame(true, false, nullptr);
        shown[i]->Disable();
    }
    (m_mode == 1 ? m_rotationScript : m_slideScript).Start();
}

void HelpScreenPuzzle::Update(float dt) {
    m_rotationScript.Step(dt, *m_rotation[0]);
    m_slideScript.Step(dt, *m_slide[0]);
}
