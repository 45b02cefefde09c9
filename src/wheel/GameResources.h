#pragma once
// The game's shared pictures, fonts and sounds, as everything that draws or
// sounds reaches them: textures and sounds by their shared index
// (SharedTexture, SharedSound), the three fonts and the button label colour.
// The application owns them; a wheel or screen is handed this to use them.
#include "ComfortOptions.h"

class CTexture;
class NFont;

class GameResources {
public:
    virtual ~GameResources() = default;

    virtual CTexture& GetTexture(int index) = 0;
    virtual NFont& GetBitmapFont() = 0;
    virtual NFont& GetSmallFont() = 0;
    virtual NFont& GetLargeFont() = 0;
    virtual const float* GetButtonTextColour() const = 0;
    // The sound engine buffer of a shared sound (0 when it is not loaded).
    virtual unsigned GetSoundBuffer(int index) const = 0;
    // The player's comfort choices (the defaults where there is no player).
    virtual const ComfortOptions& GetComfort() const { return ComfortOptions::Defaults(); }
};
