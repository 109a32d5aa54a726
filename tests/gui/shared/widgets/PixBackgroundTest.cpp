/*
 * Checks that a window's background picture, named in the company settings, is read from the
 * program folder and placed behind the window's other controls. Each test starts from a reset
 * application state with the program folder set to a temporary folder, and a window holding a
 * label followed by the PixBackground. The names "None" and empty load no picture and succeed,
 * while a missing or unreadable file leaves the picture null, makes tryLoadBackground return false
 * and makes loadBackground throw an AppError with its number. Backgrounds on different windows
 * share one picture, which is read again once its file is replaced.
 */
#include "platform/files/AppError.h"
#include "shared/AppState.h"
#include "shared/widgets/PixBackground.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hk;

namespace {

class Background : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAppState();
        ASSERT_TRUE(folder.isValid());
        appState().ProgramFolder = folder.path() + QDir::separator();
        // The label comes first among the window's children, so the PixBackground being first
        // afterwards shows it was moved behind.
        new QLabel(QStringLiteral("in front"), &window);
        pix = new PixBackground(&window);
    }
    void TearDown() override { resetAppState(); }

    // Only names the picture; nothing is read until a load call.
    void usePicture(const QString &name) { appState().Company.BackgroundPix = name; }

    QTemporaryDir folder;
    QWidget window;
    PixBackground *pix = nullptr;
};

} // namespace

TEST_F(Background, ShowsThePictureFromTheProgramFolderBehindTheOthers)
{
    QImage sky(40, 30, QImage::Format_RGB32);
    sky.fill(Qt::cyan);
    ASSERT_TRUE(sky.save(folder.filePath(QStringLiteral("Bkgsky.bmp"))));
    usePicture(QStringLiteral("Bkgsky.bmp"));

    pix->loadBackground();
    EXPECT_EQ(pix->picture().size(), QSize(40, 30));
    EXPECT_EQ(window.children().first(), pix) << "sent behind the other controls";
}

TEST_F(Background, NoneOrEmptyShowNothingWithoutFailing)
{
    for (const char *name : {"None", ""}) {
        usePicture(QString::fromLatin1(name));
        EXPECT_TRUE(pix->tryLoadBackground()) << name;
        EXPECT_TRUE(pix->picture().isNull()) << name;
    }
}

TEST_F(Background, UnreadablePictureShowsNothingAndReportsItsError)
{
    QFile junk(folder.filePath(QStringLiteral("junk.bmp")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a picture");
    junk.close();

    const struct {
        const char *name;
        int error;
    } cases[] = {{"junk.bmp", err::InvalidPicture}, {"missing.bmp", err::FileNotFoundOnDisk},
                 {"none", err::FileNotFoundOnDisk}}; // only "None" exactly means no picture
    for (const auto &c : cases) {
        usePicture(QString::fromLatin1(c.name));
        EXPECT_FALSE(pix->tryLoadBackground()) << c.name;
        EXPECT_TRUE(pix->picture().isNull()) << c.name;
        // loadBackground reports the same failure by throwing, so reaching the next line means a
        // case loaded.
        try {
            pix->loadBackground();
            ADD_FAILURE() << c.name << " loaded";
        } catch (const AppError &error) {
            EXPECT_EQ(error.number(), c.error) << c.name;
        }
    }
}

TEST_F(Background, EveryWindowShowsOnePictureUntilTheFileChanges)
{
    QImage sky(40, 30, QImage::Format_RGB32);
    sky.fill(Qt::cyan);
    const QString file = folder.filePath(QStringLiteral("Bkgsky.bmp"));
    ASSERT_TRUE(sky.save(file));
    usePicture(QStringLiteral("Bkgsky.bmp"));
    QWidget other;
    auto *second = new PixBackground(&other);
    pix->loadBackground();
    second->loadBackground();
    EXPECT_TRUE(second->shownPicture().sameAs(pix->shownPicture())) << "one picture";
    EXPECT_FALSE(pix->shownPicture().heldDecoded()) << "a bitmap of the program's kind stays in its file";

    // A new picture under the same name is read again.
    QImage dusk(50, 20, QImage::Format_RGB32);
    dusk.fill(Qt::darkBlue);
    // The file is replaced under the same name; the next load must give the new size and colour,
    // not the picture already shared.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(dusk.save(file));
    second->loadBackground();
    EXPECT_EQ(second->picture().size(), QSize(50, 20));
    EXPECT_EQ(second->picture().toImage().pixelColor(0, 0), QColor(Qt::darkBlue));
}
