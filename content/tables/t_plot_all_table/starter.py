from _plots import screenplay

CAST = {"艾薇姐姐": 601003}


def rows():
    # Told in town once the prologue is over and the walking lesson has been learnt.
    return screenplay(CAST, """
        100
        艾薇姐姐: 你醒啦，$Playername！昨晚你在镇口昏倒，是我把你背回来的。
        我: 我梦见了一场大战……还有好多陌生的英雄。
        艾薇姐姐: 最近镇外的狼群越来越凶，也许那个梦是在提醒你。
        艾薇姐姐: 去#Y冒险入口#n看看吧。记得跟着#Y主线任务#n走，它会告诉你下一步做什么。
    """)
