#pragma once
// A box of several lines (notes): a plain-text editor that takes a paste of nothing calmly.

#include <QPlainTextEdit>
#include <optional>

namespace hk {

class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextArea(const QString &text, QWidget *parent = nullptr);

    // The most characters the box shows: a longer stored text is laid out only in part.
    static constexpr int MostShown = 32767;
    // Puts a stored text into the box at once, whatever it holds: a text longer than MostShown
    // shows its start, the box read-only so that nothing typed can stand for the whole; a run of
    // characters without a break is wrapped anywhere, since looking for a word's end in it costs
    // the square of its length.
    void showText(const QString &text);
    // Whether the box shows its text in part (and so is read-only).
    bool showsPart() const { return m_whole.has_value(); }
    // The text the box was given, whole: while it shows a part, with its line breaks as given.
    QString wholeText() const { return m_whole ? *m_whole : toPlainText(); }

protected:
    // The toolkit's editor reads the first format of pasted or dropped data without looking
    // whether there is one: a paste from an empty clipboard ended the program. Data that offers
    // no format inserts nothing.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    void wrapFor(const QString &text);

    std::optional<QString> m_whole; // set while the box shows only the start of it
};

// The text as a stored note keeps it: every line break CR LF, whichever break the editor gives
// back (it turns CR LF into LF).
QString withCrLfBreaks(const QString &text);

} // namespace hk
