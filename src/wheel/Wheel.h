#pragma once
// The playing field: a round widget of concentric rings cut into segments,
// one block per cell. This class holds the grid and the motion of rings,
// segments and falling blocks, converts between the window and the wheel's
// own units, draws itself, follows the player's drags and runs matching,
// clearing and refilling. The mode wheels derive from it and override the
// operations after the nidget ones.
#include "CellStrip.h"
#include "MatchGroup.h"
#include "Move.h"
#include "PieChunk.h"
#include "core/RegionCopy.h"
#include "widgets/Nidget.h"

#include <deque>
#include <memory>
#include <vector>

class BlockGlint;
struct ComfortOptions;
class Button;
class CTexture;
class GameResources;
class PieChunk;
class ScoreWidget;
class WheelFeedback;
class WheelOwner;

using CellGrid = PieChunk* [kMaxGridSide][kMaxGridSide];

enum WheelGameState {
    WHEEL_IDLE = 0,
    WHEEL_PLAYING = 1,
    WHEEL_LEVEL_DONE = 2,
    WHEEL_LEVEL_REPORTED = 3,
    WHEEL_LOST = 4,
    WHEEL_LOST_REPORTED = 5,
    WHEEL_MENU = 6
};

enum DragState { DRAG_IDLE = 0, DRAG_ACTIVE = 1, DRAG_SNAPPING = 2 };
enum DragMode { DRAGMODE_UNDECIDED = 0, DRAGMODE_RING = 1, DRAGMODE_SEGMENT = 2 };
enum SnapState { SNAP_RING = 0, SNAP_SEGMENT = 1, SNAP_NONE = 2 };

class Wheel : public Nidget {
public:
    explicit Wheel(WheelOwner* owner);
    ~Wheel() override;

    void Draw(float dt) override;
    bool GetLook(NidgetLook* look) const override;
    void GetMovingBoxes(std::vector<ScreenBox>* boxes) const override;
    void Update(float dt) override;
    void Init() override;
    void Attach(ScreenManager* manager) override;
    void OnShow() override;
    void MouseDown(int button) override;
    void MouseUp(int button) override;
    void OnClick(int button, Nidget* sender) override;
    bool HasCursor() override;
    bool DrawCursor(float x, float y, int zero) override;
    bool GetCursorBox(float x, float y, ScreenBox* box) const override;
    bool IsFocusable() const override;
    bool FocusKey(int key, bool shift) override;
    void MouseWheel(int steps) override;

    // The cell the keyboard's cursor is on (ring x segments + segment), kept
    // on the wheel; -1 on an empty wheel.
    int GetKeyCell();
    // The cell a press or a key acts on: the keyboard's cursor while it
    // shows, else the cell under the mouse (-1 for none).
    int PointedCell();
    // Takes hold of a ring (step 1: a notch clockwise) or a segment (step 1:
    // a ring outwards) from the keyboard, or moves the one held a notch
    // further; false when the wheel takes no move now (or a vine refused
    // it).
    bool KeyDragStep(bool turnRing, int line, int step);
    // Lets go of the keyboard's drag: the snap takes over.
    void ReleaseKeyDrag();
    bool IsKeyDragging() const { return m_keyDrag; }

    virtual int ScoreForGroup(const MatchGroup& group, int order);
    virtual int GetLevel();
    virtual void AdvanceLevel();
    virtual void StartGame(bool allowAnyMove, bool slideThroughCentre, ScoreWidget* score) = 0;
    virtual void FillWheel();
    virtual void AddScore(int points);
    virtual int GetLevelTarget();
    virtual void ComputeLevelTarget();
    virtual void CheckLevelComplete();
    virtual bool IsGameLost();
    virtual void UpdateProgress(bool immediate);
    virtual void StartNextLevel();
    virtual PieChunk* CreateBlock();
    virtual PieChunk* CreateRefillBlock();
    virtual void FindMoves(std::vector<Move>& moves);
    // Shows a hint if there is anything to show; true when one appears.
    virtual bool ShowHint();
    virtual void DrawHint(float dt);

