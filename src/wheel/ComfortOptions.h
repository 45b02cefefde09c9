#pragma once
// The player's comfort and accessibility choices: calmer motion, the block
// emblems drawn at full strength over every block, and larger text on the
// help pages and the level summary. Kept in the settings of this desktop,
// not in the game's options file.
struct ComfortOptions {
    bool reducedMotion = false;
    bool strongEmblems = false;
    bool largeText = false;

    // How much bigger large text is drawn.
    static constexpr float kLargeTextScale = 1.2f;
    float TextScale() const { return largeText ? kLargeTextScale : 1.0f; }
    // With reduced motion: one sparkle in this many flies, and a nidget
    // carries at most this many particles.
    static constexpr int kCalmSparkleShare = 4;
    static constexpr int kCalmParticles = 60;

    static const ComfortOptions& Defaults() {
        static const ComfortOptions defaults;
        return defaults;
    }
};
