#pragma once
// The printer reports draw on when they print for real: it keeps each document until it ends and
// then has the target paint it with QPainter, so a report that fails half way prints nothing.

#include "platform/printing/PrintTarget.h"
#include "platform/printing/RecordingPrinter.h"

namespace hk {

class PaintingPrinter : public RecordingPrinter {
public:
    explicit PaintingPrinter(PrintTarget &target);

protected:
    void send(const PrintDocument &document) override;

private:
    PrintTarget &m_target;
};

} // namespace hk
