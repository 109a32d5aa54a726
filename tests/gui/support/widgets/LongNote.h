#pragma once
// A stored note longer than a note box shows, as every window shows one: its start, read-only,
// the whole note kept; and a short one shown whole for writing in again.

#include "shared/widgets/TextArea.h"

#include <QPlainTextEdit>
#include <QString>
#include <gtest/gtest.h>

namespace hk::test {

// A note a box shows only in part: a million characters.
inline QString longNote(char letter)
{
    return QString(1'000'000, QLatin1Char(letter));
}

inline void expectShownInPart(const QPlainTextEdit *box, const QString &whole)
{
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->toPlainText().size(), TextArea::MostShown);
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(noteOf(box), whole);
}

inline void expectShownToWrite(const QPlainTextEdit *box, const QString &note)
{
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->toPlainText(), note);
    EXPECT_FALSE(box->isReadOnly());
}

} // namespace hk::test
