#pragma once
// The print service of the program: the system's printers through QPrinter. The printer chosen
// in Printer Setup (at first the system's default) prints each report as its own job; with no
// printer installed, each print run goes to a PDF file the user names.

#include "platform/printing/PrintService.h"

#include <QString>
#include <functional>
#include <memory>

class QPrinter;

namespace hk {

class SystemPrintService : public PrintService {
public:
    // Asks for the PDF file of a print run, offering a name for the title; the empty text when
    // the user cancels.
    using PdfFileChooser = std::function<QString(const QString &title)>;

    // With no chooser, a save-file dialog asks.
    explicit SystemPrintService(PdfFileChooser choosePdfFile = {});
    ~SystemPrintService() override;

    bool hasPrinters() const override;
    std::unique_ptr<PrintTarget> startRun(const QString &title) override;
    void setup() override;

    // The printer the reports print on, made when first asked for: a QPrinter loads the
    // printing system's libraries, which a run that prints nothing never needs.
    QPrinter &printer();

private:
    bool printsToFile() const;

    std::unique_ptr<QPrinter> m_printer;
    PdfFileChooser m_choosePdfFile;
};

// The PDF file name offered for a title: the title without the characters file names cannot
// hold, "Reports" when nothing is left, with ".pdf".
QString pdfFileName(const QString &title);

// A QPrinter as a print target: each document its own print job, or, when the printer writes a
// PDF file, all documents of the run in that one file.
class QPrinterTarget : public PrintTarget {
public:
    explicit QPrinterTarget(QPrinter &printer);
    ~QPrinterTarget() override;

    QSizeF pageSize() const override;
    void send(const PrintDocument &document) override;
    void finish() override;

private:
    void begin();
    void paint(const PrintDocument &document);

    QPrinter &m_printer;
    std::unique_ptr<class QPainter> m_painter;
};

} // namespace hk
