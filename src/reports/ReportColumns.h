#pragma once
// Body items of a report at offsets from the print band's left edge: a text staying on the line
// or ending it, a number in the printed number form, a text at a place on the sheet.

#include "platform/Printer.h"
#include "reports/ReportFrame.h"
#include "shared/NumberText.h"

#include <QString>

namespace hk::reports {

class Columns {
public:
    Columns(Printer &printer, const ReportFrame &frame) : m_printer(printer), m_left(frame.left()) {}

    // At an offset from the band's left edge, staying on the line.
    void at(double x, const QString &text)
    {
        m_printer.setCurrentX(m_left + x);
        m_printer.printOnLine(text);
    }
    template <typename T>
    void number(double x, T value)
    {
        at(x, num::printNumber(value));
    }
    // At an offset from the band's left edge, ending the line.
    void last(double x, const QString &text)
    {
        m_printer.setCurrentX(m_left + x);
        m_printer.print(text);
    }
    // At a position on the sheet, staying on the line.
    void onPage(double x, const QString &text)
    {
        m_printer.setCurrentX(x);
        m_printer.printOnLine(text);
    }
    // At a position on the sheet, ending the line.
    void lastOnPage(double x, const QString &text)
    {
        m_printer.setCurrentX(x);
        m_printer.print(text);
    }

private:
    Printer &m_printer;
    double m_left;
};

} // namespace hk::reports
