#!/usr/bin/env python3
"""Independent reference for the heating cost, cooling cost, payback and bid total tests.

Follows the rules of the four calculations as the worksheets state them, without the program's
code: the cost boxes' texts read as single-precision numbers (struct.pack('f')), the heating and
cooling costs worked out in double precision, the bid total in double precision; a display pattern
rounds the number as its decimal text stands (7 significant digits for a single, 15 for a double),
then to the pattern's decimals with halves away from zero. The payback is exact decimal arithmetic
on the texts as typed (Python's decimal and fractions), each result shown rounded to the cent with
halves away from zero, so it is right to the cent for every price and cost in range.

Besides the hand-picked cases it searches, with a fixed seed, for inputs whose cents come out
differently when the inputs or the arithmetic are taken in the other precision, and keeps a few of
each, so that the tests pin the precision down; for the payback, inputs whose cents single
precision gets wrong.

Run it from this folder to regenerate the table:  python3 cost_reference.py > CostCases.inc
"""
import random
import struct
from decimal import Decimal, ROUND_HALF_UP, localcontext
from fractions import Fraction


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def read_single(text):
    """A cost box: blanks only count as 0, otherwise the whole text as a single."""
    return 0.0 if text.strip(' ') == '' else f32(float(text.replace(',', '')))


# ---- text forms ----------------------------------------------------------------------------

def standard_decimal(v, digits):
    return Decimal('%.*e' % (digits - 1, v))


def fmt(v, pat, digits):
    """A binary number through a display pattern, taken first as its decimal text stands."""
    return fmt_decimal(standard_decimal(v, digits), pat)


def fmt_decimal(d, pat):
    """Display pattern with an optional leading '$': '#' a digit only when significant, '0' a
    digit always, ',' among the integer placeholders groups thousands."""
    prefix = '$' if pat.startswith('$') else ''
    core = pat[len(prefix):]
    int_pat, _, dec_pat = core.partition('.')
    d = d.quantize(Decimal(1).scaleb(-len(dec_pat)), rounding=ROUND_HALF_UP)
    negative = d < 0
    d = abs(d)
    whole = int(d)
    int_text = str(whole) if whole else ''
    int_text = int_text.rjust(int_pat.count('0'), '0')
    if ',' in int_pat and int_text:
        int_text = '{:,}'.format(int(int_text))
    text = prefix + int_text
    if dec_pat:
        text += '.' + ('%s' % (d - whole)).partition('.')[2].ljust(len(dec_pat), '0')[:len(dec_pat)]
    return ('-' + text) if negative and d != 0 else text


def general_double(v):
    """The general number form of a double: 15 significant digits, no trailing zeros."""
    s = '%.15g' % v
    if 'e' in s:
        raise ValueError('exponent form not used by these cases')
    return s


def leading_number(text):
    import re
    text = ''.join(c for c in text if c not in ' \t\n')
    m = re.match(r'[-+]?(\d+\.?\d*|\.\d+)', text)
    return float(m.group(0)) if m else 0.0


