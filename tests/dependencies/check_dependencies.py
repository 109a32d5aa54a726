#!/usr/bin/env python3
"""Checks that the dependencies between the program's folders point one way.

  check_dependencies.py ROOT WIDGET_INCLUDE_DIR...

ROOT holds src/ and tests/. Each WIDGET_INCLUDE_DIR is a Qt include folder; the headers of those
named QtWidgets and QtPrintSupport are the widget headers. Prints every include that breaks a rule
and exits 1; exits 0 when there is none.

The rules:
  - The core (CORE, bottom up) never includes a widget header nor declares a widget class, and
    a core folder includes only itself and the core folders it stands on (CORE_STANDS_ON): the
    model, the settings and the engine never reach the job store, which stands beside the
    settings and the engine on the model.
  - The core never calls the dialog layer (showMessage, or the installed layer of AppState): it
    hands what the user is to be told back to the window that called it (shared/Notice.h).
  - The core names no control: a control's object name ("txtRoomName", "Check1") stands in the
    windows' tables, which find a value's box by what the core names it (a member, an id).
  - The core folders of NO_APP_STATE never read the application state (appState()): they take the
    job and the settings they need as parameters. Their window folders (reports/dialogs) may.
  - The toolkit (TOOLKIT, bottom up) includes the core, itself and the toolkit below it.
  - A window folder includes the core, the toolkit and itself, never another window folder. The
    catalogue, which connects the windows, includes any of them.
  - Each folder stands on its side of the tree: the core's under src/core/, the toolkit's and
    the windows' under src/gui/; tests/ mirrors it, its tools at its top.
  - Tests of the core (the core folders under tests/, and the core part of the test support)
    include neither a widget header nor a gui folder of src/ or tests/.
  - The platform stands in rooms by what they do (PLATFORM_ROOMS, bottom up, each with the rooms
    it stands on): a room includes only itself and the rooms it stands on, and no file stands in
    the platform outside them. Inside the platform no file reaches back to itself through its
    includes: each concept is a file, and concepts include each other one way.
A file in a folder that no list names breaks a rule too: a new folder takes its place here.
"""

import bisect
import os
import re
import sys

# Each core folder, bottom up, with the core folders it stands on: it includes those and itself.
CORE_STANDS_ON = {
    'platform': [],
    'shared': ['platform'],
    'model': ['platform', 'shared'],
    'settings': ['platform', 'shared', 'model'],
    'jobstore': ['platform', 'shared', 'model'],
    'engine': ['platform', 'shared', 'model', 'settings'],
    'reports': ['platform', 'shared', 'model', 'settings', 'jobstore', 'engine'],
}
CORE = list(CORE_STANDS_ON)

# The platform's rooms, bottom up, with the rooms each stands on: the files and folders the program
# names and the words of its errors; the program's own folder, notes and dialogs; SQLite's access;
# printing; and the replacing of a file's contents with its dated copies, journal, notes and
# leftovers, which stands on the rooms below it.
PLATFORM_ROOMS = {
    'platform/files': [],
    'platform/program': ['platform/files'],
    'platform/sqlite': ['platform/files'],
    'platform/printing': ['platform/files'],
    'platform/replacement': ['platform/files', 'platform/program', 'platform/sqlite'],
}
TOOLKIT = ['platform/widgets', 'shared/widgets']
WINDOWS = ['app', 'loadsheet', 'jobs', 'worksheets', 'reports/dialogs', 'setup']
CATALOGUE = {'app/WindowCatalogue.cpp'}

# The tree says which side a folder is on: the core's folders stand under src/core/, the toolkit's and
# the windows' under src/gui/. Both are include roots, so an include, like these lists, names a
# folder without its side ("engine/RoomLoads.h").
SIDES = ('core', 'gui')

# Core folders that take the job and the settings as parameters, never from appState().
NO_APP_STATE = ['model', 'engine', 'jobstore', 'settings', 'reports']

