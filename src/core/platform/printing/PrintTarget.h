#pragma once
// Where finished documents go: a system printer or a PDF file. A print run sends each report as
// one document and finishes once; a target that writes a file puts the run's documents into it
// one after the other.

#include "platform/printing/PrintDocument.h"

#include <QSizeF>

class QPainter;

namespace hk {

class PrintTarget {
public:
    virtual ~PrintTarget() = default;
    // The page the documents are laid out on, in twips: the sheet inside its printable margin.
    virtual QSizeF pageSize() const = 0;
    // Prints the document as one job. Throws AppError (PrinterError, PathFileAccess).
    virtual void send(const PrintDocument &document) = 0;
    // Ends the run: a file being written is closed. Throws AppError like send().
    virtual void finish() {}
};

// Every target prints inside a margin of a quarter inch on each side of the sheet, which
// printers can print in, and reports are laid out on what is inside: on a Letter sheet a page
// 11520 twips wide, so the 10800-twip band has 360 twips on either hand and the columns of the
// reports meet their headings as they were drawn up.
inline constexpr double PrintableMargin = 360;

// The page inside the printable margin of a sheet, both in twips.
QSizeF printablePage(const QSizeF &sheet);

// Paints one page of a document on a painter whose unit is one twip and whose origin is the
// sheet's top left corner.
void paintPage(QPainter &painter, const QList<PrintItem> &page);

// The thickness of every ruled line, in twips.
inline constexpr double RuledLineWidth = 10;

} // namespace hk
