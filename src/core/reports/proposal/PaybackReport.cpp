#include "reports/proposal/PaybackReport.h"

#include "engine/Payback.h"
#include "platform/printing/Printer.h"
#include "reports/ReportColumns.h"
#include "reports/ReportFrame.h"
#include "reports/TextWrap.h"
#include "shared/NumberText.h"
#include "shared/WindowName.h"

#include <algorithm>
#include <array>
#include <optional>

namespace hk::reports {

namespace {

// Where the values come from; the number patterns of the six money inputs differ by source.
enum class Source { JobList, Worksheet, OpenJobSaved };

struct PaybackRow {
    const char *label;
    double labelX;        // from the band's left edge
    double valuePageX;    // on the sheet
    QString JobPayback::*member;
    bool dollar;
    // The number pattern of each source (JobList, Worksheet, OpenJobSaved); nullptr: as held.
    std::array<const char *, 3> patterns;
};

// The least room between a label and its value.
constexpr double LabelGap = 120;

constexpr std::array<const char *, 3> AsHeld{nullptr, nullptr, nullptr};
constexpr std::array<const char *, 3> Grouped{"##,###.00", "##,###.00", "##,###.00"};
// Every money line is grouped by thousands; from the worksheet these two keep their 0 before the
// point.
constexpr std::array<const char *, 3> GroupedFromWorksheet{"##,###.00", "##,###0.00", "##,###.00"};

const std::array<PaybackRow, 18> Rows = {{
    {"Standard Equipment Manufacturer / Model :", 2680, 7740, &JobPayback::PSTANDARDNAME, false, AsHeld},
    {"Standard Equipment Purchase Price :", 2680, 7740, &JobPayback::PSTANDARDPRICE, true,
     {"##,###0.00", "##,###0.00", "##,###.00"}},
    {"Standard Equipment Seasonal Cooling Cost :", 2680, 7740, &JobPayback::PSTANDARDCOOLINGCOST, true, Grouped},
    {"Standard Equipment Seasonal Heating Cost :", 2680, 7740, &JobPayback::PSTANDARDHEATINGCOST, true,
     GroupedFromWorksheet},
    {"High Efficiency Equipment Manufacturer / Model :", 2680, 7740, &JobPayback::PHIEFFNAME, false, AsHeld},
    {"High Efficiency Equipment Purchase Price :", 2680, 7740, &JobPayback::PHIEFFPRICE, true, Grouped},
    {"High Efficiency Equipment Seasonal Cooling Cost :", 2680, 7740, &JobPayback::PHIEFFCOOLINGCOST, true,
     GroupedFromWorksheet},
    {"High Efficiency Equipment Seasonal Heating Cost :", 2680, 7740, &JobPayback::PHIEFFHEATINGCOST, true, Grouped},
    {"Standard Equipment Estimated Annual Operating Cost :", 1960, 8640, &JobPayback::STDANNUALCOST, false, AsHeld},
    {"High Efficiency Equipment Estimated Annual Operating Cost :", 1960, 8640,
     &JobPayback::PHIANNUALCOST, false, AsHeld},
    {"Price Difference between Standard and High Efficiency Equipment :", 1960, 8640,
     &JobPayback::PPRICEDIFFERENCE, false, AsHeld},
    {"Annual Energy Cost Savings with High Efficiency Equipment :", 2050, 8280,
     &JobPayback::PANNUALSAVINGSAMOUNT, true, AsHeld},
    {"Years to Recover Added Cost of High Efficiency Equipment :", 2050, 8280,
     &JobPayback::PPAYBACKPERIOD, false, AsHeld},
    {"1 Year Savings", 2880, 7200, &JobPayback::PSAVINGSAMOUNT1, false, AsHeld},
    {"5 Year Savings", 2880, 7200, &JobPayback::PSAVINGSAMOUNT5, false, AsHeld},
    {"10 Year Savings", 2880, 7200, &JobPayback::PSAVINGSAMOUNT10, false, AsHeld},
    {"15 Year Savings", 2880, 7200, &JobPayback::PSAVINGSAMOUNT15, false, AsHeld},
    {"20 Year Savings", 2880, 7200, &JobPayback::PSAVINGSAMOUNT20, false, AsHeld},
}};

class PaybackPage {
public:
    PaybackPage(const ReportContext &context, ReportFrame &frame)
        : m_printer(context.printer), m_frame(frame), m_columns(context.printer, frame), m_context(context)
    {
        if (context.fromJobList)
            m_source = Source::JobList;
        else if (context.printedFrom == WindowName::PaybackWorksheet)
            m_source = Source::Worksheet;
        else
            m_source = Source::OpenJobSaved;
    }

    void font(double size, bool bold) { m_columns.font(size, bold); }
    void empty(int lines) { m_columns.empty(lines); }
    void heading(const char *text) { m_frame.printCentred(QLatin1StringView(text)); }

