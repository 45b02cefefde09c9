#pragma once
// Where generated files go: game paths such as ".\data\CapData\CapRed.tga"
// are written below the output data folder, folders made as needed.
#include <string>

class DataOut {
public:
    explicit DataOut(const std::string& dataDir) : m_dataDir(dataDir) {}
    // The host path for a game path starting ".\data\".
    std::string Path(const std::string& gamePath) const;

private:
    std::string m_dataDir;
};

// Each family of artwork writes its own files.
void DrawBlockArt(const DataOut& out);     // block bodies, tough wear, poof, bomb, vines
void DrawInterfaceArt(const DataOut& out); // buttons, hints, icons, sparkles, puzzle marks
void DrawPictureArt(const DataOut& out);   // the splash and background pictures
void DrawFontArt(const DataOut& out);      // the bitmap font and the TrueType faces
