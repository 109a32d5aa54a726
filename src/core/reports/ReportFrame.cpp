#include "reports/ReportFrame.h"

#include "platform/printing/Printer.h"
#include "reports/TextWrap.h"
#include "settings/ReportNotes.h"
#include "shared/AddressText.h"
#include "shared/NumberText.h"

namespace hk::reports {

namespace {
const QString ReportFont = QStringLiteral("Arial");
constexpr double LetterheadGap = 180; // from the top margin to the company name
} // namespace

ReportFrame::ReportFrame(Printer &printer, int topMargin) : m_printer(printer), m_top(topMargin)
{
    m_left = int(num::roundHalfEven((printer.pageWidth() - BandWidth) / 2));
}

void ReportFrame::printCentred(const QString &text)
{
    m_lineWidth = int(num::roundHalfEven(m_printer.textWidth(text)));
    // Half the sheet's width left over, in single precision and not rounded.
    const float x = (float(m_printer.pageWidth()) - float(m_lineWidth)) / 2.0f;
    m_printer.setCurrentX(x);
    m_printer.print(text);
}

QString contactLine(const CompanySettings &company)
{
    if (company.CoPhone.isEmpty())
        return {};
    const QString phone = QStringLiteral("Phone: ") + company.CoPhone;
    if (company.CoFax.isEmpty())
        return company.CoEmail.isEmpty() ? phone : QString();
    const QString phoneAndFax = phone + QStringLiteral("    Fax: ") + company.CoFax;
    if (company.CoEmail.isEmpty())
        return phoneAndFax;
    return phoneAndFax + QStringLiteral("    E-mail: ") + company.CoEmail;
}

void ReportFrame::letterhead(const CompanySettings &company)
{
    m_printer.setFontName(ReportFont);
    m_printer.setBold(true);
    m_printer.setFontSize(14);
    m_printer.setCurrentY(m_top + LetterheadGap);
    printCentred(company.CoName);

    m_printer.setFontName(ReportFont);
    m_printer.setBold(false);
    m_printer.setFontSize(8);
    // The street and the city line, each as far as it holds something: no stray comma or blanks.
    const QString place = cityStateZip(company.CoCity, company.CoState, company.CoZip);
    const QString address = holdsText(company.CoAddress) && !place.isEmpty()
                                ? company.CoAddress + QStringLiteral("    ") + place
                                : (holdsText(company.CoAddress) ? company.CoAddress : place);
    printCentred(address); // an empty line still keeps its place, so the page below stays where it was
    const QString contact = contactLine(company);
    if (!contact.isEmpty())
        printCentred(contact);
    if (!company.CoLicenseNumber.isEmpty())
        printCentred(company.CoLicenseNumber);
}

void ReportFrame::title(const QString &titleText, const QString &customerName)
{
    m_printer.setBold(true);
    m_printer.setFontSize(12);
    m_printer.print(QString());
    // A long name is laid out whole, on as many centred lines as it takes within the band.
    for (const QString &line : linesWithin(titleText + customerName, m_printer.font(), BandWidth))
        printCentred(line);
}

void ReportFrame::disclaimerHeading(DisclaimerPlace place)
{
    m_printer.setFontName(ReportFont);
    m_printer.setFontSize(8);
    m_printer.setCurrentY(place.headingY);
    m_printer.setBold(true);
    printCentred(QStringLiteral("Disclaimer"));
    m_printer.setBold(false);
    m_printer.setCurrentY(place.noteY);
    m_printer.setCurrentX(m_left + NoteIndent);
}

void ReportFrame::printNote(const QStringList &noteLines)
{
    for (const QString &line : noteLines) {
        m_printer.setCurrentX(m_left + NoteIndent);
        m_printer.print(line);
    }
}

QStringList ReportFrame::disclaimer(const QString &notesFile, const QString &noteKey, Notices &told,
                                    DisclaimerPlace place)
{
    disclaimerHeading(place);
    // Wrapped in the note's own font, Arial 8 pt regular.
    const QStringList lines = FormatNoteText(settings::GetReportNote(notesFile, noteKey, told), m_printer);
    printNote(lines);
    return lines;
}

void ReportFrame::disclaimer(const QStringList &noteLines, DisclaimerPlace place)
{
    disclaimerHeading(place);
    printNote(noteLines);
}

QString footerText(const QDate &date)
{
    return QStringLiteral("Prepared ") + num::shortDate(date) + QStringLiteral(" using Hestwick Kelvoran - Version 1.01");
}

void ReportFrame::footer(const QDate &date)
{
    m_printer.setCurrentY(FooterY);
    m_printer.setFontSize(8);
    m_printer.setBold(false);
    printCentred(footerText(date));
}

} // namespace hk::reports
