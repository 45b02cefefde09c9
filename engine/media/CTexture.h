#pragma once
// A picture file turned into an OpenGL texture, owned by whoever loaded it.
// TGA and JPEG files come through the data loader (loose file or archive);
// BMP files are read from the loose file only. The readers work without
// OpenGL, so tools can check pictures exactly as the game sees them.
#include "media/TgaReader.h"
#include "media/imageRec.h"

#include <GL/gl.h>
#include <optional>
#include <string>

class CTexture {
public:
    CTexture() = default;
    CTexture(const CTexture&) = delete;
    CTexture& operator=(const CTexture&) = delete;
    virtual ~CTexture();

    // Reads the picture (chosen by the path's last three letters: tga, bmp or
    // jpg, in any case) and makes the texture, replacing an earlier one.
    // False when the picture could not be read; the caller reports it.
    bool Load(const std::string& path);
    void Bind() const { glBindTexture(GL_TEXTURE_2D, m_texID); }
    GLuint GetName() const { return m_texID; }
    bool IsLoaded() const { return m_loaded; }
    // Every texel is opaque: the picture has no alpha channel, or one that is
    // full everywhere (a JPEG is decoded with alpha 255).
    bool IsOpaque() const { return m_loaded && m_opaque; }

    // The readers on their own; they show the player the boxes a refused
    // TGA or BMP calls for.
    std::optional<imageRec> ReadPicture(const std::string& path);
    // Whether the current context can make a texture of this size.
    static bool TakesSize(int width, int height);
    std::optional<imageRec> LoadTGA(const std::string& path);
    std::optional<imageRec> LoadBMP(const std::string& path);
    std::optional<imageRec> LoadJPG(const std::string& path);

    // Uploads a decoded picture as the texture (3 or 4 bytes per pixel).
    void Upload(const imageRec& image);
    // Uploads R, G, B, A rows (row 0 first) as the texture.
    void LoadPixels(int width, int height, const unsigned char* rgba);

private:
    void Release();

    GLuint m_texID = 0;
    int m_bitsPerPixel = 0;
    GLenum m_format = GL_RGBA;
    bool m_opaque = false;
    TgaHeader m_tga;
    bool m_loaded = false;
};
