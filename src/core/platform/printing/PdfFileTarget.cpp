/*
 * Paints documents into one PDF file, which is opened only by the first send. The writer works at
 * 1440 dots per inch, so one painter unit is one twip, the unit the documents are measured in.
 * Later sends start on a new page, and finish() closes the file, reporting a failed write as
 * AppError.
 */
#include "platform/printing/PdfFileTarget.h"

#include "platform/files/AppError.h"
#include "platform/files/ErrorExplanation.h"

#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace hk {

namespace {
constexpr int TwipsPerInch = 1440;
constexpr double TwipsPerPoint = 20;
} // namespace

PdfFileTarget::PdfFileTarget(const QString &path, const QPageSize &pageSize) : m_path(path), m_pageSize(pageSize)
{
}

PdfFileTarget::~PdfFileTarget()
{
    try {
        finish();
    } catch (const AppError &) {
        // Nothing to tell from a destructor: a run that finished properly has closed the file.
    }
}

QSizeF PdfFileTarget::pageSize() const
{
    // Sheet points times 20 gives twips. A Letter sheet of 612 points is 12240 twips wide, and
    // 11520 after the two 360-twip margins.
    return printablePage(m_pageSize.size(QPageSize::Point) * TwipsPerPoint);
}

void PdfFileTarget::send(const PrintDocument &document)
{
    if (!m_painter) {
        m_writer = std::make_unique<QPdfWriter>(m_path);
        m_writer->setCreator(QStringLiteral("Hestwick Kelvoran"));
        m_writer->setResolution(TwipsPerInch);
        m_writer->setPageLayout(
            QPageLayout(m_pageSize, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        m_painter = std::make_unique<QPainter>();
        // When the file cannot be opened, both objects are dropped, so the next send tries again
        // from the start.
        if (!m_painter->begin(m_writer.get())) {
            m_painter.reset();
            m_writer.reset();
            throw AppError(err::PathFileAccess, QStringLiteral("cannot write %1").arg(m_path),
                           failureExplanation(err::PathFileAccess, m_path));
        }
    } else {
        // A later document of the same run begins on its own page.
        m_writer->newPage();
    }
    for (qsizetype page = 0; page < document.pages.size(); ++page) {
        if (page > 0)
            m_writer->newPage();
        paintPage(*m_painter, document.pages[page]);
    }
}

void PdfFileTarget::finish()
{
    if (!m_painter)
        return;
    // end() completes the file. Painter and writer are dropped even when it fails, so the
    // destructor's later call returns at once.
    const bool written = m_painter->end();
    m_painter.reset();
    m_writer.reset();
    if (!written)
        throw AppError(err::PathFileAccess, QStringLiteral("cannot write %1").arg(m_path),
                           failureExplanation(err::PathFileAccess, m_path));
}

QPageSize defaultPdfPageSize()
{
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

} // namespace hk
