#include "reports/proposal/CoverSheet.h"

#include "platform/Printer.h"
#include "reports/ReportFrame.h"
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
    frame.printCentred(customer.name);
    frame.printCentred(customer.address);
    frame.printCentred(customer.cityLine());
    frame.printCentred(QString());
    printer.setFontSize(8);
    frame.printCentred(customer.jobDate);

    printer.setBold(false);
    printer.setFontSize(8);
    frame.footer(context.today);
    printer.endDoc();
}

} // namespace hk::reports
