// A picture panel shows its picture wherever nothing covers it, also when another panel lies over
// part of it, whether the picture is held decoded or left in its file.
#include "platform/widgets/PicturePanel.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hk;

namespace {

class PicturePanels : public ::testing::TestWithParam<bool> {
protected:
    // The picture as the panel is given it: decoded, or its bitmap file opened (the parameter).
    Picture given(const QImage &picture)
    {
        if (!GetParam())
            return Picture(picture);
        const QString path = folder.filePath(QStringLiteral("picture.bmp"));
        EXPECT_TRUE(picture.save(path, "BMP"));
        Picture opened = openPicture(path);
        EXPECT_FALSE(opened.heldDecoded()) << "a plain bitmap stays in its file";
        return opened;
    }

    QTemporaryDir folder;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(DecodedOrInItsFile, PicturePanels, ::testing::Bool());

TEST_P(PicturePanels, ThePictureShowsAroundAPanelOverIt)
{
    // 61 pixels a row: the file pads its rows.
    QImage picture(61, 40, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 4, y * 6, (x + y) % 256));
    PicturePanel panel;
    panel.setFrameShape(QFrame::NoFrame);
    panel.resize(70, 50); // beyond the picture: the panel's own colour
    panel.setPicture(given(picture));
    auto *cover = new PicturePanel(&panel);
    cover->setFrameShape(QFrame::NoFrame);
    cover->setGeometry(20, 10, 25, 15);
    QPalette coverColour = cover->palette();
    coverColour.setColor(QPalette::Window, QColor(1, 2, 3));
    cover->setPalette(coverColour);
    panel.show();

    const QImage shown = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(70, 50));
    const QRgb panelColour = panel.palette().color(QPalette::Window).rgb();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb expected = cover->geometry().contains(x, y) ? qRgb(1, 2, 3)
                                  : picture.rect().contains(x, y)  ? picture.pixel(x, y)
                                                                   : panelColour;
            ASSERT_EQ(shown.pixel(x, y), expected) << "at " << x << "," << y;
        }
    }
}
