#pragma once
// The printers of the system as the print dialogs reach them: the printer chosen in Printer
// Setup (at first the system's default), or, on a machine without a printer, a PDF file the
// user names for each print run.

#include "platform/printing/PrintTarget.h"

#include <QString>
#include <memory>

namespace hk {

class PrintService {
public:
    virtual ~PrintService() = default;

    // Whether the system has any printer installed.
    virtual bool hasPrinters() const = 0;
    // Starts a print run: where its documents go. `title` names what is printed (the customer),
    // for a file name to offer. nullptr when the user cancelled naming the PDF file: nothing is
    // printed and nothing more is said. Throws AppError.
    virtual std::unique_ptr<PrintTarget> startRun(const QString &title) = 0;
    // Printer Setup: the system's printer dialog on the printer the reports print on.
    virtual void setup() = 0;
};

} // namespace hk
