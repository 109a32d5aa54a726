#pragma once
// The clickable image of a pending action: a yellow label that reacts to a click but never takes
// the focus, so a box being edited is not left (and not checked) when the image is clicked.

#include <QLabel>

namespace hk {

class ImageButton : public QLabel {
    Q_OBJECT
public:
    explicit ImageButton(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace hk
