#pragma once
// A label and a number ("Score: 1250", "Level: 3"). Points added count up
// over one second while the text flares brighter and larger and settles back
// over two seconds.
#include "widgets/Nidget.h"

#include <string>

class NFont;
class TextNidget;

class ScoreWidget : public Nidget {
public:
    ScoreWidget(float x, float y, float w, float h);
    ~ScoreWidget() override;

    void SetFont(NFont* font);
    void SetTextColour(float r, float g, float b, float a);
    void SetLabel(const std::string& label) { m_label = label; }
    void SetScore(int score);
    void AddScore(int points);
    // The number counted towards (callers truncate it).
    float GetScore() const { return m_score; }
    float GetShown() const { return m_shown; }
    float GetScale() const { return m_scale; }
    const float* GetTextColour() const { return m_colour; }
    TextNidget* GetText() const { return m_text; }

    void Update(float dt) override;
    // Draws nothing itself: its text is a child.
    bool GetLook(NidgetLook* look) const override { return LookOfNothing(look); }

private:
    void Flare(float dt);
    void Count(float dt);
    void Refresh();

    float m_shown = 0.0f;
    float m_score = 0.0f;
    float m_countSpeed = 0.0f;
    float m_colour[3] = {0.8f, 0.8f, 0.8f};
    float m_textAlpha = 1.0f;
    float m_baseColour[3] = {0.8f, 0.8f, 0.8f};
    float m_baseAlpha = 1.0f;
    float m_dim = 0.8f;
    float m_scale = 1.0f;
    float m_flareTime = 0.0f;
    float m_flareLength = 0.0f;
    NFont* m_font = nullptr;
    std::string m_label = "Score:";
    TextNidget* m_text;
};
