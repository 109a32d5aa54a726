/*
 * Maps the short member names a room record keeps its values under to the captions the windows
 * show beside them, so that a message can name a value as the user sees it. One table, built the
 * first time it is asked for, holds every pair, and roomValueCaption looks a name up in it.
 * Lookups match case exactly: "FI" finds the duct insulation factor while "fi" finds nothing.
 */
#include "shared/RoomCaptions.h"

#include <QHash>

namespace hk {

namespace {

// Builds the table on the first call and hands out the same instance after that; a function-local
// static is initialised once even when two threads call at the same moment, so callers need no
// setup order.
const QHash<QString, QString> &captions()
{
    // The keys are the room record members' names as stored. The first twenty follow the load
    // worksheet's box order, then come the factors and design conditions, then the computed gains
    // and loads. A member left out of this list gets an empty caption.
    static const QHash<QString, QString> table = {
        {"A", "Room Length"},
        {"B", "Room Width"},
        {"H", "Wall Height"},
        {"L1", "Exposed Length"},
        {"L2", "Length against unconditioned space"},
        {"WN", "Windows facing NE and NW"},
        {"WE", "Windows facing E and W"},
        {"WW", "Windows facing SE and SW"},
        {"W", "Windows facing North"},
        {"WS", "Windows facing South"},
        {"ED", "Exterior Doors"},
        {"ND", "Number of Exterior Doors normally used"},
        {"NP", "Number of people normally in room"},
        {"LW", "Incandescent light in room"},
        {"LF", "Flourescent light in room"},
        {"DL", "Duct length from A/H to space"},
        {"NM", "Number of large electric motors in room"},
        {"HP", "Average electric motor horsepower"},
        {"ASF", "Total Appliance Sensible Heat"},
        {"AL", "Total Appliance Latent Heat"},
        {"U1", "U-factor of Exposed Walls (A)"},
        {"U1B", "U-factor of Exposed Walls (B)"},
        {"U2", "U-factor of Unconditioned Walls"},
        {"UR", "U-factor of Ceiling or Roof"},
        {"UF", "U-factor of Floor (A)"},
        {"UFB", "U-factor of Floor (B)"},
        {"UFC", "U-factor of Floor/Ceiling (C)"},
        {"UD", "U-factor of Doors"},
        {"UG", "U-factor of Windows"},
        {"TM", "Outside Air (Above Grade) summer temperature"},
        {"TMB", "Outside Air (Below Grade) summer temperature"},
        {"AW", "Outside Air (Above Grade) winter temperature"},
        {"AWB", "Outside Air (Below Grade) winter temperature"},
        {"TI", "Inside Air summer temperature"},
        {"IW", "Inside Air winter temperature"},
        {"TN", "Unconditioned Space Air summer temperature"},
        {"A2W", "Unconditioned Space Air winter temperature"},
        {"TR", "Above Ceiling Attic/Crawl Space Air summer temperature"},
        {"RW", "Above Ceiling Attic/Crawl Space Air winter temperature"},
        {"TF", "Concrete Slab summer temperature"},
        {"FW", "Concrete Slab winter temperature"},
        {"TF2", "Unheated Basement Air summer temperature"},
        {"FW2", "Unheated Basement Air winter temperature"},
        {"TF4", "Below Floor Crawl Space Air summer temperature"},
        {"FW4", "Below Floor Crawl Space Air winter temperature"},
        {"FS", "Occupant Sensible Load BTUH per person"},
        {"FL", "Occupant Latent Load BTUH per person"},
        {"FI", "Duct Insulation Factor"},
        {"DSF", "Duct Temperature Difference - Summer"},
        {"DW", "Duct Temperature Difference - Winter"},
        {"HW", "Space Humidity Difference Inside/Outside - Winter"},
        {"HS", "Space Humidity Difference Inside/Outside - Summer"},
        {"CMP", "C.F.M. Fresh Air Per Person"},
        {"ACF", "Air Change Factor (Air Change Per Hour)"},
        {"SF", "Space Shading Factor"},
        {"HCFM", "Air Handler Design CFM per Ton"},
        {"HYDR", "Hydronic Heat BTUH per Linear Ft."},
        {"WQ", "Wall Heat Gain"},
        {"QR", "Ceiling or Roof Heat Gain"},
        {"QF", "Floor Heat Gain"},
        {"QG", "Glass Heat Gain"},
        {"QD", "Exterior Door and North Window Heat Gain"},
        {"QS", "Solar Heat Gain"},
        {"QT", "Total Transmission Heat Gain"},
        {"ISF", "Internal Sensible Heat Gain"},
        {"IL", "Internal Latent Heat Gain"},
        {"VS", "Sensible Ventilation or Infiltration Gain"},
        {"VL", "Latent Ventilation or Infiltration Gain"},
        {"DG", "Duct Heat Gain"},
        {"BS", "Total Sensible Heat Gain"},
        {"BL", "Total Latent Heat Gain"},
        {"BTU", "Cooling Load (BTUH)"},
        {"T", "Cooling Load (Tons)"},
        {"WTL", "Winter Transmission Loss"},
        {"SW", "Winter Sensible Ventilation or Infiltration Loss"},
        {"L8", "Winter Latent Ventilation or Infiltration Loss"},
        {"DHL", "Winter Duct Loss"},
        {"QW", "Heating Load"},
        {"HHEAT", "Hydronic Baseboard Length"},
        {"SQFT", "Floor Area"},
        {"CUFT", "Room Volume"},
        {"ROOMCFM", "Room CFM"},
        {"DUCTCFM", "Default CFM per Ton"},
        {"TOTALCFM", "Air Handler CFM"},
    };
    // Returned by reference, so a lookup copies no table.
    return table;
}

} // namespace

// Worked case: "DL" gives "Duct length from A/H to space". "S", the room's name member, is not in
// the table and gives an empty string, as does "dl".
QString roomValueCaption(const QString &memberName)
{
    // QHash::value returns a default-constructed, empty QString for a key it lacks, so callers
    // test for an empty result rather than catching anything.
    return captions().value(memberName);
}

} // namespace hk
