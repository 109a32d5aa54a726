/*
 * Each placement sets the printer's pen x, then prints with printOnLine to stay on the line or
 * with print to end it. Band offsets add the frame's left edge, copied once when the columns are
 * made.
 */
#include "reports/ReportColumns.h"

#include "platform/printing/Printer.h"
#include "reports/ReportFrame.h"

namespace hk::reports {

ReportColumns::ReportColumns(Printer &printer, const ReportFrame &frame) : m_printer(printer), m_left(frame.left())
{
}

void ReportColumns::at(double x, const QString &text)
{
    atPage(m_left + x, text);
}

void ReportColumns::last(double x, const QString &text)
{
    lastOnPage(m_left + x, text);
}

void ReportColumns::atPage(double x, const QString &text)
{
    m_printer.setCurrentX(x);
    m_printer.printOnLine(text);
}

void ReportColumns::lastOnPage(double x, const QString &text)
{
    m_printer.setCurrentX(x);
    m_printer.print(text);
}

void ReportColumns::font(double size, bool bold)
{
    m_printer.setFontSize(size);
    m_printer.setBold(bold);
}

void ReportColumns::empty(int lines)
{
    // A count of zero or less prints nothing.
    for (int i = 0; i < lines; ++i)
        m_printer.print(QString());
}

} // namespace hk::reports
