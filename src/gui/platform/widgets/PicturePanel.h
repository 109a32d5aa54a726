#pragma once
// A picture box: a panel with a background colour that may show a picture at its top-left corner,
// unscaled and clipped, and may hold other controls.

#include "shared/PictureFile.h"

#include <QFrame>
#include <QPixmap>

namespace hk {

class PicturePanel : public QFrame {
    Q_OBJECT
public:
    explicit PicturePanel(QWidget *parent = nullptr);

    void setPicture(Picture picture);
    void clearPicture() { setPicture(Picture()); }
    const Picture &shownPicture() const { return m_picture; }
    // The picture shown as a pixmap, made at each call: a look at what the panel shows.
    QPixmap picture() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Picture m_picture;
};

} // namespace hk
