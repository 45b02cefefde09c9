/*
 * Builds menu widgets from the shared pictures, fonts and label colour. Each function returns a
 * new object and keeps no pointer to it, so the caller must see to its deletion; the textures and
 * fonts are passed by address and must outlive the widget.
 */
#include "MenuButton.h"

#include "GameResources.h"
#include "SharedResources.h"
#include "widgets/Button.h"
#include "widgets/CheckboxNidget.h"

Button* MakeMenuButton(GameResources* resources, float x, float y, float w, float h,
                       const char* label) {
    auto* button = new Button(x, y, w, h);
    const float u[4] = {0, 1, 1, 0}, v[4] = {1, 1, 0, 0};
    button->SetTexture(&resources->GetTexture(TEX_Button1), u, v);
    const float* c = resources->GetButtonTextColour();
    button->SetText(label, &resources->GetBitmapFont(), c[0], c[1], c[2], c[3]);
    return button;
}

CheckboxNidget* MakeMenuCheckbox(GameResources* resources, float y, const char* label) {
    auto* box = new CheckboxNidget(0.3f, y, 0.08f, 0.08f, 0.02f, label);
    box->SetFont(&resources->GetSmallFont());
    const float u[4] = {0, 1, 1, 0}, v[4] = {1, 1, 0, 0};
    box->SetImages(&resources->GetTexture(TEX_CheckboxOn), u, v,
                   &resources->GetTexture(TEX_CheckboxOff), u, v);
    // Init comes last, when the font and both pictures are set.
    box->Init();
    return box;
}
