#pragma once
// The way back for a settings or design-data database that is damaged, or lacks a table or
// column the program reads: named with the file and its state, and rebuilt from the factory copy
// installed with the program on the user's Yes (FactoryRebuild.h). Start-up and Program
// Maintenance ask it. Without a factory copy, or with one that is itself damaged or short, the
// file is named with what to do instead, and no rebuild is offered.

#include "platform/replacement/FactoryRebuild.h"
#include "platform/program/ProgramFolder.h"

#include <QString>

namespace hk {

enum class RebuildOffer {
    NotNeeded,   // the file is sound (or cannot be opened at all: its absence is named elsewhere)
    Rebuilt,
    LeftAsItWas, // the user said No, there is no factory copy, or the rebuild failed; each was said
    FactoryCopyUnusable, // left as it was: the factory copy is damaged or short, which was said
};

// Checks the file (FactoryRebuild.h: checkProgramData) and, unless it is sound, names it under
// `title` with the question of its rebuild, then tells what came of it.
RebuildOffer offerFactoryRebuild(const QString &path, const QString &title);
// The same for a state found already; `lead` goes before the words (the start's error number).
RebuildOffer offerFactoryRebuild(const QString &path, const ProgramDataState &state, const QString &title,
                                 const QString &lead = {});

} // namespace hk
