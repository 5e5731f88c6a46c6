"""Turns a screenplay into rows of t_plot_all_table.

A number alone opens a plot, and each line after it is `speaker: words`. The speaker 我 is the protagonist; the others are
named in the cast, with the id of their drawing. The protagonist stands on the left and the others on the right, unless
`<` before the name puts one on the left or `>` the protagonist on the right: a scene whose cast stands on one side of
the screen has its lines spoken from the other.
"""

PROTAGONIST = "我"
PROTAGONIST_DRAWINGS = [[1, 1], [2, 2]]


def screenplay(cast, text):
    plot = number = None
    for line in filter(None, map(str.strip, text.splitlines())):
        if line.isdigit():
            plot, number = int(line), 0
            continue
        speaker, words = line.split(": ", 1)
        number += 1
        yield dict(cfg_plot_id=plot, cfg_dialogue_id=number, cfg_context=words, cfg_typewriter=1, cfg_delay=0,
                   cfg_auto_play=0, **_speaker(cast, speaker))


def _speaker(cast, speaker):
    if speaker.lstrip(">") == PROTAGONIST:
        return dict(cfg_npc=PROTAGONIST_DRAWINGS, cfg_npc_id=-1, cfg_npc_dir=int(speaker != PROTAGONIST),
                    cfg_npc_name="$Playername")
    name = speaker.lstrip("<")
    return dict(cfg_npc=cast[name], cfg_npc_id=cast[name], cfg_npc_dir=int(name == speaker), cfg_npc_name=name)
