#pragma once
// The game's shared resource tables: the textures every screen draws with and
// the four effect sounds, each reached by a fixed index.

enum SharedTexture {
    TEX_Button1 = 0,
    TEX_Locked1 = 1, // locked1 .. locked14 are 1 .. 14
    TEX_EndCap = 15,
    TEX_Bomb = 16,
    TEX_Progress1 = 17,
    TEX_Sparkle2 = 18,
    TEX_CapTough = 19,
    TEX_CapRed = 20, // a block of colour c draws with TEX_CapRed + c
    TEX_CapBlue = 21,
    TEX_CapYellow = 22,
    TEX_CapGreen = 23,
    TEX_CapPurple = 24,
    TEX_CapGray = 25,
    TEX_CapTurquoise = 26,
    TEX_CapOrange = 27,
    TEX_CapBlack = 28,
    TEX_CapPoof = 29,
    TEX_BoomButton = 30,
    TEX_HintFill = 31,
    TEX_HintTail = 32,
    TEX_HintHead = 33,
    TEX_CheckboxOn = 34,
    TEX_CheckboxOff = 35,
    TEX_SliderRail = 36,
    TEX_PuzzleLevelLocked = 37,
    TEX_PuzzleSolvedButton = 38,
    TEX_PuzzleSolvedOverlay = 39,
    TEX_Icons = 40, // also the default mouse cursor
    TEX_SparklePoo1 = 41,
    TEX_SparklePoo2 = 42,
    TEX_SparkleTrail1 = 43,
    TEX_Emblems = 44, // the block emblems alone, for the colour-blind option
    TEX_Count = 45
};

// The picture names: five pictures that single screens load for themselves,
// then the shared textures in index order (entry kPictureCount + i is
// texture i).
constexpr int kPictureCount = 5;
extern const char* const gTextureNames[kPictureCount + TEX_Count];

enum SharedSound { SOUND_Beep = 0, SOUND_Pop = 1, SOUND_Creak = 2, SOUND_GameLost = 3 };
constexpr int kSoundCount = 4;

// The effect sounds' file names, by index; the application loads them.
extern const char* const gSoundNames[kSoundCount];
