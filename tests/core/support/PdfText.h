#pragma once
// Reading a printed PDF file back: its text as pdftotext gives it, and its number of pages.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace hk::test {

// The text of the file; with `layout`, the lines keep their places on the page.
inline QString pdfText(const QString &path, bool layout = true)
{
    QProcess process;
    QStringList arguments;
    if (layout)
        arguments << QStringLiteral("-layout");
    arguments << path << QStringLiteral("-");
    process.start(QStringLiteral("pdftotext"), arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The pages of the file; -1 when pdfinfo cannot tell.
inline int pdfPages(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(20000);
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString &line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

} // namespace hk::test