    // The common start of every game: counters, settings, an empty motion
    // state and a fresh fill.
    void SetUp(int rings, int segments, bool allowAnyMove, bool autoMatch, int matchRule,
               bool slideThroughCentre, bool refill, int dragAxes, ScoreWidget* score);
    // Lets every block fall in from outside the rim.
    void DropInAll();
    void SetGameState(int state) { m_gameState = state; }

    // The magic essence button (also used on its own by the help screens):
    // hidden, 0.09 square, its top-left corner at (x, y), pictured from the
    // resources (plain without them).
    static Button* CreateMagicButton(float x, float y, GameResources* resources);

    // Coordinates: the mouse in wheel units, wheel units in window units, the
    // bearing of a point (degrees from screen-down towards screen-right,
    // 0..360) and the cell under the mouse (ring x segments + segment, or -1).
    void MouseToWheel(float* u, float* v) const;
    void WheelToScreen(float u, float v, float* x, float* y) const;
    static float BearingOf(float u, float v);
    int HitTest() const;
    // The cell at wheel point (u, v) by the rest positions, or -1.
    int CellAt(float u, float v) const;

    // The pictures, fonts and sounds to draw and sound with. Without them
    // (the default) the wheel is silent, shows no effects and draws its
    // blocks plain: a headless wheel for tests and the simulator.
    void SetResources(GameResources* resources);
    GameResources* GetResources() const { return m_resources; }
    // The player's comfort choices (the defaults without resources).
    const ComfortOptions& GetComfort() const;
    // A shared texture (SharedTexture index), or null without resources.
    CTexture* Texture(int index) const;
    // Where the play tells what is to be seen and heard; a simulator may
    // listen in with its own.
    WheelFeedback& Feedback() const { return *m_feedback; }
    void SetFeedback(std::unique_ptr<WheelFeedback> feedback);

    // Effects the feedback of a wheel on screen makes.
    void SpawnSparkle(const BlockGlint& glint, bool burst);
    void SpawnShatter(int ring, int seg);

    // Matching and clearing.
    // Groups of at least minCount equal blocks in grid (m_cells or
    // m_scratch) by the wheel's match rule; empty when there is none.
    MatchGroupList FindMatchGroups(CellGrid& grid, int rings, int segments, int minCount) const;
    bool FindAndClearMatches();
    void QueueGroup(MatchGroup group, float delay);
    // Counts pending groups down and clears those due; true when none is
    // left pending.
    bool ProcessPendingClears(float dt);
    bool ClearGroups(const MatchGroupList* batch);
    void ScoreGroups(const MatchGroupList& batch);
    void ShowGroupPoints(const MatchGroup& group, int points);
    void MarkFalling();
    // True on the frame the wheel settles after something landed.
    bool FallStep(float dt);
    void RefillOuterRing();
    void ClearAllRings(bool scored);
    void UseCharge();
    const MatchGroupList& GetPending() const { return m_pending; }
    Button* GetMagicButton() const { return m_magicButton; }

    // Dragging and snapping.
    void DragUpdate(float dt);
    // True when the snap finished this frame.
    bool SnapUpdate(float dt);
    bool BeginSnap(bool refused);
    void ApplySnapShift(CellGrid& grid);
    static void RingShift(int snapToNotch, int snapRing, int segments, CellGrid& grid);
    static void SegmentShift(bool slideThroughCentre, int snapToNotch, int snapSeg, int segments,
                             int rings, CellGrid& grid);
    void CountMove();
    // A move stands and is about to be made (the grid is still as before it).
    virtual void OnMoveCounted() {}

    // Scripted drags of the help screens: the screen moves the grabbed ring
    // or segment itself, then lets go as the player would.
    void ScriptGrabRing(int ring);
    void ScriptGrabSegment(int seg);
    void ScriptRelease();

    // Special blocks: a scheduled vine grows on some block, and the first
    // appearance of each special block is announced to the owner.
    void GrowVine();
    void AnnounceSpecialBlocks();