def c_string(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


def c_float(v):
    return '%.9gf' % v if '.' in '%.9g' % v or 'e' in '%.9g' % v else '%.9g.0f' % v


# ---- heating --------------------------------------------------------------------------------

HEATING_ROWS = [(80 - r) for r in range(13)]


def heating_costs(boxes, job, single_arithmetic=False, double_inputs=False):
    rd = (lambda t: 0.0 if t.strip(' ') == '' else float(t)) if double_inputs else read_single
    op = f32 if single_arithmetic else (lambda x: x)
    heat_loss = rd(boxes['txtHeatLoss'])
    if heat_loss == 0:
        heat_loss = f32(float(job['GTHL'].replace(',', '') or '0'))
    elec = rd(boxes['txtKWHCost'])
    cop = rd(boxes['txtEFFHeatPump'])
    lp_cost = rd(boxes['txtLPGasCost'])
    lp_eff = rd(boxes['txtEFFLPGas'])
    dd = rd(boxes['txtDegreeDays'])
    ng_cost = rd(boxes['txtNaturalGasCost'])
    ng_eff = rd(boxes['txtNaturalGasEFF'])
    oil_cost = rd(boxes['txtFuelOilCost'])
    oil_eff = rd(boxes['txtEFFFuelOil'])
    tout = rd(boxes['txtOutsideWinter'])
    ng_out, lp_out, oil_out = job['NGOUTPUT'], job['LPOUTPUT'], job['OILOUTPUT']
    rows = []
    for t in HEATING_ROWS:
        b = 145 - t
        q = op(op(heat_loss * 24) * dd)
        d = op(b - tout)
        ccf = op(q / op(op(d * ng_out) * op(ng_eff * 0.01)))
        kwh = op(q / op(d * 3413))
        lp = op(q / op(op(d * lp_out) * op(lp_eff * 0.01)))
        oil = op(q / op(op(d * oil_out) * op(oil_eff * 0.01)))
        hp = op(q / op(op(d * 3413) * cop))
        rows.append([op(ng_cost * ccf), op(elec * kwh), op(lp_cost * lp), op(elec * hp), op(oil_cost * oil)])
    return rows


def heating_texts(rows):
    return [fmt(c, '$###0.00', 15) for row in rows for c in row]


def heating_highlight(iw):
    try:
        v = float(iw)
    except ValueError:
        return 0
    for i, t in enumerate(HEATING_ROWS):
        if v == t:
            return i + 1
    return 0


HEATING_BASE = {
    'txtHeatLoss': '50000', 'txtKWHCost': '0.10', 'txtEFFHeatPump': '2.5', 'txtLPGasCost': '2.00',
    'txtEFFLPGas': '80', 'txtDegreeDays': '5000', 'txtNaturalGasCost': '1.00',
    'txtNaturalGasEFF': '80', 'txtFuelOilCost': '1.50', 'txtEFFFuelOil': '75',
    'txtOutsideWinter': '5',
}
HEATING_JOB = {'NGOUTPUT': 100000.0, 'LPOUTPUT': 91500.0, 'OILOUTPUT': 138000.0, 'IW': '70',
               'GTHL': '36,000'}


def heating_case(label, changes=None, job_changes=None):
    boxes = dict(HEATING_BASE, **(changes or {}))
    job = dict(HEATING_JOB, **(job_changes or {}))
    return label, boxes, job


HEATING_CASES = [
    heating_case('the worked example: 80 F and 68 F rows as stated'),
    heating_case('natural gas at 103000 BTU per CCF', job_changes={'NGOUTPUT': 103000.0}),
    heating_case('heat loss box 0: the job total 36,000 stands in', {'txtHeatLoss': '0'}),
    heating_case('heat loss box blanks: the job total stands in', {'txtHeatLoss': '  '}),
    heating_case('heat loss 36000 typed', {'txtHeatLoss': '36000'}),
    heating_case('inside 70.5 marks no row', job_changes={'IW': '70.5'}),
    heating_case('inside 66 marks no row', job_changes={'IW': '66'}),
    heating_case('inside 80 marks the first row', job_changes={'IW': '80'}),
    heating_case('inside 68 marks the last row', job_changes={'IW': '68'}),
    heating_case('inside not a number marks no row', job_changes={'IW': 'na'}),
    heating_case('LP gas price empty', {'txtLPGasCost': ''}),
    heating_case('no degree days', {'txtDegreeDays': '0'}),
    heating_case('outside above the base temperatures: negative costs', {'txtOutsideWinter': '80'}),
    heating_case('outside below zero, odd prices',
                 {'txtOutsideWinter': '-17', 'txtHeatLoss': '61250', 'txtDegreeDays': '7291',
                  'txtKWHCost': '0.1137', 'txtNaturalGasCost': '1.239', 'txtLPGasCost': '2.579',
                  'txtFuelOilCost': '3.129', 'txtEFFHeatPump': '3.35', 'txtNaturalGasEFF': '95.5',
                  'txtEFFLPGas': '92.5', 'txtEFFFuelOil': '83'}),
    heating_case('a large building in a cold place: five-digit costs',
                 {'txtOutsideWinter': '-35', 'txtHeatLoss': '412000', 'txtDegreeDays': '10700',
                  'txtKWHCost': '0.2', 'txtEFFHeatPump': '1.7'}),
    heating_case('fractional outside temperature', {'txtOutsideWinter': '12.7', 'txtHeatLoss': '28750.5'}),
    heating_case('heat loss typed with a thousands separator', {'txtHeatLoss': '42,500'}),
]


# ---- cooling --------------------------------------------------------------------------------

def cooling_rows(boxes, double_arithmetic=True, double_inputs=False):
    rd = (lambda t: 0.0 if t.strip(' ') == '' else float(t.replace(',', ''))) if double_inputs else read_single
    g = rd(boxes['txtHeatGain'])
    s = rd(boxes['txtSEER'])
    h = rd(boxes['txtCoolingHours'])
    p = rd(boxes['txtKWHCost'])
    sub = f32(0.001)
    assert s > 0, 'the worksheet refuses a SEER that is not above 0'
    if not h > 0:
        h = sub
    out = []
    for k in range(1, 12):
        hk = f32(h + 50 * (k - 6))
        if not hk > 0:
            hk = sub
        if double_arithmetic:
            c = ((hk * g) / s) * (p / 1000)
        else:
            c = f32(f32(f32(hk * g) / s) * f32(p / 1000))
        out.append((hk, c))
    return out


def cooling_texts(rows, cost_digits=15):
    return [fmt(h, '####0', 7) for h, _ in rows], [fmt(c, '$###,##0.00', cost_digits) for _, c in rows]


def cooling_case(label, gain, seer, hours, price):
    return label, {'txtHeatGain': gain, 'txtSEER': seer, 'txtCoolingHours': hours, 'txtKWHCost': price}


COOLING_CASES = [
    cooling_case('36000 BTUH, SEER 10, 1000 hours, $0.10', '36000', '10', '1000', '0.10'),
    cooling_case('42500 BTUH, SEER 13, 1200 hours, $0.0875', '42500', '13', '1200', '0.0875'),
    cooling_case('100 hours: the first rows take 0.001 hours', '30000', '12', '100', '0.12'),
    cooling_case('12.6 hours', '36000', '10', '12.6', '0.10'),
    cooling_case('thousands separated', '60000', '10', '2000', '0.15'),
    cooling_case('no heat gain', '0', '10', '1000', '0.10'),
    cooling_case('price of blanks', '36000', '10', '1000', ' '),
    cooling_case('hours 0', '36000', '10', '0', '0.10'),
    cooling_case('hours of blanks', '36000', '10', ' ', '0.10'),
    cooling_case('odd values', '27345.5', '14.5', '1375', '0.1325'),
    cooling_case('negative heat gain', '-5000', '10', '1000', '0.10'),
    cooling_case('heat gain typed with a separator', '48,000', '16', '900', '0.11'),
]


# ---- payback --------------------------------------------------------------------------------

PAYBACK_NUMBERS = ['txtStandardPrice', 'txtStandardCoolingCost', 'txtStandardHeatingCost',
                   'txtHiEFFPrice', 'txtHiEFFCoolingCost', 'txtHiEFFHeatingCost']
PAYBACK_LABELS = ['txtStandardPrice', 'txtHiEFFPrice', 'lblPriceDifference', 'lblStdAnnualCost',
                  'lblHiAnnualCost', 'lblAnnualSavingsAmount', 'lblPaybackPeriod', 'lblSavingsAmount1',
                  'lblSavingsAmount5', 'lblSavingsAmount10', 'lblSavingsAmount15', 'lblSavingsAmount20']
F32_MAX = 3.4028234663852886e38


class Failed(Exception):
    pass


def strict(text):
    t = text.strip(' ')
    import re
    if not re.fullmatch(r'[-+]?(\d[\d,]*\.?\d*|\.\d+)([eEdD][-+]?\d+)?', t):
        raise Failed(text)
    return float(t.replace(',', '').replace('d', 'e').replace('D', 'e'))


def store(x):
    v = f32(x) if abs(x) <= F32_MAX else float('inf')
    if v in (float('inf'), float('-inf')) or v != v:
        raise Failed('overflow')
    return v


PAYBACK_CAPTIONS = {
    'txtStandardPrice': 'Purchase Price of Standard Efficiency Equipment',
    'txtStandardCoolingCost': 'Seasonal Cooling Cost for Standard Efficiency Equipment',
    'txtStandardHeatingCost': 'Seasonal Heating Cost for Standard Efficiency Equipment',
    'txtHiEFFPrice': 'Purchase Price of High Efficiency Equipment',
    'txtHiEFFCoolingCost': 'Seasonal Cooling Cost for High Efficiency Equipment',
    'txtHiEFFHeatingCost': 'Seasonal Heating Cost for High Efficiency Equipment',
}
MONEY_HIGH = Decimal('9999999.99')


class Refused(Exception):
    """A price or cost outside the range of money: the refusal names its box."""


def typed_decimal(text):
    """A payback box: the whole text one number, taken as the decimal it is written as; a number
    beyond the single range is none."""
    strict(text)
    d = Decimal(text.strip(' ').replace(',', '').replace('d', 'e').replace('D', 'e'))
    if abs(d) > Decimal(F32_MAX):
        raise Failed('beyond the single range')
    return d


def to_the_cent(q):
    """An exact fraction to the cent, halves away from zero."""
    cents = (abs(q) * 200 + 1) // 2
    return (-1 if q < 0 else 1) * Decimal(cents).scaleb(-2)


def payback(boxes):
    """The payback in exact decimal arithmetic from the texts typed; every result shown rounds
    the exact value to the cent."""
    values = [typed_decimal(boxes[n]) for n in PAYBACK_NUMBERS]
    for name, v in zip(PAYBACK_NUMBERS, values):
        if not Decimal(0) <= v <= MONEY_HIGH:
            raise Refused('%s must be between 0 and 9,999,999.99.' % PAYBACK_CAPTIONS[name])
    with localcontext() as exact:
        exact.prec = 60
        sp, sc, sh, hp, hc, hh = values
        diff = hp - sp
        std_annual = sh + sc
        hi_annual = hc + hh
        savings = std_annual - hi_annual
        if savings == 0:
            raise Failed('no savings')
        period = to_the_cent(Fraction(diff) / Fraction(savings))
        cum = [savings * n for n in (5, 10, 15, 20)]
    money = lambda d: fmt_decimal(d, '$###,##0.00')  # noqa: E731
    plain = lambda d: fmt_decimal(d, '###,##0.00')  # noqa: E731
    return [fmt_decimal(sp, '#####0.00'), plain(hp), money(diff), money(std_annual), money(hi_annual),
            plain(savings), plain(period), money(savings)] + [money(c) for c in cum]


def single_payback(boxes):
    """The same steps in single precision, every step stored as a single and shown as its seven
    digits stand: the searches keep inputs whose cents it gets wrong."""
    sp, sc, sh, hp, hc, hh = [store(strict(boxes[n])) for n in PAYBACK_NUMBERS]
    diff = store(hp - sp)
    std_annual = store(sh + sc)
    hi_annual = store(hc + hh)
    savings = store(std_annual - hi_annual)
    if savings == 0:
        raise Failed('no savings')
    period = store(diff / savings)
    cum = [store(savings * n) for n in (5, 10, 15, 20)]
    money = lambda v: fmt(v, '$###,##0.00', 7)  # noqa: E731
    plain = lambda v: fmt(v, '###,##0.00', 7)  # noqa: E731
    return [fmt(sp, '#####0.00', 7), plain(hp), money(diff), money(std_annual), money(hi_annual),
            plain(savings), plain(period), money(savings)] + [money(c) for c in cum]


def payback_case(label, sp, sc, sh, hp, hc, hh):
    return label, dict(zip(PAYBACK_NUMBERS, [sp, sc, sh, hp, hc, hh]))


PAYBACK_CASES = [
    payback_case('the worked example', '2000', '300', '500', '3000', '200', '350'),
    payback_case('equal prices', '2500', '400', '600', '2500', '300', '450'),
    payback_case('high efficiency dearer to run: negative savings', '2000', '200', '350', '3000', '300', '500'),
    payback_case('twelve thousand', '12345', '300', '500', '12345', '200', '350'),
    payback_case('a price written with separators', '1,000.00', '300', '500', '3,000.00', '200', '350'),
    payback_case('1890 over 400: a period on the half cent', '1000', '1000', '1000', '2890', '800', '800'),
    payback_case('cents of six-digit prices', '123456.78', '1234.56', '2345.67', '234567.89', '987.65', '1876.54'),
    payback_case('equal annual costs', '2000', '300', '500', '3000', '400', '400'),
    payback_case('one number box not a number', '2000', '300', '500', '1.2.3', '200', '350'),
    payback_case('one number box empty', '2000', '', '500', '3000', '200', '350'),
    payback_case('a lone point', '2000', '300', '.', '3000', '200', '350'),
    payback_case('beyond the single range', '1E+39', '300', '500', '3000', '200', '350'),
    payback_case('seasonal costs beyond the range of money', '2000', '3E+38', '3E+38', '3000', '200', '350'),
    payback_case('exponents', '2.5E3', '3E2', '5E2', '3.5E3', '2E2', '3.5E2'),
    payback_case('blanks around', ' 2000 ', '300 ', ' 500', '3000', '200', '350'),
]

PAYBACK_TOP_CASES = [
    payback_case('savings of 3,608.78 over 20 years', '8,500.00', '1987.71', '2265.34', '12,750.00', '248.21',
                 '396.06'),
    payback_case('a price of 123,456.78', '123,456.78', '1500', '900', '150000', '1200', '850'),
    payback_case('the largest prices and costs', '1.00', '9999999.99', '9999999.99', '9,999,999.99', '1.00', '1.00'),
    payback_case('every box at the top', '9999999.99', '9999999.99', '9999999.99', '9999999.99', '9999999.98',
                 '9999999.98'),
    payback_case('the top costs with realistic prices', '12,345.67', '9999999.99', '0.01', '23,456.78', '1234.56',
                 '0.02'),
    payback_case('the top price over a cent of savings', '0.01', '1000.01', '2000.02', '9999999.99', '1000.01',
                 '2000.01'),
]


# ---- bid ------------------------------------------------------------------------------------

BID_CASES = [
    ('1500', ''), ('1500.50', '250'), ('', '250'), ('0.1', '0.2'), ('0', '0'), ('.', ''),
    ('1.2.3', ''), ('12abc', '3'), ('-5', '100'), ('100', '-5'), ('1 000', '5'), ('', ''),
    ('99999999.99', '0.01'), ('1234.5678', '0.0022'), ('0.000001', '2'),
    ('4,250', '1,000'), ('1,500.50', ''), (' 2,000 ', '12,34'),
]


def price_number(text):
    """A price: one number whole (thousands separators among its digits) is that number, any
    other text the number it leads with."""
    try:
        return strict(text)
    except Failed:
        return leading_number(text)


def bid_total(e_text, o_text):
    e, o = price_number(e_text), price_number(o_text)
    if e > 0 and o > 0:
        return general_double(e + o)
    if e > 0 and o == 0:
        return general_double(e)
    if e == 0 and o > 0:
        return general_double(o)
    return None


# ---- searches for precision-sensitive inputs ------------------------------------------------

def search_heating(rng, want):
    """Inputs whose cents differ from those of (a) double-precision inputs or (b) single-precision
    arithmetic."""
    found = {'inputs': [], 'arithmetic': []}
    while len(found['inputs']) < want or len(found['arithmetic']) < want:
        changes = {
            'txtHeatLoss': str(rng.randint(15000, 250000)),
            'txtDegreeDays': str(rng.randint(1500, 9500)),
            'txtOutsideWinter': str(rng.randint(-30, 40)),
            'txtKWHCost': '%.4f' % rng.uniform(0.05, 0.35),
            'txtNaturalGasCost': '%.3f' % rng.uniform(0.5, 2.5),
            'txtLPGasCost': '%.3f' % rng.uniform(1.0, 4.0),
            'txtFuelOilCost': '%.3f' % rng.uniform(1.5, 5.0),
            'txtEFFHeatPump': '%.2f' % rng.uniform(1.5, 4.5),
            'txtNaturalGasEFF': '%.1f' % rng.uniform(60, 98),
            'txtEFFLPGas': '%.1f' % rng.uniform(60, 98),
            'txtEFFFuelOil': '%.1f' % rng.uniform(60, 90),
        }
        label, boxes, job = heating_case('', changes)
        exact = heating_texts(heating_costs(boxes, job))
        for kind, alt in (('inputs', heating_costs(boxes, job, double_inputs=True)),
                          ('arithmetic', heating_costs(boxes, job, single_arithmetic=True))):
            if len(found[kind]) < want and heating_texts(alt) != exact:
                n = sum(a != b for a, b in zip(heating_texts(alt), exact))
                found[kind].append(heating_case(
                    'cents differ from %s in %d cells (search %d)' % (
                        'double-precision inputs' if kind == 'inputs' else 'single-precision arithmetic',
                        n, len(found[kind]) + 1), changes))
    return found['inputs'] + found['arithmetic']


def search_cooling(rng, want):
    found = {'inputs': [], 'arithmetic': []}
    while len(found['inputs']) < want or len(found['arithmetic']) < want:
        boxes = {'txtHeatGain': str(rng.randint(12000, 180000)), 'txtSEER': '%.2f' % rng.uniform(8, 24),
                 'txtCoolingHours': '%.1f' % rng.uniform(300, 3500), 'txtKWHCost': '%.4f' % rng.uniform(0.05, 0.35)}
        exact = cooling_texts(cooling_rows(boxes))[1]
        alts = {'inputs': cooling_texts(cooling_rows(boxes, double_inputs=True))[1],
                'arithmetic': cooling_texts(cooling_rows(boxes, double_arithmetic=False), 7)[1]}
        for kind, alt in alts.items():
            if len(found[kind]) < want and alt != exact:
                found[kind].append(('cents differ from %s (search %d)' % (
                    'double-precision inputs' if kind == 'inputs' else 'single-precision arithmetic',
                    len(found[kind]) + 1), boxes))
    return found['inputs'] + found['arithmetic']


def search_payback(rng, want, label, prices, costs):
    """Inputs, each with cents, whose results single precision gets a cent (or more) wrong."""
    found = []
    while len(found) < want:
        vals = ['%.2f' % rng.uniform(*prices), '%.2f' % rng.uniform(*costs[0]), '%.2f' % rng.uniform(*costs[0]),
                '%.2f' % rng.uniform(*prices), '%.2f' % rng.uniform(*costs[1]), '%.2f' % rng.uniform(*costs[1])]
        _, boxes = payback_case('', *vals)
        try:
            if single_payback(boxes) != payback(boxes):
                found.append(payback_case('%s (search %d)' % (label, len(found) + 1), *vals))
        except (Failed, Refused):
            pass
    return found


# ---- output ---------------------------------------------------------------------------------

def print_payback_cases(name, cases):
    print('static const PaybackCase %s[] = {' % name)
    for label, boxes in cases:
        refusal = 'nullptr'
        try:
            texts = payback(boxes)
            result = '{%s}' % ', '.join(c_string(t) for t in texts)
            ok = 'true'
        except Failed:
            result = '{}'
            ok = 'false'
        except Refused as refused:
            result = '{}'
            ok = 'false'
            refusal = c_string(str(refused))
        print('  {%s,' % c_string(label))
        print('   {%s},' % ', '.join('{%s, %s}' % (c_string(k), c_string(v)) for k, v in boxes.items()))
        print('   %s, %s, %s},' % (ok, refusal, result))
    print('};')


def main():
    rng = random.Random(20240615)
    heating = HEATING_CASES + search_heating(rng, 3)
    cooling = COOLING_CASES + search_cooling(rng, 3)
    paybacks = PAYBACK_CASES + search_payback(rng, 4, 'six-digit prices single precision gets a cent wrong',
                                              (1000, 400000), ((100, 9000), (50, 5000)))
    payback_cents = search_payback(rng, 8, 'realistic prices and costs single precision gets a cent wrong',
                                   (1000, 20000), ((50, 3000), (50, 3000))) + PAYBACK_TOP_CASES

    print('// Generated by cost_reference.py; do not edit by hand.')
    print('// clang-format off')
    print('static const HeatingCase kHeatingCases[] = {')
    for label, boxes, job in heating:
        texts = heating_texts(heating_costs(boxes, job))
        print('  {%s,' % c_string(label))
        print('   {%s},' % ', '.join('{%s, %s}' % (c_string(k), c_string(v)) for k, v in boxes.items()))
        print('   %s, %s, %s, %s, %s,' % (c_float(job['NGOUTPUT']), c_float(job['LPOUTPUT']),
                                         c_float(job['OILOUTPUT']), c_string(job['IW']), c_string(job['GTHL'])))
        print('   %d,' % heating_highlight(job['IW']))
        print('   {%s}},' % ', '.join(c_string(t) for t in texts))
    print('};')

    print('static const CoolingCase kCoolingCases[] = {')
    for label, boxes in cooling:
        hours, costs = cooling_texts(cooling_rows(boxes))
        print('  {%s,' % c_string(label))
        print('   {%s},' % ', '.join('{%s, %s}' % (c_string(k), c_string(v)) for k, v in boxes.items()))
        print('   {%s},' % ', '.join(c_string(t) for t in hours))
        print('   {%s}},' % ', '.join(c_string(t) for t in costs))
    print('};')

    print_payback_cases('kPaybackCases', paybacks)
    print_payback_cases('kPaybackCentCases', payback_cents)

    print('static const BidCase kBidCases[] = {')
    for e, o in BID_CASES:
        total = bid_total(e, o)
        print('  {%s, %s, %s},' % (c_string(e), c_string(o), 'nullptr' if total is None else c_string(total)))
    print('};')


if __name__ == '__main__':
    main()
