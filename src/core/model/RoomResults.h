#pragma once
// What a room's calculation and duct sizing give, as numbers; sizes are texts looked up in the
// duct size tables. The stored and shown texts are made from these where they are stored or shown.

#include <QString>
#include <cstdint>
#include <optional>

namespace hk::model {

// A number the calculation works out in single precision, as the job keeps it: the number its
// stored text (the single's standard text, seven digits) stands for, worked out once, when the
// result is made or read from the file, so that every reader (the totals, the worksheets, the
// reports, a save) takes the number a saved and reopened job would give without reading a text.
class StoredNumber {
public:
    StoredNumber() = default;
    StoredNumber(float single); // NOLINT(google-explicit-constructor): a result is kept as it is made

    // The number of the stored text.
    double value() const { return m_value; }
    // The same as a single, whose standard text is the stored text: the single nearest the value.
    float single() const { return static_cast<float>(m_value); }

    bool operator==(const StoredNumber &) const = default;

private:
    double m_value = 0.0;
};

// A stored text's number, read as the file holds it: any form of a number ("9554.1540",
// "9.554154E3", blanks around it), an empty text the 0 a save stores for it; nullopt for a text
// that is no number or beyond a single.
std::optional<float> storedSingle(const QString &text);

// The 22 load results in the order they are stored.
#define HK_ROOM_RESULTS(X)                                                                         \
    X(WQ) X(QR) X(QF) X(QG) X(QD) X(QS) X(QT) X(ISF) X(IL) X(VS) X(VL) X(DG) X(BS) X(BL) X(BTU)    \
    X(T) X(WTL) X(SW) X(L8) X(DHL) X(QW) X(HHEAT)

// Each result as the calculation worked it out, in single precision, kept as the number of its
// standard text, which the job stores.
struct RoomLoadResults {
#define HK_DECLARE_RESULT(name) StoredNumber name{};
    HK_ROOM_RESULTS(HK_DECLARE_RESULT)
#undef HK_DECLARE_RESULT
    bool operator==(const RoomLoadResults &) const = default;
};

// The text of a size beyond the last band of a table.
inline const QString SizeOutOfRange = QStringLiteral("out of range");

struct DuctPair {
    QString duct;
    QString grille;
    bool operator==(const DuctPair &) const = default;
};

struct RoomDuctSizing {
    StoredNumber floorArea{};
    StoredNumber volume{};
    StoredNumber roomCFM{};    // a whole number
    DuctPair singleRun;        // supply duct and grille for one run
    std::int16_t runs = 1;
    StoredNumber cfmPerRun{};  // 0 for a single run
    DuctPair perRun;           // empty for a single run
    DuctPair roomReturn;
    bool operator==(const RoomDuctSizing &) const = default;
};

// The most air one return of several takes.
inline constexpr float MaxCFMPerReturn = 1000;

// The job's central returns, sized from the air flow of all its rooms.
struct ReturnSizing {
    StoredNumber allRoomsCFM{};
    DuctPair central;          // one central return
    std::int16_t count = 0;    // several central returns; 0 when none fits
    StoredNumber cfmPerReturn{};
    DuctPair multiple;
    bool overThousand = false; // allRoomsCFM above MaxCFMPerReturn: each return must stay under it
    bool operator==(const ReturnSizing &) const = default;
};

} // namespace hk::model
