/*
 * Moves the pen after each drawing call and marks the document as started, so endDoc sends only a
 * document that had output.
 */
#include "platform/printing/Printer.h"

namespace hk {

void Printer::output(const QString &text)
{
    // Even an empty text starts the document, though nothing is drawn.
    m_printing = true;
    if (!text.isEmpty())
        drawText(m_x, m_y, text, m_font);
}

void Printer::print(const QString &text)
{
    output(text);
    m_x = 0;
    m_y += textHeight();
}

void Printer::printOnLine(const QString &text)
{
    output(text);
    m_x += textWidth(text);
}

void Printer::line(double x1, double y1, double x2, double y2)
{
    m_printing = true;
    drawLine(x1, y1, x2, y2);
    m_x = x2;
    m_y = y2;
}

void Printer::newPage()
{
    m_printing = true;
    pageBreak();
    m_x = 0;
    m_y = 0;
}

void Printer::endDoc()
{
    // The pen goes home first: a document that cannot be sent is still over.
    m_x = 0;
    m_y = 0;
    // A second endDoc, or one without output, sends nothing.
    if (!m_printing)
        return;
    m_printing = false;
    documentEnd();
}

void Printer::killDoc()
{
    m_x = 0;
    m_y = 0;
    m_printing = false;
    documentAbort();
}

} // namespace hk
