#include "platform/sqlite/Transaction.h"

#include "platform/sqlite/SqliteStatement.h"

namespace hk {

Transaction::Transaction(std::shared_ptr<SqliteConnection> connection, bool readOnly)
    : m_connection(std::move(connection))
{
    m_savepoint = m_connection->inTransaction();
    if (m_savepoint) {
        m_connection->run(QStringLiteral("SAVEPOINT hk_nested"));
    } else if (readOnly) {
        m_connection->run(QStringLiteral("BEGIN"));
        m_connection->run(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1"));
    } else {
        // IMMEDIATE takes the write lock at once, so two machines saving at the same moment
        // queue on the busy timeout instead of failing half-way.
        m_connection->run(QStringLiteral("BEGIN IMMEDIATE"));
    }
    m_active = true;
}

Transaction::Transaction(Transaction &&other) noexcept
    : m_connection(std::move(other.m_connection)), m_savepoint(other.m_savepoint), m_active(other.m_active)
{
    other.m_active = false;
}

Transaction::~Transaction()
{
    if (!m_active)
        return;
    try {
        rollback();
    } catch (...) {
        // A failed rollback leaves the rollback journal, which SQLite applies on the next open.
    }
}

void Transaction::commit()
{
    if (!m_active)
        return;
    m_connection->run(m_savepoint ? QStringLiteral("RELEASE hk_nested") : QStringLiteral("COMMIT"));
    m_active = false;
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    if (m_savepoint) {
        m_connection->run(QStringLiteral("ROLLBACK TO hk_nested"));
        m_connection->run(QStringLiteral("RELEASE hk_nested"));
    } else if (m_connection->inTransaction()) {
        m_connection->run(QStringLiteral("ROLLBACK"));
    }
}

} // namespace hk
