/*
 * Chooses and drives the print target of a run. startRun hands out a QPrinterTarget when a printer
 * exists or the QPrinter already writes a named PDF; otherwise it asks for a file with the normal
 * pointer and hands out a PdfFileTarget. QPrinterTarget works in twips, since begin scales its
 * painter by dots per twip. Its send prints each document as one job, ending the painter each
 * time, or, for PDF output, keeps one painter across documents until finish ends it. The QPrinter
 * is made when first asked for and is shared by setup and every target.
 */
#include "platform/widgets/SystemPrintService.h"

#include "platform/files/AppError.h"
#include "platform/printing/PdfFileTarget.h"
#include "platform/widgets/HourglassCursor.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace hk {

namespace {

constexpr double TwipsPerInch = 1440;
constexpr double TwipsPerPoint = 20;

QString askPdfFile(const QString &title)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("Print to PDF File"),
                                                QDir(folder).filePath(pdfFileName(title)),
                                                QStringLiteral("PDF files (*.pdf)"));
    // An extension typed in any case is kept; otherwise ".pdf" is added, so "Job" becomes
    // "Job.pdf".
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    return path;
}

} // namespace

QString pdfFileName(const QString &title)
{
    QString name;
    for (const QChar c : title)
        if (c.unicode() >= 32 && !QStringLiteral("/\\:*?\"<>|").contains(c))
            name += c;
    name = name.simplified();
    // A name of dots alone would be no name, or a folder.
    if (name.isEmpty() || name.count(QLatin1Char('.')) == name.size())
        name = QStringLiteral("Reports");
    return name + QStringLiteral(".pdf");
}

SystemPrintService::SystemPrintService(PdfFileChooser choosePdfFile) : m_choosePdfFile(std::move(choosePdfFile))
{
    if (!m_choosePdfFile)
        m_choosePdfFile = askPdfFile;
}

SystemPrintService::~SystemPrintService() = default;

bool SystemPrintService::hasPrinters() const
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QPrinter &SystemPrintService::printer()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

bool SystemPrintService::printsToFile() const
{
    // Only PDF output with a file name already set counts; such a printer is used even with no
    // printers installed.
    return m_printer && m_printer->outputFormat() == QPrinter::PdfFormat && !m_printer->outputFileName().isEmpty();
}

std::unique_ptr<PrintTarget> SystemPrintService::startRun(const QString &title)
{
    if (printsToFile() || hasPrinters())
        return std::make_unique<QPrinterTarget>(printer());
    const QString path = [&] {
        // The file dialog is shown with the normal pointer even while a caller's hourglass is up.
        const NormalPointer asking;
        return m_choosePdfFile(title);
    }();
    // An empty path means the user cancelled, and the run gets no target.
    if (path.isEmpty())
        return nullptr;
    return std::make_unique<PdfFileTarget>(path, defaultPdfPageSize());
}

void SystemPrintService::setup()
{
    QPrintDialog dialog(&printer(), QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Printer Setup"));
    dialog.exec();
}

QPrinterTarget::QPrinterTarget(QPrinter &printer) : m_printer(printer)
{
    // Reports are laid out in twips from the sheet's corner, on an upright page.
    m_printer.setFullPage(true);
    m_printer.setPageOrientation(QPageLayout::Portrait);
}

QPrinterTarget::~QPrinterTarget()
{
    // A target dropped mid-run ends an open painter without checking its result.
    if (m_painter)
        m_painter->end();
}

QSizeF QPrinterTarget::pageSize() const
{
    // Points times 20 give twips: a 612 by 792 point page is 12240 by 15840 twips before
    // printablePage.
    return printablePage(m_printer.pageLayout().fullRect(QPageLayout::Point).size() * TwipsPerPoint);
}

void QPrinterTarget::begin()
{
    m_painter = std::make_unique<QPainter>();
    // A painter that fails to begin is dropped, so m_painter is set only while a painter is
    // active.
    if (!m_painter->begin(&m_printer)) {
        m_painter.reset();
        throw AppError(err::PrinterError, QStringLiteral("the printer cannot print"));
    }
    // At 1200 dpi the scale is 1200 / 1440, about 0.833 device dots per twip.
    const double scale = m_printer.resolution() / TwipsPerInch;
    m_painter->scale(scale, scale);
}

void QPrinterTarget::paint(const PrintDocument &document)
{
    for (qsizetype page = 0; page < document.pages.size(); ++page) {
        // Each page after the first starts a new sheet; the first uses the one begin opened.
        if (page > 0)
            m_printer.newPage();
        paintPage(*m_painter, document.pages[page]);
    }
}

void QPrinterTarget::send(const PrintDocument &document)
{
    // For PDF output, a document after the first adds a page to the same painter instead of
    // starting a new file.
    if (m_printer.outputFormat() == QPrinter::PdfFormat) {
        // One file for the whole run.
        if (m_painter)
            m_printer.newPage();
        else
            begin();
        paint(document);
        return;
    }
    begin();
    paint(document);
    // end sends the job, and the painter is dropped before any throw so the next send begins
    // afresh.
    const bool sent = m_painter->end();
    m_painter.reset();
    if (!sent)
        throw AppError(err::PrinterError, QStringLiteral("the print job failed"));
}

void QPrinterTarget::finish()
{
    // With nothing open (no document sent, or each sent as its own job) there is nothing to write.
    if (!m_painter)
        return;
    const bool written = m_painter->end();
    m_painter.reset();
    if (!written)
        throw AppError(err::PrinterError, QStringLiteral("the print file was not written"));
}

} // namespace hk
