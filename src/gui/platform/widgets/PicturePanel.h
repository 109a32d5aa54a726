#pragma once
// A picture box: a panel with a background colour that may show a picture at its top-left corner,
// unscaled and clipped, and may hold other controls.

#include <QFrame>
#include <QPixmap>

namespace hk {

class PicturePanel : public QFrame {
    Q_OBJECT
public:
    explicit PicturePanel(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    void clearPicture() { setPicture(QPixmap()); }
    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};

} // namespace hk
