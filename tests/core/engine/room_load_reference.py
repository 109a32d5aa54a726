#!/usr/bin/env python3
"""Independent reference for the room load tests.

Works the worked rooms of RoomLoadCases.inc out by hand-following the rules of the room load
calculation: members read as single-precision numbers, every formula evaluated in double
precision and rounded to single precision (struct.pack('f')) once where it is stored, the
two-pass duct-gain loop, the warnings, the single-precision text form of the stored results and
the display patterns of the result labels and structure totals.

Run it from this folder to regenerate the table:  python3 room_load_reference.py > RoomLoadCases.inc
"""
import math
import struct
from decimal import Decimal, ROUND_HALF_UP


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


# ---- text forms ----------------------------------------------------------------------------

def single_text(v):
    """Up to 7 significant digits; exponent form below 0.0001 and from 1E+07."""
    if v == 0:
        return "0"
    mant, exp = ('%.6e' % v).split('e')
    exp = int(exp)
    if -4 <= exp < 7:
        s = '%.*f' % (max(0, 6 - exp), v)
        if '.' in s:
            s = s.rstrip('0').rstrip('.')
        return "0" if s in ("-0", "") else s
    m = mant.rstrip('0').rstrip('.')
    return '%sE%s%02d' % (m, '+' if exp >= 0 else '-', abs(exp))


def decimal_of(v, digits):
    return Decimal('%.*e' % (digits - 1, v))


def pattern(v, pat, digits):
    """Display pattern: the number as its 7 (single) or 15 (double) digit text, rounded to the
    pattern's decimals with halves away from zero; '#' only when significant, ',' groups."""
    int_pat, _, dec_pat = pat.partition('.')
    d = decimal_of(v, digits).quantize(Decimal(1).scaleb(-len(dec_pat)), rounding=ROUND_HALF_UP)
    neg = d < 0
    d = abs(d)
    whole = int(d)
    frac = ('%s' % (d - whole)).split('.')[1] if dec_pat else ''
    frac = (frac + '0' * len(dec_pat))[:len(dec_pat)]
    zeros_required = dec_pat.count('0')
    while len(frac) > zeros_required and frac.endswith('0'):
        frac = frac[:-1]
    int_required = int_pat.count('0')
    int_text = '' if whole == 0 else str(whole)
    if len(int_text) < int_required:
        int_text = '0' * (int_required - len(int_text)) + int_text
    if ',' in int_pat and int_text:
        int_text = '{:,}'.format(int(int_text))
    text = int_text + ('.' + frac if dec_pat else '')  # the point stays without decimals
    if text == '':
        return ''
    return ('-' if neg and text.strip('0.,') else '') + text


def leading_number(text):
    import re
    m = re.match(r'\s*([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)', text)
    return float(m.group(1)) if m else 0.0


# ---- the calculation -----------------------------------------------------------------------

class Invalid(Exception):
    pass


def read(room, name):
    text = room.get(name, '')
    if text.strip() == '':
        return 0.0
    try:
        return f32(float(text))
    except ValueError:
        raise Invalid(name)


FALLBACK = f32(0.001)
EXPONENT = f32(0.50935)


