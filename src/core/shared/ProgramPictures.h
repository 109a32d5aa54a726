#pragma once
// The pictures that come with the program, among its factory files.

#include "shared/Notice.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace hk {

class AppError;

// A picture setting whose file cannot be read: `what` ("Error loading background picture: "), the
// error number and the reminder that a bitmap file is required, then `more`.
inline const QString BackgroundUnreadable = QStringLiteral("Error loading background picture: ");
inline const QString MainMenuPictureUnreadable = QStringLiteral("Error loading main menu picture: ");
Notice unreadablePicture(const QString &what, const AppError &error, const QString &more = QString());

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

// The same in two steps: the pictures read (on any thread), then the icon made of them.
QList<QImage> programIconPictures(const QString &factoryFolder);
QIcon iconOf(QList<QImage> pictures); // the pictures become the icon's pixmaps

} // namespace hk
