#pragma once
// One room of a job: its inputs as the user typed them, its choices, and its results as numbers.

#include "model/RoomChoices.h"
#include "model/RoomResults.h"
#include "model/TypedNumber.h"

#include <QHash>
#include <QString>
#include <optional>

namespace hk::model {

// The numbers a room keeps, named as the job file's columns: the room's measures and counts, then
// its design values (temperatures, U-factors, factors; URB, UC, UW, TR2, RW2, TF3 and FW3 are
// kept for the file though no calculation reads them), then the CFM per ton it was sized with.
#define HK_ROOM_NUMBERS(X)                                                                         \
    X(A) X(B) X(H) X(L1) X(L2) X(WN) X(WE) X(WW) X(W) X(WS) X(ED) X(ND) X(NP) X(LW) X(LF) X(DL)    \
    X(NM) X(HP) X(ASF) X(AL)                                                                       \
    X(TM) X(TMB) X(TI) X(IW) X(TN) X(A2W) X(AW) X(AWB) X(TR) X(TR2) X(RW) X(RW2) X(TF) X(TF2)      \
    X(TF3) X(TF4) X(FW) X(FW2) X(FW3) X(FW4) X(U1) X(U1B) X(U2) X(UR) X(URB) X(UF) X(UFB) X(UFC)   \
    X(UD) X(UG) X(UC) X(UW) X(FS) X(FL) X(FI) X(DSF) X(DW) X(HW) X(HS) X(CMP) X(ACF) X(SF)         \
    X(HCFM) X(HYDR)                                                                                \
    X(DUCTCFM)

struct RoomNumbers {
#define HK_DECLARE_NUMBER(name) TypedNumber name;
    HK_ROOM_NUMBERS(HK_DECLARE_NUMBER)
#undef HK_DECLARE_NUMBER
    bool operator==(const RoomNumbers &) const = default;
};

struct OtherChoiceTexts {
    QString floor, ceiling, walls;
    bool operator==(const OtherChoiceTexts &) const = default;
};

// A number a stored row holds in another form than its standard text ("9554.1540" for 9554.154):
// the text as stored and the standard text of the same number. A text of a part the room goes
// without because one of its texts was no number has no standard text (unread): it stands for no
// value the room works out later, and the row keeps it until the room has that part again.
struct StoredForm {
    QString stored, standard;
    bool unread() const { return standard.isNull(); }
    bool operator==(const StoredForm &) const = default;
};

using StoredForms = QHash<QString, StoredForm>;

// Notes a value read from `text` in another form than `standard`, the standard text of its number;
// an empty text is written as a save writes it, "0".
void noteStoredForm(StoredForms &forms, const QString &member, const QString &text, const QString &standard);
// Notes `text` as the row keeps it of a part the room goes without (StoredForm::unread): all but
// what a save writes for it anyway (nothing, "0") and the cooling load, which is the room's own
// typed one.
void noteUnreadForm(StoredForms &forms, const QString &member, const QString &text);
// The text a row keeps for a value whose standard text is `standard`: the form it was read in
// while the value still has the standard text that form stood for, otherwise the standard text.
QString storedText(const StoredForms &forms, const QString &member, const QString &standard);

struct Room {
    QString name;
    RoomNumbers numbers;
    FloorChoice floor = FloorChoice::None;
    CeilingChoice ceiling = CeilingChoice::None;
    WallChoice walls = WallChoice::None;
    // The stored text of a choice no list offers (Other), or of a floor text too short to be a
    // choice (None); empty otherwise. It is the choice's text only while the choice is not a list
    // entry (choiceText).
    OtherChoiceTexts otherChoices;
    QString note;
    QString ductNote;
    // The cooling load typed on the duct worksheet, for a room whose loads are not calculated.
    TypedNumber typedCoolingLoad;

    std::optional<RoomLoadResults> loads; // after a calculation
    std::optional<RoomDuctSizing> ducts;  // after duct sizing
    // The results and sizes the stored row held in another form, by column name: written back as
    // stored while the room's value still has that standard text (jobstore::roomRecordOf).
    StoredForms storedForms;

    bool operator==(const Room &) const = default;

    // An empty slot: no name, or "na" (a deleted room's slot).
    bool isEmptySlot() const { return name.isEmpty() || name == QLatin1String("na"); }
    // Named and with its floor chosen: its loads are calculated. A room entered on the duct
    // worksheet alone has no choice; its cooling load is the one typed there.
    bool loadReady() const { return !name.isEmpty() && floor != FloorChoice::None; }
    // The cooling load duct sizing reads: the calculated one as the job keeps it, otherwise the
    // typed one; nullopt when that is no number.
    std::optional<float> coolingLoad() const;

    // The CFM per ton the room's ducts were sized with, as the job file keeps it: DUCTCFM, or,
    // while that is empty (a room not yet saved or adjusted), the room's own HCFM, which a save
    // stores for it.
    const TypedNumber &ductCfmAsKept() const
    {
        return numbers.DUCTCFM.text().isEmpty() ? numbers.HCFM : numbers.DUCTCFM;
    }

    // The texts the job file keeps for the three choices: the list entry's, else the other text.
    QString floorText() const;
    QString ceilingText() const;
    QString wallsText() const;
};

// The room with `text` typed as its cooling load (the duct worksheet's BTU box), as writing its row
// and reading it back keeps it: a text other than the room's cooling load becomes its typed load;
// a text other than the one its row keeps for BTU becomes a calculated room's BTU result (read as a
// stored text is, its form kept for the file), and a text that is no number drops the room's
// results, their texts kept as the row would keep them beside a load that is no number.
void typeCoolingLoad(Room &room, const QString &text);

} // namespace hk::model
