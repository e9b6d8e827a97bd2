#!/usr/bin/python3
# A share that answers slowly, mounted with FUSE (python3-fusepy): three folders whose
# listings wait, standing in for a network share whose disks sleep or whose server has gone.
#
#   slow/   waits until the file GATE-DIR/slow exists, then holds one.rom, two.rom, three.rom
#   stale/  waits until GATE-DIR/stale exists, then holds stale-1.rom, stale-2.rom
#   dead/   never answers
#
# Every listing is logged to LOG as "listing FOLDER" when it begins and "answered FOLDER"
# when it ends, one line each, so that the test knows what the share was asked.
#
#   slow_share_server.py MOUNT-POINT GATE-DIR LOG
import errno
import os
import stat
import sys
import threading
import time

from fusepy import FUSE, FuseOSError, Operations

FOLDERS = {
    "slow": ["one.rom", "two.rom", "three.rom"],
    "stale": ["stale-1.rom", "stale-2.rom"],
    "dead": [],
}


class SlowShare(Operations):
    def __init__(self, gates, log):
        self.gates = gates
        self.log = log
        self.lock = threading.Lock()

    def tell(self, line):
        with self.lock, open(self.log, "a") as out:
            out.write(line + "\n")

    def getattr(self, path, fh=None):
        parts = [p for p in path.split("/") if p]
        now = time.time()
        folder = dict(st_mode=stat.S_IFDIR | 0o755, st_nlink=2, st_ctime=now, st_mtime=now,
                      st_atime=now)
        if not parts or (len(parts) == 1 and parts[0] in FOLDERS):
            return folder
        if len(parts) == 2 and parts[1] in FOLDERS.get(parts[0], []):
            return dict(st_mode=stat.S_IFREG | 0o644, st_nlink=1, st_size=0, st_ctime=now,
                        st_mtime=now, st_atime=now)
        raise FuseOSError(errno.ENOENT)

    def readdir(self, path, fh):
        name = path.strip("/")
        if not name:
            return [".", ".."] + list(FOLDERS)
        if name not in FOLDERS:
            raise FuseOSError(errno.ENOENT)
        self.tell("listing " + name)
        # The dead folder waits for a gate nobody opens; the test's clean-up ends the share.
        while not os.path.exists(os.path.join(self.gates, name)):
            time.sleep(0.05)
        self.tell("answered " + name)
        return [".", ".."] + FOLDERS[name]


if __name__ == "__main__":
    mount_point, gates, log = sys.argv[1:4]
    FUSE(SlowShare(gates, log), mount_point, foreground=True, nothreads=False, ro=True)
