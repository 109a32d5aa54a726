#pragma once
// A box of several lines (notes): a plain-text editor that takes a paste of nothing calmly.

#include <QPlainTextEdit>

namespace hk {

class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextArea(const QString &text, QWidget *parent = nullptr);

protected:
    // The toolkit's editor reads the first format of pasted or dropped data without looking
    // whether there is one: a paste from an empty clipboard ended the program. Data that offers
    // no format inserts nothing.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

// The text as a stored note keeps it: every line break CR LF, whichever break the editor gives
// back (it turns CR LF into LF).
QString withCrLfBreaks(const QString &text);

} // namespace hk
