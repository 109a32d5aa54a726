#pragma once
// The way back for a settings or design-data database that lacks a table or column the program
// reads: named with the file and what it lacks, and rebuilt from the factory copy installed with
// the program on the user's Yes (FactoryRebuild.h). Start-up and Program Maintenance ask it.

#include <QString>

namespace hk {

enum class RebuildOffer {
    NotNeeded,   // the file lacks nothing (or cannot be read at all: damage and absence are named elsewhere)
    Rebuilt,
    LeftAsItWas, // the user said No, there is no factory copy, or the rebuild failed; each was said
};

// Compares `path` with its factory copy and, when it lacks something, asks under `title` whether
// to rebuild it, then tells what came of it.
RebuildOffer offerFactoryRebuild(const QString &path, const QString &title);

// Where the factory copy of a database of that name lies for this run; empty when there is none.
QString factoryCopyForRun(const QString &name);

} // namespace hk
