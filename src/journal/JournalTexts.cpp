/*
 * Builds the journal's wording table. It holds the CSV column headers, the names of run kinds, run
 * and row outcomes and trouble kinds, and the trouble message templates. Each entry is taken from
 * a UiText in the "JournalTexts" context and passed through Shown(). ShownJournalWording builds a
 * fresh table on every call. Message fills the trouble template with the file and the kind's name,
 * and adds the database's own words on a line of their own. The name arrays are read by casting an
 * enum to int, so each list here must keep the order of the enum it serves.
 */
#include "journal/JournalTexts.h"

#include "core/UiText.h"

#include <QDir>
#include <algorithm>
#include <iterator>

namespace mv47 {

namespace {

JournalWording MakeShown() {
    JournalWording w;
    // Twenty headers, the run's fields first and then the row's. Per the field's comment, there is
    // one per column of JournalCsv, so their order must follow the columns that JournalCsv writes.
    w.columns = QStringList{
        UiText("JournalTexts", "运行编号").Shown(), UiText("JournalTexts", "操作").Shown(),
        UiText("JournalTexts", "说明").Shown(),     UiText("JournalTexts", "程序").Shown(),
        UiText("JournalTexts", "用户").Shown(),     UiText("JournalTexts", "端口").Shown(),
        UiText("JournalTexts", "模块版本").Shown(), UiText("JournalTexts", "身份地址").Shown(),
        UiText("JournalTexts", "参数文件").Shown(), UiText("JournalTexts", "开始时间").Shown(),
        UiText("JournalTexts", "结束时间").Shown(), UiText("JournalTexts", "运行结果").Shown(),
        UiText("JournalTexts", "运行原因").Shown(), UiText("JournalTexts", "时间").Shown(),
        UiText("JournalTexts", "参数标识").Shown(), UiText("JournalTexts", "参数名称").Shown(),
        UiText("JournalTexts", "原值").Shown(),     UiText("JournalTexts", "新值").Shown(),
        UiText("JournalTexts", "结果").Shown(),     UiText("JournalTexts", "原因").Shown()};
    const QString kinds[] = {
        UiText("JournalTexts", "读取参数").Shown(),     UiText("JournalTexts", "设置").Shown(),
        UiText("JournalTexts", "全部设置").Shown(),     UiText("JournalTexts", "设置向导").Shown(),
        UiText("JournalTexts", "更改身份地址").Shown(), UiText("JournalTexts", "恢复出厂").Shown(),
        UiText("JournalTexts", "按文件写入").Shown()};
    // std::copy writes exactly as many names as the list holds into the seven-slot runKinds. The
    // list must therefore stay the same length as the array, in the order that Of(RunKind)
    // indexes.
    std::copy(std::begin(kinds), std::end(kinds), w.runKinds);
    const QString runs[] = {
        UiText("JournalTexts", "未结束").Shown(), UiText("JournalTexts", "完成").Shown(),
        UiText("JournalTexts", "失败").Shown(), UiText("JournalTexts", "已停止").Shown()};
    std::copy(std::begin(runs), std::end(runs), w.runOutcomes);
    const QString rows[] = {
        UiText("JournalTexts", "读出").Shown(), UiText("JournalTexts", "已确认").Shown(),
        UiText("JournalTexts", "失败").Shown(), UiText("JournalTexts", "已停止").Shown()};
    // The last two names repeat those of the run outcomes. The lists stay separate because
    // RunOutcome and RowOutcome each index their own array.
    std::copy(std::begin(rows), std::end(rows), w.rowOutcomes);
    const QString troubles[] = {UiText("JournalTexts", "文件或文件夹只读").Shown(),
                                UiText("JournalTexts", "磁盘已满").Shown(),
                                UiText("JournalTexts", "文件已损坏或不是操作记录").Shown(),
                                UiText("JournalTexts", "无法创建或打开文件").Shown(),
                                UiText("JournalTexts", "文件被其他程序长时间占用").Shown(),
                                UiText("JournalTexts", "写入出错").Shown()};
    // The order follows JournalTrouble::Kind: ReadOnly, DiskFull, Damaged, CannotOpen, Busy,
    // Other. Message and the journal window both look names up by int(kind).
    std::copy(std::begin(troubles), std::end(troubles), w.troubleKinds);
    w.trouble = UiText("JournalTexts", "操作记录无法写入：%1（%2）。\n"
                                       "与模块的通信照常进行；有新的更改时会再次写入。")
                    .Shown();
    w.troubleDetail = UiText("JournalTexts", "详细信息：%1").Shown();
    return w;
}

} // namespace

QString JournalWording::Message(const JournalTrouble& trouble) const {
    QString message =
        this->trouble.arg(QDir::toNativeSeparators(trouble.path), troubleKinds[int(trouble.kind)]);
    // With no detail from the database, the message is the template alone, with no trailing detail
    // line.
    if (!trouble.detail.isEmpty())
        message += QLatin1Char('\n') + troubleDetail.arg(trouble.detail);
    return message;
}

JournalWording ShownJournalWording() {
    return MakeShown();
}

} // namespace mv47
