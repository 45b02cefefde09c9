/*
 * Keeps two scripted wheels in the same place, one turned and one slid, and shows the one m_mode
 * picks. SetUp must run before Update, which hands both wheels to their scripts without a null
 * test.
 */
#include "HelpScreenBasic.h"

#include "BWheelHelp.h"

HelpScreenBasic::HelpScreenBasic(float x, float y) : Nidget(x, y, 0.8f, 0.8f) {}

HelpScreenBasic::~HelpScreenBasic() {}

void HelpScreenBasic::SetUp(GameResources* app, int mode) {
    m_mode = mode;
    m_rotationWheel = new BWheelHelp(nullptr);
    m_slideWheel = new BWheelHelp(nullptr);
    m_slideWheel->m_variant = false;
    for (BWheelHelp* wheel : {m_rotationWheel, m_slideWheel}) {
        wheel->SetPosition(m_x, m_y);
        wheel->SetSize(0.8f, 0.8f);
        wheel->SetResources(app);
        wheel->Init();
        wheel->StartGame(true, false, nullptr);
        wheel->Disable();
        AddOwnedChild(wheel);
    }
}

void HelpScreenBasic::OnShow() {
    if (m_rotationWheel == nullptr)
        return;
    m_rotationWheel->Hide();
    m_slideWheel->Hide();
    BWheelHelp* shown = m_mode == 1 ? m_rotationWheel : m_slideWheel;
    shown->Show();
    // StartGame rewinds the refill list to its first colour, so a page shown again gets the same
    // refills.
    shown->StartGame(true, false, nullptr);
    shown->Disable();
    (m_mode == 1 ? m_rotationScript : m_slideScript).Start();
}

void HelpScreenBasic::Update(float dt) {
    m_rotationScript.Step(dt, *m_rotationWheel);
    m_slideScript.Step(dt, *m_slideWheel);
}
