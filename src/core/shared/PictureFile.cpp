#include "shared/PictureFile.h"

#include "platform/files/AppError.h"
#include "platform/files/FilePaths.h"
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
// file is read straight from its bytes into the format the screen paints, at a fraction of the
// general image reader's work; any other kind of file is left to the image reader.
struct PlainBitmap {
    qint64 pixelsAt = 0;
    qint64 stride = 0;
    int width = 0;
    int rows = 0;
    bool bottomUp = true;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
};

std::optional<PlainBitmap> plainBitmapOf(QFile &file)
{
    constexpr qint64 HeadersSize = 14 + 40;
    const qint64 size = file.size();
    if (size < HeadersSize)
        return std::nullopt;
    uchar bytes[HeadersSize];
    if (!file.seek(0) || file.read(reinterpret_cast<char *>(bytes), HeadersSize) != HeadersSize || bytes[0] != 'B'
        || bytes[1] != 'M')
        return std::nullopt;
    const quint32 pixelsAt = littleEndian32(bytes + 10);
    const qint32 width = qint32(littleEndian32(bytes + 18));
    const qint32 height = qint32(littleEndian32(bytes + 22));
    if (littleEndian32(bytes + 14) != 40 || littleEndian16(bytes + 26) != 1 || littleEndian16(bytes + 28) != 24
        || littleEndian32(bytes + 30) != 0 || width <= 0 || height == 0 || height < -0x7fff || height > 0x7fff
        || width > 0x7fff)
        return std::nullopt;
    PlainBitmap bitmap;
    bitmap.rows = qAbs(height);
    bitmap.width = width;
    bitmap.bottomUp = height > 0;
    bitmap.stride = (qint64(width) * 3 + 3) & ~qint64(3);
    bitmap.pixelsAt = pixelsAt;
    // Larger than the image reader would read it: left to the reader's refusal.
    constexpr qint64 MostBytes = 256LL * 1024 * 1024;
    if (pixelsAt < HeadersSize || pixelsAt + bitmap.stride * bitmap.rows > size
        || qint64(width) * bitmap.rows * 4 > MostBytes)
        return std::nullopt;
    bitmap.dotsPerMeterX = qint32(littleEndian32(bytes + 38));
    bitmap.dotsPerMeterY = qint32(littleEndian32(bytes + 42));
    return bitmap;
}

// The pixels `from` (blue, green, red) of the columns [left, right] of a row `width` wide.
void convertRow(const uchar *row, int left, int right, int width, QRgb *to)
{
    const uchar *from = row + 3 * qint64(left);
    int x = left;
    if constexpr (std::endian::native == std::endian::little) {
        // Blue, green, red and the next byte read as one word are the pixel's word once the last
        // byte is made opaque; a row's last pixel may have no next byte in the file.
        for (; x <= right && x + 1 < width; ++x, from += 3) {
            quint32 word;
            std::memcpy(&word, from, sizeof word);
            *to++ = word | 0xff000000u;
        }
    }
    for (; x <= right; ++x, from += 3)
        *to++ = qRgb(from[2], from[1], from[0]);
}

QString existingPicturePath(const QString &name)
{
    const QString path = picturePath(name);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw AppError(err::FileNotFoundOnDisk, QStringLiteral("File not found: ") + name);
    return path;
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

struct Picture::File {
    QFile file;
    PlainBitmap bitmap;
};

Picture::Picture(const QImage &decoded)
    : m_decoded(decoded.convertToFormat(decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                   : QImage::Format_RGB32))
{
}

bool Picture::isNull() const
{
    return !m_file && m_decoded.isNull();
}

QSize Picture::size() const
{
    return m_file ? QSize(m_file->bitmap.width, m_file->bitmap.rows) : m_decoded.size();
}

QImage Picture::part(const QRect &part) const
{
    const QRect wanted = part & QRect(QPoint(), size());
    if (!m_file)
        return wanted == QRect(QPoint(), size()) ? m_decoded : m_decoded.copy(wanted);
    if (wanted.isEmpty())
        return {};
    const PlainBitmap &bitmap = m_file->bitmap;
    QImage image(wanted.size(), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // The rows wanted lie together in the file, from the bottom up unless the height is negative.
    const int firstStored = bitmap.bottomUp ? bitmap.rows - 1 - wanted.bottom() : wanted.top();
    const qint64 wantedBytes = bitmap.stride * wanted.height();
    QByteArray rows(wantedBytes, Qt::Uninitialized);
    QFile &file = m_file->file;
    qint64 read = -1;
    if (file.seek(bitmap.pixelsAt + bitmap.stride * firstStored))
        read = file.read(rows.data(), wantedBytes);
    if (read < wantedBytes) // the file cut short since it was opened
        std::memset(rows.data() + qMax<qint64>(read, 0), 0, size_t(wantedBytes - qMax<qint64>(read, 0)));
    for (int y = 0; y < wanted.height(); ++y) {
        const int stored = bitmap.bottomUp ? wanted.height() - 1 - y : y;
        convertRow(reinterpret_cast<const uchar *>(rows.constData()) + bitmap.stride * stored, wanted.left(),
                   wanted.right(), bitmap.width, reinterpret_cast<QRgb *>(image.scanLine(y)));
    }
    image.setDotsPerMeterX(bitmap.dotsPerMeterX);
    image.setDotsPerMeterY(bitmap.dotsPerMeterY);
    return image;
}

QImage Picture::whole() const
{
    return part(QRect(QPoint(), size()));
}

bool Picture::sameAs(const Picture &other) const
{
    return m_file == other.m_file && m_decoded.cacheKey() == other.m_decoded.cacheKey();
}

namespace {

QImage decodedPicture(const QString &path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw AppError(err::InvalidPicture, QStringLiteral("Invalid picture: ") + path);
    return image;
}

// The picture's file open and its layout read when it is a plain bitmap, else null.
std::shared_ptr<Picture::File> plainBitmapFile(const QString &path)
{
    auto file = std::make_shared<Picture::File>();
    file->file.setFileName(path);
    if (!file->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return nullptr;
    std::optional<PlainBitmap> bitmap = plainBitmapOf(file->file);
    if (!bitmap)
        return nullptr;
    file->bitmap = *bitmap;
    return file;
}

} // namespace

Picture openPicture(const QString &name)
{
    if (name.isEmpty())
        return {};
    const QString path = existingPicturePath(name);
    if (std::shared_ptr<Picture::File> file = plainBitmapFile(path))
        return Picture(std::move(file));
    return Picture(decodedPicture(path));
}

QImage readPicture(const QString &name)
{
    if (name.isEmpty())
        return {};
    const QString path = existingPicturePath(name);
    if (std::shared_ptr<Picture::File> file = plainBitmapFile(path))
        return Picture(std::move(file)).whole();
    return decodedPicture(path);
}

} // namespace hk
