#pragma once
// The program's help: one HTML page in the program folder with an anchor per window, opened in
// the desktop's viewer by F1 and by every Help entry.

#include "shared/Notice.h"

#include <QString>

namespace hk {

inline constexpr char HelpFileName[] = "LOADHELP.html";

QString helpFilePath();

// Opens the help at the topic (an anchor; empty opens the top of the page). When the file is
// missing, tells "Help File Not Found" (OK, no title); when no viewer takes it, says so and
// names the file's place. False in both cases.
bool showHelp(const QString &topic, Notices &told);

} // namespace hk