def calculate(room):
    """Members are read where the calculation first uses them: a warning comes before a member
    that only a later step reads, and the first unreadable member is the one reported."""
    r = lambda n: read(room, n)
    roof = room.get('DefaultRoof', '')
    if roof == 'Attic or Crawl Space Above':
        Uc, CS, CW = r('UR'), r('TR'), r('RW')
    elif roof == 'Conditioned Space Above':
        Uc, CS, CW = r('UFC'), r('TI'), r('IW')
    else:
        Uc = CS = CW = FALLBACK
    floor = room.get('DefaultFloor', '')
    if floor == 'Concrete Slab Below':
        Uf, FSm, FWn = r('UFB'), r('TF'), r('FW')
    elif floor == 'Unheated Basement Below':
        Uf, FSm, FWn = r('UF'), r('TF2'), r('FW2')
    elif floor == 'Crawl Space Below':
        Uf, FSm, FWn = r('UF'), r('TF4'), r('FW4')
    elif floor == 'Conditioned Space Below':
        Uf, FSm, FWn = r('UFC'), r('TI'), r('IW')
    else:
        Uf = FSm = FWn = FALLBACK
    walls = room.get('DefaultOutsideTemp', '')
    if walls == 'Exposed Walls Above Grade':
        Uw, OS, OW = r('U1'), r('TM'), r('AW')
    elif walls == 'Exposed Walls Below Grade':
        Uw, OS, OW = r('U1B'), r('TMB'), r('AWB')
    else:
        Uw = OS = OW = FALLBACK
    DL = r('DL')
    if DL <= 0:
        DL = FALLBACK

    o = {}
    L2, U2, H, TN, TI, L1 = r('L2'), r('U2'), r('H'), r('TN'), r('TI'), r('L1')
    dS = OS - TI
    o['WQ'] = f32(L2 * U2 * H * (TN - TI) + Uw * L1 * H * dS)
    A, B = r('A'), r('B')
    o['QR'] = f32(A * Uc * B * (CS - TI))
    o['QF'] = f32(A * Uf * B * (FSm - TI))
    UG, WE, WN, WW, WS = r('UG'), r('WE'), r('WN'), r('WW'), r('WS')
    o['QG'] = f32((UG - Uw) * dS * (WE + WN + WW + WS))
    UD, W, ED = r('UD'), r('W'), r('ED')
    o['QD'] = f32((UD - Uw) * dS * (W + ED))
    SF = r('SF')
    o['QS'] = f32((WW * 160 + WE * 215) * SF)
    o['QT'] = f32(o['QR'] + o['WQ'] + o['QF'] + o['QG'] + o['QD'] + o['QS'])
    NP, FS, LW, LF, HP, NM, ASF = r('NP'), r('FS'), r('LW'), r('LF'), r('HP'), r('NM'), r('ASF')
    o['ISF'] = f32(NP * FS + LW * 3.41 + LF * 4.25 + HP * NM * 3393 + ASF)
    FL, AL = r('FL'), r('AL')
    o['IL'] = f32(FL * NP + AL)
    CMP = r('CMP')
    VentS = VentL = VentT = 0.0
    if CMP != 0:
        VentS = f32(NP * CMP * dS * 1.08)
        VentL = f32(NP * CMP * r('HS') * 0.67)
        VentT = f32(VentS + VentL)
    ACF, ND = r('ACF'), r('ND')
    InfS = f32((B * A * H * ACF * 0.0167 + ND * 50) * dS * 1.08)
    HS = r('HS')
    InfL = f32((B * A * H * ACF * 0.0167 + ND * 50) * HS * 0.67)
    InfT = f32(InfS + InfL)
    o['VS'], o['VL'] = (VentS, VentL) if VentT > InfT else (InfS, InfL)

    FI, DSF = r('FI'), r('DSF')
    air = 0.0
    passes = 0
    while True:
        if air < 0:
            raise Invalid('DG')
        factor = f32(math.pow(air, EXPONENT) * 0.01266)
        o['DG'] = f32(FI * DL * factor * DSF)
        o['BS'] = f32(o['QT'] + o['ISF'] + o['VS'] + o['DG'])
        o['BL'] = f32(o['VL'] + o['IL'])
        o['BTU'] = f32(o['BL'] + o['BS'])
        if o['BTU'] == 0:
            return 'ZeroLoad', None, passes + 1
        if HS == 0:
            return 'ZeroHumidity', None, passes + 1
        if OS == TI:
            return 'EqualTemperatures', None, passes + 1
        o['T'] = f32(o['BTU'] / 12000)
        if o['T'] < FALLBACK:
            o['T'] = FALLBACK
        air = f32(o['T'] * r('HCFM'))
        passes += 1
        if passes > 25:
            return 'PassLimit', None, passes
        if o['DG'] > 0:
            break

    IW = r('IW')
    dW = f32(IW - OW)
    A2W = r('A2W')
    dU = f32(IW - A2W)
    WallsW = f32(H * L1 * Uw * dW + H * L2 * U2 * dU + B * A * Uc * (IW - CW) + B * A * Uf * (IW - FWn))
    VentSW = VentLW = VentTW = 0.0
    if CMP != 0:
        VentSW = f32(VentS * dW / dS)
        VentLW = f32(r('HW') * VentL / HS)
        VentTW = f32(VentSW + VentLW)
    InfSW = f32(InfS * dW / dS)
    HW = r('HW')
    InfLW = f32(InfL * HW / HS)
    InfTW = f32(InfLW + InfSW)
    o['SW'], o['L8'] = (VentSW, VentLW) if VentTW > InfTW else (InfSW, InfLW)
    o['DHL'] = f32(FI * DL * factor * r('DW'))
    GlassW = f32((o['QD'] + o['QG']) * dW / dS)
    o['WTL'] = f32(GlassW + WallsW + o['DHL'])
    o['QW'] = f32(o['WTL'] + o['SW'] + o['L8'])
    HYDR = r('HYDR')
    o['HHEAT'] = f32(o['QW'] / HYDR) if HYDR > 0 else 0.0
    return 'None', o, passes


