#pragma once
// Where the program's windows stand, for a window that opens beside another one. The window
// registry answers; tests give fixed places.

#include <QPoint>
#include <QString>
#include <optional>

namespace hk {

class WindowPlaces {
public:
    virtual ~WindowPlaces() = default;
    // Left and Top, in twips, of the named window while it is loaded.
    virtual std::optional<QPoint> placeTwips(const QString &window) const = 0;
};

} // namespace hk
