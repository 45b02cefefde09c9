/*
 * Reads a picture file into memory and hands it to OpenGL in two separate steps. Load drops the
 * old texture, ReadPicture picks a reader by the path's ending, and Upload makes a new texture
 * from the result; LoadPixels enters at Upload with the caller's pixels. m_loaded tells whether
 * m_texID names a texture to delete, so Upload and Release change the two together. The readers
 * leave the texture itself alone.
 */
#include "media/CTexture.h"

#include "media/BmpReader.h"
#include "media/DataFolder.h"
#include "media/JpegDecoder.h"
#include "media/LoadDataFile.h"
#include "platform/FileReader.h"
#include "platform/MessageBoxes.h"

namespace {

// A bitmap of the largest texture there is, 4096 x 4096 at 32 bits, and more.
constexpr size_t kMostBmpBytes = 80u << 20;

void ShowError(const std::string& text, const char* caption) {
    ShowMessageBox(
        MessageBoxRequest{text, caption, MessageBoxButtons::Ok, MessageBoxIcon::Exclamation});
}

// Only the last three characters count, dot or no dot: A.JPG gives jpg, but a.jpeg gives peg,
// which no reader takes. A shorter path comes back whole.
std::string LastThreeLower(const std::string& path) {
    std::string tail = path.size() >= 3 ? path.substr(path.size() - 3) : path;
    for (char& c : tail)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return tail;
}

} // namespace

CTexture::~CTexture() {
    Release();
}

void CTexture::Release() {
    // An object that never made a texture makes no OpenGL call here, so it can be destroyed
    // without a context. Clearing both fields makes a second call harmless.
    if (m_loaded)
        glDeleteTextures(1, &m_texID);
    m_texID = 0;
    m_loaded = false;
}

bool CTexture::Load(const std::string& path) {
    // The old texture goes before the new picture is read, so after a failure nothing is loaded
    // and Bind binds texture 0.
    Release();
    const std::optional<imageRec> image = ReadPicture(path);
    if (!image || !TakesSize(image->width, image->height))
        return false;
    Upload(*image);
    return true;
}

// Whether a texture of this size can be made here: the context says how
// large it may be (without a context, the common 16384).
bool CTexture::TakesSize(int width, int height) {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    if (side <= 0)
        side = 16384;
    return width > 0 && height > 0 && width <= side && height <= side;
}

std::optional<imageRec> CTexture::ReadPicture(const std::string& path) {
    const std::string kind = LastThreeLower(path);
    if (kind == "tga")
        return LoadTGA(path);
    if (kind == "bmp")
        return LoadBMP(path);
    if (kind == "jpg")
        return LoadJPG(path);
    return std::nullopt;
}

std::optional<imageRec> CTexture::LoadTGA(const std::string& path) {
    const auto file = LoadDataFile(path);
    if (!file)
        return std::nullopt;
    std::string error;
    auto image = TgaReader::Decode(file->data(), file->size(), &m_tga, &error);
    if (!error.empty())
        ShowError(error, "ERROR");
    if (image) {
        m_bitsPerPixel = m_tga.bitsPerPixel;
        m_format = image->bytesPerPixel == 4 ? GL_RGBA : GL_RGB;
    }
    return image;
}

std::optional<imageRec> CTexture::LoadBMP(const std::string& path) {
    const FileReader::Result read = FileReader::Read(DataFolder::ToHostPath(path), kMostBmpBytes);
    if (read.status == FileReader::Status::Missing)
        return std::nullopt; // a missing bitmap fails without a message
    // Every status but Missing goes on to the decoder, where an empty buffer is refused with a
    // message.
    const std::vector<uint8_t>& bytes = read.bytes;
    std::string error;
    auto image = BmpReader::Decode(bytes.data(), bytes.size(), &error);
    if (!error.empty())
        ShowError(error, "Error");
    if (image)
        m_format = GL_RGB;
    return image;
}

namespace {

bool IsEveryTexelOpaque(const imageRec& image) {
    if (image.bytesPerPixel != 4)
        return true;
    for (size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 255)
            return false;
    return true;
}

} // namespace

std::optional<imageRec> CTexture::LoadJPG(const std::string& path) {
    const auto file = LoadDataFile(path);
    if (!file)
        return std::nullopt;
    JpegDecoder decoder;
    int width = 0, height = 0;
    if (!decoder.DecodeJPEGHeader(file->data(), file->size(), &width, &height) || width == 0 ||
        height == 0)
        return std::nullopt;
    // Refused before its pixels are held.
    if (!TakesSize(width, height) || !JpegDecoder::CouldDescribe(width, height, file->size()))
        return std::nullopt;
    // Decoded straight into texture rows: bottom row first, R, G, B, 255.
    imageRec image;
    image.width = width;
    image.height = height;
    image.bytesPerPixel = 4;
    if (!decoder.DecodeJPEGTexture(image.pixels))
        return std::nullopt;
    m_bitsPerPixel = 24;
    m_format = GL_RGBA;
    return image;
}

void CTexture::Upload(const imageRec& image) {
    Release();
    const GLenum format = image.bytesPerPixel == 4 ? GL_RGBA : GL_RGB;
    m_opaque = IsEveryTexelOpaque(image);
    glGenTextures(1, &m_texID);
    m_loaded = true;
    glBindTexture(GL_TEXTURE_2D, m_texID);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // No smaller levels are uploaded, and the default minifying filter would need them before the
    // texture could be used.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Rows are packed tightly, so a 24-bit row need not be a multiple of four.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // With an alignment of 4, a row of 3 RGB texels would be taken as 12 bytes instead of 9,
    // slanting the picture and reading past its end. The earlier value is put back below for other
    // uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), image.width, image.height, 0, format,
                 GL_UNSIGNED_BYTE, image.pixels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

void CTexture::LoadPixels(int width, int height, const unsigned char* rgba) {
    imageRec image;
    image.width = width;
    image.height = height;
    image.bytesPerPixel = 4;
    // Copies width * height * 4 bytes, 16 for a 2 x 2 picture, so rgba must hold that many and may
    // be freed afterwards. Widening width first keeps the product out of int.
    image.pixels.assign(rgba, rgba + static_cast<size_t>(width) * height * 4);
    Upload(image);
}