    // Whether a ring (ring = true) or a segment holds a vine.
    bool LineHasVine(bool ring, int line) const;

    // Whether input waits for clears and falling blocks to finish.
    bool IsBusy() const;
    // No drag or snap is active and nothing falls.
    bool IsAtRest() const;
    // A filled wheel keeps a copy of its bodies while they and all beneath
    // stay still; whether the last frame's bodies came from it.
    bool WantsStillBeneath() const override { return m_filled; }
    bool WroteOverAsLooked() const override;
    bool DrewBodiesFromCopy() const { return m_bodiesFromCopy; }
    // How far from its centre (wheel units) anything it draws this frame can
    // reach: its rim, and a little past it where a block shakes or wears an
    // overlay; infinite where it cannot say (a hint, the keyboard's cursor,
    // effects, which may go anywhere).
    float GetDrawnReach() const;
    // The wheel's own clock: seconds of play since it was made.
    double GetClock() const { return m_clock; }

    // Grid and geometry (read by blocks and the screens around the wheel).
    PieChunk* m_cells[kMaxGridSide][kMaxGridSide];
    int m_numRings = 0, m_numSegments = 0;
    float m_ringWidth = 0.06f;
    float m_innerRadius = 0.06f;
    float m_outerRadius = 0.06f;
    int m_arcSteps = 12;
    bool m_tinted = true;
    float m_ringAngle[kMaxGridSide];
    float m_segOffset[kMaxGridSide];
    float m_fallOffset[kMaxGridSide][kMaxGridSide];
    float m_fallSpeed[kMaxGridSide][kMaxGridSide];
    bool m_moving = false;
    int m_hoverCell = -1;
    PieChunk* m_scratch[kMaxGridSide][kMaxGridSide];

    // Settings of the wheel class, fixed when a game starts.
    bool m_allowAnyMove = false;
    bool m_autoMatch = false;
    bool m_refill = false;
    int m_matchRule = 1;
    bool m_slideThroughCentre = false;
    int m_dragAxes = 3;
    int m_minMatch = 3;

    // Game and level state.
    int m_score = 0;
    int m_level = 1;
    int m_levelTarget = 0;
    int m_levelStartScore = 0;
    int m_moves = 0;
    int m_combo = 0;
    int m_triples = 0, m_quads = 0, m_quintuplets = 0;
    int m_magicCharges = 0;
    int m_pendingLocks = 0;
    float m_lockTimer = 0.0f;
    int m_seenBomb = 0, m_seenSuperBomb = 0, m_seenLock = 0, m_seenMagic = 0, m_seenTough = 0;
    int m_gameState = WHEEL_IDLE;
    bool m_lostLatched = false;
    bool m_recheckLost = false;
    bool m_blockInputWhileBusy = false;
    float m_fallDelay = 0.0f;
    float m_maxFallSpeed = 1.0f;
    float m_fallAccel = 4.0f;
    bool m_hintActive = false;
    bool m_hintOnButton = false; // point at the magic essence instead of a move
    float m_hintTime = 0.0f;
    float m_hintDuration = 5.0f, m_hintFadeIn = 0.5f, m_hintFadeOut = 4.5f;
    Move m_hintMove;
    bool m_runWhilePaused = false;
    bool m_scripted = false;
    bool m_sparkleStyle = false;

