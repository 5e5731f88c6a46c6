"""The row of a drop that serves every player."""

UNBOUND = {1, 4}  # gold and experience


def drop(drop_id, contents):
    """A drop that gives, and shows, these (item, count) pairs."""
    entries = [(item, count, int(item not in UNBOUND)) for item, count in contents]
    return dict(id=drop_id, min_lv=1, max_lv=200, career=0, certain_drop=[list(entry) for entry in entries],
                extra_client_display=[[item, count, count, bound] for item, count, bound in entries])
