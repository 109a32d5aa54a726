#pragma once
// Keys as the user types them into a window's boxes.

#include "shared/widgets/TextBox.h"

#include <QApplication>
#include <QClipboard>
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

// The most characters typing, pasting or dropping may put into a box of a control table (0: any).
inline int typingLimit(const QLineEdit *box)
{
    const auto *textBox = qobject_cast<const TextBox *>(box);
    return textBox ? textBox->typingLimit() : -1;
}

// `text` pasted over the box's whole text as the user does: Ctrl+A, Ctrl+V.
inline void pasteOver(QLineEdit *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace hk::test
