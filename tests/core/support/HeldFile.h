#pragma once
// Another program holding a database file for its own use, as one writing it does: this test
// program started again as a child that opens the file exclusively and keeps it until its
// standard input closes (closeWriteChannel, then waitForFinished).

#include <QProcess>
#include <QString>
#include <memory>

namespace hk::test {

// The child, once it holds the file; nullptr when it never said so.
std::unique_ptr<QProcess> holdFileInChild(const QString &file);

} // namespace hk::test
