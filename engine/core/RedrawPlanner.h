#pragma once
// Works out, before a frame is drawn, which parts of the screen can differ
// from the last frame: the boxes of nidgets whose look changed (where they
// were and where they are), of every effect then and now, and of the
// cursor. A frame that kept the last frame's pixels then needs to draw only
// there. When anything on screen cannot say what it draws, the frame is
// drawn whole.
#include "core/FrameDamage.h"
#include "widgets/NidgetLook.h"

#include <unordered_map>
#include <vector>

class Nidget;

class RedrawPlanner {
public:
    // Past this share of the frame, drawing it whole costs no more.
    static constexpr float kMostOfTheFrame = 0.6f;

    // Plans a frame of width x height pixels drawn from these nidgets (the
    // hidden ones are skipped) with the cursor in this box (empty when the
    // game draws none, null when its look is unknown). False when the frame
    // must be drawn whole; either way this frame is remembered for the next.
    bool Plan(const std::vector<Nidget*>& drawOrder, const ScreenBox* cursor, int width,
              int height);
    // The next frame is drawn whole (the last one was not drawn from what
    // was planned, or its pixels are gone).
    void Forget() {
        m_previousKnown = false;
        m_previous.beneath.clear();
    }
    const std::vector<FrameDamage::Rect>& GetRects() const { return m_rects; }
    // Whether the frame planned last draws again all of the box (window
    // units) that lies on the frame.
    bool RedrawsAll(const ScreenBox& box) const { return !m_rects.empty() && m_damage.Covers(box); }
    // The look a nidget gave for the frame planned last, or null.
    const NidgetLook* FindLook(const Nidget* n) const {
        auto found = m_previous.looks.find(n);
        return found != m_previous.looks.end() ? &found->second : nullptr;
    }
    // For a nidget that wants it: a key of everything drawn before it that
    // reaches into its box in the frame planned last, when none of that
    // moves there (no moving box or effect of it reaches in). False when
    // something beneath moves, or the frame's looks were not all known up
    // to that nidget.
    bool FindStillBeneath(const Nidget* n, uint64_t* key) const;
    // How many effects the nidget carried when the frame planned last was
    // planned (none when it was not drawn).
    size_t CountPlannedEffects(const Nidget* n) const;

private:
    bool Gather(const std::vector<Nidget*>& drawOrder, const ScreenBox* cursor);
    void MarkChanges();
    // Notes the key of what lies beneath n: what m_current.order holds so far.
    void NoteBeneath(const Nidget* n, const NidgetLook& look);

    struct Drawn {
        const Nidget* nidget;
        size_t firstMoving, endMoving; // its moving boxes and effects in `effects`
        size_t effectCount;
    };
    struct Frame {
        std::unordered_map<const Nidget*, NidgetLook> looks;
        std::vector<Drawn> order;
        std::unordered_map<const Nidget*, uint64_t> beneath;
        std::vector<ScreenBox> effects;
        ScreenBox cursor;
        int width = 0, height = 0;
    };
    Frame m_previous, m_current;
    bool m_previousKnown = false;
    FrameDamage m_damage;
    std::vector<FrameDamage::Rect> m_rects;
};
