#pragma once
// Where the factory copies of the databases lie, installed with the program and never written by
// it: what a rebuild starts from, and what a message about a file that needs one points to.

#include <QString>

namespace hk {

// The factory copy of a database, as installed with the program and never written by it: in
// the installed data folder ../share/hestwick beside the executable, or the build's factory
// folder ../factory. Empty when there is none (a portable copy carries only its working files).
QString factoryCopyOf(const QString &name, const QString &executableFolder);
// The same for this run's executable; empty when there is none.
QString factoryCopyForRun(const QString &name);

} // namespace hk
