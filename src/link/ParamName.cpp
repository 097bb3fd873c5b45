/*
 * Maps a parameter identifier to the name shown for it. The identifier is looked up in the
 * parameter table, and its store slot then selects a name from a fixed table.
 */
#include "link/ParamName.h"

#include "protocol/ParamTable.h"

#include <QHash>

namespace mv47 {

namespace {

// The names the windows give the parameters (their captions without blanks and colon), by store
// slot; the parameters no page shows are named by their identifier.
const QHash<int, QString>& Names() {
    // Built once, on first use. The keys are store slots, not positions: slots such as 2, 3, 8 and
    // 9 have no entry, so their parameters fall back to the identifier.
    static const QHash<int, QString> names{{1, QStringLiteral(u"当前模块版本")},
                                           {4, QStringLiteral(u"安全策略使能")},
                                           {5, QStringLiteral(u"识别开始位置")},
                                           {6, QStringLiteral(u"识别长度")},
                                           {7, QStringLiteral(u"识别内容")},
                                           {10, QStringLiteral(u"网络模式")},
                                           {11, QStringLiteral(u"主服务IP")},
                                           {12, QStringLiteral(u"主端口")},
                                           {13, QStringLiteral(u"主域名")},
                                           {14, QStringLiteral(u"主备通道")},
                                           {15, QStringLiteral(u"备服务IP")},
                                           {16, QStringLiteral(u"备端口")},
                                           {17, QStringLiteral(u"备域名")},
                                           {20, QStringLiteral(u"注册失败次数")},
                                           {21, QStringLiteral(u"间隔时间")},
                                           {22, QStringLiteral(u"失败次数")},
                                           {23, QStringLiteral(u"心跳时间")},
                                           {25, QStringLiteral(u"省电模式")},
                                           {26, QStringLiteral(u"接收延时")},
                                           {27, QStringLiteral(u"唤醒延时")},
                                           {28, QStringLiteral(u"中心站方式")},
                                           {29, QStringLiteral(u"身份地址")},
                                           {30, QStringLiteral(u"内码")},
                                           {31, QStringLiteral(u"组号")},
                                           {35, QStringLiteral(u"波特率及格式")},
                                           {36, QStringLiteral(u"被动模式")},
                                           {37, QStringLiteral(u"被动地址")},
                                           {38, QStringLiteral(u"串口地址模式")},
                                           {39, QStringLiteral(u"目标地址")},
                                           {40, QStringLiteral(u"开始位置")},
                                           {41, QStringLiteral(u"地址长度")},
                                           {42, QStringLiteral(u"组内最大数")},
                                           {43, QStringLiteral(u"地址类型")},
                                           {44, QStringLiteral(u"默认手机号")},
                                           {45, QStringLiteral(u"话费查询")},
                                           {46, QStringLiteral(u"远程参数短信修改")},
                                           {47, QStringLiteral(u"远程参数GPRS修改")},
                                           {48, QStringLiteral(u"回测测试")}};
    return names;
}

} // namespace

// An identifier the table does not know comes back unchanged, and so does a known one whose slot
// has no name.
QString ParamNameOf(const QString& id) {
    const ParamSpec* param = FindParamById(id);
    return param ? Names().value(param->slot, id) : id;
}

} // namespace mv47
