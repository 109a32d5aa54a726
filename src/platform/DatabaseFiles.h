#pragma once
// The names of the program's three database files, as the user sees them in a folder.

#include <QString>
#include <QStringList>

namespace hk::dbfile {

inline QString settings() { return QStringLiteral("LINIFILE.MDB"); }   // company, duct sizes, notes
inline QString designData() { return QStringLiteral("LOADDATA.MDB"); } // defaults, cities, U-factors
inline QString jobs() { return QStringLiteral("LPROJECTS.MDB"); }      // job numbers, jobs, rooms
inline QStringList all() { return {settings(), designData(), jobs()}; }

} // namespace hk::dbfile
