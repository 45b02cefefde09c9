#pragma once

#include "widgets/ScreenBox.h"

#include <vector>

class Nidget;
class SpriteBatch;

// Base of every short-lived decoration a nidget carries in its effect list.
// The owner updates and draws it after itself and deletes it when Update
// reports that it has finished, calling the completion callback first.
class Effect {
public:
    using Callback = void (*)(void* argument);

    Effect(float x, float y);
    virtual ~Effect();
    // True when the effect has finished.
    virtual bool Update(float dt) = 0;
    virtual void Draw(float dt) = 0;
    // What the effect lays under every effect of its nidget (a sparkle's
    // trail), drawn before any of them.
    virtual void DrawBeneath(float dt) { (void)dt; }
    // A mere particle, which the owner may drop early (the oldest first) when
    // it carries too many at once.
    virtual bool IsParticle() const { return false; }
    // Adds what Draw would draw to the batch instead, where it is quads of
    // one picture; false when it draws its own way.
    virtual bool AddToBatch(SpriteBatch* batch) const {
        (void)batch;
        return false;
    }
    // The box (window units) that holds everything the effect draws now;
    // false when it cannot say, and then the frame is drawn whole.
    virtual bool GetBounds(ScreenBox* box) const {
        (void)box;
        return false;
    }
    // Boxes that together hold everything it draws now, added to the list:
    // tighter than the one box of its bounds where it draws along a line (a
    // sparkle's trail), so less of the frame is drawn again around it. By
    // default its one box; false when it cannot say.
    virtual bool AddBoundsPieces(std::vector<ScreenBox>* boxes) const {
        ScreenBox box;
        if (!GetBounds(&box))
            return false;
        boxes->push_back(box);
        return true;
    }

    void SetAlpha(float alpha) { m_alpha = alpha; }
    void SetCallback(Callback callback, void* argument);

    float GetAlpha() const { return m_alpha; }
    Nidget* GetOwner() const { return m_owner; }
    float GetX() const { return m_x; }
    float GetY() const { return m_y; }

private:
    friend class Nidget;
    void Finish() const;

protected:
    float m_alpha = 0.0f;
    Callback m_callback = nullptr;
    void* m_callbackArgument = nullptr;
    Nidget* m_owner = nullptr;
    float m_x, m_y;
};
