#include "ctl/CtlTexts.h"

namespace mv47::ctl {

namespace {

const QString ChineseUsage = QStringLiteral(
    u"用法：mv47ctl <命令> [选项]\n"
    u"\n"
    u"命令：\n"
    u"  ports                         列出串口（COM 名、设备、厂商/产品/VID:PID、能否打开）\n"
    u"  detect                        自动识别模块，显示找到的串口及设置\n"
    u"  read [-o 文件.MV47] [--json]  读取 37 个参数；-o 保存为参数文件（-o - 写到标准输出），\n"
    u"                                --json 以 JSON 输出\n"
    u"  write 文件.MV47 [--dry-run]   与模块比较，只写入不同的参数，再读回核对；\n"
    u"                                --dry-run 只显示差异\n"
    u"  reset [--yes]                 恢复出厂设置（不带 --yes 时先询问）\n"
    u"  send [--hex|--ansi|--unicode] 数据\n"
    u"                                发送一次测试数据，显示模块返回的内容（默认 --hex）\n"
    u"  journal [--since 日期] [--until 日期] [--module 模块] [--csv|--json]\n"
    u"                                列出操作记录，最新的在前；日期如 2026-12-13，\n"
    u"                                模块为身份地址或版本，--port 只取一个串口\n"
    u"\n"
    u"选项（每个命令都可用）：\n"
    u"  --port COMn[,COMm...]|all     串口；多个串口时每个串口并行执行一次\n"
    u"                                也可以是网络串口 rfc2217://主机:端口 或 tcp://主机:端口\n"
    u"  --baud B|auto                 波特率（1200..115200）\n"
    u"  --format F|auto               格式（N,8,1 N,8,2 O,8,1 O,8,2 E,8,1 E,8,2）\n"
    u"                                默认：上次连接成功的设置，否则自动识别\n"
    u"  --lang zh|en                  输出语言\n"
    u"  --no-journal                  本次不写操作记录\n"
    u"  -h, --help                    显示本帮助\n"
    u"  --version                     显示版本号\n"
    u"\n"
    u"进度写到标准错误，结果写到标准输出。\n"
    u"写入和恢复出厂记入操作记录 ~/.local/share/mv47tool/journal.sqlite\n"
    u"（环境变量 MV47_JOURNAL 可指定别的文件）。\n"
    u"退出码：0 全部成功，1 有串口失败，2 用法错误。\n");

const QString EnglishUsage = QStringLiteral(
    "Usage: mv47ctl <command> [options]\n"
    "\n"
    "Commands:\n"
    "  ports                         list serial ports (COM name, device, maker/product/VID:PID,\n"
    "                                whether you may open it)\n"
    "  detect                        find the module; print the port and settings found\n"
    "  read [-o FILE.MV47] [--json]  read the 37 parameters; -o writes a parameter file\n"
    "                                (-o - to standard output), --json prints JSON\n"
    "  write FILE.MV47 [--dry-run]   compare with the module, write only what differs, read\n"
    "                                back and check; --dry-run only shows the differences\n"
    "  reset [--yes]                 factory reset (asks first without --yes)\n"
    "  send [--hex|--ansi|--unicode] DATA\n"
    "                                one test-console exchange; prints what came back\n"
    "                                (default --hex)\n"
    "  journal [--since DATE] [--until DATE] [--module ID] [--csv|--json]\n"
    "                                list the journal of changes, newest first; DATE as\n"
    "                                2026-12-13, ID an identity address or a version,\n"
    "                                --port one port only\n"
    "\n"
    "Options (every command):\n"
    "  --port COMn[,COMm...]|all     port(s); several ports run in parallel, one job each\n"
    "                                a port may be a serial server's rfc2217://HOST:PORT or\n"
    "                                tcp://HOST:PORT\n"
    "  --baud B|auto                 baud rate (1200..115200)\n"
    "  --format F|auto               frame format (N,8,1 N,8,2 O,8,1 O,8,2 E,8,1 E,8,2)\n"
    "                                default: the last settings that connected, else auto\n"
    "  --lang zh|en                  language of the output\n"
    "  --no-journal                  record nothing in the journal for this run\n"
    "  -h, --help                    show this help\n"
    "  --version                     show the version number\n"
    "\n"
    "Progress goes to standard error, results to standard output.\n"
    "Writes and resets are recorded in ~/.local/share/mv47tool/journal.sqlite\n"
    "(MV47_JOURNAL names another file).\n"
    "Exit status: 0 every port succeeded, 1 a port failed, 2 usage error.\n");

CtlTexts MakeChinese() {
    CtlTexts t;
    t.usage = ChineseUsage;
    t.unknownCommand = QStringLiteral(u"未知命令：%1");
    t.unknownOption = QStringLiteral(u"未知选项：%1");
    t.missingValue = QStringLiteral(u"选项 %1 缺少取值");
    t.badValue = QStringLiteral(u"选项 %1 的取值无效：%2");
    t.extraArgument = QStringLiteral(u"多余的参数：%1");
    t.missingFile = QStringLiteral(u"write 需要一个参数文件");
    t.missingData = QStringLiteral(u"send 需要要发送的数据");
    t.unknownPort = QStringLiteral(u"没有这个串口：%1");
    t.noPorts = QStringLiteral(u"没有找到串口");
    t.mayOpen = QStringLiteral(u"可以打开");
    t.networkPort = QStringLiteral(u"网络串口（最近找到过模块）");
    t.mayNotOpen = QStringLiteral(
        u"没有权限。请将用户加入 dialout 组（sudo usermod -aG dialout $USER）后重新登录。");
    t.notFound = QStringLiteral(u"自动识别失败，请核查是否有MV47连接？");
    t.found = QStringLiteral(u"已连接 %1 %2");
    t.detecting = QStringLiteral(u"正在识别");
    t.reading = QStringLiteral(u"正在读取");
    t.writing = QStringLiteral(u"正在写入");
    t.verifying = QStringLiteral(u"正在核对");
    t.resetting = QStringLiteral(u"正在恢复出厂");
    t.sending = QStringLiteral(u"正在发送");
    t.itemNotAnswered = QStringLiteral(u"未应答：%1");
    t.readFailed = QStringLiteral(u"查询失败！");
    t.writeFailed = QStringLiteral(u"设置失败！");
    t.confirmedSoFar = QStringLiteral(u"。已写入：%1");
    t.listSeparator = QStringLiteral(u"、");
    t.portLost = QStringLiteral(u"串口 %1 已断开（%2）");
    t.noSection = QStringLiteral(u"参数文件中没有 [MV47] 段：%1");
    t.fileUnreadable = QStringLiteral(u"参数文件读取失败：%1 %2");
    t.fileSaveFailed = QStringLiteral(u"参数文件保存失败：%1 %2");
    t.fileSaved = QStringLiteral(u"已保存：%1");
    t.noDifferences = QStringLiteral(u"模块与文件一致，无需写入");
    t.differenceHeader = QStringLiteral(u"参数|模块|文件|写入");
    t.rowWritten = QStringLiteral(u"已写入");
    t.rowNotWritten = QStringLiteral(u"未写入");
    t.written = QStringLiteral(u"已写入 %1 个参数并核对无误");
    t.verifyFailed = QStringLiteral(u"核对失败：%1 模块为“%2”，文件为“%3”");
    t.resetQuestion = QStringLiteral(u"确定要恢复出厂设置吗？[y/N] ");
    t.resetCancelled = QStringLiteral(u"已取消");
    t.resetDone = QStringLiteral(u"已恢复出厂设置");
    t.resetUnconfirmed = QStringLiteral(u"模块未确认恢复出厂设置");
    t.noAnswer = QStringLiteral(u"模块没有返回数据");
    t.summaryOk = QStringLiteral(u"成功");
    t.summaryFailed = QStringLiteral(u"失败");
    t.stopped = QStringLiteral(u"已中断");
    t.csvOrJson = QStringLiteral(u"--csv 与 --json 只能选一个");
    t.journalEmpty = QStringLiteral(u"操作记录中没有符合条件的记录");
    t.journalUnreadable = QStringLiteral(u"操作记录无法读取：%1（%2）");
    return t;
}

CtlTexts MakeEnglish() {
    CtlTexts t;
    t.usage = EnglishUsage;
    t.unknownCommand = QStringLiteral("unknown command: %1");
    t.unknownOption = QStringLiteral("unknown option: %1");
    t.missingValue = QStringLiteral("option %1 needs a value");
    t.badValue = QStringLiteral("invalid value for %1: %2");
    t.extraArgument = QStringLiteral("unexpected argument: %1");
    t.missingFile = QStringLiteral("write needs a parameter file");
    t.missingData = QStringLiteral("send needs the data to send");
    t.unknownPort = QStringLiteral("no such port: %1");
    t.noPorts = QStringLiteral("no serial port found");
    t.mayOpen = QStringLiteral("can be opened");
    t.networkPort = QStringLiteral("network serial server (a module was found there lately)");
    t.mayNotOpen = QStringLiteral("permission denied: add your user to the dialout group "
                                  "(sudo usermod -aG dialout $USER) and log in again.");
    t.notFound = QStringLiteral("no MV47 module answered on any candidate");
    t.found = QStringLiteral("connected %1 %2");
    t.detecting = QStringLiteral("detecting");
    t.reading = QStringLiteral("reading");
    t.writing = QStringLiteral("writing");
    t.verifying = QStringLiteral("verifying");
    t.resetting = QStringLiteral("factory reset");
    t.sending = QStringLiteral("sending");
    t.itemNotAnswered = QStringLiteral("no answer: %1");
    t.readFailed = QStringLiteral("read failed; ");
    t.writeFailed = QStringLiteral("write failed; ");
    t.confirmedSoFar = QStringLiteral("; written: %1");
    t.listSeparator = QStringLiteral(", ");
    t.portLost = QStringLiteral("port %1 was lost (%2)");
    t.noSection = QStringLiteral("the parameter file has no [MV47] section: %1");
    t.fileUnreadable = QStringLiteral("cannot read the parameter file: %1 %2");
    t.fileSaveFailed = QStringLiteral("cannot save the parameter file: %1 %2");
    t.fileSaved = QStringLiteral("saved: %1");
    t.noDifferences = QStringLiteral("module and file agree; nothing to write");
    t.differenceHeader = QStringLiteral("parameter|module|file|written");
    t.rowWritten = QStringLiteral("yes");
    t.rowNotWritten = QStringLiteral("no");
    t.written = QStringLiteral("wrote %1 parameter(s), read back and checked");
    t.verifyFailed = QStringLiteral("check failed: %1 module \"%2\", file \"%3\"");
    t.resetQuestion = QStringLiteral("Restore the factory settings? [y/N] ");
    t.resetCancelled = QStringLiteral("cancelled");
    t.resetDone = QStringLiteral("factory settings restored");
    t.resetUnconfirmed = QStringLiteral("the module did not confirm the factory reset");
    t.noAnswer = QStringLiteral("the module sent nothing back");
    t.summaryOk = QStringLiteral("ok");
    t.summaryFailed = QStringLiteral("failed");
    t.stopped = QStringLiteral("interrupted");
    t.csvOrJson = QStringLiteral("--csv and --json cannot be used together");
    t.journalEmpty = QStringLiteral("no run in the journal matches");
    t.journalUnreadable = QStringLiteral("the journal cannot be read: %1 (%2)");
    return t;
}

} // namespace

const CtlTexts& Texts(Language language) {
    static const CtlTexts chinese = MakeChinese();
    static const CtlTexts english = MakeEnglish();
    return language == Language::English ? english : chinese;
}

} // namespace mv47::ctl
