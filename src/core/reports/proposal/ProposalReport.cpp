#include "reports/proposal/ProposalReport.h"

#include "platform/printing/Printer.h"
#include "reports/ReportColumns.h"
#include "reports/ReportFrame.h"
#include "reports/TextWrap.h"
#include "reports/proposal/CustomerBlock.h"
#include "shared/NumberText.h"

#include <algorithm>

namespace hk::reports {

namespace {

constexpr double TextX = 720;     // the wrapped texts, the date and title labels, the rule
constexpr double ValueX = 2340;   // the date and the customer block
constexpr double TitleGap = 180;  // the least room between the title and the customer block beside it
constexpr double PriceLabelX = 3600;
constexpr double PriceX = 7210;
constexpr double RuleEndX = 10440; // the rule above the total ends here

// The title of the job printed: from the job list as its record keeps it (none when the record
// holds no value), from inside the job as the open job has it, which a save stores (an empty one
// as none).
QString proposalTitle(const ReportContext &context)
{
    std::optional<QString> title;
    if (context.fromJobList)
        title = context.saved ? context.saved->bidTitle() : std::nullopt;
    else if (!context.job.bid.BIDTITLE.trimmed().isEmpty())
        title = context.job.bid.BIDTITLE;
    if (!title)
        return QStringLiteral("Proposal for :");
    return *title + QStringLiteral(" for :");
}

struct Bid {
    CustomerBlock customer;
    JobBid values;
};

// From inside the job the open job's bid, saved or not, whichever worksheet prints it.
Bid bidToPrint(const ReportContext &context)
{
    if (!context.fromJobList)
        return {customerOf(context.job.header), context.job.bid};
    return {savedCustomer(context.saved), context.saved ? context.saved->bid : JobBid()};
}

PrintFont arial(double size, bool bold)
{
    PrintFont font;
    font.size = size;
    font.bold = bold;
    return font;
}

double lineHeight(double size, bool bold)
{
    return printLineHeight(arial(size, bold));
}

class ProposalPages {
public:
    ProposalPages(ReportContext &context, ReportFrame &frame)
        : m_printer(context.printer), m_frame(frame), m_columns(context.printer, frame), m_today(context.today),
          m_company(context.settings.company)
    {
    }

    // The letterhead and the five empty lines under it, at the top of every page.
    void pageTop()
    {
        m_frame.letterhead(m_company);
        empty(5);
    }

    void font(double size, bool bold) { m_columns.font(size, bold); }
    void empty(int lines) { m_columns.empty(lines); }
    ReportColumns &columns() { return m_columns; }

    // Keeps the next `height` twips together: when they and an empty line of the current font
    // under them would pass the footer, this page ends with its footer and the body goes on under
    // the letterhead of a new page, in its font.
    void keep(double height)
    {
        if (m_printer.currentY() + height + m_printer.textHeight() <= ReportFrame::FooterY)
            return;
        const PrintFont body = m_printer.font();
        m_frame.footer(m_today);
        m_printer.newPage();
        pageTop();
        font(body.size, body.bold);
    }