RESULTS = ['WQ', 'QR', 'QF', 'QG', 'QD', 'QS', 'QT', 'ISF', 'IL', 'VS', 'VL', 'DG', 'BS', 'BL',
           'BTU', 'T', 'WTL', 'SW', 'L8', 'DHL', 'QW', 'HHEAT']

# ---- the worked rooms ----------------------------------------------------------------------

DESIGN = dict(TM='95', TMB='72', TI='75', IW='70', TN='88', A2W='55', AW='5', AWB='38',
              TR='125', RW='15', TF='68', TF2='64', TF4='82', FW='48', FW2='52', FW4='30',
              U1='0.08', U1B='0.12', U2='0.15', UR='0.04', UF='0.09', UFB='0.21', UFC='0.33',
              UD='0.45', UG='0.55', FS='245', FL='205', FI='0.25', DSF='20', DW='25',
              HW='0.35', HS='0.22', CMP='15', ACF='0.7', SF='0.65', HCFM='400', HYDR='550')

ATTIC, CONDA = 'Attic or Crawl Space Above', 'Conditioned Space Above'
SLAB, BASEMENT, CRAWL, CONDB = ('Concrete Slab Below', 'Unheated Basement Below',
                                'Crawl Space Below', 'Conditioned Space Below')
ABOVE, BELOW = 'Exposed Walls Above Grade', 'Exposed Walls Below Grade'


def room(label, choices, **inputs):
    rec = dict(DESIGN)
    rec['DefaultRoof'], rec['DefaultFloor'], rec['DefaultOutsideTemp'] = choices
    rec.update(inputs)
    return label, rec


