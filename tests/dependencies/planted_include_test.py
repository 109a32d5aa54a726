#!/usr/bin/env python3
"""The dependency check catches what it is there for: on a copy of the tree it passes as the tree
stands, and fails on each include planted against a rule, naming the file and the rule.

  planted_include_test.py ROOT WIDGET_INCLUDE_DIR...
"""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_dependencies  # noqa: E402

# file, the line planted at its top, what the check must say about it
PLANTED = [
    ('src/engine/RoomLoads.h', '#include <QWidget>', 'includes the widget header <QWidget>'),
    ('src/jobstore/JobCursor.cpp', '#include <QtWidgets/QLineEdit>', 'widget header <QtWidgets/QLineEdit>'),
    ('src/settings/SettingsRow.h', 'class QLineEdit;', 'declares the widget class QLineEdit'),
    ('src/reports/ReportRun.cpp', '#include "reports/dialogs/LPrint.h"',
     'the core folder reports includes the gui folder reports/dialogs'),
    ('src/shared/AppState.h', '#include "engine/RoomLoads.h"',
     'the core folder shared includes engine, which stands above it'),
    ('src/platform/Database.h', '#include "shared/widgets/FormWindow.h"',
     'the core folder platform includes the gui folder shared/widgets'),
    ('src/shared/widgets/FormWindow.h', '#include "worksheets/LHeat.h"',
     'the toolkit folder shared/widgets includes worksheets'),
    ('src/platform/widgets/ImageButton.h', '#include "shared/widgets/FormWindow.h"',
     'the toolkit folder platform/widgets includes shared/widgets'),
    ('src/setup/SetupWindow.cpp', '#include "app/MainMenu.h"',
     'the window folder setup includes the window folder app'),
    ('src/worksheets/LHeat.cpp', '#include "loadsheet/LoadCalc.h"',
     'the window folder worksheets includes the window folder loadsheet'),
    ('src/setup/defaults/LSetup2.cpp', '#include "jobs/LCustInfo.h"',
     'the window folder setup includes the window folder jobs'),
    ('src/app/MainMenu.cpp', '#include "worksheets/LHeat.h"',
     'the window folder app includes the window folder worksheets'),
    ('tests/engine/RoomLoadTest.cpp', '#include "support/widgets/AppFixture.h"',
     'a test of the core includes the gui test folder support/widgets'),
    ('tests/jobstore/StoredJobTest.cpp', '#include "loadsheet/LoadCalc.h"',
     'a test of the core includes the gui folder loadsheet'),
    ('tests/support/TempDataFolder.h', '#include <QLineEdit>', 'includes the widget header <QLineEdit>'),
    ('src/jobstore/SaveData.cpp', 'int said() { return hk::showMessage(QString()); }', 'calls the dialog layer'),
    ('src/engine/SizeDucts.cpp', 'auto *layer = &hk::appState().Dialogs; // nobody else',
     'calls the dialog layer'),
    ('src/reports/ReportFrame.cpp', 'int margin() { return hk::appState().PrintTopMargin; }',
     'reads the application state: the core folder reports'),
    ('src/reports/proposal/CoverSheet.cpp', 'auto state() { return hk::appState ().DesignDataState; }',
     'reads the application state: the core folder reports'),
    ('src/model/Job.cpp', 'auto &rooms() { return hk::appState().Rooms; }',
     'reads the application state: the core folder model'),
    ('src/jobstore/JobRooms.cpp', 'auto &job() { return hk::appState(); }',
     'reads the application state: the core folder jobstore'),
    ('src/settings/ReportNotes.h', 'inline auto folder() { return hk::appState().ProgramFolder; }',
     'reads the application state: the core folder settings'),
    ('src/engine/CalculateRoom.cpp', 'auto room() { return hk::appState().CurrentRoom; }',
     'reads the application state: the core folder engine'),
]

# A file in a folder the check does not know.
NEW_FOLDER = ('src/gadgets/Gadget.h', 'stands in a folder that has no layer in the dependency check')


def run(root, widgets):
    found = check_dependencies.faults(root, widgets)
    return (1 if found else 0), '\n'.join(found)


def main(argv):
    source = argv[1]
    widgets = check_dependencies.widget_headers(argv[2:])
    if 'QWidget' not in widgets:
        print('no widget headers found in ' + ' '.join(argv[2:]))
        return 1
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        root = os.path.join(scratch, 'tree')
        # The sources alone: the check reads nothing else.
        for top in ('src', 'tests'):
            shutil.copytree(os.path.join(source, top), os.path.join(root, top),
                            ignore=shutil.ignore_patterns('*.py', '*.sh', '*.txt'))
        code, out = run(root, widgets)
        if code != 0:
            print('the tree as it stands does not pass:\n' + out)
            return 1

        for path, line, expected in PLANTED:
            full = os.path.join(root, path)
            with open(full, encoding='utf-8') as stream:
                kept = stream.read()
            with open(full, 'w', encoding='utf-8') as stream:
                stream.write(line + '\n' + kept)
            code, out = run(root, widgets)
            with open(full, 'w', encoding='utf-8') as stream:
                stream.write(kept)
            if code != 1 or f'{path}:1: ' not in out or expected not in out:
                failures.append(f'{path}: planted {line!r}: exit {code}, said:\n{out}')

        path, expected = NEW_FOLDER
        os.makedirs(os.path.dirname(os.path.join(root, path)))
        with open(os.path.join(root, path), 'w', encoding='utf-8') as stream:
            stream.write('#pragma once\n')
        code, out = run(root, widgets)
        if code != 1 or expected not in out:
            failures.append(f'{path}: exit {code}, said:\n{out}')

    for failure in failures:
        print(failure)
    print(f'{len(PLANTED) + 1 - len(failures)} of {len(PLANTED) + 1} planted faults caught')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