# Test folders beside the mirrors of src/ (tests/core/, tests/gui/): the test support, its core part
# and its widget part, each on its side, with the windows' tests on a desktop of their own (Xvfb and a
# window manager); and at the top of tests/, the tools run by hand, the installed program's test and
# this check.
TEST_CORE = ['support']
TEST_GUI = ['support/widgets', 'desktop']
TEST_TOOLS = ['tools', 'install', 'dependencies']

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.M)
FORWARD = re.compile(r'^[ \t]*class[ \t]+(Q\w+)[ \t]*;', re.M)
APP_STATE_CALL = re.compile(r'\bappState\s*\(')
DIALOG_CALL = re.compile(r'\bshowMessage\s*\(|(?:\.|->)\s*Dialogs\b')
# A control's object name as the windows give it: a lower-case kind, then a capital ("txtRoomName",
# "lstUFactorFloor"), or a numbered check box.
CONTROL_NAME = re.compile(r'"(?:(?:txt|lbl|lbk|cmd|opt|chk|cbo|lst|grd|img)[A-Z]|Check[0-9])')
LINE_COMMENT = re.compile(r'//[^\n]*')
NEWLINE = re.compile(r'\n')
SOURCES = ('.h', '.cpp', '.inc')


class Scan:
    """What the rules read of one file: its includes, the widget classes it declares and the calls
    the core may not make, each with its line. A file's scan is made once for each version of it
    (its size and time of change), so a run over a tree checked before reads only what changed."""

    def __init__(self, text, widgets):
        ends = [m.start() for m in NEWLINE.finditer(text)]
        line = lambda m: bisect.bisect_left(ends, m.start()) + 1
        self.includes = [(line(m), m.group(1), m.group(2)) for m in INCLUDE.finditer(text)]
        self.widget_faults = []
        for at, kind, name in self.includes:
            if kind == '<' and (name.split('/')[-1] in widgets or name.startswith(('QtWidgets', 'QtPrintSupport'))):
                self.widget_faults.append((at, f'includes the widget header <{name}>'))
        for m in FORWARD.finditer(text):
            if m.group(1) in widgets:
                self.widget_faults.append((line(m), f'declares the widget class {m.group(1)}'))
        code = LINE_COMMENT.sub(lambda m: ' ' * len(m.group()), text)
        self.dialog_calls = [line(m) for m in DIALOG_CALL.finditer(code)]
        self.app_state_calls = [line(m) for m in APP_STATE_CALL.finditer(code)]
        self.control_names = [line(m) for m in CONTROL_NAME.finditer(code)]


_SCANS = {}


def scan_of(path, widgets):
    info = os.stat(path)
    key = (path, info.st_size, info.st_mtime_ns, id(widgets))
    found = _SCANS.get(key)
    if found is None:
        with open(path, encoding='utf-8') as stream:
            found = Scan(stream.read(), widgets)
        _SCANS[key] = found
    return found


def folder_of(path, folders):
    """The longest folder of the list that holds the path, or None."""
    best = None
    for folder in folders:
        if path.startswith(folder + '/') and (best is None or len(folder) > len(best)):
            best = folder
    return best


def widget_headers(dirs):
    headers = set()
    for d in dirs:
        if os.path.basename(os.path.normpath(d)) in ('QtWidgets', 'QtPrintSupport') and os.path.isdir(d):
            headers.update(os.listdir(d))
    return headers


def sources(top):
    for folder, _, files in sorted(os.walk(top)):
        for f in sorted(files):
            if f.endswith(SOURCES):
                yield os.path.relpath(os.path.join(folder, f), top)


