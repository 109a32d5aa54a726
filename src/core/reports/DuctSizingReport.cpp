/*
 * Prints one duct sizing page per room through printRoomPages, each page laid out by a fresh
 * DuctPage. The page runs top to bottom: the room title, the room's typed measures beside its
 * results, and the room's single-run and multiple-run duct sizes. Then come the job's central
 * returns, the supply and return size tables side by side, and the room note at a fixed height.
 * Sized values come from the optional duct results the room and job keep. Before sizing they give
 * empty text, which passes through storedOrNoValue.
 */
#include "reports/DuctSizingReport.h"

#include "engine/AdjustedCfm.h"
#include "platform/printing/Printer.h"
#include "reports/DuctSizeBands.h"
#include "reports/ReportColumns.h"
#include "reports/ReportFrame.h"
#include "reports/ReportNumbers.h"
#include "reports/RoomPages.h"
#include "reports/TextWrap.h"
#include "shared/NumberText.h"

namespace hk::reports {

namespace {

// Where the label and value pairs stand: the room values, then the duct sizes of the room and
// of the central returns, whose right values stand 10 twips further left.
constexpr double LeftLabel = 1440;
constexpr double LeftValue = 4140;
constexpr double RightLabel = 5870;
constexpr double RoomRightValue = 8930;
constexpr double DuctRightValue = 8920;

// The size tables: band label, duct and grille of the left and the right half.
constexpr double BandLabel = 180;
constexpr double BandDuct = 1620;
constexpr double BandGrille = 3420;
constexpr double RightBandLabel = 5870;
constexpr double RightBandDuct = 7670;
constexpr double RightBandGrille = 9470;

// The room note's place below the tables, on the sheet.
constexpr double RoomNotesY = 11880;
constexpr double RoomNoteX = 5760;

// A room load rounded to a whole number, halves to the even one, or "--" when it reads 0. A
// cooling load typed on the duct worksheet counts by the number it begins with.
QString roundedLoad(const model::Room &room, model::StoredNumber model::RoomLoadResults::*result)
{
    // A room without a result reads 0 and so prints NoValue.
    double value = resultOf(room, result).value_or(0.0);
    // Only the cooling load of a room whose loads were not worked out comes from the typed text; a
    // heating load in that room stays 0.
    if (!room.loads && result == &model::RoomLoadResults::BTU)
        value = numberOf(room.typedCoolingLoad.text()).value_or(room.typedCoolingLoad.leading());
    return value == 0 ? NoValue : num::printNumber(wholeOf(value));
}

// The runs a room needs: shown from two on.
QString supplyRuns(std::int16_t runs)
{
    // A single run, 0 runs or a negative count prints NoValue: 1 run gives NoValue, while 3 runs
    // give "3".
    return runs >= 2 ? QString::number(runs) : NoValue;
}

// A size or air flow the duct sizing worked out, as the job keeps it; nothing before it is sized.
QString sized(const std::optional<model::RoomDuctSizing> &ducts, model::StoredNumber model::RoomDuctSizing::*value)
{
    // Reads the member named by the pointer as single-precision text; a room not yet sized gives
    // empty text.
    return ducts ? num::singleText(((*ducts).*value).single()) : QString();
}
QString sized(const std::optional<model::RoomDuctSizing> &ducts, model::DuctPair model::RoomDuctSizing::*pair,
              QString model::DuctPair::*part)
{
    // Picks the pair (single run, per run or room return), then its duct or grille part.
    return ducts ? (*ducts).*pair.*part : QString();
}
QString returns(const std::optional<model::ReturnSizing> &returns, QString model::DuctPair::*part, bool central)
{
    // central chooses the single central return pair; otherwise the multiple-return pair is used.
    return returns ? (central ? returns->central : returns->multiple).*part : QString();
}

// Lays out one room's page on the frame's printer. Font size and weight carry over from one call
// to the next, so each section sets them before it prints.
class DuctPage {
public:
    DuctPage(Printer &printer, ReportFrame &frame) : m_printer(printer), m_frame(frame), m_columns(printer, frame) {}

