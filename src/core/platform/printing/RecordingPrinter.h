#pragma once
// A printer that records every operation with its position and font. Tests read what a report
// printed from it; the painting printer spools each document in it until the document ends.

#include "platform/printing/PrintDocument.h"
#include "platform/printing/Printer.h"

#include <QList>

namespace hk {

struct PrintOperation {
    enum class Kind { Text, Line, NewPage, EndDoc, KillDoc };
    Kind kind = Kind::Text;
    int page = 0; // of the current document, from 0
    double x = 0, y = 0, x2 = 0, y2 = 0;
    QString text;
    PrintFont font;
};

class RecordingPrinter : public Printer {
public:
    // The page of a Letter sheet inside its printable margin unless told otherwise.
    explicit RecordingPrinter(double pageWidth = 11520, double pageHeight = 15120);

    double pageWidth() const override { return m_pageWidth; }
    double pageHeight() const override { return m_pageHeight; }

    // Every operation since the printer was made, across documents.
    const QList<PrintOperation> &operations() const { return m_operations; }
    // The documents sent by endDoc, in order.
    const QList<PrintDocument> &documents() const { return m_documents; }
    // The document being printed.
    const PrintDocument &current() const { return m_current; }

protected:
    void drawText(double x, double y, const QString &text, const PrintFont &font) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void pageBreak() override;
    void documentEnd() override;
    void documentAbort() override;

    // Where an ended document goes; here it is kept.
    virtual void send(const PrintDocument &document);

private:
    void record(PrintOperation::Kind kind);
    PrintDocument freshDocument() const;

    double m_pageWidth;
    double m_pageHeight;
    QList<PrintOperation> m_operations;
    QList<PrintDocument> m_documents;
    PrintDocument m_current;
};

} // namespace hk