def placed_sources(top, shown, core, gui, tools=None):
    """The sources under top as (path as shown, path below its side, folder), and the faults of
    those that stand on the wrong side or outside both: a folder of core stands under core/, one of
    gui under gui/, one of tools at the top. Top-level files are allowed where tools are given."""
    placed, misplaced = [], []
    lists = {'core': core, 'gui': gui}
    for path in sources(top):
        where = f'{shown}/{path}'
        side, _, rest = path.partition('/')
        if side in lists and rest:
            mine = folder_of(rest, lists[side])
            other_side = 'gui' if side == 'core' else 'core'
            other = folder_of(rest, lists[other_side])
            if other is not None and (mine is None or len(other) > len(mine)):
                misplaced.append((where, f'the {other_side} folder {other} stands under {shown}/{side}/'))
            elif mine is None:
                misplaced.append((where, 'stands in a folder that has no layer in the dependency check'))
            else:
                placed.append((where, rest, mine))
        elif tools is not None and ('/' not in path or folder_of(path, tools) is not None):
            placed.append((where, path, folder_of(path, tools)))
        else:
            misplaced.append((where, f'stands outside {shown}/core/ and {shown}/gui/'))
    return placed, misplaced


def side_holding(top, name):
    """The side whose include root holds the included file, or None."""
    for side in SIDES:
        if os.path.exists(os.path.join(top, side, name)):
            return side
    return None


