/*
 * Keeps the wheel's grid of blocks, indexed by ring and segment, together with its motion offsets,
 * level progress and magic button. SetUp resets the game state, stores the rules and then fills
 * the grid; after that, the score methods report progress to the owner, if there is one. Blocks
 * belong to the grid and are deleted before a new layout or with the wheel. Finding moves, hints
 * and losing have empty defaults here.
 */
#include "Wheel.h"

#include "DrawnWheelFeedback.h"
#include "GameResources.h"
#include "NullWheelFeedback.h"
#include "PieChunk.h"
#include "ScoreWidget.h"
#include "SharedResources.h"
#include "WheelOwner.h"
#include "core/GameRandom.h"
#include "widgets/Button.h"

#include <cstring>

namespace {

// The magic essence button's atlas: the button, then one overlay per charge.
constexpr float kButtonU[4] = {0.0f, 0.5f, 0.5f, 0.0f};
constexpr float kButtonV[4] = {1.0f, 1.0f, 0.75f, 0.75f};
// Each pair is the lowest u and v of a cell half the atlas wide and a quarter high;
// CreateMagicButton adds 0.5 and 0.25 to reach the far corners.
constexpr float kChargeCells[6][2] = {
    {0.0f, 0.5f}, {0.0f, 0.25f}, {0.0f, 0.0f}, {0.5f, 0.75f}, {0.5f, 0.5f}, {0.5f, 0.25f},
};

} // namespace

Wheel::Wheel(WheelOwner* owner)
    : m_owner(owner), m_feedback(std::make_unique<NullWheelFeedback>()) {
    // DeleteBlocks walks the whole array, not just the rings and segments in use, so cells that no
    // layout fills must be null.
    std::memset(m_cells, 0, sizeof m_cells);
    std::memset(m_scratch, 0, sizeof m_scratch);
    ResetMotion();
}

Wheel::~Wheel() {
    DeleteBlocks();
}

void Wheel::SetResources(GameResources* resources) {
    m_resources = resources;
    // Either branch replaces a feedback given earlier through SetFeedback, so a custom one has to
    // be set after the resources.
    if (resources != nullptr)
        m_feedback = std::make_unique<DrawnWheelFeedback>(*this, *resources);
    else
        m_feedback = std::make_unique<NullWheelFeedback>();
}

void Wheel::SetFeedback(std::unique_ptr<WheelFeedback> feedback) {
    m_feedback = std::move(feedback);
}

CTexture* Wheel::Texture(int index) const {
    return m_resources != nullptr ? &m_resources->GetTexture(index) : nullptr;
}

void Wheel::ResetMotion() {
    for (int i = 0; i < kMaxGridSide; ++i) {
        m_ringAngle[i] = 0.0f;
        m_segOffset[i] = 0.0f;
        for (int j = 0; j < kMaxGridSide; ++j) {
            m_fallOffset[i][j] = 0.0f;
            m_fallSpeed[i][j] = 0.0f;
        }
    }
}

void Wheel::DeleteBlocks() {
    if (!m_filled)
        return;
    for (auto& ring : m_cells)
        for (PieChunk*& block : ring) {
            delete block;
            block = nullptr;
        }
    m_filled = false;
}

// Reads m_numRings and m_numSegments, so both must be set first. Rings lie stride entries apart:
// with a stride of 6, ring 2, segment 3 is entry 15. A negative colour leaves the cell empty.
void Wheel::FillFromLayout(const int* colours, int stride) {
    DeleteBlocks();
    for (int r = 0; r < m_numRings; ++r)
        for (int s = 0; s < m_numSegments; ++s) {
            const int c = colours[r * stride + s];
            m_cells[r][s] = c < 0 ? nullptr : new PieChunk(c);
        }
    m_filled = true;
}

Button* Wheel::CreateMagicButton(float x, float y, GameResources* resources) {
    auto* button = new Button(x, y, 0.09f, 0.09f);
    CTexture* atlas = resources != nullptr ? &resources->GetTexture(TEX_BoomButton) : nullptr;
    button->SetTexture(atlas, kButtonU, kButtonV);
    for (const auto& cell : kChargeCells) {
        const float u0 = cell[0], v0 = cell[1];
        const float u[4] = {u0, u0 + 0.5f, u0 + 0.5f, u0};
        const float v[4] = {v0 + 0.25f, v0 + 0.25f, v0, v0};
        button->AddFrame(atlas, u, v);
    }
    button->SetFrame(5);
    // Half the button's 0.09 side, so the hit circle just touches the edges of its square.
    button->SetCircleHitArea(0.045f);
    button->SetKeepSquare(true);
    button->SetScales(1.0f, 0.8f);
    const float white[4] = {1, 1, 1, 1};
    button->SetIdleColour(white);
    button->SetPressedColour(white);
    button->Hide();
    return button;
}

// SetResources must come first: the button takes its atlas here, and a later SetResources does not
// pass one on. Each call adds another button, so call it once.
void Wheel::Init() {
    m_magicButton = CreateMagicButton(m_x + 0.355f, m_y + 0.355f, m_resources);
    m_magicButton->SetDrawBehindParent();
    AddOwnedChild(m_magicButton);
    m_triples = m_quads = m_quintuplets = 0;
}

void Wheel::Attach(ScreenManager* manager) {
    Nidget::Attach(manager);
    if (m_magicButton)
        m_magicButton->Hide();
}

void Wheel::OnShow() {
    if (m_magicButton)
        m_magicButton->Hide();
}

