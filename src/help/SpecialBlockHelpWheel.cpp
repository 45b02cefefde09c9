/*
 * Fills a help wheel from a fixed layout, swaps one cell for the special block being explained and
 * hides the rest. FillWheel reads m_helpType, so the type has to be set before the wheel is
 * filled.
 */
#include "SpecialBlockHelpWheel.h"

#include "BombPieChunk.h"
#include "HelpTypes.h"
#include "HelpWheels.h"
#include "LockPieChunk.h"
#include "SuperBombPieChunk.h"
#include "ToughPieChunk.h"

#include <cassert>

SpecialBlockHelpWheel::SpecialBlockHelpWheel(WheelOwner* owner) : BWheel(owner) {
    m_runWhilePaused = true;
}

void SpecialBlockHelpWheel::StartGame(bool allowAnyMove, bool slideThroughCentre,
                                      ScoreWidget* score) {
    SetUp(kHelpRings, kHelpSegments, allowAnyMove, true, 1, slideThroughCentre, true, 3, score);
}

void SpecialBlockHelpWheel::FillWheel() {
    assert(m_helpType != HELP_TypeNukeButton);
    FillFromLayout(&gHelpSpecialBlock[0][0], kHelpSegments);
    // A reference to the cell's pointer, so each case below stores straight into the wheel. Every
    // branch must assign it, because the old chunk has just been deleted.
    PieChunk*& cell = m_cells[2][3];
    delete cell;
    switch (m_helpType) {
    case HELP_TypeBomb:
        cell = new BombPieChunk(COLOUR_Turquoise);
        break;
    case HELP_TypeSuperBomb:
        cell = new SuperBombPieChunk(COLOUR_Turquoise);
        break;
    case HELP_TypeLock:
        cell = new LockPieChunk(COLOUR_Turquoise);
        break;
    case HELP_TypeTough:
        cell = new ToughPieChunk();
        break;
    default:
        cell = nullptr;
        break;
    }
    // The other chunks stay in their cells and are merely invisible. The null test also covers the
    // default case, which leaves its cell empty.
    for (int r = 0; r < m_numRings; ++r)
        for (int s = 0; s < m_numSegments; ++s)
            if (m_cells[r][s] != nullptr && !(r == 2 && s == 3))
                m_cells[r][s]->m_visible = false;
}