class Checker:
    def __init__(self, root, widgets):
        self.root = root
        self.widgets = widgets
        self.faults = []
        self.sides = {}

    def fault(self, where, text):
        self.faults.append(f'{where}: {text}')

    def side_holding(self, top, name):
        key = (top, name)
        if key not in self.sides:
            self.sides[key] = side_holding(top, name)
        return self.sides[key]

    def widget_use(self, shown, scan):
        """Widget headers and widget class declarations: faults in a file that must have none."""
        for at, text in scan.widget_faults:
            self.fault(f'{shown}:{at}', text)

    def check_src(self):
        src = os.path.join(self.root, 'src')
        every = CORE + TOOLKIT + WINDOWS
        placed, misplaced = placed_sources(src, 'src', CORE, TOOLKIT + WINDOWS)
        for where, text in misplaced:
            self.fault(where, text)
        platform = {}  # each platform file's includes of the platform: (line, name)
        for shown, path, mine in placed:
            scan = scan_of(os.path.join(self.root, shown), self.widgets)
            if mine == 'platform' and shown.startswith('src/core/'):
                room = folder_of(path, PLATFORM_ROOMS)
                if room is None:
                    self.fault(shown, 'stands in the platform outside its rooms: a new room takes its place in '
                                      'PLATFORM_ROOMS')
                    continue
                platform[shown] = []
                for at, kind, name in scan.includes:
                    if kind != '"' or folder_of(name, every) != 'platform' or self.side_holding(src, name) != 'core':
                        continue
                    platform[shown].append((at, name))
                    theirs = folder_of(name, PLATFORM_ROOMS)
                    if theirs is not None and theirs != room and theirs not in PLATFORM_ROOMS[room]:
                        where = 'above' if room in PLATFORM_ROOMS[theirs] else 'beside'
                        self.fault(f'{shown}:{at}', f'"{name}": the platform room {room[9:]} includes {theirs[9:]}, '
                                                    f'which stands {where} it')
            if mine in CORE:
                self.widget_use(shown, scan)
                for at in scan.dialog_calls:
                    self.fault(f'{shown}:{at}', 'calls the dialog layer: the core hands its notices back to the window')
                for at in scan.control_names:
                    self.fault(f'{shown}:{at}', 'names a control: the windows\' tables name their controls')
                if mine in NO_APP_STATE:
                    for at in scan.app_state_calls:
                        self.fault(f'{shown}:{at}', f'reads the application state: the core folder {mine} takes the '
                                                    'job and the settings as parameters')
            for at, kind, name in scan.includes:
                if kind != '"':
                    continue
                if self.side_holding(src, name) is None:
                    continue
                theirs = folder_of(name, every)
                if theirs is None or theirs == mine:
                    continue
                problem = self.src_rule(path, mine, theirs)
                if problem:
                    self.fault(f'{shown}:{at}', f'"{name}": {problem}')
        self.platform_circles(platform)

    def platform_circles(self, platform):
        """Every include that closes a circle among the platform's concepts (a header and its source
        are one concept), with the concepts of the circle."""
        concept = lambda path: os.path.splitext(path)[0]
        edges = {}
        for shown, includes in platform.items():
            mine = concept(shown[len('src/core/'):])
            edges.setdefault(mine, set()).update(concept(name) for _, name in includes if concept(name) != mine)
        circle = {}
        for members in strongly_connected(edges):
            if len(members) > 1:
                for member in members:
                    circle[member] = members
        for shown, includes in platform.items():
            mine = concept(shown[len('src/core/'):])
            for at, name in includes:
                members = circle.get(mine)
                if members and concept(name) in members and concept(name) != mine:
                    self.fault(f'{shown}:{at}', f'"{name}": the platform\'s files include each other in a circle: '
                                                + ', '.join(sorted(members)))

    @staticmethod
    def src_rule(path, mine, theirs):
        if mine in CORE:
            if theirs in CORE:
                if theirs in CORE_STANDS_ON[mine]:
                    return None
                where = 'above' if mine in CORE_STANDS_ON[theirs] else 'beside'
                return f'the core folder {mine} includes {theirs}, which stands {where} it'
            return f'the core folder {mine} includes the gui folder {theirs}'
        if mine in TOOLKIT:
            if theirs in CORE:
                return None
            if theirs in TOOLKIT and TOOLKIT.index(theirs) < TOOLKIT.index(mine):
                return None
            return f'the toolkit folder {mine} includes {theirs}, which stands above it'
        if theirs in CORE or theirs in TOOLKIT:
            return None
        if path in CATALOGUE:
            return None
        return f'the window folder {mine} includes the window folder {theirs}'

    def check_tests(self):
        tests = os.path.join(self.root, 'tests')
        src = os.path.join(self.root, 'src')
        gui_src = TOOLKIT + WINDOWS
        every_test = CORE + TOOLKIT + WINDOWS + TEST_CORE + TEST_GUI
        core_tests = CORE + TEST_CORE
        placed, misplaced = placed_sources(tests, 'tests', core_tests, gui_src + TEST_GUI, TEST_TOOLS)
        for where, text in misplaced:
            self.fault(where, text)
        for shown, path, mine in placed:
            if not shown.startswith('tests/core/'):
                continue
            scan = scan_of(os.path.join(self.root, shown), self.widgets)
            self.widget_use(shown, scan)
            for at, kind, name in scan.includes:
                if kind != '"':
                    continue
                if '/' not in name:
                    continue  # a file of the test's own folder
                if self.side_holding(tests, name) is not None:
                    if self.side_holding(tests, name) == 'gui':
                        theirs = folder_of(name, every_test)
                        self.fault(f'{shown}:{at}', f'"{name}": a test of the core includes the gui test folder {theirs}')
                elif self.side_holding(src, name) == 'gui':
                    theirs = folder_of(name, gui_src)
                    self.fault(f'{shown}:{at}', f'"{name}": a test of the core includes the gui folder {theirs}')


def strongly_connected(edges):
    """The groups of nodes that reach one another through the edges (Tarjan's algorithm)."""
    index, low, stack, on_stack, groups = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges.get(node, ())):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            group = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.add(member)
                if member == node:
                    break
            groups.append(group)

    for node in sorted(edges):
        if node not in index:
            visit(node)
    return groups


def faults(root, widgets):
    """Every include under root that breaks a rule, as "file:line: what"."""
    checker = Checker(root, widgets)
    checker.check_src()
    checker.check_tests()
    return checker.faults


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    widgets = widget_headers(argv[2:])
    if 'QWidget' not in widgets:
        print('no widget headers found in ' + ' '.join(argv[2:]), file=sys.stderr)
        return 2
    found = faults(argv[1], widgets)
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
