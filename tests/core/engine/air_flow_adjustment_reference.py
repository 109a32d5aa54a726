#!/usr/bin/env python3
"""Independent reference for the air-flow adjustment tests.

Works out, for a small job and a list of installed system sizes, what the adjustment panel's
Calculate shows and what "Apply New CFM" leaves in the room records, by hand-following the rules:

  calculated system BTUH = the job's total heat gain as it keeps it: the cooling loads of the
             rooms it counts (room 1 up to the first empty slot), once their loads are calculated,
             as a whole number; none while no room has calculated loads, and a total of 0 is none
             too;
  ratio    = installed BTUH (its leading number) / calculated system BTUH, stored into a single;
  adjusted = default CFM per ton (leading number) x ratio, stored into a single; the default is
             the job's design CFM per ton (the one its rooms had before any adjustment), the
             design data's default when the job keeps none (its leading number 0), never a
             room's, so rooms adjusted earlier never compound;
  new CFM per ton = adjusted rounded to a whole number, halves to the even neighbour; it is
             applied only from 1 to 32767.

Applying gives every slot the new CFM per ton, stores the duct worksheet's five boxes (as the
current room shows them: its load rounded to a whole number) into the current room, and sizes
rooms 1 up to the first empty slot in turn: tons = load / 12000 and room CFM = CFM per ton x
tons, each a single, the CFM rounded halves to even; the sizes come from the air-flow bands of
the recognisable test tables; the job total adds every slot's air flow, stale ones included.

Run it from this folder to regenerate the table:
    python3 air_flow_adjustment_reference.py > AirFlowAdjustmentCases.inc
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'engine'))
from room_load_reference import f32, single_text, leading_number, cpp  # noqa: E402

SUPPLY_BOUNDS = [50, 100, 150, 200, 275, 350, 600, 900, 1200]
RETURN_BOUNDS = [50, 100, 125, 175, 225, 300, 400, 500, 600, 700, 800, 900, 1000, 1200, 1400,
                 1500, 1600, 1800, 2000, 2500, 3000, 3500, 4000]
OUT = ('out of range', 'out of range')
LARGEST = 32767


def band(v, bounds):
    for k, bound in enumerate(bounds):
        if v <= bound:
            return k
    return -1


def supply(v):
    k = band(v, SUPPLY_BOUNDS)
    return OUT if k < 0 else ('%d in' % (k + 4), '%dx6' % (k + 10))


def ret(v):
    k = band(v, RETURN_BOUNDS)
    return OUT if k < 0 else ('%d in R' % (k + 6), '%dx12' % (k + 12))


# The job: slot, name, length, width, height, load, stale air flow. Slot 5 is empty, so slot 6
# is never sized, but its air flow from earlier work still counts in the job total. The rooms
# before the empty slot are the ones the job's total heat gain counts; their loads are calculated
# or typed as the case says (LOADS). The porch's load was typed on the duct worksheet.
ROOMS = [
    (1, 'Living', '20', '15', '8', '11250', ''),
    (2, 'Kitchen', '14', '12', '8', '8437.5', ''),
    (3, 'Bedroom', '12', '11', '8', '4500', ''),
    (4, 'Bath', '8', '6', '8', '1812.5', ''),
    (6, 'Porch', '10', '8', '8', '6000', '150'),
]
FIRST_EMPTY = 5
# The factory design data's air-handler CFM per ton (DEFCONDITIONS row 11, every quality): what a
# job keeping no design CFM per ton of its own adjusts from, never a room's, which Apply changes.
DESIGN_DATA_CFM_PER_TON = '400'
SIZED = [r for r in ROOMS if r[0] < FIRST_EMPTY]
CURRENT = 2  # the room the worksheet shows while the adjustment is applied

# How the rooms before the empty slot hold their loads: calculated, each with its cooling load;
# calculated with heat losses alone (no cooling gain); or only typed on the duct worksheet.
LOADS = ('Calculated', 'HeatingOnly', 'Typed')

# label, CFM per ton of the rooms, how the rooms hold their loads, the installed size typed,
# and the job's design CFM per ton when it is not the rooms' (None). The calculated rooms give a
# system of 26,000 BTUH; they have no inputs to be calculated again with, so they give it at the
# design CFM per ton as well.
CASES = [
    ('larger system, whole ratio', '400', 'Calculated', '31200'),
    ('half rounds down to even', '401', 'Calculated', '13000'),
    ('half rounds up to even', '403', 'Calculated', '13000'),
    ('smaller system lowers the CFM', '400', 'Calculated', '20800'),
    ('fractional CFM per ton', '400', 'Calculated', '41000'),
    ('fractional installed size', '350', 'Calculated', '30000.75'),
    ('installed size with separators stops at the comma', '400', 'Calculated', '36,000'),
    ('smallest that applies', '400', 'Calculated', '65'),
    ('one half rounds to 0', '400', 'Calculated', '32.5'),
    ('nothing typed gives 0', '400', 'Calculated', ''),
    ('largest that applies', '400', 'Calculated', '2129855'),
    ('32768 is beyond a CFM per ton', '400', 'Calculated', '2129920'),
    ('32766.5 rounds to 32766', '65533', 'Calculated', '13000'),
    ('32767.5 rounds to 32768', '65535', 'Calculated', '13000'),
    ('single precision keeps 32767', '400', 'Calculated', '2129887.5'),
    ('beyond any single', '400', 'Calculated', '9' * 45),
    ('no cooling gain calculated', '400', 'HeatingOnly', '36000'),
    ('load not calculated, only typed', '400', 'Typed', '36000'),
    ('rooms adjusted before: the same size again', '480', 'Calculated', '31200', '400'),
    ('rooms adjusted before: a smaller size', '480', 'Calculated', '20800', '400'),
    ('rooms adjusted below the design', '320', 'Calculated', '41000', '400'),
    ('a job keeping no design takes the design data\'s', '350', 'Calculated', '31200', ''),
    ('a design of 0 takes the design data\'s', '350', 'Calculated', '31200', '0'),
]


def kept_gain(loads):
    """The job's total heat gain as it keeps it; None when it keeps none."""
    assert loads in LOADS
    if loads == 'Typed':
        return None
    if loads == 'HeatingOnly':
        return 0
    total = sum(float(btu) for _, _, _, _, _, btu, _ in SIZED)
    assert total == int(total)  # kept as a whole number: no rounding to follow
    return int(total)


