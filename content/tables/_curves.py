"""Curves drawn through a few fixed points."""


def linear(points, x):
    """The value at x on the straight lines between the points, a dict from x to value."""
    (x0, y0), (x1, y1) = _segment(points, x)
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0)


def geometric(points, x):
    """The value at x when it grows by a constant factor between neighbouring points."""
    (x0, y0), (x1, y1) = _segment(points, x)
    return y0 * (y1 / y0) ** ((x - x0) / (x1 - x0))


def _segment(points, x):
    ordered = sorted(points.items())
    segments = list(zip(ordered, ordered[1:]))
    return next((segment for segment in segments if x <= segment[1][0]), segments[-1])
