/*
 * Keeps an effect's position and completion callback, which is not called when ClearEffects drops
 * the effect.
 */
#include "widgets/Effect.h"

Effect::Effect(float x, float y) : m_x(x), m_y(y) {}

Effect::~Effect() = default;

void Effect::SetCallback(Callback callback, void* argument) {
    m_callback = callback;
    m_callbackArgument = argument;
}

void Effect::Finish() const {
    if (m_callback)
        m_callback(m_callbackArgument);
}
