"""What the stores' tables share."""

from tables import table


def item(template_id):
    return {row["template_id"]: row for row in table("t_item_template_table")}[template_id]


# The emblems that raise a hero's star, by grade, and what must be reached before they can be bought.
EMBLEMS = [
    (range(316001, 316003), [[1, 40], [5, 2905]]),
    (range(316011, 316018), [[1, 60], [5, 2007]]),
    (range(316021, 316028), [[1, 80], [5, 2009]]),
]
