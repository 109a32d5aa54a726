#pragma once
// A PDF file as the printer: the documents of a print run one after the other in one file, each
// starting on a new page. The file is written only once a document arrives.

#include "platform/printing/PrintTarget.h"

#include <QPageSize>
#include <QString>
#include <memory>

class QPainter;
class QPdfWriter;

namespace hk {

class PdfFileTarget : public PrintTarget {
public:
    PdfFileTarget(const QString &path, const QPageSize &pageSize);
    ~PdfFileTarget() override;

    QSizeF pageSize() const override;
    void send(const PrintDocument &document) override;
    void finish() override;

    const QString &path() const { return m_path; }

private:
    QString m_path;
    QPageSize m_pageSize;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
};

// The sheet a new PDF file is laid out on: Letter where the locale measures in inches the US
// way, A4 elsewhere.
QPageSize defaultPdfPageSize();

} // namespace hk
