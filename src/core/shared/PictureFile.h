#pragma once
// Pictures named in the settings: resolved against the program folder and read from disk.

#include <QImage>
#include <QString>

namespace hk {

// A bare name lies in the program folder; a full path stands as given.
QString picturePath(const QString &name);

// Reads a picture file; a missing file throws AppError(FileNotFoundOnDisk), a file that is not a
// readable picture AppError(InvalidPicture). An empty name gives an empty picture.
QImage readPicture(const QString &name);

} // namespace hk
