#pragma once
// The maker's web site and contact lines, and the main menu's link that opens the site.

#include <QString>

namespace hk::app {

inline const QString MakerName = QStringLiteral("Hestwick");
inline const QString MakerWebSite = QStringLiteral("https://www.hestwick.example");
inline const QString MakerContact1 =
    QStringLiteral("Phone (555) 014-2200    Fax (555) 014-2201    E-mail info@hestwick.example");
inline const QString MakerContact2 =
    QStringLiteral("Web www.hestwick.example    Technical support (555) 014-2299");

// Opens the maker's web site in the user's browser (through the application state's URL opener),
// or tells the user it could not.
void visitWebSite();

} // namespace hk::app