    void print(int roomNumber, int rooms, const model::Job &job, const DuctSizeTables &tables)
    {
        const model::Room &room = job.room(roomNumber);
        font(8, false);
        m_frame.printCentred(roomOfRooms(roomNumber, rooms));
        m_printer.print(QString());
        roomValues(room, job);
        roomDucts(room);
        centralReturns(job.returns);
        supplyTable(tables);
        returnTable(tables);
        roomNote(room.ductNote);
    }

private:
    void font(double size, bool bold)
    {
        m_printer.setFontSize(size);
        m_printer.setBold(bold);
    }

    void heading(const QString &left, const QString &right)
    {
        // Headings print at 10 points, bold. The rows below them go back to 8 points, regular,
        // after a blank line.
        font(10, true);
        m_columns.at(LeftLabel, left);
        m_columns.last(RightLabel, right);
        font(8, false);
        m_printer.print(QString());
    }

    // endsLine decides whether the value closes the printed line or more text follows on it.
    void pair(double labelX, const QString &label, double valueX, const QString &value, bool endsLine)
    {
        m_columns.at(labelX, label);
        if (endsLine)
            m_columns.last(valueX, value);
        else
            m_columns.at(valueX, value);
    }

    // A row of two pairs; without a left label the row holds its right pair only.
    void row(const char *left, const QString &leftValue, const char *right, const QString &rightValue,
             double rightValueX)
    {
        if (left)
            pair(LeftLabel, QString::fromLatin1(left), LeftValue, leftValue, false);
        // The right pair always ends the line, so every row is one printed line.
        pair(RightLabel, QString::fromLatin1(right), rightValueX, rightValue, true);
    }

    void roomValues(const model::Room &room, const model::Job &job)
    {
        using model::RoomDuctSizing;
        using model::RoomLoadResults;
        const model::RoomNumbers &typed = room.numbers;
        heading(QStringLiteral("Room Specifications: ") + room.name,
                QStringLiteral("Calculated Results and Default Values"));
        row("Room Length (Ft.) : ", storedOrNoValue(typed.A.text()), "Area of Room (Square Feet.) : ",
            storedOrNoValue(sized(room.ducts, &RoomDuctSizing::floorArea)), RoomRightValue);
        row("Room Height :", storedOrNoValue(typed.H.text()), "Area of Room (Cubic Feet) : ",
            storedOrNoValue(sized(room.ducts, &RoomDuctSizing::volume)), RoomRightValue);
        row("Room Width (Ft.) : ", storedOrNoValue(typed.B.text()), "Heating BTUH This Room : ",
            roundedLoad(room, &RoomLoadResults::QW), RoomRightValue);

        // The cooling load in bold, and the CFM per ton the room was sized with: the design
        // value in bold; a value the system-size adjustment changed in regular type, and the
        // minimum air-handler CFM after it too.
        m_printer.setBold(true);
        // The label and its value are bold, because setBold(true) above set the weight.
        pair(LeftLabel, QStringLiteral("COOLING BTUH THIS ROOM :"), LeftValue, roundedLoad(room, &RoomLoadResults::BTU),
             false);
        // The design value is shown only when the typed HCFM begins with the same number as the
        // room's kept duct CFM, and that value matches the job's design. For example, typed 400
        // with kept 350 takes the adjusted branch and prints DUCTCFM.
        if (typed.HCFM.leading() == room.ductCfmAsKept().leading()
            && !engine::differsFromJobDesign(job, room.ductCfmAsKept())) {
            pair(RightLabel, QStringLiteral("Air Handler Design CFM Per Ton : "), RoomRightValue,
                 storedOrNoValue(typed.HCFM.text()), true);
        } else {
            m_columns.at(RightLabel, QStringLiteral("Adjusted Air Handler CFM Per Ton : "));
            m_printer.setBold(false);
            m_columns.last(RoomRightValue, storedOrNoValue(typed.DUCTCFM.text()));
        }
        // In the design branch bold is still on, so there this row prints bold.
        row(nullptr, {}, "Minimum Air Handler CFM : ",
            storedOrNoValue(job.returns ? num::singleText(job.returns->allRoomsCFM.single()) : QString()), RoomRightValue);
        // The weight stays bold from here until the next heading resets it.
        m_printer.setBold(true);
        row(nullptr, {}, "CFM FOR THIS ROOM : ", storedOrNoValue(sized(room.ducts, &RoomDuctSizing::roomCFM)),
            RoomRightValue);
        // Two blank lines separate the sections.
        m_printer.print(QString());
        m_printer.print(QString());
    }

