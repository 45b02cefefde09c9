#pragma once
// The band of a progress ring drawn where the ring's inside begins, beneath
// the wheel in it, while the ring says that nothing the wheel draws reaches
// the band (ProgressRing::IsBandBeneath); otherwise the ring draws the band
// over the wheel itself, as always. Drawn apart, their order does not change
// a pixel.
#include "widgets/Nidget.h"

class ProgressRing;

class RingBand : public Nidget {
public:
    explicit RingBand(ProgressRing& ring);

    void Draw(float dt) override;
    // Nothing of the band that lies beneath the wheel's copy is drawn: no
    // time passes in it, so where no piece is left there is nothing to do.
    bool DrawInPieces(const std::vector<FramePart>& pieces, float dt) override;
    bool GetLook(NidgetLook* look) const override;

private:
    ProgressRing& m_ring;
};
