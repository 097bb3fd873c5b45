#include "journal/JournalTexts.h"

#include <QDir>
#include <algorithm>
#include <iterator>

namespace mv47 {

namespace {

JournalWording MakeChinese() {
    JournalWording w;
    w.columns = QStringList{
        QStringLiteral(u"运行编号"), QStringLiteral(u"操作"),     QStringLiteral(u"说明"),
        QStringLiteral(u"程序"),     QStringLiteral(u"用户"),     QStringLiteral(u"端口"),
        QStringLiteral(u"模块版本"), QStringLiteral(u"身份地址"), QStringLiteral(u"参数文件"),
        QStringLiteral(u"开始时间"), QStringLiteral(u"结束时间"), QStringLiteral(u"运行结果"),
        QStringLiteral(u"运行原因"), QStringLiteral(u"时间"),     QStringLiteral(u"参数标识"),
        QStringLiteral(u"参数名称"), QStringLiteral(u"原值"),     QStringLiteral(u"新值"),
        QStringLiteral(u"结果"),     QStringLiteral(u"原因")};
    const QString kinds[] = {QStringLiteral(u"读取参数"),     QStringLiteral(u"设置"),
                             QStringLiteral(u"全部设置"),     QStringLiteral(u"设置向导"),
                             QStringLiteral(u"更改身份地址"), QStringLiteral(u"恢复出厂"),
                             QStringLiteral(u"按文件写入")};
    std::copy(std::begin(kinds), std::end(kinds), w.runKinds);
    const QString runs[] = {QStringLiteral(u"未结束"), QStringLiteral(u"完成"),
                            QStringLiteral(u"失败"), QStringLiteral(u"已停止")};
    std::copy(std::begin(runs), std::end(runs), w.runOutcomes);
    const QString rows[] = {QStringLiteral(u"读出"), QStringLiteral(u"已确认"),
                            QStringLiteral(u"失败"), QStringLiteral(u"已停止")};
    std::copy(std::begin(rows), std::end(rows), w.rowOutcomes);
    const QString troubles[] = {
        QStringLiteral(u"文件或文件夹只读"),         QStringLiteral(u"磁盘已满"),
        QStringLiteral(u"文件已损坏或不是操作记录"), QStringLiteral(u"无法创建或打开文件"),
        QStringLiteral(u"文件被其他程序长时间占用"), QStringLiteral(u"写入出错")};
    std::copy(std::begin(troubles), std::end(troubles), w.troubleKinds);
    w.trouble = QStringLiteral(u"操作记录无法写入：%1（%2）。\n"
                               u"与模块的通信照常进行；有新的更改时会再次写入。");
    w.troubleDetail = QStringLiteral(u"详细信息：%1");
    return w;
}

JournalWording MakeEnglish() {
    JournalWording w;
    w.columns = QStringList{
        QStringLiteral("Run"),        QStringLiteral("Operation"), QStringLiteral("Detail"),
        QStringLiteral("Program"),    QStringLiteral("User"),      QStringLiteral("Port"),
        QStringLiteral("Version"),    QStringLiteral("Identity"),  QStringLiteral("File"),
        QStringLiteral("Started"),    QStringLiteral("Ended"),     QStringLiteral("Run outcome"),
        QStringLiteral("Run reason"), QStringLiteral("Time"),      QStringLiteral("Parameter"),
        QStringLiteral("Name"),       QStringLiteral("Before"),    QStringLiteral("After"),
        QStringLiteral("Outcome"),    QStringLiteral("Reason")};
    const QString kinds[] = {QStringLiteral("read"),
                             QStringLiteral("page write"),
                             QStringLiteral("set all"),
                             QStringLiteral("wizard"),
                             QStringLiteral("identity change"),
                             QStringLiteral("factory reset"),
                             QStringLiteral("file write")};
    std::copy(std::begin(kinds), std::end(kinds), w.runKinds);
    const QString runs[] = {QStringLiteral("open"), QStringLiteral("done"),
                            QStringLiteral("failed"), QStringLiteral("stopped")};
    std::copy(std::begin(runs), std::end(runs), w.runOutcomes);
    const QString rows[] = {QStringLiteral("read"), QStringLiteral("confirmed"),
                            QStringLiteral("failed"), QStringLiteral("stopped")};
    std::copy(std::begin(rows), std::end(rows), w.rowOutcomes);
    const QString troubles[] = {QStringLiteral("the file or its folder is read-only"),
                                QStringLiteral("the disk is full"),
                                QStringLiteral("the file is damaged or not a journal"),
                                QStringLiteral("the file cannot be made or opened"),
                                QStringLiteral("another program keeps it locked"),
                                QStringLiteral("a write error")};
    std::copy(std::begin(troubles), std::end(troubles), w.troubleKinds);
    w.trouble = QStringLiteral("The journal cannot be written: %1 (%2).\n"
                               "The exchange with the module goes on; the journal is written "
                               "again at the next change.");
    w.troubleDetail = QStringLiteral("Details: %1");
    return w;
}

} // namespace

QString JournalWording::Message(const JournalTrouble& trouble) const {
    QString message =
        this->trouble.arg(QDir::toNativeSeparators(trouble.path), troubleKinds[int(trouble.kind)]);
    if (!trouble.detail.isEmpty())
        message += QLatin1Char('\n') + troubleDetail.arg(trouble.detail);
    return message;
}

const JournalWording& ChineseJournalWording() {
    static const JournalWording wording = MakeChinese();
    return wording;
}

const JournalWording& EnglishJournalWording() {
    static const JournalWording wording = MakeEnglish();
    return wording;
}

} // namespace mv47
