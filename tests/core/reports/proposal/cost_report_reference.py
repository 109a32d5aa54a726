#!/usr/bin/env python3
"""Independent reference for the printed cooling and heating operating cost reports.

Follows the reports' rules without the program's code: the cooling report reads the number each
value begins with (thousands separators among its integer digits, as the job reads what is
typed: "36,000" is 36000, "9.5abc" 9.5) into a single (struct.pack('f')), guards the SEER and the hours, works each
row's cost out in double precision and prints it with "#####0.00", its hours with "####0"; the
heating report takes the heat loss as a double, the degree days as a 16-bit whole number (halves
to even), the prices, efficiencies and contents as singles, and prints each cost with "$###0.00",
"--" where the divisor is 0. A plain number is a blank, the value's shortest text (7 significant
digits for a single, 15 for a double) and a blank. The display patterns and single rounding are
those of the cost worksheets' own reference (tests/core/engine/cost_reference.py).

Run it from this folder to regenerate the table:  python3 cost_report_reference.py > CostReportCases.inc
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'engine'))
from cost_reference import f32, fmt, c_string  # noqa: E402


def starting_number(text):
    """The number a text begins with: blanks, a sign, digits with "," after the first of them,
    one "." with digits, an exponent with at least one digit; 0 when it begins with none."""
    import re
    m = re.match(r'[ \t\r\n\v\f]*([-+]?)(\d[\d,]*\.?\d*|\.\d+)([EeDd][-+]?\d+)?', text)
    if not m:
        return 0.0
    mantissa = m.group(2).replace(',', '')
    exponent = (m.group(3) or '').replace('D', 'E').replace('d', 'e')
    return float(m.group(1) + mantissa + exponent) + 0.0


def plain(v, digits):
    s = '%.*g' % (digits, v)
    if 'e' in s:
        raise ValueError('exponent form not used by these cases')
    if '.' in s:
        s = s.rstrip('0').rstrip('.')
    if s == '-0':
        s = '0'
    return ('-' if s.startswith('-') else ' ') + s.lstrip('-') + ' '


def round_half_even(v):
    return int(round(v))  # Python rounds halves to the even neighbour


# ---- cooling --------------------------------------------------------------------------------

COOLING_CASES = [
    ('the worked job', '42500', '13', '1200', '0.0875'),
    ('a thousand hours', '12000', '10', '1000', '0.10'),
    ('hours with a fraction highlight no row', '36000', '10', '950.4', '0.10'),
    ('two hundred hours: the first rows run out of hours', '30000', '12', '200', '0.12'),
    ('no SEER', '24000', '0', '800', '0.10'),
    ('no hours', '24000', '10', '', '0.10'),
    ('a negative heat gain', '-12000', '10', '1000', '0.10'),
    ('costs over a thousand dollars', '60000', '8', '2000', '0.15'),
    ('a heat gain of 100.5 prints as 100', '100.5', '10', '1000', '0.10'),
    ('a heat gain of 101.5 prints as 102, a box with letters after the number', '101.5', '9.5abc', '1000', '0.1'),
    ('a heat gain kept as the load total shows it, hours with a thousands separator',
     '36,000', '13', '1,200', '0.0875'),
]

COOLING_OFFSETS = [-250, -200, -150, -100, -50, 0, 50, 100, 150, 200, 250]


def cooling_case(label, gain_text, seer_text, hours_text, price_text):
    g = f32(starting_number(gain_text))
    s = f32(starting_number(seer_text))
    h = f32(starting_number(hours_text))
    p = f32(starting_number(price_text))
    sub = f32(0.001)
    s_used = s if s > 0 else sub
    h_used = h if h > 0 else sub
    rows = []
    for k in COOLING_OFFSETS:
        hk = f32(h_used + k)
        if not hk > 0:
            hk = sub
        cost = ((hk * g) / s_used) * (p / 1000)
        shown = float(fmt(hk, '####0', 7) or '0')
        rows.append((plain(shown, 7), fmt(cost, '#####0.00', 15), shown == h_used))
    return {
        'label': label, 'boxes': (gain_text, seer_text, hours_text, price_text),
        'criteria': (plain(round_half_even(g), 15), plain(s_used, 7), plain(p, 7), plain(h_used, 7)),
        'rows': rows,
    }


# ---- heating --------------------------------------------------------------------------------

HEATING_BASE = {
    'heatLoss': '50000', 'degreeDays': '5000', 'AW': '5', 'IW': '70',
    'ELECCOST': 0.10, 'NGASCOST': 1.00, 'LPGASCOST': 2.00, 'FUELOILCOST': 1.50,
    'NGASEFF': 80, 'LPGASEFF': 80, 'FUELOILEFF': 75, 'HEATPUMPCOP': 2.5,
    'NGOUTPUT': 100000, 'LPOUTPUT': 91500, 'OILOUTPUT': 138000,
}

HEATING_CASES = [
    ('the worked job', {}),
    ('odd prices, a cold place, a fractional heat loss',
     {'heatLoss': '61250.5', 'degreeDays': '7291', 'AW': '-17', 'IW': '68', 'ELECCOST': 0.0875,
      'NGASCOST': 1.239, 'LPGASCOST': 2.579, 'FUELOILCOST': 3.129, 'HEATPUMPCOP': 3.35,
      'NGASEFF': 95.5, 'LPGASEFF': 92.5, 'FUELOILEFF': 83}),
    ('five-digit costs', {'heatLoss': '412000', 'degreeDays': '10700', 'AW': '-35', 'IW': '80',
                          'ELECCOST': 0.2, 'HEATPUMPCOP': 1.7}),
    ('an outside temperature at a base temperature, no gas efficiency, no COP, no oil content',
     {'AW': '70', 'NGASEFF': 0, 'HEATPUMPCOP': 0, 'OILOUTPUT': 0, 'IW': '70.0'}),
    ('degree days rounded to even', {'degreeDays': '4500.5', 'IW': ' 70'}),
    ('outside above the base temperatures: negative costs', {'AW': '80', 'IW': ''}),
    ('a heat loss kept as the load total shows it, degree days with a thousands separator',
     {'heatLoss': '52,000', 'degreeDays': '6,500'}),
]

SINGLES = ['ELECCOST', 'NGASCOST', 'LPGASCOST', 'FUELOILCOST', 'NGASEFF', 'LPGASEFF', 'FUELOILEFF',
           'HEATPUMPCOP', 'NGOUTPUT', 'LPOUTPUT', 'OILOUTPUT']


def heating_case(label, changes):
    job = dict(HEATING_BASE, **changes)
    v = {name: f32(job[name]) for name in SINGLES}
    heat_loss = starting_number(job['heatLoss'])
    dd = round_half_even(starting_number(job['degreeDays']))
    tout = f32(float(job['AW']))
    season = heat_loss * 24 * dd
    cells = []
    highlighted = []
    for k in range(13):
        label_text = str(80 - k)
        d = (65 + k) - tout

        def cost(price, divisor):
            return '--' if divisor == 0 else fmt(price * (season / divisor), '$###0.00', 15)
        cells.append([
            cost(v['NGASCOST'], d * v['NGOUTPUT'] * (v['NGASEFF'] * 0.01)),
            cost(v['ELECCOST'], d * 3413),
            cost(v['LPGASCOST'], d * v['LPOUTPUT'] * (v['LPGASEFF'] * 0.01)),
            cost(v['ELECCOST'], d * 3413 * v['HEATPUMPCOP']),
            cost(v['FUELOILCOST'], d * v['OILOUTPUT'] * (v['FUELOILEFF'] * 0.01)),
        ])
        highlighted.append(job['IW'] == label_text)
    money = lambda name: fmt(v[name], '##0.00', 7)  # noqa: E731
    factors = [
        plain(heat_loss, 15), plain(v['LPOUTPUT'], 7),
        plain(dd, 15), money('NGASCOST'),
        plain(tout, 7), plain(v['NGASEFF'], 7),
        money('ELECCOST'), plain(v['NGOUTPUT'], 7),
        plain(v['HEATPUMPCOP'], 7), money('FUELOILCOST'),
        money('LPGASCOST'), plain(v['FUELOILEFF'], 7),
        plain(v['LPGASEFF'], 7), plain(v['OILOUTPUT'], 7),
    ]
    return {'label': label, 'job': job, 'factors': factors, 'cells': cells, 'highlighted': highlighted}


def c_float(v):
    return repr(float(v)) + 'f'


def main():
    print('// Generated by cost_report_reference.py; do not edit.')
    print('const CoolingReportCase CoolingReportCases[] = {')
    for case in (cooling_case(*c) for c in COOLING_CASES):
        print('    {%s,' % c_string(case['label']))
        print('     {%s},' % ', '.join(c_string(b) for b in case['boxes']))
        print('     {%s},' % ', '.join(c_string(c) for c in case['criteria']))
        print('     {{%s}}},' % ',\n      '.join('{%s, %s, %s}' % (c_string(h), c_string(c), 'true' if hl else 'false')
                                            for h, c, hl in case['rows']))
    print('};')
    print()
    print('const HeatingReportCase HeatingReportCases[] = {')
    for case in (heating_case(*c) for c in HEATING_CASES):
        job = case['job']
        print('    {%s,' % c_string(case['label']))
        print('     %s, %s, %s, %s,' % (c_string(job['heatLoss']), c_string(job['degreeDays']), c_string(job['AW']),
                                       c_string(job['IW'])))
        print('     {%s},' % ', '.join(c_float(job[name]) for name in SINGLES))
        print('     {%s},' % ', '.join(c_string(f) for f in case['factors']))
        print('     {{%s}},' % ',\n      '.join('{%s}' % ', '.join(c_string(c) for c in row) for row in case['cells']))
        print('     {%s}},' % ', '.join('true' if h else 'false' for h in case['highlighted']))
    print('};')


if __name__ == '__main__':
    main()