    void roomDucts(const model::Room &room)
    {
        using model::DuctPair;
        using model::RoomDuctSizing;
        const std::optional<RoomDuctSizing> &ducts = room.ducts;
        heading(QStringLiteral("Single Run Room Duct and Grill Size"),
                QStringLiteral("Multiple Run Room Duct and Grill Size"));
        // The first line carries the single-run supply duct on the left and, on the right, only
        // the note above the multiple-run sizes.
        pair(LeftLabel, QStringLiteral("Supply Round Duct Size (In.) : "), LeftValue,
             storedOrNoValue(sized(ducts, &RoomDuctSizing::singleRun, &DuctPair::duct)), false);
        m_columns.last(RightLabel, QStringLiteral("(To keep room supply CFM under 200 per run) "));
        // From here each line pairs a single-run size on the left with a per-run size on the
        // right, placed at DuctRightValue.
        row("Supply Grill Size (In.) : ", storedOrNoValue(sized(ducts, &RoomDuctSizing::singleRun, &DuctPair::grille)),
            "Supply Round Duct Size (In.) : ", storedOrNoValue(sized(ducts, &RoomDuctSizing::perRun, &DuctPair::duct)),
            DuctRightValue);
        row("Return Round Duct Size (In.) : ",
            storedOrNoValue(sized(ducts, &RoomDuctSizing::roomReturn, &DuctPair::duct)), "Supply Grill Size (In.) : ",
            storedOrNoValue(sized(ducts, &RoomDuctSizing::perRun, &DuctPair::grille)), DuctRightValue);
        // Without duct results the run count prints NoValue directly.
        row("Return Grill Size (In.) : ", storedOrNoValue(sized(ducts, &RoomDuctSizing::roomReturn, &DuctPair::grille)),
            "Number of Runs Required : ", ducts ? supplyRuns(ducts->runs) : NoValue, DuctRightValue);
        row(nullptr, {}, "CFM per run : ", storedOrNoValue(sized(ducts, &RoomDuctSizing::cfmPerRun)), DuctRightValue);
        m_printer.print(QString());
        m_printer.print(QString());
    }

    void centralReturns(const std::optional<model::ReturnSizing> &sizing)
    {
        using model::DuctPair;
        heading(QStringLiteral("Single Central Return Air Duct and Grill Size"),
                QStringLiteral("Multiple Central Return Air Duct and Grill Size"));
        row("Return Duct Size (In.) : ", storedOrNoValue(returns(sizing, &DuctPair::duct, true)),
            "Return Duct Size (In.) : ", storedOrNoValue(returns(sizing, &DuctPair::duct, false)), DuctRightValue);
        row("Return Grill Size (In.) : ", storedOrNoValue(returns(sizing, &DuctPair::grille, true)),
            "Return Grill Size (In.) : ", storedOrNoValue(returns(sizing, &DuctPair::grille, false)), DuctRightValue);
        // The count and the CFM per return come from the job-wide return sizing; with none yet
        // they give empty text.
        row(nullptr, {}, "Number of Runs Required : ",
            storedOrNoValue(sizing ? QString::number(sizing->count) : QString()), DuctRightValue);
        row(nullptr, {}, "CFM per run : ", storedOrNoValue(sizing ? num::singleText(sizing->cfmPerReturn.single()) : QString()),
            DuctRightValue);
        m_printer.print(QString());
        m_printer.print(QString());
    }

    void tableHeading(const QString &title, const QString &ducts, const QString &grilles)
    {
        font(10, true);
        m_frame.printCentred(title);
        // Column headings are bold at 8 points and repeat over both halves; the band labels have
        // no heading.
        font(8, true);
        m_printer.print(QString());
        m_columns.at(BandDuct, ducts);
        m_columns.at(BandGrille, grilles);
        m_columns.at(RightBandDuct, ducts);
        m_columns.last(RightBandGrille, grilles);
        m_printer.setBold(false);
    }

