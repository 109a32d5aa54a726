#!/usr/bin/env python3
"""The test suite's own temporary folder, which ctest names to every test as TMPDIR.

make <folder> <runtime folder>:
                makes the folder fresh (whatever an earlier run left there goes first). Where the
                machine keeps a roomy folder in memory (/dev/shm), the files go there and <folder>
                is a link to a folder of the suite's own in it: the tests stop processes, never the
                machine, so a sync to disk proves nothing and only costs time. The runtime folder
                (XDG_RUNTIME_DIR, private to the user) is made too where it is missing: without
                one, Qt makes its own in the temporary folder and leaves it there.
check <folder>: fails, naming each, when anything is left in the folder once every test has run;
                then removes the folder (and the folder in memory it links to) either way.
"""

import os
import shutil
import stat
import sys
import tempfile

MEMORY = "/dev/shm"
ROOM = 512 * 1024 * 1024
PREFIX = "hk-test-suite-"


def memory_has_room():
    try:
        if not os.path.isdir(MEMORY) or not os.access(MEMORY, os.W_OK | os.X_OK):
            return False
        info = os.statvfs(MEMORY)
        return info.f_bavail * info.f_frsize >= ROOM
    except OSError:
        return False


def remove_tree(path):
    # A test may leave a folder it made read-only: made writable, then removed.
    def writable_then_again(function, name, _):
        try:
            os.chmod(os.path.dirname(name), stat.S_IRWXU)
            os.chmod(name, stat.S_IRWXU)
        except OSError:
            pass
        function(name)

    shutil.rmtree(path, onerror=writable_then_again)


def remove(folder):
    """The folder, and the suite's folder in memory when it is a link to one."""
    if os.path.islink(folder):
        target = os.path.realpath(folder)
        os.unlink(folder)
        if os.path.basename(target).startswith(PREFIX) and os.path.dirname(target) == MEMORY and os.path.isdir(target):
            remove_tree(target)
    elif os.path.isdir(folder):
        remove_tree(folder)
    elif os.path.lexists(folder):
        os.unlink(folder)


def make(folder, runtime):
    if not os.path.isdir(runtime):
        os.makedirs(runtime, mode=0o700)
    os.chmod(runtime, 0o700)
    remove(folder)
    os.makedirs(os.path.dirname(os.path.abspath(folder)), exist_ok=True)
    if memory_has_room():
        os.symlink(tempfile.mkdtemp(prefix=PREFIX, dir=MEMORY), folder)
    else:
        os.mkdir(folder)
    return 0


def left_in(folder):
    left = []
    for root, folders, files in os.walk(folder):
        for name in sorted(folders + files):
            path = os.path.join(root, name)
            kind = "folder" if os.path.isdir(path) and not os.path.islink(path) else "file"
            size = "" if kind == "folder" else ", %d bytes" % os.lstat(path).st_size
            left.append("%s (%s%s)" % (os.path.relpath(path, folder), kind, size))
    return left


def check(folder):
    if not os.path.isdir(folder):
        print("The suite's temporary folder %s is missing: its making did not run." % folder)
        return 1
    left = left_in(folder)
    remove(folder)
    if left:
        print("Left in the suite's temporary folder once every test had run:")
        for line in left:
            print("  " + line)
        return 1
    print("Nothing was left in the suite's temporary folder.")
    return 0


def main(arguments):
    if arguments[1:2] == ["make"] and len(arguments) == 4:
        return make(arguments[2], arguments[3])
    if arguments[1:2] == ["check"] and len(arguments) == 3:
        return check(arguments[2])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
