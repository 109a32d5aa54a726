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
    ('src/core/engine/RoomLoads.h', '#include <QWidget>', 'includes the widget header <QWidget>'),
    ('src/core/jobstore/JobCursor.cpp', '#include <QtWidgets/QLineEdit>', 'widget header <QtWidgets/QLineEdit>'),
    ('src/core/settings/SettingsRow.h', 'class QLineEdit;', 'declares the widget class QLineEdit'),
    ('src/core/reports/ReportRun.cpp', '#include "reports/dialogs/JobListPrintDialog.h"',
     'the core folder reports includes the gui folder reports/dialogs'),
    ('src/core/shared/AppState.h', '#include "engine/RoomLoads.h"',
     'the core folder shared includes engine, which stands above it'),
    ('src/core/engine/CalculateRoom.cpp', '#include "jobstore/RoomTexts.h"',
     'the core folder engine includes jobstore, which stands beside it'),
    ('src/core/settings/ReportNotes.cpp', '#include "jobstore/JobRooms.h"',
     'the core folder settings includes jobstore, which stands beside it'),
    ('src/core/model/JobDocument.h', '#include "jobstore/SaveData.h"',
     'the core folder model includes jobstore, which stands above it'),
    ('src/core/jobstore/SaveData.cpp', '#include "engine/CalculateRoom.h"',
     'the core folder jobstore includes engine, which stands beside it'),
    ('src/core/platform/sqlite/Database.cpp', '#include "platform/replacement/ContentsReplacement.h"',
     'the platform room sqlite includes replacement, which stands above it'),
    ('src/core/platform/files/ErrorExplanation.cpp', '#include "platform/program/ProgramFolder.h"',
     'the platform room files includes program, which stands above it'),
    ('src/core/platform/printing/Printer.cpp', '#include "platform/sqlite/Database.h"',
     'the platform room printing includes sqlite, which stands beside it'),
    ('src/core/platform/replacement/DatedCopy.cpp', '#include "platform/replacement/ContentsReplacement.h"',
     "the platform's files include each other in a circle: platform/replacement/ContentsReplacement, "
     'platform/replacement/DatedCopy'),
    ('src/core/platform/sqlite/SqliteStatement.cpp', '#include "platform/sqlite/Database.h"',
     "the platform's files include each other in a circle"),
    ('src/core/platform/sqlite/Database.h', '#include "shared/widgets/FormWindow.h"',
     'the core folder platform includes the gui folder shared/widgets'),
    ('src/gui/shared/widgets/FormWindow.h', '#include "worksheets/HeatingCostWorksheet.h"',
     'the toolkit folder shared/widgets includes worksheets'),
    ('src/gui/platform/widgets/ImageButton.h', '#include "shared/widgets/FormWindow.h"',
     'the toolkit folder platform/widgets includes shared/widgets'),
    ('src/gui/setup/SetupWindow.cpp', '#include "app/MainMenu.h"',
     'the window folder setup includes the window folder app'),
    ('src/gui/worksheets/HeatingCostWorksheet.cpp', '#include "loadsheet/LoadWorksheet.h"',
     'the window folder worksheets includes the window folder loadsheet'),
    ('src/gui/setup/defaults/DefaultDesignDataWindow.cpp', '#include "jobs/CustomerJobWindow.h"',
     'the window folder setup includes the window folder jobs'),
    ('src/gui/app/MainMenu.cpp', '#include "worksheets/HeatingCostWorksheet.h"',
     'the window folder app includes the window folder worksheets'),
    ('tests/core/engine/RoomLoadTest.cpp', '#include "support/widgets/AppFixture.h"',
     'a test of the core includes the gui test folder support/widgets'),
    ('tests/core/jobstore/StoredJobTest.cpp', '#include "loadsheet/LoadWorksheet.h"',
     'a test of the core includes the gui folder loadsheet'),
    ('tests/core/support/TempDataFolder.h', '#include <QLineEdit>', 'includes the widget header <QLineEdit>'),
    ('src/core/jobstore/SaveData.cpp', 'int said() { return hk::showMessage(QString()); }', 'calls the dialog layer'),
    ('src/core/engine/SizeDucts.cpp', 'auto *layer = &hk::appState().Dialogs; // nobody else',
     'calls the dialog layer'),
    ('src/core/reports/ReportFrame.cpp', 'int margin() { return hk::appState().PrintTopMargin; }',
     'reads the application state: the core folder reports'),
    ('src/core/reports/proposal/CoverSheet.cpp', 'auto state() { return hk::appState ().DesignDataState; }',
     'reads the application state: the core folder reports'),
    ('src/core/model/Job.cpp', 'auto &rooms() { return hk::appState().Rooms; }',
     'reads the application state: the core folder model'),
    ('src/core/jobstore/JobFile.cpp', 'auto &job() { return hk::appState(); }',
     'reads the application state: the core folder jobstore'),
    ('src/core/settings/ReportNotes.h', 'inline auto folder() { return hk::appState().ProgramFolder; }',
     'reads the application state: the core folder settings'),
    ('src/core/engine/CalculateRoom.cpp', 'auto room() { return hk::appState().CurrentRoom; }',
     'reads the application state: the core folder engine'),
    ('src/core/model/RoomValues.cpp', 'const char *const NameBox = "txtRoomName";', 'names a control'),
    ('src/core/reports/ReportCatalogue.cpp', 'const char *const First = "Check1";', 'names a control'),
]

# A file in a folder the check does not know, or on the side its folder is not on.
MISPLACED = [
    ('src/core/gadgets/Gadget.h', 'stands in a folder that has no layer in the dependency check'),
    ('src/Gadget.h', 'stands outside src/core/ and src/gui/'),
    ('src/gui/engine/Gadget.h', 'the core folder engine stands under src/gui/'),
    ('src/core/worksheets/Gadget.h', 'the gui folder worksheets stands under src/core/'),
    ('src/core/platform/widgets/Gadget.h', 'the gui folder platform/widgets stands under src/core/'),
    ('src/core/platform/Gadget.h', 'stands in the platform outside its rooms'),
    ('src/core/platform/gadgets/Gadget.h', 'stands in the platform outside its rooms'),
    ('tests/gadgets/GadgetTest.cpp', 'stands outside tests/core/ and tests/gui/'),
    ('tests/gui/jobstore/GadgetTest.cpp', 'the core folder jobstore stands under tests/gui/'),
    ('tests/core/support/widgets/Gadget.h', 'the gui folder support/widgets stands under tests/core/'),
]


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

        for path, expected in MISPLACED:
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w', encoding='utf-8') as stream:
                stream.write('#pragma once\n')
            code, out = run(root, widgets)
            os.remove(full)
            if code != 1 or f'{path}: ' not in out or expected not in out:
                failures.append(f'{path}: exit {code}, said:\n{out}')

    for failure in failures:
        print(failure)
    print(f'{len(PLANTED) + len(MISPLACED) - len(failures)} of {len(PLANTED) + len(MISPLACED)} '
          'planted faults caught')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
