#include "SimGame.h"

#include "BWheelArcade.h"
#include "PieChunk.h"
#include "WheelFeedback.h"
#include "core/GameRandom.h"
#include "widgets/Button.h"

#include <algorithm>

namespace {

constexpr float kFrame = 0.02f;
// Longer than any cascade: a wheel that does not settle by then is stuck.
constexpr float kRestLimit = 60.0f;

// Counts what the player's matches make: a group of four a Bomb, of five a
// Super Bomb, of six or more a magic essence charge.
class SimFeedback : public WheelFeedback {
public:
    explicit SimFeedback(SimLevel& level) : m_level(level) {}
    void PlaySound(int, float, float) override {}
    void ShowGroupPoints(const MatchGroup& group, int) override {
        if (group.IsExplosion())
            return;
        if (group.count == 4)
            ++m_level.bombs;
        else if (group.count == 5)
            ++m_level.superBombs;
        else if (group.count > 5)
            ++m_level.charges;
    }
    void SpawnSparkle(const BlockGlint&, bool) override {}
    void SpawnShatter(int, int) override {}

private:
    SimLevel& m_level;
};

} // namespace

SimGame::SimGame(const SimSettings& settings, uint32_t seed)
    : m_settings(settings), m_bot(settings.style, seed ^ 0x5bd1e995u) {
    GameRandom::Seed(seed);
    if (settings.arcade)
        m_wheel = std::make_unique<BWheelArcade>(this);
    else
        m_wheel = std::make_unique<BWheel>(this);
    m_wheel->Init();
    m_wheel->SetFeedback(std::make_unique<SimFeedback>(m_level));
}

SimGame::~SimGame() = default;

int SimGame::GetDealsDrawn() const {
    return m_wheel->m_dealsDrawn;
}

int SimGame::GetDealsWithoutMove() const {
    return m_wheel->m_dealsWithoutMove;
}

void SimGame::RunFrames(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
        m_wheel->Update(kFrame);
        m_level.seconds += kFrame;
        m_level.deepestCombo = std::max(m_level.deepestCombo, m_wheel->m_combo);
        if (m_lost)
            return;
    }
}

void SimGame::RunToRest() {
    for (float t = 0; t < kRestLimit && !m_lost; t += kFrame) {
        if (m_wheel->IsAtRest() && m_wheel->GetPending().empty())
            return;
        RunFrames(kFrame);
    }
}

// What is on the wheel now: new vines and Tough blocks, and special blocks
// and charges made since the last look.
void SimGame::Watch() {
    int vines = 0, tough = 0;
    for (int r = 0; r < m_wheel->m_numRings; ++r)
        for (int s = 0; s < m_wheel->m_numSegments; ++s)
            if (const PieChunk* b = m_wheel->m_cells[r][s]) {
                vines += b->m_locked;
                tough += b->m_tough;
            }
    m_level.vines += std::max(0, vines - m_vinesNow);
    m_level.tough += std::max(0, tough - m_toughNow);
    m_vinesNow = vines;
    m_toughNow = tough;
}

// One move, or the magic essence when no move is left; false when the
// bot can do nothing.
bool SimGame::PlayOneMove() {
    RunFrames(m_settings.thinkSeconds);
    RunToRest(); // an arcade penalty may have emptied the wheel meanwhile
    if (m_lost || m_levelDone)
        return true;
    Move move;
    if (m_bot.Choose(*m_wheel, &move)) {
        if (SimBot::Play(*m_wheel, move))
            ++m_level.moves;
        RunToRest();
        return true;
    }
    if (m_wheel->m_magicCharges > 0) {
        m_wheel->OnClick(0, m_wheel->GetMagicButton());
        ++m_level.chargesUsed;
        RunToRest();
        return true;
    }
    RunFrames(kFrame); // no move and no charge: the wheel reports the loss
    return m_lost;
}

void SimGame::FinishLevel(bool completed) {
    m_level.completed = completed;
    m_level.score = m_wheel->m_score - m_levelStartScore;
    m_levels.push_back(m_level);
}

void SimGame::Play() {
    m_wheel->StartGame(false, false, nullptr);
    m_wheel->SetGameState(WHEEL_PLAYING);
    RunToRest();
    for (int level = 1; level <= m_settings.levels; ++level) {
        m_level = SimLevel{};
        m_level.level = level;
        m_levelStartScore = m_wheel->m_score;
        m_levelDone = false;
        Watch();
        while (!m_levelDone && !m_lost && m_level.moves < m_settings.maxMovesPerLevel) {
            const int before = m_level.moves + m_level.chargesUsed;
            if (!PlayOneMove() && m_level.moves + m_level.chargesUsed == before)
                break;
            Watch();
        }
        FinishLevel(m_levelDone);
        if (m_lost) {
            m_ending = m_settings.arcade ? "lost: out of time" : "lost: no moves";
            return;
        }
        if (!m_levelDone) {
            m_ending = "stuck";
            return;
        }
        m_wheel->AdvanceLevel();
        m_wheel->StartNextLevel();
    }
    m_ending = "levels done";
}