def gain_text(gain):
    """The total as the panel shows it: thousands separated, none and 0 empty."""
    return '{:,}'.format(gain) if gain else ''


def adjust(hcfm, gain, installed):
    """(outcome, new CFM per ton)."""
    if not gain:
        return 'LoadNotCalculated', None
    system = f32(gain)
    try:
        ratio = f32(leading_number(installed) / system)
        adjusted = f32(leading_number(hcfm) * ratio)
    except OverflowError:
        return 'OutOfRange', None
    if adjusted == float('inf'):
        return 'OutOfRange', None
    whole = round(adjusted)  # halves to even
    if whole < 0 or whole > LARGEST:
        return 'OutOfRange', None
    return 'Calculated', whole


def size_room(cfm_per_ton, btu):
    tons = f32(btu / 12000)
    room_cfm = f32(round(f32(cfm_per_ton * tons)))
    single = supply(room_cfm)
    runs, per_run, per_run_sizes = 1, 0.0, ('', '')
    if room_cfm > 200:
        for n in range(2, 201):
            per_run = f32(room_cfm / n)
            if per_run <= 200:
                runs, per_run_sizes = n, supply(per_run)
                break
    return room_cfm, {
        'ROOMCFM': single_text(room_cfm), 'DUCTSIZE': single[0], 'GRILLSIZE': single[1],
        'NUMSUPPLYRUNS': str(runs), 'ROOMCFMPEROUTLET': single_text(per_run),
        'MULTIPLEDUCTSIZE': per_run_sizes[0], 'MULTIPLEGRILLSIZE': per_run_sizes[1],
        'ROOMRETURNDUCT': ret(room_cfm)[0], 'ROOMRETURNGRILL': ret(room_cfm)[1],
    }


