#pragma once
// What a report page should hold, written down line by line as the layout gives it: texts at
// offsets from the band's left edge or centred on the sheet, each line one line height of its
// font below the one before. Compared with a recorded page item by item.

#include "ReportFixture.h"

#include "platform/printing/PrintDocument.h"
#include "platform/printing/PrintFont.h"
#include "reports/ReportFrame.h"
#include "shared/NumberText.h"

#include <gtest/gtest.h>

namespace hk::test {

class ExpectedPage {
public:
    ExpectedPage(double pageWidth, double y) : m_pageWidth(pageWidth), m_y(y)
    {
        m_left = num::roundHalfEven((pageWidth - reports::ReportFrame::BandWidth) / 2);
    }

    double left() const { return m_left; }
    double y() const { return m_y; }
    void setY(double y) { m_y = y; }

    void font(double size, bool bold)
    {
        m_font.size = size;
        m_font.bold = bold;
    }
    // At an offset from the band's left edge, staying on the line (an empty text prints nothing).
    void at(double offset, const QString &text) { onPage(m_left + offset, text); }
    void onPage(double x, const QString &text)
    {
        if (!text.isEmpty())
            m_items.append({PrintItem::Kind::Text, x, m_y, 0, 0, text, m_font});
    }
    // At an offset, ending the line.
    void last(double offset, const QString &text)
    {
        at(offset, text);
        endLine();
    }
    void endLine() { m_y += printLineHeight(m_font); }
    // Centred on the sheet by its printed width in whole twips, ending the line.
    void centred(const QString &text)
    {
        const double width = num::roundHalfEven(printTextWidth(m_font, text));
        onPage(double((float(m_pageWidth) - float(width)) / 2.0f), text);
        endLine();
    }

    // The frame's letterhead of the test company and the title line.
    void letterheadAndTitle(const QString &title)
    {
        m_y = 360;
        font(14, true);
        centred(QStringLiteral("Acme Heating & Cooling"));
        font(8, false);
        centred(QStringLiteral("12 Main St    Springfield, IL    62701"));
        centred(QStringLiteral("Phone: 555-0100    Fax: 555-0101    E-mail: office@acme.test"));
        centred(QStringLiteral("Lic. 4471"));
        font(12, true);
        endLine();
        centred(title);
    }
    // The disclaimer heading, the note lines and the footer of 9 March 2026.
    void disclaimerAndFooter(const QStringList &note, double headingY = 13050)
    {
        font(8, true);
        m_y = headingY;
        centred(QStringLiteral("Disclaimer"));
        font(8, false);
        m_y = headingY + 270;
        for (const QString &line : note)
            last(reports::ReportFrame::NoteIndent, line);
        footer();
    }
    void footer()
    {
        font(8, false);
        m_y = reports::ReportFrame::FooterY;
        centred(QStringLiteral("Prepared 3/9/2026 using Hestwick Kelvoran - Version 1.01"));
    }

    const QList<PrintItem> &items() const { return m_items; }

private:
    double m_pageWidth;
    double m_left = 0;
    double m_y;
    PrintFont m_font;
    QList<PrintItem> m_items;
};

// The band labels of the duct size tables, as the reports print them.
inline constexpr const char *SupplyBandLabels[] = {
    "0 to 50 CFM :",    "50 to 100 CFM :",  "100 to 150 CFM :", "151 to 200 CFM :", "201 to 275 CFM :",
    "276 to 350 CFM :", "351 to 600 CFM :", "601 to 900 CFM :", "901 to 1200 CFM :"};
inline constexpr const char *ReturnBandLabels[] = {
    "0 to 50 CFM :",      "51 to 100 CFM :",    "101 to 125 CFM :",   "126 to 175 CFM :",   "176 to 225 CFM :",
    "226 to 300 CFM :",   "301 to 400 CFM :",   "401 to 500 CFM :",   "501 to 600 CFM :",   "601 to 700 CFM :",
    "701 to 800 CFM :",   "801 to 900 CFM :",   "901 to 1000 CFM :",  "1001 to 1200 CFM :", "1201 to 1400 CFM :",
    "1401 to 1500 CFM :", "1501 to 1600 CFM :", "1601 to 1800 CFM :", "1801 to 2000 CFM :", "2001 to 2500 CFM :",
    "2501 to 3000 CFM :", "3001 to 3500 CFM :", "3501 to 4000 CFM :"};

// The texts of a recorded page, compared with the expected ones in order: text, place and font.
inline void expectPage(const QList<PrintItem> &page, const ExpectedPage &expected)
{
    QList<PrintItem> texts;
    for (const PrintItem &item : page)
        if (item.kind == PrintItem::Kind::Text)
            texts.append(item);
    const QList<PrintItem> &want = expected.items();
    for (qsizetype i = 0; i < std::min(texts.size(), want.size()); ++i) {
        const PrintItem &got = texts[i];
        const PrintItem &w = want[i];
        EXPECT_EQ(got.text, w.text) << "item " << i;
        EXPECT_DOUBLE_EQ(got.x, w.x) << "item " << i << ": " << w.text.toStdString();
        EXPECT_DOUBLE_EQ(got.y, w.y) << "item " << i << ": " << w.text.toStdString();
        EXPECT_EQ(got.font, w.font) << "item " << i << ": " << w.text.toStdString();
    }
    EXPECT_EQ(texts.size(), want.size());
}

} // namespace hk::test
