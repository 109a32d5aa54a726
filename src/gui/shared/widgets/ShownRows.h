#pragma once
// The records behind the rows of a long list (a TextGrid's), each read when the list first shows
// its row and kept while the list is: a list of every job keeps what tells its jobs apart (their
// numbers and places) and the records of the rows shown alone, however many jobs there are.

#include <QHash>
#include <functional>
#include <utility>

namespace hk {

template <class Record>
class ShownRows {
public:
    // Reads the record of a row; a record that cannot be read is an empty one.
    using Read = std::function<Record(int row)>;

    explicit ShownRows(Read read) : m_read(std::move(read)) {}

    // The record of `row` as it was first shown: read the first time it is asked for.
    const Record &at(int row)
    {
        auto found = m_shown.constFind(row);
        if (found == m_shown.cend())
            found = m_shown.insert(row, m_read(row));
        return *found;
    }

private:
    Read m_read;
    QHash<int, Record> m_shown;
};

} // namespace hk
