#pragma once
// The names of the program's three database files, as the user sees them in a folder.

#include <QString>
#include <QStringList>

namespace hk::dbfile {

inline QString settings() { return QStringLiteral("LINIFILE.MDB"); }   // company, duct sizes, notes
inline QString designData() { return QStringLiteral("LOADDATA.MDB"); } // defaults, cities, U-factors
inline QString jobs() { return QStringLiteral("LPROJECTS.MDB"); }      // job numbers, jobs, rooms
inline QStringList all() { return {settings(), designData(), jobs()}; }

// The tables whose rows mean what they mean by their place (the default tables, in both the
// design-data database and the settings database's factory copies, and the one-row settings
// tables): a repair must keep their rows and their order whole, or leave the file alone.
inline QStringList positionalTables()
{
    return {QStringLiteral("DEFTEMPERATURE"), QStringLiteral("DEFUFACTORS"), QStringLiteral("DEFCONDITIONS"),
            QStringLiteral("DEFOPCOST"), QStringLiteral("DuctSpec"), QStringLiteral("PrintText")};
}

} // namespace hk::dbfile
