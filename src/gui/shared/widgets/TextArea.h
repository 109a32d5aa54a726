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
    // Whether the box shows this stored note already: its text compared as a note keeps it.
    bool shows(const QString &note) const;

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

// The one way a stored note (a room's, a duct note, a report note, the bid's texts) goes into its
// box: at once, however long (TextArea::showText), and only when the box does not show it
// already, so that the box being written in keeps its cursor. Showing a note is no edit of it:
// the box says nothing of it. A box that is no TextArea takes the text as it is.
void showNote(QPlainTextEdit *box, const QString &note);
// What a note box holds, as a stored note keeps it: whole, however much of it is shown, with its
// line breaks CR LF.
QString noteOf(const QPlainTextEdit *box);

} // namespace hk
