/*
 * Spools drawing in the recording base, then hands each ended document whole to the print target.
 */
#include "platform/printing/PaintingPrinter.h"

namespace hk {

PaintingPrinter::PaintingPrinter(PrintTarget &target)
    : RecordingPrinter(target.pageSize().width(), target.pageSize().height()), m_target(target)
{
}

void PaintingPrinter::send(const PrintDocument &document)
{
    m_target.send(document);
}

} // namespace hk
