#include "reports/proposal/CoverSheet.h"

#include "platform/printing/Printer.h"
#include "reports/ReportFrame.h"
#include "reports/TextWrap.h"
#include "reports/proposal/CustomerBlock.h"

namespace hk::reports {

void PrintCoverSheet(ReportContext &context)
{
    Printer &printer = context.printer;
    ReportFrame frame(printer, context.settings.topMargin);
    frame.letterhead(context.settings.company);

    const CustomerBlock customer = context.fromJobList ? savedCustomer(context.saved)
                                                       : customerOf(context.job.header);
    // The block starts at one height whatever the letterhead's number of lines.
    printer.setCurrentY(frame.top() + 5320);
    printer.setBold(true);
    printer.setFontSize(12);
    frame.printCentred(QStringLiteral("PROPOSAL FOR:"));
    frame.printCentred(QString());
    printer.setFontSize(10);
    // The name and the whole address, each part that holds something, each line within the band.
    QStringList parts{customer.name};
    parts << customer.addressLines();
    for (const QString &part : parts)
        if (holdsText(part))
            for (const QString &line : linesWithin(part, printer.font(), ReportFrame::BandWidth))
                frame.printCentred(line);
    frame.printCentred(QString());
    printer.setFontSize(8);
    frame.printCentred(customer.jobDate);

    printer.setBold(false);
    printer.setFontSize(8);
    frame.footer(context.today);
    printer.endDoc();
}

} // namespace hk::reports
