"""The row of a drop that serves every player."""

UNBOUND = {1, 4}  # gold and experience


def drop(drop_id, contents):
    """A drop that gives, and shows, these (item, count) pairs: a screen reads one list or the other, and the server
    gives a display entry only where no guaranteed entry names its item."""
    entries = [(item, count, int(item not in UNBOUND)) for item, count in contents]
    return dict(id=drop_id, min_lv=1, max_lv=200, career=0, certain_drop=[list(entry) for entry in entries],
                extra_client_display=[[item, count, count, bound] for item, count, bound in entries])


def certain_drop(drop_id, contents):
    """A drop whose screens add both lists up, so that its goods are listed once, as guaranteed."""
    return drop(drop_id, contents) | dict(extra_client_display=[])