    // Drag and snap.
    int m_dragState = DRAG_IDLE;
    int m_dragMode = DRAGMODE_UNDECIDED;
    int m_dragRing = -1, m_dragSeg = -1;
    float m_grabBearing = 0.0f;
    float m_grabU = 0.0f, m_grabV = 0.0f;
    float m_ringAngleAtGrab = 0.0f;
    float m_segOffsetAtGrab = 0.0f;
    bool m_inDeadZone = false;
    bool m_segHasVine = false, m_ringHasVine = false;
    bool m_notchClick = false, m_notchArmed = false;
    int m_keyCell = -1;
    bool m_keyDrag = false;
    int m_keyDragNotches = 0;
    float m_keyDragTravel = 0.0f; // degrees or wheel units, unwrapped
    int m_snapState = SNAP_NONE;
    int m_snapRing = -1, m_snapSeg = -1;
    int m_snapToNotch = -1;
    float m_snapTargetAngle = 0.0f;
    float m_snapTargetOffset = 0.0f;
    bool m_snapSlow = false;
    int m_lastSnapState = SNAP_NONE, m_lastSnapRing = -1, m_lastSnapSeg = -1;
    float m_segSnapSpeed = 1.25f, m_segSnapSpeedSlow = 0.35f;
    float m_ringSnapSpeed = 360.0f, m_ringSnapSpeedSlow = 52.0f;

protected:
    // Every block's Animate; true if one changed the wheel.
    bool AnimateBlocks(float dt);
    void DeleteBlocks();
    // A block for cell (ring, seg) by the fill rule: none of its neighbours
    // already on the wheel has its colour (after many tries any block will
    // do, so a supply of few colours cannot stall the deal).
    PieChunk* DealBlock(int ring, int seg, bool refill);
    bool HasNeighbourOfColour(int ring, int seg, int colour) const;
    // A wheel-wide refill (after the magic essence or the arcade penalty)
    // may be dealt ahead: the blocks put in m_dealtRefill enter over the rim
    // in order, innermost first. The plain wheel deals nothing ahead.
    virtual void DealWheelRefill();
    // Replaces every used cell with a plain block of colours[ring * stride +
    // segment] (-1 leaves the cell empty).
    void FillFromLayout(const int* colours, int stride);
    void ResetMotion();
    bool IsGameHeld() const;
    void ReportOutcome();

    WheelOwner* m_owner;
    GameResources* m_resources = nullptr;
    std::unique_ptr<WheelFeedback> m_feedback;
    ScoreWidget* m_scoreDisplay = nullptr;
    Button* m_magicButton = nullptr;
    bool m_filled = false;
    MatchGroupList m_pending;
    double m_clock = 0.0;
    uint64_t m_fallSteps = 0; // every block's fall step, counted
    // Set by the wheel-wide clear; the refill is dealt once it is over.
    bool m_wheelRefillDue = false;
    std::deque<std::unique_ptr<PieChunk>> m_dealtRefill[kMaxGridSide];

private:
    // This frame's blocks in drawing order, with where each body lies.
    struct DrawnCell {
        PieChunk* block;
        BlockDrawArgs args;
        bool placed;
    };
    std::vector<DrawnCell> m_drawnCells;
    std::vector<CellStrip> m_bodyStrips;
    // The wheel's box as it stood after the bodies, while they and all
    // beneath them stay still; the key of the last frame's bodies.
    RegionCopy m_bodyCopy;
    uint64_t m_lastBodyKey = 0;
    bool m_bodiesFromCopy = false;

private:
    void UpdatePlay(float dt);
    void UpdateWatch(float dt);
    void DrawCells(float dt, bool keyCursor);
    void ListDrawnCells(float dt, bool keyCursor);
    void DrawBodies();
    bool BodiesStillKey(uint64_t* key) const;
    void DrawKeyCursor(int ring, int seg) const;
    ScreenBox DrawnBox() const;
    RegionCopy::Rect CopyRegion(int frameWidth, int frameHeight) const;
    bool CanStartKeyDrag(bool turnRing) const;
    void KeyDragUpdate(float dt);
    void ShowKeyDragTravel();
    void ApplyShapeCorrection() const;
    int CursorAtlasCell() const;

    void PlaceSpecialBlock(const MatchGroup& group, int placeRing, int placeSeg);
    void ClearGroup(const MatchGroup& group);
    void CountMatched(const MatchGroup& group);
    void EndDrag(bool refused);
    bool HasLeftGrabPoint(float u, float v) const;
    void DragSegment(float radial);
    void DragRing(float turn);
    void RefuseMove();
    void StepNotchClick(float travel, float notch);
    bool AcceptsPlannedShift();
    bool LandsHeldByDrag(int ring) const;
};
