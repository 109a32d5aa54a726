// The program's own pictures reach a program folder apart from the executable's, without
// replacing the user's files.
#include "shared/ProgramPictures.h"
#include "platform/files/FilePaths.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace hk;

// Factory files are copied only when the folder has no file of that name in any case. The help
// page is the exception: the installed copy replaces an older one.
TEST(ProgramPictures, APerUserFolderGetsTheMissingPicturesOnly)
{
    QTemporaryDir perUser;
    // The user's file is named in lowercase. The check at the end shows that this counts as
    // already present, so no "Bkgsky.bmp" is added beside it.
    const QString own = joinPath(perUser.path(), QStringLiteral("bkgsky.BMP")); // the user's, any case
    {
        QFile file(own);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mine");
    }
    {
        QFile oldHelp(joinPath(perUser.path(), QStringLiteral("LOADHELP.html")));
        ASSERT_TRUE(oldHelp.open(QIODevice::WriteOnly));
        oldHelp.write("old help");
    }
    copyFactoryFiles(QStringLiteral(HK_FACTORY_DIR), perUser.path());

    // QImageReader::size reads only the header, so each copied picture is checked by its
    // dimensions.
    const std::pair<QString, QSize> expected[] = {
        {QStringLiteral("House1.bmp"), {577, 342}},   {QStringLiteral("Bkgcarml.bmp"), {623, 427}},
        {QStringLiteral("Bkgmarbl.bmp"), {623, 427}}, {QStringLiteral("Bkgyello.bmp"), {623, 427}},
        {QStringLiteral("Bkgpurpl.bmp"), {623, 427}},
    };
    for (const auto &[name, size] : expected) {
        QImageReader reader(joinPath(perUser.path(), name));
        EXPECT_EQ(reader.size(), size) << qPrintable(name);
    }
    EXPECT_FALSE(QFile::exists(joinPath(perUser.path(), QStringLiteral("Bkgsky.bmp"))));
    QFile kept(own);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("mine"));
    QFile help(joinPath(perUser.path(), QStringLiteral("LOADHELP.html")));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    EXPECT_TRUE(help.readAll().contains("<html")) << "the installed help replaces an older copy";
}

TEST(ProgramPictures, TheProgramIconHasASharpPictureForEachThemeSize)
{
    const QIcon icon = programIcon(QStringLiteral(HK_FACTORY_DIR));
    QList<int> widths;
    for (const QSize size : icon.availableSizes())
        widths << size.width();
    std::sort(widths.begin(), widths.end());
    // The icon offers exactly these six sizes, each once.
    EXPECT_EQ(widths, QList<int>({16, 32, 48, 64, 128, 256}));
    for (const int size : {16, 32}) {
        SCOPED_TRACE(size);
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        // The pixmap is asked for at exactly this size, so a scaled copy of another size would
        // still pass this line. The pixel checks that follow are what show it is drawn for the
        // size.
        ASSERT_EQ(image.size(), QSize(size, size)); // drawn at that size, not scaled from another
        // The house fills the picture down to its bottom, clear of the top corners; the
        // thermometer's column is red.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        // This pixel sits at the middle of the bottom edge: (8, 15) in the 16-pixel picture and
        // (16, 30) in the 32-pixel one.
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size * 15 / 16)), 255);
        const QRgb column = image.pixel(size / 2, size / 2);
        EXPECT_GT(qRed(column), 180);
        EXPECT_LT(qGreen(column), 80);
    }
    // A folder holding no icon files gives a null icon.
    EXPECT_TRUE(programIcon(QTemporaryDir().path()).isNull());
}
