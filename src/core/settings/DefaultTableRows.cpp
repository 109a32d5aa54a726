/*
 * Holds the layouts of the four default tables as constant arrays, and the functions that hand
 * them out and name their cells. Each table's lines are listed in row order with the rule its
 * value must meet. Each line also has either the room member a new job fills from it or, for the
 * operating costs, the kind of value that sets its range. A layout pairs one such array with its
 * table name, the row count the table must hold, and whether it has the four set columns or the
 * one VALUE column. Cells are found by line index (cellIndex) or by row (cellOfRow), and boxTitle
 * turns a line and a column into the name messages use.
 */
#include "settings/DefaultTableRows.h"

#include <QRegularExpression>

namespace hk::settings {

namespace {

// Short names keep each entry of the arrays below compact; the fields run row, season, caption,
// rule, room member, then the cost kind.
constexpr ValueRule Above = ValueRule::AboveZero;
constexpr ValueRule Signed = ValueRule::SignAllowed;
constexpr ValueRule Factor = ValueRule::Factor;

// DEFTEMPERATURE: the summer rows and the inside winter row keep values above zero; the other
// winter rows may go below zero.
constexpr DefaultLine TemperatureLines[] = {
    {1, Season::Summer, "Outside Temperature (Above Ground) ........", Above, "TM"},
    {2, Season::Summer, "Inside Temperature (Thermostat Setting) ....", Above, "TI"},
    {3, Season::Summer, "Unconditioned Space ................................", Above, "TN"},
    {4, Season::Summer, "Above Ceiling Attic/Crawl Space ...............", Above, "TR"},
    {5, Season::Summer, "Concrete Slab (On Ground)  .......................", Above, "TF"},
    {7, Season::Summer, "Unconditioned Basement ...........................", Above, "TF2"},
    {8, Season::Winter, "Outside Temperature (Above Ground) ........", Signed, "AW"},
    {9, Season::Winter, "Inside Temperature (Thermostat Setting) ....", Above, "IW"},
    {10, Season::Winter, "Unconditioned Space ................................", Signed, "A2W"},
    {11, Season::Winter, "Above Ceiling Attic/Crawl Space ...............", Signed, "RW"},
    {12, Season::Winter, "Concrete Slab (On Ground)  .......................", Signed, "FW"},
    {14, Season::Winter, "Unconditioned Basement ...........................", Signed, "FW2"},
    {17, Season::Summer, "Below Floor Crawl Space ...........................", Above, "TF4"},
    {18, Season::Winter, "Below Floor Crawl Space ...........................", Signed, "FW4"},
    {19, Season::Summer, "Outside Temperature (Below Ground) ........", Above, "TMB"},
    {20, Season::Winter, "Outside Temperature (Below Ground) ........", Signed, "AWB"},
};

// DEFUFACTORS: rows 9 and 10 are the floors B and C.
constexpr DefaultLine UFactorLines[] = {
    {1, Season::None, "Exposed Walls (A)", Above, "U1"},
    {2, Season::None, "Partitions .............", Above, "U2"},
    {3, Season::None, "Ceiling / Roof ......", Above, "UR"},
    {4, Season::None, "Floor .............. (A)", Above, "UF"},
    {5, Season::None, "Doors .................", Above, "UD"},
    {6, Season::None, "Windows ...........", Above, "UG"},
    {7, Season::None, "Exposed Walls (B)", Above, "U1B"},
    {9, Season::None, "Floor .............. (B)", Above, "UFB"},
    {10, Season::None, "Floor .............. (C)", Above, "UFC"},
};

// DEFCONDITIONS.
constexpr DefaultLine ConditionLines[] = {
    {1, Season::None, "Occupant Sensible Load BTUH per person ....................................", Above, "FS"},
    {2, Season::None, "Occupant Latent Load BTUH per person .......................................", Above, "FL"},
    {3, Season::None, "Duct Insulation Factor.....................................................................",
     Above, "FI"},
    {4, Season::None, "Duct Temperature Difference - Summer .........................................", Above, "DSF"},
    {5, Season::None, "Duct Temperature Difference - Winter ...........................................",
     Above, "DW"},
    {6, Season::None, "Space Humidity Difference Inside/Outside - Winter .......................", Above, "HW"},
    {7, Season::None, "Space Humidity Difference Inside/Outside - Summer ....................", Above, "HS"},
    {8, Season::None, "C.F.M. Fresh Air Per Person ...........................................................",
     Above, "CMP"},
    {9, Season::None, "Air Change Factor (Air Change Per Hour) ......................................", Above, "ACF"},
    {10, Season::None, "Space Shading Factor ..................................................................",
     Above, "SF"},
    {11, Season::None, "Air Handler Design CFM per Ton ..................................................",
     Above, "HCFM"},
    {12, Season::None, "Hydronic Heat BTUH per Linear Ft. ..............................................",
     Above, "HYDR"},
};

// DEFOPCOST: one value a row, the cooling hours in row 10.
constexpr DefaultLine CostLines[] = {
    {1, Season::None, "Electric cost per K.W.H. ......................................................",
     Factor, nullptr, ValueKind::EnergyPrice},
    {2, Season::None, "Natural Gas cost per Therm or C.C.F.  .................................",
     Factor, nullptr, ValueKind::EnergyPrice},
    {3, Season::None, "L.P. Gas cost per gallon  .....................................................",
     Factor, nullptr, ValueKind::EnergyPrice},
    {4, Season::None, "Fuel Oil cost per gallon  .......................................................",
     Factor, nullptr, ValueKind::EnergyPrice},
    {5, Season::None, "Heating Season -  Length of Season in Degree Days .........",
     Factor, nullptr, ValueKind::DegreeDays},
    {6, Season::None, "EFF of Natural Gas appliance ..............................................",
     Factor, nullptr, ValueKind::Efficiency},
    {7, Season::None, "EFF of L.P. Gas appliance ...................................................",
     Factor, nullptr, ValueKind::Efficiency},
    {8, Season::None, "EFF of Heat Pump in C.O.P. ................................................",
     Factor, nullptr, ValueKind::Cop},
    {9, Season::None, "EFF of Fuel Oil appliance .....................................................",
     Factor, nullptr, ValueKind::Efficiency},
    {10, Season::None, "Cooling Season - Hours of Operation ..................................",
     Factor, nullptr, ValueKind::CoolingHours},
    {11, Season::None, "Energy Content of Natural Gas per unit in BTUH .................",
     Factor, nullptr, ValueKind::EnergyContent},
    {12, Season::None, "Energy Content of LP Gas per unit in BTUH ........................",
     Factor, nullptr, ValueKind::EnergyContent},
    {13, Season::None, "Energy Content of Fuel Oil per unit in BTUH ........................",
     Factor, nullptr, ValueKind::EnergyContent},
    {14, Season::None, "SEER ..................................................................................",
     Factor, nullptr, ValueKind::Seer},
};

// defaultTableLayout indexes this array by the DefaultTab value, so the entries must stay in the
// enum's order. The row counts exceed the line counts where rows are stepped over: 20 rows for 16
// temperature lines, and 10 rows for 9 U-factor lines.
const DefaultTableLayout Layouts[DefaultTabCount] = {
    {DefaultTab::Temperatures, "DEFTEMPERATURE", 20, true, TemperatureLines},
    {DefaultTab::UFactors, "DEFUFACTORS", 10, true, UFactorLines},
    {DefaultTab::Conditions, "DEFCONDITIONS", 12, true, ConditionLines},
    {DefaultTab::OperatingCosts, "DEFOPCOST", 14, false, CostLines},
};

// Names of the sets in messages, indexed by column, in the same order C, P, N, B that columns()
// gives.
const char *const SetNames[] = {"Custom", "Poor", "Normal", "Best"};

} // namespace

QStringList DefaultTableLayout::columns() const
{
    // This order is the column index that cellIndex and SetNames use, and these are the column
    // names the loader and saver look up in the table.
    return bySet ? QStringList{"C", "P", "N", "B"} : QStringList{"VALUE"};
}

const DefaultTableLayout &defaultTableLayout(DefaultTab tab)
{
    // The enum's value is the index, from Temperatures 0 to OperatingCosts 3.
    return Layouts[static_cast<int>(tab)];
}

const std::array<DefaultTab, DefaultTabCount> &defaultTabs()
{
    // A function-local static built once, in enum order, so callers can walk every tab in the same
    // order as Layouts.
    static const std::array<DefaultTab, DefaultTabCount> tabs{DefaultTab::Temperatures, DefaultTab::UFactors,
                                                              DefaultTab::Conditions, DefaultTab::OperatingCosts};
    return tabs;
}

qsizetype DefaultTableLayout::cellOfRow(int row, int column) const
{
    // Linear search for the line that shows the row; the line's position, not the row number,
    // gives the cell. For example, row 8 of DEFTEMPERATURE is the seventh line (index 6), so its
    // column 2 is cell 6 * 4 + 2 = 26. Row 6 matches no line and gives -1.
    for (qsizetype line = 0; line < static_cast<qsizetype>(lines.size()); ++line)
        if (lines[static_cast<size_t>(line)].row == row)
            return cellIndex(line, column);
    return -1;
}

QString boxTitle(const DefaultTableLayout &table, const DefaultLine &line, int column)
{
    // The caption without its leader: runs of dots that are no abbreviation, and doubled blanks.
    static const QRegularExpression leader(QStringLiteral("\\s*\\.{3,}\\s*"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Each run of three or more dots, together with the blanks around it, becomes one blank;
    // remaining runs of blanks then shrink to one, and the ends are trimmed. "Floor ..............
    // (A)" becomes "Floor (A)", and "Heating Season -  Length" loses its doubled blank, while the
    // single dots of "C.F.M." stay.
    QString title = QString::fromLatin1(line.caption).replace(leader, QStringLiteral(" ")).replace(blanks, QStringLiteral(" ")).trimmed();
    // Only temperature lines carry a season; U-factor, condition and cost lines are Season::None
    // and get no suffix.
    if (line.season != Season::None)
        title += line.season == Season::Summer ? QStringLiteral(", Summer") : QStringLiteral(", Winter");
    // The set name is added only for tables with the four columns, where column must be 0 to 3;
    // for DEFOPCOST the column is not read.
    if (table.bySet)
        title += QStringLiteral(", ") + QLatin1String(SetNames[column]);
    return title;
}

} // namespace hk::settings
