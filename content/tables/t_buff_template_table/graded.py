"""Each buff of _buffs.py at every skill level."""

from _buffs import BUFFS, LEVELS, buff_id, family

DEFAULTS = dict(race=0, buff_max_stack_num=1, trigger_cond_state="")


def rows():
    for key, buff in BUFFS.items():
        for level in LEVELS:
            yield dict(buff_id=buff_id(key, level), template_id=family(key), replace_buff=[family(key)],
                       buff_type=buff.kind, buff_style=2 if buff.harmful else 1, trigger_type=buff.trigger,
                       trigger_cond=buff.condition_at(level), buff_value=buff.value_at(level),
                       buff_effect=buff.effect, target=buff.target, buff_last_rounds=buff.rounds, buff_name=buff.name)
