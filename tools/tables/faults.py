"""What the table tools share: where the sources lie, the fault they raise, and how they write files."""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


class Fault(Exception):
    """Something wrong in a source; the message says where."""


def shown(path):
    return path.relative_to(ROOT) if path.is_relative_to(ROOT) else path


def write_folder(folder, files):
    """Makes `folder` hold exactly `files` (relative name to text), and leaves the unchanged ones untouched."""
    for name, text in files.items():
        path, data = folder / name, text.encode()
        if not path.exists() or path.read_bytes() != data:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    for path in list(folder.rglob("*")):
        if path.is_file() and path.relative_to(folder).as_posix() not in files:
            path.unlink()
