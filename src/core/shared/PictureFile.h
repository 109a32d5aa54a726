#pragma once
// Pictures named in the settings: resolved against the program folder and read from disk.

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <utility>

namespace hk {

// A picture as a window paints it. One of the program's own kind (a Windows bitmap of 24 bits a
// pixel without compression, whole) stays in its file, read a few rows at a time as it is painted:
// a window that shows it holds none of its pixels (a megabyte each at the windows' size). The
// file stays open while the picture is shown, so a file deleted or put in its place meanwhile is
// painted as it was. Any other picture is decoded once and held. Copies share the file or pixels.
class Picture {
public:
    Picture() = default;
    explicit Picture(const QImage &decoded); // held in the format the screen paints

    bool isNull() const;
    QSize size() const;
    // The pixels of `part` (the picture's own coordinates, within its size), in the format the
    // screen paints.
    QImage part(const QRect &part) const;
    QImage whole() const;
    bool heldDecoded() const { return !m_decoded.isNull(); }
    const QImage &decoded() const { return m_decoded; } // a picture held decoded
    bool sameAs(const Picture &other) const;

    struct File; // an open plain bitmap, PictureFile.cpp's own
    explicit Picture(std::shared_ptr<File> file) : m_file(std::move(file)) {}

private:
    std::shared_ptr<File> m_file;
    QImage m_decoded;
};

// The picture of a name as readPicture finds and checks it, left in its file where it can be.
Picture openPicture(const QString &name);

// A bare name lies in the program folder; a full path stands as given.
QString picturePath(const QString &name);

// Reads a picture file; a missing file throws AppError(FileNotFoundOnDisk), a file that is not a
// readable picture AppError(InvalidPicture). An empty name gives an empty picture.
QImage readPicture(const QString &name);

} // namespace hk
