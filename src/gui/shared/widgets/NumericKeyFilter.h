#pragma once
// The key filter of numeric boxes: a typed character with a code above 26 that is not a digit or
// the decimal point is dropped; control keys (backspace, tab, enter), Delete
// and keys that type nothing pass.

#include <QObject>

class QWidget;

namespace hk {

class NumericKeyFilter : public QObject {
    Q_OBJECT
public:
    explicit NumericKeyFilter(QObject *parent = nullptr);

    void attach(QWidget *box);
    static bool accepts(QChar typed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace hk
