#pragma once
// The program's help: one HTML page in the program folder with an anchor per window, opened in
// the desktop's viewer by F1 and by every Help entry.

#include <QString>

namespace hk {

inline constexpr char HelpFileName[] = "LOADHELP.html";

QString helpFilePath();

// Opens the help at the topic (an anchor; empty opens the top of the page). When the file is
// missing or no viewer takes it, shows "Help File Not Found" (OK, no title) and returns false.
bool showHelp(const QString &topic);

} // namespace hk
