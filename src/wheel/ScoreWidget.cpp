/*
 * Shows a label and a whole number through a child text and animates the number when points are
 * added. AddScore sets the goal, the counting speed and the flare timer. Update advances flare and
 * count unless the host is paused, then writes the state into the text either way, so a new label,
 * score or colour shows at the next Update.
 */
#include "ScoreWidget.h"

#include "core/AppHost.h"
#include "widgets/TextNidget.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

ScoreWidget::ScoreWidget(float x, float y, float w, float h) : Nidget(x, y, w, h) {
    m_text = new TextNidget(m_label, nullptr, x - 0.1f, y - 0.01f);
    m_text->SetAlignment(TextNidget::ALIGN_Left, TextNidget::ALIGN_Bottom);
    m_text->SetScale(1.0f);
    AddOwnedChild(m_text);
}

ScoreWidget::~ScoreWidget() {}

void ScoreWidget::SetFont(NFont* font) {
    m_font = font;
    m_text->SetFont(font);
}

void ScoreWidget::SetTextColour(float r, float g, float b, float a) {
    const float rgb[3] = {r, g, b};
    // Dimming leaves the flare room to brighten: white is stored as 0.8.
    for (int i = 0; i < 3; ++i)
        m_colour[i] = m_baseColour[i] = rgb[i] * m_dim;
    m_textAlpha = m_baseAlpha = a;
}

void ScoreWidget::SetScore(int score) {
    m_shown = m_score = static_cast<float>(score);
    m_scale = 1.0f;
}

void ScoreWidget::AddScore(int points) {
    m_score += static_cast<float>(points);
    m_flareTime = m_flareLength = 2.0f;
    // The whole gap per second: 100 shown and 150 due gives 50 a second. Adding again in mid-count
    // measures the gap afresh.
    m_countSpeed = m_score - m_shown;
}

void ScoreWidget::Update(float dt) {
    const AppHost* host = GetHost();
    if (host == nullptr || !host->IsPaused()) {
        Flare(dt);
        Count(dt);
    }
    Refresh();
}

// Twice as bright (at most white) and 1.3 times as large, settling back.
void ScoreWidget::Flare(float dt) {
    if (m_flareTime <= 0.0f)
        return;
    m_flareTime = std::max(0.0f, m_flareTime - dt);
    // Runs from 2 down to 1; halfway, k is 1.5 and the scale 1.15. The timer stops at exactly 0,
    // so the last step restores the base colour and size.
    const float k = m_flareTime / m_flareLength + 1.0f;
    for (int i = 0; i < 3; ++i)
        m_colour[i] = std::min(1.0f, k * m_baseColour[i]);
    m_scale = (m_flareTime / m_flareLength) * 0.3f + 1.0f;
}

void ScoreWidget::Count(float dt) {
    if (std::trunc(m_score) == std::trunc(m_shown))
        return;
    m_shown += dt * m_countSpeed;
    if (std::trunc(m_shown) >= std::trunc(m_score))
        m_shown = m_score;
}

void ScoreWidget::Refresh() {
    m_text->SetColour(m_colour[0], m_colour[1], m_colour[2], m_textAlpha);
    m_text->SetScale(m_scale);
    char line[80];
    std::snprintf(line, sizeof line, "%s %d", m_label.c_str(), static_cast<int>(m_shown));
    m_text->SetText(line);
}
