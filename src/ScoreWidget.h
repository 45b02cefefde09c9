#pragma once
// The score shown beside the wheel. The wheel sets it to 0 at the start of a
// game and adds every group's points to it.
#include "widgets/Nidget.h"

class ScoreWidget : public Nidget {
public:
    ScoreWidget() = default;

    void SetScore(int score) { m_score = score; }
    void AddScore(int points) { m_score += points; }
    int GetScore() const { return m_score; }

private:
    int m_score = 0;
};
