#include "RingBand.h"

#include "ProgressRing.h"
#include "widgets/NidgetLook.h"

RingBand::RingBand(ProgressRing& ring) : Nidget(0, 0, 0, 0), m_ring(ring) {
    Disable();
}

void RingBand::Draw(float) {
    if (m_ring.IsBandBeneath())
        m_ring.DrawBand();
}

bool RingBand::DrawInPieces(const std::vector<FramePart>& pieces, float) {
    return pieces.empty();
}

// Beneath, the band's value is told exactly: the wheel over it keeps a copy
// of what lies beneath it, which any change of the band must renew.
bool RingBand::GetLook(NidgetLook* look) const {
    if (!m_ring.IsBandBeneath())
        return LookOfNothing(look);
    *look = NidgetLook{};
    m_ring.GetBandLook(look);
    look->Mix(m_ring.GetValue());
    return true;
}
