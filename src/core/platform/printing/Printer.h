#pragma once
// The printer the reports draw on: a page measured in twips (1440 to the inch) from its top left
// corner (the printable page of the sheet, see PrintTarget.h), a pen position, a current font, text and lines, pages and the end of the
// document. Printing a text either ends the line (the pen goes back to the page's left edge, one
// line of the current font lower) or stays on it (the pen moves to just after the text); drawing
// a line leaves the pen at its end point.
//
// Each document is one print job. It starts with its first output and is sent by endDoc();
// killDoc() drops it, so a report that fails half way prints nothing.

#include "platform/printing/PrintFont.h"

#include <QString>

namespace hk {

class Printer {
public:
    virtual ~Printer() = default;

    // The page, in twips.
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;

    // The current font.
    void setFontName(const QString &name) { m_font.name = name; }
    void setFontSize(double points) { m_font.size = points; }
    void setBold(bool on) { m_font.bold = on; }
    void setItalic(bool on) { m_font.italic = on; }
    void setUnderline(bool on) { m_font.underline = on; }
    const PrintFont &font() const { return m_font; }

    // The pen, in twips.
    double currentX() const { return m_x; }
    double currentY() const { return m_y; }
    void setCurrentX(double x) { m_x = x; }
    void setCurrentY(double y) { m_y = y; }

    // Measures in the current font, in twips.
    double textWidth(const QString &text) const { return printTextWidth(m_font, text); }
    double textHeight() const { return printLineHeight(m_font); }

    // Prints at the pen and ends the line.
    void print(const QString &text);
    // Prints at the pen and stays on the line.
    void printOnLine(const QString &text);
    // A straight line in black; the pen ends at (x2, y2).
    void line(double x1, double y1, double x2, double y2);

    void newPage();
    // Sends the document as one print job.
    void endDoc();
    // Drops the document: nothing of it is printed.
    void killDoc();

    // True between the first output of a document and its end or abort.
    bool isPrinting() const { return m_printing; }

protected:
    virtual void drawText(double x, double y, const QString &text, const PrintFont &font) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void pageBreak() = 0;
    virtual void documentEnd() = 0;
    virtual void documentAbort() = 0;

private:
    void output(const QString &text);

    PrintFont m_font;
    double m_x = 0;
    double m_y = 0;
    bool m_printing = false;
};

} // namespace hk