    // Wrapped lines at the text's place, one row each, each kept on a page.
    void wrapped(const QStringList &lines)
    {
        const double height = m_printer.textHeight();
        for (const QString &line : lines) {
            keep(height);
            m_columns.last(TextX, line);
        }
    }

private:
    Printer &m_printer;
    ReportFrame &m_frame;
    ReportColumns m_columns;
    QDate m_today;
    const CompanySettings &m_company;
};

// The title and the customer block under the date. The title stands beside the block when it
// leaves room before it, otherwise on rows of its own above it; every line is wrapped within the
// rule's span, so that no text runs into another or off the sheet. Parts the customer left empty
// take no row.
void printTitleAndCustomer(ReportColumns &columns, const QString &title, const CustomerBlock &customer)
{
    const PrintFont font = arial(10, true);
    QStringList block;
    QStringList parts{customer.name};
    parts << customer.addressLines();
    if (holdsText(customer.phone))
        parts << QStringLiteral("Phone :  ") + customer.phone;
    for (const QString &part : parts)
        if (holdsText(part))
            block << linesWithin(part, font, RuleEndX - ValueX);

    if (TextX + printTextWidth(font, title) + TitleGap <= ValueX && !block.isEmpty()) {
        columns.at(TextX, title);
    } else {
        for (const QString &line : linesWithin(title, font, RuleEndX - TextX))
            columns.last(TextX, line);
    }
    for (const QString &line : block)
        columns.last(ValueX, line);
}

} // namespace

QString proposalPrice(const QString &price)
{
    if (!holdsText(price))
        return QString();
    return QStringLiteral("$") + num::format(price, QStringLiteral("##,###.00"));
}

void PrintProposal(ReportContext &context)
{
    const QString title = proposalTitle(context);
    const Bid bid = bidToPrint(context);

    Printer &printer = context.printer;
    ReportFrame frame(printer, context.settings.topMargin);
    ProposalPages page(context, frame);
    ReportColumns &columns = page.columns();
    page.pageTop();

    // The date, the title and the customer.
    page.font(10, true);
    columns.at(TextX, QStringLiteral("Date:  "));
    columns.last(ValueX, num::shortDate(context.today));
    page.empty(1);
    printTitleAndCustomer(columns, title, bid.customer);
    page.empty(1);

    // The introduction, wrapped in the font it prints in.
    page.font(10, false);
    page.wrapped(FormatText(bid.values.BINTRO, printer));
    page.empty(3);

    // The equipment offered, each value on a centred row; one wider than the rule below it goes
    // on as many centred rows as it needs, all of them over the rule.
    const double sheetCentre = printer.pageWidth() / 2;
    const double room = 2 * std::min(sheetCentre - (columns.left() + TextX), columns.left() + RuleEndX - sheetCentre);
    QStringList equipment;
    for (const QString &value : {bid.values.BEQUIPMENTNAME, bid.values.BEQUIPMENTTYPE, bid.values.BSEER})
        equipment << linesWithin(value, arial(14, true), room);
    page.keep(double(equipment.size()) * lineHeight(14, true));
    page.font(14, true);
    for (const QString &line : equipment)
        frame.printCentred(line);
    page.empty(1);

    // The prices, the rule and the total.
    page.keep(4 * lineHeight(10, false) + lineHeight(14, true));
    page.font(10, false);
    // A price left empty has no row: there is nothing to charge for it.
    const std::pair<QString, QString> prices[] = {
        {QStringLiteral("Equipment, Taxes, Labor, etc. :"), bid.values.BPRICEEQUIPMENT},
        {QStringLiteral("Duct System and/or other charges :"), bid.values.BPRICEOTHER}};
    for (const auto &[label, price] : prices)
        if (holdsText(price)) {
            columns.at(PriceLabelX, label);
            columns.last(PriceX, proposalPrice(price));
        }
    page.empty(1);
    printer.line(columns.left() + TextX, printer.currentY(), columns.left() + RuleEndX, printer.currentY());
    page.empty(1);
    page.font(14, true);
    columns.at(PriceLabelX, QStringLiteral("Total Installed Price :"));
    columns.last(PriceX, proposalPrice(bid.values.BTOTAL));
    page.empty(2);

    // The special job notes: the heading stays with the first line under it.
    page.font(10, true);
    page.keep(2 * lineHeight(10, true) + lineHeight(10, false));
    frame.printCentred(QStringLiteral("**** Special Job Notes ****"));
    page.empty(1);
    page.font(10, false);
    page.wrapped(FormatText(bid.values.BNOTES, printer));

    // The authorization and the signatures, kept whole on one page.
    page.keep(13 * lineHeight(10, false) + lineHeight(12, true));
    page.empty(2);
    page.font(12, true);
    frame.printCentred(QStringLiteral("Authorization"));
    page.font(10, false);
    page.empty(2);
    frame.printCentred(QStringLiteral("I hereby authorize the installation of the above mentioned equipment"));
    frame.printCentred(QStringLiteral("and work at the prices and terms indicated above"));
    page.empty(2);
    columns.last(TextX, QStringLiteral("Customer Signature  ") + QString(47, QLatin1Char('_')) +
                            QStringLiteral("    Date ") + QString(16, QLatin1Char('_')));
    page.empty(2);
    columns.last(TextX, QStringLiteral("Company Representative  ") + QString(43, QLatin1Char('_')) +
                            QStringLiteral("    Date ") + QString(16, QLatin1Char('_')));
    page.empty(3);

    page.font(8, false);
    frame.footer(context.today);
    printer.endDoc();
}

} // namespace hk::reports
