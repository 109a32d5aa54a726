#pragma once
// Keys as the user types them into a window's boxes.

#include <QLineEdit>
#include <QTest>

namespace hk::test {

// The focus into the box, then the keys.
inline void typeKeys(QWidget *box, const QString &keys)
{
    box->setFocus();
    QTest::keyClicks(box, keys);
}

// The box's text selected and deleted, then the keys typed.
inline void replaceKeys(QLineEdit *box, const QString &keys)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, keys);
}

} // namespace hk::test
