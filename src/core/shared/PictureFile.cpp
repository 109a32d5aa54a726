#include "shared/PictureFile.h"

#include "platform/AppError.h"
#include "platform/FilePaths.h"
#include "shared/AppState.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <bit>
#include <cstring>
#include <optional>

namespace hk {

namespace {

quint32 littleEndian32(const uchar *bytes)
{
    return quint32(bytes[0]) | quint32(bytes[1]) << 8 | quint32(bytes[2]) << 16 | quint32(bytes[3]) << 24;
}

quint16 littleEndian16(const uchar *bytes)
{
    return quint16(bytes[0] | bytes[1] << 8);
}

// The program's own pictures are Windows bitmaps of 24 bits a pixel without compression. Such a
// file is read straight from its mapped bytes into the format the screen paints, at a fraction
// of the general image reader's work; any other kind of file is left to the image reader.
std::optional<QImage> readPlainBitmap(const QString &path)
{
    constexpr qint64 HeadersSize = 14 + 40;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < HeadersSize)
        return std::nullopt;
    const qint64 size = file.size();
    const uchar *bytes = file.map(0, size);
    if (!bytes || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    const quint32 pixelsAt = littleEndian32(bytes + 10);
    const qint32 width = qint32(littleEndian32(bytes + 18));
    const qint32 height = qint32(littleEndian32(bytes + 22));
    if (littleEndian32(bytes + 14) != 40 || littleEndian16(bytes + 26) != 1 || littleEndian16(bytes + 28) != 24
        || littleEndian32(bytes + 30) != 0 || width <= 0 || height == 0 || height < -0x7fff || height > 0x7fff
        || width > 0x7fff)
        return std::nullopt;
    const int rows = qAbs(height);
    const qint64 stride = (qint64(width) * 3 + 3) & ~qint64(3);
    if (pixelsAt < HeadersSize || pixelsAt + stride * rows > size)
        return std::nullopt;
    QImage image(width, rows, QImage::Format_RGB32);
    if (image.isNull())
        return std::nullopt;
    for (int y = 0; y < rows; ++y) {
        // Rows are stored from the bottom up unless the height is negative.
        const uchar *from = bytes + pixelsAt + stride * (height > 0 ? rows - 1 - y : y);
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        int x = 0;
        if constexpr (std::endian::native == std::endian::little) {
            // Blue, green, red and the next byte read as one word are the pixel's word once the
            // last byte is made opaque; a row's last pixel may have no next byte in the file.
            for (; x + 1 < width; ++x, from += 3) {
                quint32 word;
                std::memcpy(&word, from, sizeof word);
                to[x] = word | 0xff000000u;
            }
        }
        for (; x < width; ++x, from += 3)
            to[x] = qRgb(from[2], from[1], from[0]);
    }
    image.setDotsPerMeterX(qint32(littleEndian32(bytes + 38)));
    image.setDotsPerMeterY(qint32(littleEndian32(bytes + 42)));
    return image;
}

} // namespace

QString picturePath(const QString &name)
{
    if (name.isEmpty() || QFileInfo(name).isAbsolute())
        return name;
    // A bare name is one of the program folder's pictures: a relative path may not climb out of
    // it, and the name is found whatever its case.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return {};
    const QString path = joinPath(appState().ProgramFolder, name);
    const QString found = findFileNoCase(path);
    return found.isEmpty() ? path : found;
}

QImage readPicture(const QString &name)
{
    if (name.isEmpty())
        return {};
    const QString path = picturePath(name);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw AppError(err::FileNotFoundOnDisk, QStringLiteral("File not found: ") + name);
    if (std::optional<QImage> bitmap = readPlainBitmap(path))
        return std::move(*bitmap);
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw AppError(err::InvalidPicture, QStringLiteral("Invalid picture: ") + path);
    return image;
}

} // namespace hk
