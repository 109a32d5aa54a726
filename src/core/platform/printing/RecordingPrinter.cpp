/*
 * Keeps the document being printed as pages of items and, alongside it, a flat log of every
 * operation across documents. An ended document is swapped for a fresh one before send(), so an
 * override that throws still leaves an empty document in place.
 */
#include "platform/printing/RecordingPrinter.h"

namespace hk {

RecordingPrinter::RecordingPrinter(double pageWidth, double pageHeight)
    : m_pageWidth(pageWidth), m_pageHeight(pageHeight), m_current(freshDocument())
{
}

PrintDocument RecordingPrinter::freshDocument() const
{
    PrintDocument document;
    document.pageWidth = m_pageWidth;
    document.pageHeight = m_pageHeight;
    // Every document starts with one empty page, so drawing before any page break has a page to
    // land on.
    document.pages.append(QList<PrintItem>());
    return document;
}

void RecordingPrinter::record(PrintOperation::Kind kind)
{
    PrintOperation operation;
    operation.kind = kind;
    // The page index is taken before pageBreak appends, so a NewPage records the page it ends.
    operation.page = int(m_current.pages.size()) - 1;
    m_operations.append(operation);
}

void RecordingPrinter::drawText(double x, double y, const QString &text, const PrintFont &font)
{
    PrintItem item{PrintItem::Kind::Text, x, y, 0, 0, text, font};
    m_current.pages.back().append(item);
    m_operations.append({PrintOperation::Kind::Text, int(m_current.pages.size()) - 1, x, y, 0, 0, text, font});
}

void RecordingPrinter::drawLine(double x1, double y1, double x2, double y2)
{
    // A line carries the current font only to fill the item; paintPage ignores the font for lines.
    PrintItem item{PrintItem::Kind::Line, x1, y1, x2, y2, {}, font()};
    m_current.pages.back().append(item);
    m_operations.append(
        {PrintOperation::Kind::Line, int(m_current.pages.size()) - 1, x1, y1, x2, y2, {}, font()});
}

void RecordingPrinter::pageBreak()
{
    record(PrintOperation::Kind::NewPage);
    m_current.pages.append(QList<PrintItem>());
}

void RecordingPrinter::documentEnd()
{
    record(PrintOperation::Kind::EndDoc);
    const PrintDocument ended = m_current;
    m_current = freshDocument();
    send(ended);
}

void RecordingPrinter::documentAbort()
{
    record(PrintOperation::Kind::KillDoc);
    m_current = freshDocument();
}

void RecordingPrinter::send(const PrintDocument &document)
{
    m_documents.append(document);
}

} // namespace hk
