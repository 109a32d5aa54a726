#pragma once
// The pictures that come with the program, among its factory files.

#include <QIcon>
#include <QString>
#include <QStringList>

namespace hk::app {

inline const QStringList BackgroundPictures = {
    QStringLiteral("Bkgsky.bmp"),   QStringLiteral("Bkgcarml.bmp"), QStringLiteral("Bkgmarbl.bmp"),
    QStringLiteral("Bkgyello.bmp"), QStringLiteral("Bkgpurpl.bmp"),
};
inline const QStringList MainMenuPictures = {QStringLiteral("House1.bmp")};

// A program folder apart from the executable's (the per-user one) gets the pictures it lacks, so
// that bare picture names are found there, and the installed help. The user's own pictures are
// never replaced.
void copyFactoryFiles(const QString &factoryFolder, const QString &programFolder);

// The program icon from the factory folder: every hestwick-<size>.png there, one size each. Every
// main window shows it; a missing file leaves the desktop's default.
QIcon programIcon(const QString &factoryFolder);

} // namespace hk::app
