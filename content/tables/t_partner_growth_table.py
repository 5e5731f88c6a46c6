"""Every hero's growth and skills at every star and quality."""

from _growth import (HERO_QUALITIES, RATINGS, STARS, aptitudes, hero_attack, hero_speed, hero_weights, rating,
                     train_limits)
from _heroes import HEROES, LEARNT, skill_id


def growth(hero, star, quality):
    skills = [skill_id(hero, part) for part in LEARNT]
    badges = quality - 3
    row = dict(id=hero.id, star=star, quality=quality, skill_list=skills[:quality],
               show_skill_list=skills[quality:quality + 1], speed=0, speed_const=hero_speed(hero, star),
               dismiss_award=[[306000 + min(star, 3), badges, 1]] if badges > 0 else [],
               fury=2 if quality >= 4 else 0)
    per_level, base, _ = hero_attack(star, quality)
    for name, weight in hero_weights(hero).items():
        row[name], row[name + "_const"] = round(per_level * weight, 1), round(base * weight)
    for name in RATINGS:
        row[name], row[name + "_const"] = rating(name, star)
    return row | train_limits(star, quality) | aptitudes(max(row["patk"], row["matk"]), row["hp"], row["pdef"],
                                                         row["mdef"])


def rows():
    return (growth(hero, star, quality) for hero in HEROES for star in STARS for quality in HERO_QUALITIES)
