"""Name parts: an attribute, then a noun for a man (pools 1 and 2) or for a woman (pools 3 and 4)."""

SHARED = """勇敢 沉默 快乐 孤独 流浪 神秘 骄傲 温柔 冷静 热情 聪明 迷路 幸运 自由 安静 忧郁 闪耀 疾风 远方 黎明
黄昏 星夜 月下 晨曦 北境 南海 东岭 西漠 山间 林中 海边 云端 雪原 荒野 古城 湖畔 追风 逐日 踏浪 听雨
无畏 不屈 坚定 正直 善良 机智 淘气 慵懒 悠闲 执着 传说 梦中 燃烧 冰封 苍蓝 赤红 银白 金色 翠绿 紫衣
微笑 歌唱 沉睡 觉醒 归来 远行 守望 寻宝 好奇 贪吃 害羞 认真 从容 洒脱 低调 华丽 轻盈 飞翔 初心 永恒"""
MALE = "威武 刚毅 豪迈 魁梧 铁血 狂野 英俊 霸气 沧桑 勇猛 冷峻 豪爽 稳重 桀骜 强壮 憨厚 无双 钢铁 雷霆 不羁"
FEMALE = "甜美 优雅 可爱 灵巧 娇小 清秀 妩媚 文静 俏皮 婉约 纯真 高贵 芬芳 明媚 恬静 伶俐 端庄 烂漫 皎洁 翩翩"


def attributes(own):
    return [word + "的" for word in (SHARED + " " + own).split()]


def nouns(firsts, seconds):
    return [first + second for first in firsts for second in seconds]


def rows():
    yield [1, attributes(MALE)]
    yield [2, nouns("凯雷亚洛艾卡罗杰维诺", "恩德伦克文尔特森斯顿") + ["阿岚"]]
    yield [3, attributes(FEMALE)]
    yield [4, nouns("莉艾安薇露米希蕾菲索", "娜雅丝拉娅琳妮莎朵琪")]
