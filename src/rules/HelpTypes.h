#pragma once
// The special-block help pages, announced the first time each special block
// (or the magic essence) appears.
enum SpecialBlockHelpType {
    HELP_TypeBomb = 0,
    HELP_TypeSuperBomb = 1,
    HELP_TypeLock = 2,
    HELP_TypeNukeButton = 3,
    HELP_TypeTough = 4,
};