    // The label, then the value at its place on the sheet, ending the line. `boldValue` sets bold
    // on between the two.
    void row(int number, bool boldValue = false)
    {
        const PaybackRow &row = Rows[static_cast<std::size_t>(number - 1)];
        m_columns.at(row.labelX, QLatin1StringView(row.label));
        m_printer.setCurrentX(valueColumn(row));
        if (boldValue)
            m_printer.setBold(true);
        const std::optional<QString> held = value(row);
        if (!held) {
            m_printer.print(QStringLiteral("--"));
            return;
        }
        const char *pattern = row.patterns[static_cast<std::size_t>(m_source)];
        const QString shown = pattern ? num::format(*held, QLatin1StringView(pattern)) : periodShown(row, *held);
        if (row.dollar)
            m_printer.printOnLine(QStringLiteral("$"));
        // A value wider than the room left to the band's edge (a long equipment description)
        // goes on in its column on the rows under it.
        const double valueX = m_printer.currentX();
        for (const QString &line : linesWithin(shown, m_printer.font(), m_frame.right() - valueX)) {
            m_printer.setCurrentX(valueX);
            m_printer.print(line);
        }
    }

private:
    // Where the values of the rows sharing this row's place start: at the place, or as far
    // right of it as the widest of their labels (in the current font) needs, so that no label
    // runs into a value and the values of a block stay in one column.
    double valueColumn(const PaybackRow &row) const
    {
        double x = row.valuePageX;
        for (const PaybackRow &other : Rows)
            if (other.valuePageX == row.valuePageX)
                x = std::max(x, m_columns.left() + other.labelX + m_printer.textWidth(QLatin1StringView(other.label)) +
                                    LabelGap);
        return x;
    }

    // The payback period in words where years are no answer, as the worksheet shows it; any other
    // value as held.
    QString periodShown(const PaybackRow &row, const QString &held) const
    {
        if (row.member != &JobPayback::PPAYBACKPERIOD)
            return held;
        return engine::paybackPeriodShown(held, value(Rows[10]).value_or(QString()),
                                          value(Rows[11]).value_or(QString()));
    }

    // The value as the source holds it: from inside the job the open job's, saved or not; nullopt
    // for a saved value that holds nothing (or no saved job at all), which the open job keeps as
    // an empty value until it is typed.
    std::optional<QString> value(const PaybackRow &row) const
    {
        if (m_source == Source::Worksheet)
            return m_context.job.payback.*row.member;
        const std::optional<QString> saved =
            m_context.saved ? m_context.saved->paybackValue(row.member) : std::optional<QString>();
        if (m_source == Source::JobList)
            return saved;
        const QString &open = m_context.job.payback.*row.member;
        if (open.isEmpty() && !saved)
            return std::nullopt;
        return open;
    }

    Printer &m_printer;
    ReportFrame &m_frame;
    ReportColumns m_columns;
    const ReportContext &m_context;
    Source m_source = Source::OpenJobSaved;
};

} // namespace

void PrintPayback(ReportContext &context)
{
    Printer &printer = context.printer;
    ReportFrame frame(printer, context.settings.topMargin);
    frame.letterhead(context.settings.company);
    frame.title(QStringLiteral("Payback Analysis for "), titleCustomerName(context));

    PaybackPage page(context, frame);
    page.font(10, true);
    page.empty(2);
    printer.setFontSize(12);
    page.heading("Standard Efficiency Equipment");
    page.font(10, false);
    page.empty(1);
    for (int row = 1; row <= 4; ++row)
        page.row(row);

    page.font(10, true);
    page.empty(2);
    printer.setFontSize(12);
    page.heading("High Efficiency Equipment");
    page.font(10, false);
    page.empty(1);
    for (int row = 5; row <= 8; ++row)
        page.row(row);

    page.empty(2);
    page.font(12, true);
    page.heading("Cost Comparison / Analysis");
    printer.setFontSize(10);
    page.empty(1);
    printer.setBold(false);
    for (int row = 9; row <= 11; ++row)
        page.row(row);

    page.empty(2);
    page.font(12, true);
    page.heading("Energy Cost Savings with High Efficiency Equipment");
    printer.setFontSize(10);
    page.empty(1);
    printer.setBold(false);
    page.row(12, true);
    printer.setBold(false);
    page.row(13, true);

    page.empty(2);
    printer.setFontSize(14);
    for (int row = 14; row <= 18; ++row) {
        page.row(row);
        if (row < 18)
            page.empty(1);
    }

    frame.disclaimer(context.settings.notesFile, QStringLiteral("Payback"), context.told);
    frame.footer(context.today);
    printer.endDoc();
}

} // namespace hk::reports
