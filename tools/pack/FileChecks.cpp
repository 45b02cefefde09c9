/*
 * Sends each data file to the loader for its kind and turns the outcome into a line of text and an
 * accepted flag. Construction redirects the data folder and the message boxes and destruction
 * resets both, so checks depend on state that lasts as long as the object. Check picks a checker
 * by extension and hands it a Result by value; the checker fills in the report and clears accepted
 * on refusal. Message box texts collect in m_boxes, where the picture check looks for its reason.
 */
#include "FileChecks.h"

#include "FontChecks.h"
#include "PngWriter.h"
#include "SoundChecks.h"
#include "media/BigArchive.h"
#include "media/CTexture.h"
#include "media/DataFolder.h"
#include "media/LoadDataFile.h"
#include "platform/IconFile.h"
#include "platform/MessageBoxes.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
    // The lambda takes unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Relative(const std::string& dir, const fs::path& file) {
    // generic_string gives '/' as the separator on every host, and EntryNameFor relies on that
    // when it swaps separators.
    return fs::relative(file, dir).generic_string();
}

} // namespace

FileChecks::FileChecks(const std::string& dir, const std::string& pngDir)
    : m_dir(dir), m_pngDir(pngDir) {
    DataFolder::Set(dir);
    // The handler captures this, so the object must stay at its address until the destructor
    // removes the handler. Answering Ok at once keeps a check from waiting for a user.
    SetMessageBoxHandler([this](const MessageBoxRequest& box) {
        m_boxes.push_back(box.text);
        return MessageBoxAnswer::Ok;
    });
}

FileChecks::~FileChecks() {
    // A box raised after this object is gone would otherwise be pushed into a destroyed m_boxes.
    SetMessageBoxHandler(nullptr);
    DataFolder::Set("");
}

std::vector<fs::path> FileChecks::RegularFilesBelow(const std::string& dir) {
    std::vector<fs::path> files;
    std::error_code error;
    // Error codes take the place of exceptions: a missing dir gives an empty list, and a failed
    // step ends the walk with the files found so far.
    for (auto it = fs::recursive_directory_iterator(dir, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file(error))
            files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string FileChecks::EntryNameFor(const std::string& dir, const fs::path& file) {
    std::string name = "\\" + Relative(dir, file);
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
}

FileChecks::Result FileChecks::Check(const fs::path& file) {
    Result result;
    result.relative = Relative(m_dir, file);
    const std::string extension = Lower(file.extension().string());
    // Picture, sound and font loading takes a game path such as .\data\sound\pop1.wav, which
    // depends on the folder set in the constructor. Icons and archives are opened by their host
    // path instead.
    const std::string gamePath = ".\\data" + EntryNameFor(m_dir, file);
    if (extension == ".tga" || extension == ".bmp" || extension == ".jpg")
        return CheckPicture(gamePath, result);
    if (extension == ".ico")
        return CheckIcon(file, result);
    if (extension == ".big")
        return CheckArchive(file, result);
    if (extension == ".wav" || extension == ".ogg" || extension == ".ttf")
        return CheckMedia(gamePath, extension, result);
    std::error_code error;
    // No loader judges the remaining kinds, so accepted keeps its default of true.
    result.report = "data, " + std::to_string(fs::file_size(file, error)) + " bytes";
    return result;
}

FileChecks::Result FileChecks::CheckPicture(const std::string& gamePath, Result result) {
    // Texts left from an earlier picture would otherwise be reported as the reason for this one.
    m_boxes.clear();
    CTexture texture;
    const auto image = texture.ReadPicture(gamePath);
    if (!image) {
        result.accepted = false;
        result.report = "refused: ";
        if (!m_boxes.empty())
            result.report += m_boxes.front();
        else if (Lower(gamePath).substr(gamePath.size() - 3) == "jpg")
            result.report += "not a baseline JFIF colour JPEG (APP0 first, no thumbnail, "
                             "8-bit tables, 1x1/2x1/1x2/2x2 sampling)";
        else
            result.report += "not a picture the game reads, or its pixel data ends early";
        return result;
    }
    result.report = "picture " + std::to_string(image->width) + " x " +
                    std::to_string(image->height) + " " +
                    (image->bytesPerPixel == 4 ? "RGBA" : "RGB");
    if (!m_pngDir.empty())
        WritePng(result.relative, *image);
    return result;
}

void FileChecks::WritePng(const std::string& relative, const imageRec& image) {
    // Row 0 of the upload is drawn at the bottom: the last row is the top one.
    const size_t rowBytes = static_cast<size_t>(image.width) * image.bytesPerPixel;
    std::vector<uint8_t> topFirst(image.pixels.size());
    // Reverses the row order: with a height of 3, row 0 is copied to row 2, row 1 stays and row 2
    // goes to row 0.
    for (int row = 0; row < image.height; ++row)
        std::copy_n(image.pixels.begin() + static_cast<std::ptrdiff_t>(row * rowBytes), rowBytes,
                    topFirst.begin() +
                        static_cast<std::ptrdiff_t>((image.height - 1 - row) * rowBytes));
    // The old extension stays in the name, so logo.tga and logo.bmp in one folder become
    // logo.tga.png and logo.bmp.png and do not overwrite each other.
    const fs::path target = fs::path(m_pngDir) / (relative + ".png");
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    PngWriter::Write(target.string(), image.width, image.height, image.bytesPerPixel, topFirst);
}

FileChecks::Result FileChecks::CheckMedia(const std::string& gamePath, const std::string& extension,
                                          Result result) {
    const auto bytes = LoadDataFile(gamePath);
    if (!bytes) {
        result.accepted = false;
        result.report = "refused: cannot be read";
        return result;
    }
    // Each checker returns the report and sets accepted through the pointer, so both halves of the
    // result come from one call.
    if (extension == ".wav")
        result.report = SoundChecks::CheckWav(*bytes, &result.accepted);
    else if (extension == ".ogg")
        result.report = SoundChecks::CheckOgg(*bytes, &result.accepted);
    else
        result.report = FontChecks::CheckFont(*bytes, &result.accepted);
    return result;
}

FileChecks::Result FileChecks::CheckIcon(const fs::path& file, Result result) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const auto images = IconFile::Read(bytes.data(), bytes.size());
    if (images.empty()) {
        result.accepted = false;
        result.report = "refused: no 32-bit bitmap icon in the file";
        return result;
    }
    result.report = "icon";
    for (const IconImage& image : images)
        result.report += " " + std::to_string(image.width) + "x" + std::to_string(image.height);
    return result;
}

FileChecks::Result FileChecks::CheckArchive(const fs::path& file, Result result) {
    BigArchive archive(file.string(), false);
    // Detaches every entry, because an intact directory does not prove that the data behind it can
    // be read. With three entries of which one fails, the report is "archive, 3 entries, 1
    // unreadable" and accepted becomes false.
    int unreadable = 0;
    for (int i = 0; i < archive.GetCount(); ++i)
        if (archive.DetachEntry(i) == std::nullopt)
            ++unreadable;
    result.accepted = !archive.IsDamaged() && unreadable == 0;
    result.report = archive.IsDamaged()
                        ? "refused: damaged archive directory"
                        : "archive, " + std::to_string(archive.GetCount()) + " entries" +
                              (unreadable ? ", " + std::to_string(unreadable) + " unreadable" : "");
    return result;
}
