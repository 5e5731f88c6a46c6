"""What each gift pack and chest holds."""

from _drops import drop
from _gifts import GIFTS

GOLD_BAGS = {420001, 420002}  # their gold is paid out, never previewed


def rows():
    for gift in GIFTS:
        yield drop(gift.id, gift.contents) | (dict(extra_client_display=[]) if gift.id in GOLD_BAGS else {})
