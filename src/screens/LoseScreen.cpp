/*
 * Runs the end of play as a row of steps that Update advances by elapsed time: announce, fade in,
 * hold, then finish at once or wait for a click on the panel. The reason is read on the first
 * Update after OnShow and the continue flag only when the hold ends, so each must be set by then.
 * Step 5 is what IsDone reports; Reset moves on to 6, where nothing happens until OnShow goes back
 * to 0.
 */
#include "LoseScreen.h"

#include "GameResources.h"
#include "LoseScreenPopup.h"
#include "SharedResources.h"
#include "core/AppHost.h"
#include "media/SoundEngine.h"
#include "widgets/TextNidget.h"

#include <cassert>

namespace {

constexpr float kFadeIn = 2.0f;
constexpr float kHold = 2.0f;

} // namespace

LoseScreen::LoseScreen(GameResources* app, GameScreen* gameScreen)
    : Nidget(0, 0, 1, 1), m_gameScreen(gameScreen), m_app(app) {}

LoseScreen::~LoseScreen() {}

void LoseScreen::Init() {
    m_popup = new LoseScreenPopup(m_app);
    m_popup->Init();
    m_popup->Hide();
    AddOwnedChild(m_popup);
    m_message = new TextNidget("No More Moves", &m_app->GetBitmapFont(), 0.5f, 0.5f);
    m_message->SetAlignment(TextNidget::ALIGN_Centre, TextNidget::ALIGN_Middle);
    m_message->SetColour(1, 1, 1, 0);
    m_message->Hide();
    AddOwnedChild(m_message);
    m_step = 0;
}

void LoseScreen::OnShow() {
    m_step = 0;
    m_popup->Hide();
    m_message->Hide();
}

void LoseScreen::Announce() {
    assert(m_reason == REASON_NoMoreMoves || m_reason == REASON_OutOfTime);
    m_timer = 0.0f;
    m_step = 1;
    m_message->Show();
    m_message->SetColour(1, 1, 1, 0);
    m_message->SetText(m_reason == REASON_OutOfTime ? "Out Of Time" : "No More Moves");
    const AppHost* host = GetHost();
    // With no host, or with the engine missing or disabled, the message still runs its course in
    // silence.
    SoundEngine* engine = host != nullptr ? host->GetSoundEngine() : nullptr;
    if (engine != nullptr && engine->IsEnabled())
        engine->PlaySound(m_app->GetSoundBuffer(SOUND_GameLost), 2.0f, 1.0f);
}

void LoseScreen::Update(float dt) {
    switch (m_step) {
    case 0:
        Announce();
        break;
    case 1:
        m_timer += dt;
        // The factor is 1 / kFadeIn, so one second in the alpha is 0.5; change the two together.
        m_message->SetColour(1, 1, 1, m_timer * 0.5f);
        if (m_timer >= kFadeIn) {
            // The frame that ends the fade may overshoot two seconds, so the alpha is pinned to
            // exactly 1.
            m_message->SetColour(1, 1, 1, 1);
            m_timer = 0.0f;
            m_step = 2;
        }
        break;
    case 2:
        m_timer += dt;
        if (m_timer < kHold)
            break;
        m_message->Hide();
        if (m_continue) {
            m_step = 5;
        } else {
            m_popup->Show();
            m_step = 4;
        }
        break;
    default: // 4 waits for a click, 5 is done, 6 rests until shown again
        break;
    }
}

// Only the waiting "Game Over" panel takes the click: the message itself
// cannot be clicked away early.
void LoseScreen::ChildMouseDown(int, Nidget*) {
    if (m_step == 4)
        m_step = 5;
}