def returns(total):
    central = ret(total)
    if total <= 1000:
        per, count = f32(total / 2), 2
        multiple = ret(per)
    else:
        per, count, multiple = 0.0, 0, OUT
        for n in range(2, 101):
            per = f32(total / n)
            if per <= 1000:
                count, multiple = n, ret(per)
                break
    return {'TOTALCFM': single_text(total), 'CENTRALRETURNDUCT': central[0],
            'NUMBERRETURNS': str(count), 'MULTIPLERETURNCFM': single_text(per),
            'MULTIPLERETURNDUCT': multiple[0]}


def apply(cfm_per_ton):
    flows = {slot: leading_number(stale) for slot, _, _, _, _, _, stale in ROOMS}
    results = {}
    for slot, _, _, _, _, btu, _ in SIZED:
        if slot == CURRENT:  # the box shows the load rounded, and the box is stored
            btu = str(round(float(btu)))
        flows[slot], results[slot] = size_room(cfm_per_ton, float(btu))
    total = 0.0
    for slot in sorted(flows):
        total = f32(total + flows[slot])
    return results, returns(total)


ROOM_MEMBERS = ['ROOMCFM', 'DUCTSIZE', 'GRILLSIZE', 'NUMSUPPLYRUNS', 'ROOMCFMPEROUTLET',
                'MULTIPLEDUCTSIZE', 'MULTIPLEGRILLSIZE', 'ROOMRETURNDUCT', 'ROOMRETURNGRILL']
JOB_MEMBERS = ['TOTALCFM', 'CENTRALRETURNDUCT', 'NUMBERRETURNS', 'MULTIPLERETURNCFM',
               'MULTIPLERETURNDUCT']


def main():
    print('// Generated by air_flow_adjustment_reference.py; do not edit by hand.')
    print('// clang-format off')
    print('static const JobRoom kJobRooms[] = {')
    for slot, name, a, b, h, btu, stale in ROOMS:
        print('  {%d, %s, %s, %s, %s, %s, %s},' % (slot, cpp(name), cpp(a), cpp(b), cpp(h),
                                                   cpp(btu), cpp(stale)))
    print('};')
    print('static const int kFirstEmptySlot = %d;' % FIRST_EMPTY)
    print('static const int kCurrentRoom = %d;' % CURRENT)
    print('static const AdjustmentCase kAdjustmentCases[] = {')
    for label, hcfm, loads, installed, *job_design in CASES:
        design = job_design[0] if job_design else hcfm
        default = design if leading_number(design) != 0 else DESIGN_DATA_CFM_PER_TON
        gain = kept_gain(loads)
        outcome, new = adjust(default, gain, installed)
        applies = new is not None and new >= 1
        print('  {%s, %s, %s, %s, RoomLoads::%s, %s, %s, Outcome::%s, %s, %s,' % (
            cpp(label), cpp(hcfm), cpp(design), cpp(default), loads, cpp(gain_text(gain)),
            cpp(installed), outcome, cpp('' if new is None else str(new)),
            'true' if applies else 'false'))
        if applies:
            rooms, job = apply(new)
            print('   {%s},' % ', '.join('{%s}' % ', '.join(cpp(rooms[s][m]) for m in ROOM_MEMBERS)
                                         for s, *_ in SIZED))
            print('   {%s}},' % ', '.join(cpp(job[m]) for m in JOB_MEMBERS))
        else:
            print('   {}, {}},')
    print('};')


if __name__ == '__main__':
    main()
