/*
 * Holds the prepared share texts and picture names as three fixed lists, each built on the first
 * call of its getter and returned by reference, so callers share one copy.
 */
#include "platform/config/ShareContentConfig.h"

// Count fixes the length: an eleventh entry does not compile, while a missing one leaves an empty
// string at the end.
const std::array<std::string, ShareContentConfig::Count>& ShareContentConfig::Titles() {
    static const std::array<std::string, Count> values = {
        "繁华汴梁开酒店，掌柜邀你共富甲天下！",
        "紧急招募！《Quillmere》厨神、账房、说书人空缺中",
        "商战一触即发！《Quillmere》用算盘打败竞争对手！",
        "Q版蒙古包酒馆，宠物圆滚滚治愈一整天！",
        "招募江湖侠客，你的酒店由六扇门守护！",
        "酿酒、制药、赶马车…《Quillmere》百业待你振兴！",
        "从破产到首富，《Quillmere》逆袭攻略全公开！",
        "古风婚宴承办中！《Quillmere》红绸灯笼喜糖全定制",
        " 佛系掌柜必备！躺着收钱还能逛沙漠",
        "龙年限定皮肤！月牙泉岚烛主题酒店上线",
    };
    return values;
}

// Literals with no comma between them join into one entry, so only the comma ends an entry.
// Dropping one would merge two texts and shift the later ones away from their titles and images.
const std::array<std::string, ShareContentConfig::Count>& ShareContentConfig::Contents() {
    static const std::array<std::string, Count> values = {
        "穿越宋朝化身掌柜，解锁医馆、钱庄、酒楼，招募奇人异士，体验《Quillmere》市井繁华！点击开启你的汴梁商"
        "界传奇→ [链接] #古风经营 #水墨江湖",
        "皇城豪宅！招募门客、升级商铺，体验从草根到巨贾的逆袭之路！点击开局→ [链接] #财富自由 #东京梦华录",
        "拨算珠定乾坤，商战风云由你主宰！在《Quillmere》里，算盘不仅是账本，更是你的商战利器！压价抢客、囤货"
        "奇袭、贿赂镖局断对手货源…三十六计化身经营策略，让汴京同行瑟瑟发抖！点击 "
        "[链接]开局，做最狠的古代CEO！",
        "从破屋一间到王国第一酒店！亲手送奶茶、雇跑腿小哥、解锁神秘区域，治愈系经营首选→ [链接] #异国风情 "
        "#模拟经营",
        "锦衣卫当保安，江湖大佬来打工？解锁【六扇门密令】，招募冷面捕快镇场、俏侠女揽客，甚至让退隐高手替你运"
        "镖！黑店闹事？一道飞镖教他做人！点击 [链接]开启「侠义人生」高能日常",
        "白天当掌柜，晚上偷学少林秘方？酿醉仙酒、炼金疮药、赶西域商队…百种产业链任你打通！卷死同行小技巧：雨"
        "天囤茶叶，雪天卖貂裘，科举日倒卖状元同款毛笔！暴利指南在此，点击 [链接]开干！",
        "开局欠债500两这剧本我熟！逆袭三步走：①贱卖祖传玉佩盘活资金 ②勾搭盐商搞垄断 ③雇说书人吹捧菜品。点击 "
        "[链接]绝地翻盘",
        "囍“接单！尚书千金要办梦幻婚宴！定制八抬花轿、蜀绣喜服、定制合卺酒…满足贵族需求赚翻倍！**"
        "小心突发状况**：新娘前男友来抢亲？快派武林伙计摆平！点击 [链接]即刻打造你的婚庆帝国！",
        "丝路商队抵达！倒卖波斯琉璃到汴京，价格翻10倍！线上开客栈，线下打卡月牙泉沙漠景区，体验千年烟火气！点"
        "击领取新手福利→ [链接] #沙漠风情 #模拟经营",
        "美轮美奂月牙泉，亭台楼阁，篝火夜谈，粟粟带你走进经典的岚烛世界，点击穿越岚烛→ [链接] #沉浸式体验 "
        "#亲子共游",
    };
    return values;
}

// The names count from 1 and the entries from 0: entry 0 is "Share1", entry 9 is "Share10".
const std::array<std::string, ShareContentConfig::Count>& ShareContentConfig::Images() {
    static const std::array<std::string, Count> values = {
        "Share1", "Share2", "Share3", "Share4", "Share5", "Share6", "Share7", "Share8", "Share9", "Share10",
    };
    return values;
}
