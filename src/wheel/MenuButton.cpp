#include "MenuButton.h"

#include "GameResources.h"
#include "SharedResources.h"
#include "widgets/Button.h"

Button* MakeMenuButton(GameResources* resources, float x, float y, float w, float h,
                       const char* label) {
    auto* button = new Button(x, y, w, h);
    const float u[4] = {0, 1, 1, 0}, v[4] = {1, 1, 0, 0};
    button->SetTexture(&resources->GetTexture(TEX_Button1), u, v);
    const float* c = resources->GetButtonTextColour();
    button->SetText(label, &resources->GetBitmapFont(), c[0], c[1], c[2], c[3]);
    return button;
}
