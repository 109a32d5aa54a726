// Files the program finds by bare name: pictures in the program folder, databases in the data
// folder. The program never changes its working directory, so these lookups must stand alone.
#include "platform/files/AppError.h"
#include "shared/AppState.h"
#include "shared/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hk;

namespace {

// Before each test, the application state is reset and its program folder is pointed at a fresh
// temporary folder. That folder holds one 8×6 blue bitmap named in mixed case.
class ProgramFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The state is reset before the program folder is set, so nothing an earlier test left in
        // the state carries over into this one.
        resetAppState();
        ASSERT_TRUE(folder.isValid());
        // The program folder ends in a separator. The empty-data-folder test relies on this, since
        // it expects exactly folder.path() + "/LPROJECTS.MDB".
        appState().ProgramFolder = folder.path() + QLatin1Char('/');
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // The name is stored as "Bkgsky.bmp", so that a lookup in any other case has to find the
        // file by a case-blind match.
        ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("Bkgsky.bmp")), "BMP"));
    }
    // The state is reset again, so later tests never see a program folder that is removed along
    // with this fixture.
    void TearDown() override { resetAppState(); }

    QTemporaryDir folder;
};

// Writes the low `size` bytes of `value` at `at`, least significant byte first. For example,
// 0x1234 with size 2 becomes the bytes 0x34 then 0x12, and any higher bytes are dropped.
void putLittleEndian(QByteArray &bytes, int at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char(value >> (8 * i) & 0xff);
}

// A Windows bitmap of 24 bits a pixel, each pixel a colour of its own, its rows from the bottom
// up (or from the top down for a negative height), `gap` bytes between its headers and pixels.
QByteArray bitmap24(int width, int height, quint32 dotsPerMeter, int gap = 0)
{
    const int rows = qAbs(height);
    // Each bitmap row is padded up to a multiple of 4 bytes. For example, a width of 3 gives 9
    // bytes, padded to 12; a width of 7 gives 21, padded to 24.
    const int stride = (width * 3 + 3) & ~3;
    // The 54 bytes are the 14-byte file header plus the 40-byte info header. Every field that is
    // not set below stays zero.
    QByteArray bytes(54 + gap + stride * rows, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putLittleEndian(bytes, 2, quint32(bytes.size()), 4);
    // This is the offset of the pixel data, so a `gap` pushes the pixels further along and the gap
    // bytes stay zero.
    putLittleEndian(bytes, 10, quint32(54 + gap), 4);
    putLittleEndian(bytes, 14, 40, 4);
    putLittleEndian(bytes, 18, quint32(width), 4);
    // A negative height is stored in two's complement, which is how the format marks rows that run
    // from the top down.
    putLittleEndian(bytes, 22, quint32(height), 4);
    putLittleEndian(bytes, 26, 1, 2);
    putLittleEndian(bytes, 28, 24, 2);
    putLittleEndian(bytes, 38, dotsPerMeter, 4);
    // The vertical resolution is 7 more than the horizontal one. A reader that mixed the two up
    // would therefore fail the per-axis comparisons.
    putLittleEndian(bytes, 42, dotsPerMeter + 7, 4);
    // The pattern also runs through the row padding, so neighbouring pixels and bytes differ.
    for (int i = 54 + gap; i < bytes.size(); ++i)
        bytes[i] = char(i * 37 + 11);
    return bytes;
}

} // namespace

// A name asked for in any case comes back as the path with the file's own stored case.
TEST_F(ProgramFiles, APictureNameIsFoundInTheProgramFolderWhateverItsCase)
{
    EXPECT_EQ(picturePath(QStringLiteral("bkgSKY.BMP")), folder.filePath(QStringLiteral("Bkgsky.bmp")));
    EXPECT_EQ(readPicture(QStringLiteral("BKGSKY.bmp")).width(), 8);
}

