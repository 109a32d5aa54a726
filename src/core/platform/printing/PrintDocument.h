#pragma once
// A printed document as its report drew it: pages of texts and lines at positions in twips, each
// text with its font. The recording printer keeps it for tests; print targets paint it.

#include "platform/printing/PrintFont.h"

#include <QList>
#include <QString>

namespace hk {

struct PrintItem {
    enum class Kind { Text, Line };
    Kind kind = Kind::Text;
    double x = 0, y = 0;   // a text's top left; a line's start
    double x2 = 0, y2 = 0; // a line's end
    QString text;
    PrintFont font;
};

struct PrintDocument {
    double pageWidth = 0;
    double pageHeight = 0;
    QList<QList<PrintItem>> pages;
};

} // namespace hk
