// The classroom chatter: what two classmates say to each other, and what one says to itself. Each cell is a key of
// the chat table, which holds what is shown.
#include "conversation/chat_event.h"
#include "core/text/localize.h"

namespace kiramo {

namespace {
/// Kind k: the one who starts, the answer, and a third line that a few kinds have.
struct Exchange {
    // `third` has a default so that a row of two strings still initialises; such a kind simply
    // ends after the answer.
    std::string_view start, answer, third = {};
};
// The row number is the kind number, so inserting a row shifts every kind after it. Rows that open
// with the same words are separate kinds with different answers. More rows than `kZatudanKinds` do
// not compile, but fewer leave empty rows at the end without any warning.
constexpr std::array<Exchange, ChatEvent::kZatudanKinds> kExchanges{{
    {"昨天的那个电视剧我看了", "虽然看了，但是故事很无聊。"},
    {"忘了做作业。", "那堂课我逃课吧？"},
    {"昨天回家的路上有个奇怪的人。", "不如你吧。"},
    {"那家伙真讨厌。", "我想对方也一样。"},
    {"他真的很生气!", "分手吧？"},
    {"昨天钱包掉了。", "真遗憾啊。"},
    {"在电车里又睡过站了。", "让我详细说说。"},
    {"我觉得那家寿司店很好吃？", "还行吧。"},
    {"去了那家咖啡馆？", "还。"},
    {"去了那家咖啡馆？", "我去了。推荐马卡龙。"},
    {"咳咳", "怪风？"},
    {"那家伙又抄别人的梗了。", "又来了?真不知羞耻。"},
    {"我认为无知是罪。", "苏格拉底也读过。？"},
    {"想飞向天空！", "你的脑袋早就飞了。"},
    {"动不动就把责任推到别人身上。", "大家都是这样。"},
    {"没精神啊。", "其实…。"},
    {"衬衫上的墨水？", "诶!?什么都没做!"},
    {"啊…。", "出了什么事？"},
    {"呜呜呜呜…。", "笑得好猥琐啊。"},
    {"昨天捡到钱了。", "如果不报警，就犯贪污失物罪。。"},
    {"想要幸福！", "太过分了。"},
    {"有什么好事吗。", "什么都没有。"},
    {"被告发了。", "撒谎。"},
    {"哈哈!嗬!哎呀呀!", "你看起来状态不错啊。"},
    {"腰疼。", "做得太过分了。"},
    {"肩膀酸痛。", "我是说要争执啊？"},
    {"昨天拿到零用钱了。", "这个月的钱都花光了。"},
    {"食欲很好，…。", "要吃就只吃食物。"},
    {"别往这边看。", "我没看那边。自我意识过剩。"},
    {"他是帅哥！", "是不是我喜欢的类型?。"},
    {"你觉得他怎么样了？", "真帅。"},
    {"很漂亮呢。我想变成那样。", "不要奉承话。"},
    {"学校很无聊。", "那么，放弃怎么样?"},
    {"我很聪明！", "发现傻瓜。"},
    {"昨天吃了什么？", "忘了。"},
    {"昨天吃了什么？", "没吃。"},
    {"昨天吃了什么？", "因为冰箱里有牛肝酱，所以就和鹅肝一起吃了。。", "什么呀，真厉害。"},
    {"我想吃威灵顿牛肉。", "我给你做吧？", "嗯。。"},
    {"我想吃米利利盖·阿拉·潘那·孔·李·布洛克里。", "我给你做吧？", "嗯。。"},
    {"她的朋友是库恰拉。…。", "我想说物以类聚？"},
    {"她的朋友是库恰拉。…。", "有什么能做的事？"},
    {"昨天只睡了两个小时。", "你在干什么？", "不能说。"},
    {"我可能是天才。", "那个思路就是傻瓜。", "是啊…。"},
    {"放学后不想吃蛋糕？", "当然！"},
    {"想被爱。", "别装模作样。"},
    {"想被爱。", "首先要成为被爱的人。。"},
    {"被男朋友劈腿了･･･。", "诶!?真的?"},
}};

// Reshapes each row to [kind][exchange][speaker]: exchange 0 holds start and answer, exchange 1
// holds the third line and an empty cell.
constexpr auto MakeZatudan() {
    std::array<std::array<std::array<std::string_view, 2>, 2>, ChatEvent::kZatudanKinds> table{};
    for (std::size_t kind = 0; kind < kExchanges.size(); ++kind)
        table[kind] = {{{kExchanges[kind].start, kExchanges[kind].answer}, {kExchanges[kind].third, {}}}};
    return table;
}

// Without the text service the key itself is returned, so the chatter is shown as written in the
// tables.
std::string FindChat(std::string_view key) {
    const Ref<Localize> texts = Localize::Instance();
    return texts ? texts->FindChat(key) : std::string(key);
}
}  // namespace

// The cells are views of string literals, so they never dangle, and the table is built at compile
// time and is ready before any object that needs it.
const std::array<std::array<std::array<std::string_view, 2>, 2>, ChatEvent::kZatudanKinds> ChatEvent::Zatudan =
    MakeZatudan();

const std::array<std::string_view, ChatEvent::kHitorigotoCount> ChatEvent::Hitorigoto{
    "想早点回去。",
    "上课懒。",
    "快乐学习！",
    "肚子饿了。",
    "虽然困，但要加油。",
    "我想吃威灵顿牛肉。",
    "我想吃米利利盖·阿拉·潘那·孔·李·布洛克里。",
    "中午吃什么呢?。",
    "晚饭吃什么好呢。",
};

// Lines are numbered through the exchanges: `num` 1 reads [0][1], the answer, and `num` 2 reads
// [1][0], the third line. The bounds check must stay ahead of the lookup, since the array does not
// check its indices.
std::string ChatEvent::GetChatZatudan(int syurui, int num) {
    if (syurui < 0 || syurui >= kZatudanKinds || num < 0 || num >= kZatudanLines) return {};
    return FindChat(Zatudan[syurui][num / 2][num % 2]);
}

// A number outside the table gives an empty string and no lookup.
std::string ChatEvent::GetChatHitorigoto(int syurui) {
    if (syurui < 0 || syurui >= kHitorigotoCount) return {};
    return FindChat(Hitorigoto[syurui]);
}

}  // namespace kiramo