TEST_F(ProgramFiles, ARelativePathCannotClimbOutOfTheProgramFolder)
{
    QTemporaryDir outside;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(outside.filePath(QStringLiteral("x.bmp")), "BMP"));
    // The path is made relative from the program folder to a file outside it. The assert checks
    // that it really starts by climbing with "..".
    const QString climbing = QDir(folder.path()).relativeFilePath(outside.filePath(QStringLiteral("x.bmp")));
    ASSERT_TRUE(climbing.startsWith(QStringLiteral("..")));

    EXPECT_TRUE(picturePath(climbing).isEmpty());
    try {
        readPicture(climbing);
        FAIL() << "a climbing path was read";
    } catch (const AppError &error) {
        EXPECT_EQ(error.number(), err::FileNotFoundOnDisk);
    }
    // An absolute path names its file on purpose and is read.
    EXPECT_EQ(readPicture(outside.filePath(QStringLiteral("x.bmp"))).width(), 4);
}

// Each case is written to the same file, then read both by Qt's image reader and by readPicture.
// If Qt can read the file, format, size, pixels and both resolutions must agree; if Qt cannot,
// readPicture must throw.
TEST_F(ProgramFiles, ABitmapReadsAsTheImageReaderReadsIt)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        bool whole = true; // the image reader leaves the pixels of missing rows undefined
    };
    // This is an 8-bit indexed picture written by Qt itself. Its 5-pixel width gives rows that
    // need padding.
    QImage indexed(5, 3, QImage::Format_Indexed8);
    indexed.setColorCount(2);
    indexed.setColor(0, qRgb(10, 20, 30));
    indexed.setColor(1, qRgb(200, 100, 50));
    indexed.fill(1);
    const QString indexedPath = folder.filePath(QStringLiteral("indexed.bmp"));
    ASSERT_TRUE(indexed.save(indexedPath, "BMP"));
    QFile indexedFile(indexedPath);
    ASSERT_TRUE(indexedFile.open(QIODevice::ReadOnly));
    // In the "cut short" case, the width is 6, so each row is 18 bytes padded to 20. The file
    // keeps the 54 header bytes, three whole rows of 20 and only 5 bytes of the fourth row.
    const Case cases[] = {
        {"rows padded, bottom up", bitmap24(3, 2, 3937)},
        {"rows from the top down", bitmap24(4, -3, 2835)},
        {"one pixel, no resolution", bitmap24(1, 1, 0)},
        {"pixels after a gap", bitmap24(7, 5, 3937, 10)},
        {"cut short", bitmap24(6, 4, 3937).left(54 + 20 * 3 + 5), false},
        {"8 bits a pixel", indexedFile.readAll()},
    };
    for (const Case &c : cases) {
        const QString path = folder.filePath(QStringLiteral("case.bmp"));
        QFile file(path);
        // Truncate keeps a longer earlier case from leaving its tail behind a shorter one.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        const QImage expected = QImageReader(path).read();
        if (expected.isNull()) {
            EXPECT_THROW(readPicture(path), AppError) << c.what;
            continue;
        }
        const QImage read = readPicture(path);
        EXPECT_EQ(read.format(), expected.format()) << c.what;
        EXPECT_EQ(read.size(), expected.size()) << c.what;
        // Pixels are compared only for whole files. For a cut file, only the rows that were read
        // are defined.
        EXPECT_TRUE(!c.whole || read == expected) << c.what;
        EXPECT_EQ(read.dotsPerMeterX(), expected.dotsPerMeterX()) << c.what;
        EXPECT_EQ(read.dotsPerMeterY(), expected.dotsPerMeterY()) << c.what;
    }
}

// With no network path, data files resolve to the program folder. With a network path, the name is
// joined with exactly one separator, whether or not the path ends in one.
TEST_F(ProgramFiles, AnEmptyDataFolderMeansTheProgramFolder)
{
    appState().Company.NetworkPath.clear();
    EXPECT_EQ(appState().dataFile(QStringLiteral("LPROJECTS.MDB")), folder.path() + QStringLiteral("/LPROJECTS.MDB"));
    appState().Company.NetworkPath = QStringLiteral("/srv/jobs/");
    EXPECT_EQ(appState().dataFile(QStringLiteral("LoadData.Mdb")), QStringLiteral("/srv/jobs/LoadData.Mdb"));
    appState().Company.NetworkPath = QStringLiteral("/srv/jobs");
    EXPECT_EQ(appState().dataFile(QStringLiteral("LoadData.Mdb")), QStringLiteral("/srv/jobs/LoadData.Mdb"));
}
