#pragma once
// A transaction that rolls back unless committed, so a multi-statement write (a job save, a room
// table rewrite) lands whole or not at all. Nested transactions become savepoints.

#include <memory>

namespace hk {

class SqliteConnection;

class Transaction {
public:
    // A read-only database's transaction only reads: it holds the read lock from its start, so
    // its reads see one state of the file, and leaves the write lock to others.
    explicit Transaction(std::shared_ptr<SqliteConnection> connection, bool readOnly = false);
    ~Transaction();
    Transaction(Transaction &&other) noexcept;
    Transaction &operator=(Transaction &&) = delete;
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    void rollback();

private:
    std::shared_ptr<SqliteConnection> m_connection;
    bool m_savepoint = false;
    bool m_active = false;
};

} // namespace hk
