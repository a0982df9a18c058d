"""A private copy of the source tree with its own build directory, brought up to
date with the working files before a run; one process at a time may hold it."""

import fcntl
import os
import shutil
import subprocess


class TreeCopy:
    """One copy of the tree under `root`, locked while in use."""

    def __init__(self, repo, root, configure_args):
        self.repo = repo
        self.root = root
        self.build = os.path.join(root, "build")
        self.configure_args = configure_args
        self._lock = None

    def try_lock(self):
        """Takes the copy for this process; False when another run holds it."""
        os.makedirs(self.root, exist_ok=True)
        handle = open(os.path.join(self.root, ".lock"), "w")
        try:
            fcntl.flock(handle, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except OSError:
            handle.close()
            return False
        self._lock = handle
        return True

    def release(self):
        """Lets other runs use the copy."""
        if self._lock:
            self._lock.close()
            self._lock = None

    def sync(self, files):
        """Makes the copy's files equal to the working files; only changed files are
        rewritten (with a fresh time stamp, so the build sees them)."""
        manifest = os.path.join(self.root, ".files")
        old = set()
        if os.path.exists(manifest):
            with open(manifest) as f:
                old = set(f.read().split("\n")) - {""}
        for rel in files:
            self.write(rel, _read(os.path.join(self.repo, rel)))
        for rel in old - set(files):
            target = os.path.join(self.root, rel)
            if os.path.isfile(target):
                os.remove(target)
        with open(manifest, "w") as f:
            f.write("\n".join(sorted(files)))

    def write(self, rel, data):
        """Writes one file of the copy when its content differs."""
        target = os.path.join(self.root, rel)
        if os.path.isfile(target) and _read(target) == data:
            return
        os.makedirs(os.path.dirname(target), exist_ok=True)
        tmp = target + ".mutate-tmp"
        with open(tmp, "wb") as f:
            f.write(data)
        source = os.path.join(self.repo, rel)
        if os.path.exists(source):
            shutil.copymode(source, tmp)
        os.replace(tmp, target)

    def configure(self, log):
        """Configures the build directory once (Ninja when present, ccache when present)."""
        if os.path.exists(os.path.join(self.build, "CMakeCache.txt")):
            return True
        args = ["cmake", "-S", self.root, "-B", self.build]
        if shutil.which("ninja"):
            args += ["-G", "Ninja"]
        if shutil.which("ccache"):
            args.append("-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")
        args += self.configure_args
        return run(args, log, env=compiler_cache_env(self.root)).returncode == 0

    def has_target(self, name):
        """Whether the configured build knows a target of that name."""
        if os.path.exists(os.path.join(self.build, "build.ninja")):
            return subprocess.run(["ninja", "-C", self.build, "-t", "query", name], capture_output=True).returncode == 0
        out = subprocess.run(["cmake", "--build", self.build, "--target", "help"], capture_output=True, text=True)
        return any(line.strip(" .") == name for line in out.stdout.splitlines())

    def build_targets(self, targets, log, timeout=None, jobs=1):
        """Builds the targets (one compiler job by default); False when the build fails."""
        args = ["cmake", "--build", self.build, "-j", str(jobs)]
        for t in targets:
            args += ["--target", t]
        return run(args, log, env=compiler_cache_env(self.root), timeout=timeout).returncode == 0


def compiler_cache_env(root):
    """An environment in which copies at different paths share compiler cache entries."""
    env = dict(os.environ)
    env["CCACHE_BASEDIR"] = root
    env["CCACHE_NOHASHDIR"] = "true"
    return env


def run(args, log, env=None, timeout=None, cwd=None):
    """Runs a command with its output to the log; a timeout kills its whole process group."""
    with open(log, "ab") as out:
        proc = subprocess.Popen(args, stdout=out, stderr=subprocess.STDOUT, env=env, cwd=cwd,
                                start_new_session=True)
        try:
            proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, 9)
            proc.wait()
            proc.returncode = None
        except BaseException:
            os.killpg(proc.pid, 9)
            raise
    return proc


def tree_files(repo):
    """The working tree's files: tracked and new ones, without ignored ones."""
    out = subprocess.run(["git", "-C", repo, "ls-files", "-co", "--exclude-standard", "-z"],
                         check=True, capture_output=True).stdout.decode()
    return sorted(f for f in set(out.split("\0")) if f and os.path.isfile(os.path.join(repo, f)))


def copies_root(repo):
    """Where the copies of this working tree live."""
    return os.environ.get("MAZERALLY_MUTATE_DIR") or os.path.join(repo, "build-mutate")


def _read(path):
    """A file's bytes."""
    with open(path, "rb") as f:
        return f.read()