    void band(const QString &label, const BandSizes &sizes, bool left, bool endsLine)
    {
        // left picks the positions of the left half; otherwise those of the right half are used.
        m_columns.at(left ? BandLabel : RightBandLabel, label);
        m_columns.at(left ? BandDuct : RightBandDuct, sizes.duct);
        const double grilleX = left ? BandGrille : RightBandGrille;
        if (endsLine)
            m_columns.last(grilleX, sizes.grille);
        else
            m_columns.at(grilleX, sizes.grille);
    }

    // Bands 1 to 5 on the left beside 6 to 9 on the right.
    void supplyTable(const DuctSizeTables &tables)
    {
        tableHeading(QStringLiteral("Duct Sizing Specifications - Supply"), QStringLiteral("Supply Ducts"),
                     QStringLiteral("Supply Grills"));
        for (int row = 1; row <= 5; ++row) {
            // With 9 supply bands row 5 is alone: 5 + 5 = 10 is beyond the count, so its left
            // grille ends the line.
            const bool alone = row + 5 > DuctSizeTables::SupplyBands;
            band(supplyBandLabel(row), supplySizes(tables, row), true, alone);
            if (!alone)
                band(supplyBandLabel(row + 5), supplySizes(tables, row + 5), false, true);
        }
        m_printer.print(QString());
    }

    // Bands 1 to 12 on the left beside 13 to 23 on the right.
    void returnTable(const DuctSizeTables &tables)
    {
        tableHeading(QStringLiteral("Duct Sizing Specifications - Returns"), QStringLiteral("Return Ducts"),
                     QStringLiteral("Return Grills"));
        for (int row = 1; row <= 12; ++row) {
            // With 23 return bands only row 12 is alone, since 24 > 23; rows 1 to 11 pair with
            // bands 13 to 23.
            const bool alone = row + 12 > DuctSizeTables::ReturnBands;
            band(returnBandLabel(row), returnSizes(tables, row), true, alone);
            if (!alone)
                band(returnBandLabel(row + 12), returnSizes(tables, row + 12), false, true);
        }
    }

    // The room's own duct note. One that does not fit beside its place in one line is wrapped
    // as the report notes are, across the band from the note indent.
    void roomNote(const QString &note)
    {
        // The notes start at this height wherever the return table ended.
        m_printer.setCurrentY(RoomNotesY);
        font(10, true);
        m_frame.printCentred(QStringLiteral("Room Notes"));
        m_printer.print(QString());
        font(8, false);
        // An empty note or "na" leaves the heading with nothing under it.
        if (note.isEmpty() || note == QLatin1String("na"))
            return;
        // A note with a carriage return, or one wider than the band from RoomNoteX to its end, is
        // wrapped.
        const bool fits = !note.contains(QLatin1Char('\r')) &&
                          m_printer.textWidth(note) <= ReportFrame::BandWidth - RoomNoteX;
        if (fits) {
            m_columns.last(RoomNoteX, note);
            return;
        }
        // Each wrapped line starts at the note indent and ends its own printed line.
        for (const QString &line : FormatNoteText(note, m_printer))
            m_columns.last(ReportFrame::NoteIndent, line);
    }

    Printer &m_printer;
    ReportFrame &m_frame;
    // Built from the same printer and frame the page prints on.
    ReportColumns m_columns;
};

} // namespace

void PrintDuctSizing(ReportContext &context)
{
    const model::Job &job = context.job;
    const DuctSizeTables &ductSizes = context.settings.ductSizes;
    // The lambda holds the job and the tables by reference, so both must outlive printRoomPages.
    // Each room gets a new DuctPage on the frame's printer.
    printRoomPages(context, QStringLiteral("Duct Sizing Report for "), QStringLiteral("Duct"),
                   [&job, &ductSizes](ReportFrame &frame, int roomNumber, int rooms) {
                       DuctPage(frame.printer(), frame).print(roomNumber, rooms, job, ductSizes);
                   });
}

} // namespace hk::reports
