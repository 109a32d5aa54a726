#pragma once
// The layout of a factory database as the build made it: its tables in the order they were made,
// each with the statement that makes it and its columns with their declared types. The build
// writes one header of these for each factory file (data/tools/MakeDatabase.cpp, --layout), so a
// file is compared with the layout the program expects whether or not a factory copy lies beside
// the program, and a table or column a file lacks can be made again as the factory file has it.

#include <QString>
#include <span>

namespace hk::factory {

struct ColumnLayout {
    const char *name;
    const char *type; // as declared: "TEXT(21)", "INTEGER", "" for none
};

struct TableLayout {
    const char *name;
    const char *definition; // the CREATE TABLE statement
    int firstColumn;        // in the file's column array
    int columnCount;
};

struct FileLayout {
    std::span<const TableLayout> tables;
    std::span<const ColumnLayout> columns;
    std::span<const ColumnLayout> columnsOf(const TableLayout &table) const
    {
        return columns.subspan(size_t(table.firstColumn), size_t(table.columnCount));
    }
};

// The factory layout of a database by its file name ("LOADDATA.MDB", any letter case); no table
// for any other name.
FileLayout layoutOf(const QString &fileName);

// A number that changes with the layout of a file of that name: what a note of a file found
// sound is kept against, so a program expecting another layout checks the file again.
size_t layoutStamp(const QString &fileName);

} // namespace hk::factory
