/*
 * Builds the panel and its yellow text once, in Init; both are centred on the window, the panel
 * since 0.2 + 0.6 / 2 and 0.3 + 0.4 / 2 both give 0.5.
 */
#include "LoseScreenPopup.h"

#include "GameResources.h"
#include "SharedResources.h"
#include "widgets/Overlay.h"
#include "widgets/TextNidget.h"

LoseScreenPopup::LoseScreenPopup(GameResources* app) : Nidget(0, 0, 1, 1), m_app(app) {}

LoseScreenPopup::~LoseScreenPopup() {}

void LoseScreenPopup::Init() {
    m_panel = new Overlay(0.2f, 0.3f, 0.6f, 0.4f);
    AddOwnedChild(m_panel);
    m_text = new TextNidget("Game Over", &m_app->GetBitmapFont(), 0.5f, 0.5f);
    m_text->SetAlignment(TextNidget::ALIGN_Centre, TextNidget::ALIGN_Middle);
    m_text->SetColour(1, 1, 0, 1);
    m_text->SetScale(1.5f);
    AddOwnedChild(m_text);
}
