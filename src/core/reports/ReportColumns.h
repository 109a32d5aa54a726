#pragma once
// Printing a report's items in columns: at offsets from the print band's left edge, so that they
// move with the band on a wider sheet, or at fixed places on the sheet. An item either stays on
// the line (the pen waits just after it) or ends the line. Also the font of the items and the
// empty lines between them.

#include "shared/NumberText.h"

#include <QString>

namespace hk {

class Printer;

namespace reports {

class ReportFrame;

class ReportColumns {
public:
    ReportColumns(Printer &printer, const ReportFrame &frame);

    // At an offset from the band's left edge, staying on the line.
    void at(double x, const QString &text);
    // A number in its printed form, staying on the line.
    template <typename T>
    void number(double x, T value)
    {
        at(x, num::printNumber(value));
    }
    // At an offset from the band's left edge, ending the line.
    void last(double x, const QString &text);
    // At a place on the sheet, staying on the line.
    void atPage(double x, const QString &text);
    // At a place on the sheet, ending the line.
    void lastOnPage(double x, const QString &text);

    // The size and weight of what follows (the font name stays the frame's).
    void font(double size, bool bold);
    // Empty lines in the current font.
    void empty(int lines);

    double left() const { return m_left; }

private:
    Printer &m_printer;
    double m_left;
};

} // namespace reports
} // namespace hk