ROOMS = [
    room('attic above, slab below, walls above grade', (ATTIC, SLAB, ABOVE),
         S='Living', A='18.5', B='14', H='8', L1='32.5', L2='6', WN='12', WE='20', WW='15.5',
         W='9', WS='10', ED='21', ND='1', NP='3', LW='300', LF='120', DL='24', NM='0', HP='0',
         ASF='150', AL='50'),
    room('conditioned above and below, walls below grade', (CONDA, CONDB, BELOW),
         S='Rec Room', A='22', B='16.25', H='7.5', L1='38', L2='0', WN='0', WE='6', WW='0',
         W='4', WS='0', ED='0', ND='0', NP='4', LW='200', LF='0', DL='12', NM='1', HP='0.75',
         ASF='0', AL='0'),
    room('basement below, no ceiling choice, other walls text', (' ', BASEMENT, 'na'),
         S='Hall', A='10', B='4', H='8', L1='10', L2='4', WN='', WE='', WW='', W='', WS='',
         ED='', ND='', NP='', LW='60', LF='', DL='8', NM='', HP='', ASF='', AL=''),
    room('crawl space below, no windows, no fresh air, no duct length, no hydronic heat',
         (ATTIC, CRAWL, ABOVE),
         S='Bedroom 2', A='12', B='11', H='8', L1='23', L2='0', WN='0', WE='0', WW='0', W='0',
         WS='0', ED='0', ND='0', NP='2', LW='0', LF='0', DL='', NM='0', HP='0', ASF='0', AL='0',
         CMP='0', HYDR='0'),
    room('floor text of four characters, ventilation larger than infiltration',
         (ATTIC, 'Deck', ABOVE),
         S='Office', A='15', B='12', H='9', L1='27', L2='8', WN='0', WE='0', WW='0', W='0',
         WS='16', ED='0', ND='0', NP='12', LW='100', LF='640', DL='30', NM='2', HP='1.5',
         ASF='400', AL='0', CMP='20', ACF='0.35'),
    room('cool slab, negative load gives the least tons', (CONDA, SLAB, ABOVE),
         S='Cellar', A='40', B='30', H='8', L1='0', L2='0', DL='10', UFB='0.9', TF='40', NP='0',
         ACF='0', ND='0', CMP='0', FW='66'),
    room('motors over ten million BTUH shown in exponent form', (ATTIC, SLAB, ABOVE),
         S='Shop', A='60', B='40', H='14', L1='200', L2='0', WE='40', WW='40', ND='2', NP='6',
         LW='1000', LF='2400', DL='60', NM='3', HP='1200', ASF='2500', AL='1200', HYDR='610'),
    room('zero humidity difference stops', (ATTIC, SLAB, ABOVE),
         S='Den', A='12', B='12', H='8', L1='12', DL='10', HS='0'),
    room('equal outside and inside summer temperature stops', (ATTIC, SLAB, ABOVE),
         S='Porch', A='12', B='10', H='8', L1='22', DL='10', TM='75'),
    room('no load at all stops', (CONDA, CONDB, 'none'),
         S='Closet', A='0', B='0', H='0', L1='0', DL='0', NP='0', ACF='0', CMP='0'),
    room('no insulation factor never gives a duct gain', (ATTIC, SLAB, ABOVE),
         S='Bath', A='8', B='6', H='8', L1='8', DL='10', FI='0'),
    room('a warning comes before the members read after it', (ATTIC, SLAB, ABOVE),
         S='Loft', A='12', B='12', H='8', L1='12', DL='10', HS='0', HCFM='400 cfm',
         IW='seventy', A2W='?', HW='x', DW='-', HYDR='n/a'),
]

TOTAL_ROOMS = [0, 1, 2, 3, 4]  # slots 1 to 5 of the totals case


def cpp(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


def detail(text, name):
    v = leading_number(text)
    return text if (v > 1 if name == 'DG' else v != 0) else ''


def main():
    print('// Generated by room_load_reference.py; do not edit by hand.')
    print('// clang-format off')
    print('static const WorkedRoom kWorkedRooms[] = {')
    computed = []
    for label, rec in ROOMS:
        stop, o, _ = calculate(rec)
        texts = {n: single_text(o[n]) for n in RESULTS} if o else {}
        computed.append(texts)
        print('  {%s,' % cpp(label))
        print('   {%s},' % ', '.join('{%s, %s}' % (cpp(k), cpp(v)) for k, v in rec.items()))
        print('   LoadStop::%s,' % stop)
        print('   {%s},' % ', '.join(cpp(texts.get(n, '')) for n in RESULTS))
        if o:
            labels = [pattern(o['BTU'], '######,###', 7), pattern(o['QW'], '######,###', 7),
                      pattern(o['T'], '0.###', 7),
                      pattern(float(texts['HHEAT']), '######,###.00', 15)]
            details = [detail(texts[n], n) for n in ['WQ', 'QR', 'QF', 'QG', 'QD', 'QS', 'QT',
                       'ISF', 'IL', 'VS', 'VL', 'DG', 'BS', 'BL', 'BTU', 'WTL', 'SW', 'L8', 'QW']]
        else:
            labels, details = [''] * 4, [''] * 19
        print('   {%s},' % ', '.join(cpp(x) for x in labels))
        print('   {%s}},' % ', '.join(cpp(x) for x in details))
    print('};')

    sums = [0.0] * 4
    for i in TOTAL_ROOMS:
        for k, n in enumerate(['BTU', 'QW', 'T', 'HHEAT']):
            sums[k] += float(computed[i][n])
    print('static const int kTotalRooms[] = {%s};' % ', '.join(str(i) for i in TOTAL_ROOMS))
    print('static const char *const kTotalTexts[] = {%s, %s, %s, %s};' % (
        cpp(pattern(sums[0], '######,###', 15)), cpp(pattern(sums[1], '######,###', 15)),
        cpp(pattern(sums[2], '#.###', 15)), cpp(pattern(sums[3], '######,###.00', 15))))


if __name__ == '__main__':
    main()
