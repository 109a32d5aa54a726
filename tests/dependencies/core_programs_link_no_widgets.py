#!/usr/bin/env python3
"""The test programs of the core link no widget library: each program given needs neither
Qt Widgets nor Qt Print Support (their shared libraries, as readelf lists them).

  core_programs_link_no_widgets.py PROGRAM...
"""

import subprocess
import sys

WIDGET_LIBRARIES = ('libQt6Widgets', 'libQt6PrintSupport')


def needed(program):
    out = subprocess.run(['readelf', '-d', program], capture_output=True, text=True, check=True).stdout
    return [line.split('[', 1)[1].rstrip(']') for line in out.splitlines() if '(NEEDED)' in line]


def main(programs):
    faults = 0
    for program in programs:
        libraries = needed(program)
        if not any(library.startswith('libQt6Core') for library in libraries):
            print(f'{program}: readelf lists no Qt library; cannot tell what it links')
            faults += 1
        for library in libraries:
            if library.startswith(WIDGET_LIBRARIES):
                print(f'{program}: links {library}')
                faults += 1
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
