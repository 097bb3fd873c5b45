#pragma once

#include "core/Language.h"
#include "core/UiText.h"

namespace mv47::ctl {

// Every text mv47ctl prints, put into the chosen language where it is printed. The module's own
// messages (查询失败！ ...) come from the jobs and read as the windows show them.
struct CtlTexts {
    UiText usage = UiText(
        "CtlTexts",
        "用法：mv47ctl <命令> [选项]\n"
        "\n"
        "命令：\n"
        "  ports                         列出串口（COM 名、设备、厂商/产品/VID:PID、能否打开）\n"
        "  detect                        自动识别模块，显示找到的串口及设置\n"
        "  read [-o 文件.MV47] [--json]  读取 37 个参数；-o 保存为参数文件（-o - 写到标准输出），\n"
        "                                --json 以 JSON 输出\n"
        "  write 文件.MV47 [--dry-run]   与模块比较，只写入不同的参数，再读回核对；\n"
        "                                --dry-run 只显示差异\n"
        "  reset [--yes]                 恢复出厂设置（不带 --yes 时先询问）\n"
        "  send [--hex|--ansi|--unicode] 数据\n"
        "                                发送一次测试数据，显示模块返回的内容（默认 --hex）\n"
        "  journal [--since 日期] [--until 日期] [--module 模块] [--csv|--json]\n"
        "                                列出操作记录，最新的在前；日期如 2026-12-13，\n"
        "                                模块为身份地址或版本，--port 只取一个串口\n"
        "\n"
        "选项（每个命令都可用）：\n"
        "  --port COMn[,COMm...]|all     串口；多个串口时每个串口并行执行一次\n"
        "                                也可以是网络串口 rfc2217://主机:端口 或 tcp://主机:端口\n"
        "  --baud B|auto                 波特率（1200..115200）\n"
        "  --format F|auto               格式（N,8,1 N,8,2 O,8,1 O,8,2 E,8,1 E,8,2）\n"
        "                                默认：上次连接成功的设置，否则自动识别\n"
        "  --lang zh|en                  输出语言\n"
        "  --no-journal                  本次不写操作记录\n"
        "  --fast                        快速通信：应答收齐即处理，自动识别每个设置只等 250 毫秒\n"
        "  -h, --help                    显示本帮助\n"
        "  --version                     显示版本号\n"
        "\n"
        "进度写到标准错误，结果写到标准输出。\n"
        "写入和恢复出厂记入操作记录 ~/.local/share/mv47tool/journal.sqlite\n"
        "（环境变量 MV47_JOURNAL 可指定别的文件）。\n"
        "退出码：0 全部成功，1 有串口失败，2 用法错误。\n");
    // %1 the word
    UiText unknownCommand = UiText("CtlTexts", "未知命令：%1");
    // %1 the option
    UiText unknownOption = UiText("CtlTexts", "未知选项：%1");
    // %1 the option
    UiText missingValue = UiText("CtlTexts", "选项 %1 缺少取值");
    // %1 the option, %2 the value
    UiText badValue = UiText("CtlTexts", "选项 %1 的取值无效：%2");
    // %1 the argument
    UiText extraArgument = UiText("CtlTexts", "多余的参数：%1");
    // write without a file
    UiText missingFile = UiText("CtlTexts", "write 需要一个参数文件");
    // send without data
    UiText missingData = UiText("CtlTexts", "send 需要要发送的数据");
    // %1 the port
    UiText unknownPort = UiText("CtlTexts", "没有这个串口：%1");
    // no port on this machine
    UiText noPorts = UiText("CtlTexts", "没有找到串口");
    // "ports": this user may open it
    UiText mayOpen = UiText("CtlTexts", "可以打开");
    // "ports": permission denied, with the dialout hint
    UiText mayNotOpen =
        UiText("CtlTexts",
               "没有权限。请将用户加入 dialout 组（sudo usermod -aG dialout $USER）后重新登录。");
    // "ports": a network address a module was found on before
    UiText networkPort = UiText("CtlTexts", "网络串口（最近找到过模块）");
    // detection found nothing
    UiText notFound = UiText("CtlTexts", "自动识别失败，请核查是否有MV47连接？");
    // %1 port, %2 settings
    UiText found = UiText("CtlTexts", "已连接 %1 %2");
    // progress: %1 port
    UiText detecting = UiText("CtlTexts", "正在识别");
    // progress
    UiText reading = UiText("CtlTexts", "正在读取");
    // progress
    UiText writing = UiText("CtlTexts", "正在写入");
    // progress
    UiText verifying = UiText("CtlTexts", "正在核对");
    // progress
    UiText resetting = UiText("CtlTexts", "正在恢复出厂");
    // progress
    UiText sending = UiText("CtlTexts", "正在发送");
    // %1 caption of the item
    UiText itemNotAnswered = UiText("CtlTexts", "未应答：%1");
    // a read ended at an item that did not answer
    UiText readFailed = UiText("CtlTexts", "查询失败！");
    // a write ended at an item that did not answer
    UiText writeFailed = UiText("CtlTexts", "设置失败！");
    // %1 what the module confirmed before the end
    UiText confirmedSoFar = UiText("CtlTexts", "。已写入：%1");
    UiText listSeparator = UiText("CtlTexts", "、");
    // %1 port, %2 reason
    UiText portLost = UiText("CtlTexts", "串口 %1 已断开（%2）");
    // %1 file
    UiText noSection = UiText("CtlTexts", "参数文件中没有 [MV47] 段：%1");
    // %1 file, %2 reason
    UiText fileUnreadable = UiText("CtlTexts", "参数文件读取失败：%1 %2");
    // %1 file, %2 reason
    UiText fileSaveFailed = UiText("CtlTexts", "参数文件保存失败：%1 %2");
    // %1 file
    UiText fileSaved = UiText("CtlTexts", "已保存：%1");
    UiText noDifferences = UiText("CtlTexts", "模块与文件一致，无需写入");
    // caption | module | file | written
    UiText differenceHeader = UiText("CtlTexts", "参数|模块|文件|写入");
    UiText rowWritten = UiText("CtlTexts", "已写入");
    UiText rowNotWritten = UiText("CtlTexts", "未写入");
    // %1 how many parameters
    UiText written = UiText("CtlTexts", "已写入 %1 个参数并核对无误");
    // %1 caption, %2 module, %3 file
    UiText verifyFailed = UiText("CtlTexts", "核对失败：%1 模块为“%2”，文件为“%3”");
    UiText resetQuestion = UiText("CtlTexts", "确定要恢复出厂设置吗？[y/N] ");
    UiText resetCancelled = UiText("CtlTexts", "已取消");
    UiText resetDone = UiText("CtlTexts", "已恢复出厂设置");
    UiText resetUnconfirmed = UiText("CtlTexts", "模块未确认恢复出厂设置");
    // send: nothing came back
    UiText noAnswer = UiText("CtlTexts", "模块没有返回数据");
    UiText summaryOk = UiText("CtlTexts", "成功");
    UiText summaryFailed = UiText("CtlTexts", "失败");
    // interrupted
    UiText stopped = UiText("CtlTexts", "已中断");
    // journal --csv --json
    UiText csvOrJson = UiText("CtlTexts", "--csv 与 --json 只能选一个");
    // journal: no run matched
    UiText journalEmpty = UiText("CtlTexts", "操作记录中没有符合条件的记录");
    // %1 the file, %2 why
    UiText journalUnreadable = UiText("CtlTexts", "操作记录无法读取：%1（%2）");
    // the two flags only the start-up read asks for: %1 the identifier
    UiText smsFlag = UiText("CtlTexts", "短信标志（%1）");
    UiText gprsFlag = UiText("CtlTexts", "GPRS标志（%1）");
    // between a parameter's caption and its value in read's lines
    UiText captionValueSeparator = UiText("CtlTexts", "：");
};

const CtlTexts& Texts();

} // namespace mv47::ctl
