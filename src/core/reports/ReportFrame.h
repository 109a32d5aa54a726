#pragma once
// The page frame every report shares: a print band 10800 twips wide centred on the sheet, the
// company letterhead, a bold title naming the report and the customer, the disclaimer heading
// with the report's note, and a footer with the date and the program's name and version.
//
// Body items are placed at twip offsets from the band's left edge (left()) and below the top
// margin (top()); centred lines are centred on the whole sheet by their printed width.

#include "shared/CompanySettings.h"
#include "shared/Notice.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace hk {

class Printer;

namespace reports {

// Where the disclaimer heading and the first note line stand: most reports put them at
// 13050 and 13320; the heating operating cost report, whose table runs longer, 360 higher.
struct DisclaimerPlace {
    double headingY = 13050;
    double noteY = 13320;
};
inline constexpr DisclaimerPlace StandardDisclaimer{13050, 13320};
inline constexpr DisclaimerPlace RaisedDisclaimer{12690, 12960};

class ReportFrame {
public:
    static constexpr int BandWidth = 10800;
    static constexpr int NoteIndent = 765;
    static constexpr double FooterY = 14400;

    // Sets up the report on the printer: the print band on its sheet and the top margin of the
    // program's settings, in twips.
    ReportFrame(Printer &printer, int topMargin);

    Printer &printer() const { return m_printer; }
    // PrintLeftMargin: the band's left edge on the sheet.
    int left() const { return m_left; }
    // PrintRightEdge.
    int right() const { return m_left + BandWidth; }
    // PrintTopMargin.
    int top() const { return m_top; }
    // The printed width of the line centred last, in whole twips.
    int lineWidth() const { return m_lineWidth; }

    // Prints the text centred on the sheet and ends the line.
    void printCentred(const QString &text);

    // The company name (Arial 14 pt bold) and the address, contact and licence lines (8 pt).
    void letterhead(const CompanySettings &company);
    // An empty line and the centred title, Arial 12 pt bold, which the body then starts in. A
    // title wider than the band (a long customer name) is wrapped between words, every line
    // centred, and the body starts below its last line.
    void title(const QString &titleText, const QString &customerName);
    // The "Disclaimer" heading and the report's note, read from the settings database `notesFile`,
    // wrapped under it, Arial 8 pt. Returns the note's lines, so that a report of several pages
    // can print them again. A note that cannot be read is told in `told` and prints empty.
    QStringList disclaimer(const QString &notesFile, const QString &noteKey, Notices &told,
                           DisclaimerPlace place = StandardDisclaimer);
    void disclaimer(const QStringList &noteLines, DisclaimerPlace place = StandardDisclaimer);
    // "Prepared <date> using Hestwick Kelvoran - Version 1.01", centred at the foot, 8 pt.
    void footer(const QDate &date);

private:
    void disclaimerHeading(DisclaimerPlace place);
    void printNote(const QStringList &noteLines);

    Printer &m_printer;
    int m_left = 0;
    int m_top = 0;
    int m_lineWidth = 0;
};

// The contact line of the letterhead: phone, fax and e-mail as far as they go without a gap;
// empty when there is none to print.
QString contactLine(const CompanySettings &company);

// The footer's text for a date.
QString footerText(const QDate &date);

} // namespace reports
} // namespace hk