void Wheel::SetUp(int rings, int segments, bool allowAnyMove, bool autoMatch, int matchRule,
                  bool slideThroughCentre, bool refill, int dragAxes, ScoreWidget* score) {
    m_fallDelay = 0.0f;
    m_moves = 0;
    m_magicCharges = 0;
    m_hintActive = false;
    m_recheckLost = true;
    m_lostLatched = false;
    m_level = 1;
    m_score = 0;
    m_levelStartScore = 0;
    m_gameState = WHEEL_IDLE;
    m_blockInputWhileBusy = true;
    // Needs m_level, set just above; level 1 gives a target of 1000.
    ComputeLevelTarget();
    m_scoreDisplay = score;
    if (m_scoreDisplay)
        m_scoreDisplay->SetScore(0);
    if (m_owner)
        m_owner->SetProgress(0.0f, true);

    m_numRings = rings;
    m_numSegments = segments;
    m_allowAnyMove = allowAnyMove;
    m_autoMatch = autoMatch;
    m_matchRule = matchRule;
    m_slideThroughCentre = slideThroughCentre;
    m_refill = refill;
    m_dragAxes = dragAxes;
    // Depends on the new ring count, and DropInAll later uses it as the falling distance.
    m_outerRadius = m_innerRadius + m_ringWidth * static_cast<float>(m_numRings);
    m_maxFallSpeed = 1.0f;
    m_fallAccel = 4.0f;
    m_segSnapSpeed = 1.25f;
    m_segSnapSpeedSlow = 0.35f;
    m_ringSnapSpeed = 360.0f;
    m_ringSnapSpeedSlow = 52.0f;
    m_dragRing = m_dragSeg = m_snapRing = m_snapSeg = m_snapToNotch = m_hoverCell = -1;
    m_lastSnapRing = m_lastSnapSeg = -1;
    m_dragState = DRAG_IDLE;
    m_dragMode = DRAGMODE_UNDECIDED;
    m_snapState = m_lastSnapState = SNAP_NONE;
    m_moving = false;
    m_combo = 0;
    ResetMotion();
    m_minMatch = 3;
    m_pending.clear();
    m_wheelRefillDue = false;
    for (auto& dealt : m_dealtRefill)
        dealt.clear();

    // The fill comes after the sizes, rules and cleared motion it may rely on. The counters below
    // are zeroed afterwards, so nothing the fill does to them carries into the game.
    FillWheel();
    m_triples = m_quads = m_quintuplets = 0;
    m_seenBomb = m_seenSuperBomb = m_seenLock = m_seenMagic = m_seenTough = 0;
    m_pendingLocks = 0;
}

void Wheel::DropInAll() {
    for (int r = 0; r < m_numRings; ++r)
        for (int s = 0; s < m_numSegments; ++s) {
            // A full outer radius puts even the innermost ring's blocks beyond the rim, where they
            // are not drawn, and the equal offset keeps the spacing within a segment.
            m_fallOffset[r][s] = m_outerRadius;
            m_fallSpeed[r][s] = 0.0f;
        }
    m_moving = true;
}

// Leaves m_level alone, so AdvanceLevel must run before this for the target to grow. The start
// score is taken before UpdateProgress, which therefore reports 0.
void Wheel::StartNextLevel() {
    m_levelStartScore = m_score;
    ComputeLevelTarget();
    UpdateProgress(true);
    m_gameState = WHEEL_PLAYING;
    m_triples = m_quads = m_quintuplets = 0;
}

int Wheel::ScoreForGroup(const MatchGroup& group, int order) {
    // Four blocks at combo 2 and order 1 give 4 * 2 * 1 * 5 = 40. SetUp leaves m_combo at 0, so it
    // must be raised before a group can score.
    return group.count * m_combo * order * 5;
}

int Wheel::GetLevel() {
    return m_level;
}

void Wheel::AdvanceLevel() {
    ++m_level;
}

// Only reports progress; the points must already be in m_score.
void Wheel::AddScore(int) {
    UpdateProgress(false);
}

int Wheel::GetLevelTarget() {
    return m_levelTarget;
}

void Wheel::ComputeLevelTarget() {
    m_levelTarget = m_level * 1000;
}

void Wheel::CheckLevelComplete() {
    // The target counts from the level's start, not from zero: level 3 begun at 3200 ends at 6200.
    if (m_score >= m_levelStartScore + m_levelTarget)
        m_gameState = WHEEL_LEVEL_DONE;
}

bool Wheel::IsGameLost() {
    return false;
}

// The fraction is not clamped: 1250 points into a target of 1000 sends 1.25.
void Wheel::UpdateProgress(bool immediate) {
    if (m_owner)
        m_owner->SetProgress(static_cast<float>(m_score - m_levelStartScore) /
                                 static_cast<float>(GetLevelTarget()),
                             immediate);
}

PieChunk* Wheel::CreateBlock() {
    return new PieChunk(GameRandom::Below(COLOUR_Count));
}

PieChunk* Wheel::CreateRefillBlock() {
    return CreateBlock();
}

void Wheel::FindMoves(std::vector<Move>&) {}
bool Wheel::ShowHint() {
    return false;
}
void Wheel::DrawHint(float) {}

// Not the opposite of IsAtRest: this one looks at pending work but ignores drags and snaps, and is
// false whenever m_blockInputWhileBusy is off.
bool Wheel::IsBusy() const {
    return m_blockInputWhileBusy && (!m_pending.empty() || m_moving);
}

bool Wheel::IsAtRest() const {
    return m_dragState == DRAG_IDLE && m_snapState == SNAP_NONE && !m_moving;
}
