<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AppTexts</name>
    <message>
        <source>用法：%1 [选项] [参数文件.MV47]
MV47设置及测试软件：在串口上查找MV47模块，读写它的参数，把参数保存在 .MV47 参数文件中，并用测试界面收发数据。
给出参数文件时，像“打开”一样打开它，不先显示连接对话框。

选项：
  -h, --help      显示本帮助并退出
  -v, --version   显示版本号并退出
  --lang zh|en    界面语言（默认：在“语言 / Language”菜单中选过的，否则按系统语言）

Qt 的标准选项（例如 -platform xcb）照常可用。
环境变量 MV47_PORT_DIR：存放名为 COM&lt;n&gt; 的串口链接的文件夹，这些串口按所给编号列出。
</source>
        <translation>Usage: %1 [options] [FILE.MV47]
MV47 Setup and Test Tool: finds MV47 modules on the serial ports, reads and writes their parameters, keeps them in .MV47 parameter files and sends and receives data in the test console.
A parameter file given is opened as Open would, without the connect dialog first.

Options:
  -h, --help      show this help and exit
  -v, --version   show the version number and exit
  --lang zh|en    language of the windows (default: the one chosen in the Language menu, else the system&apos;s)

Qt&apos;s standard options (such as -platform xcb) work as usual.
MV47_PORT_DIR: a folder of links named COM&lt;n&gt; to serial ports, listed under the numbers given.
</translation>
    </message>
    <message>
        <source>%1：无法连接图形显示（请检查 DISPLAY 或 WAYLAND_DISPLAY），窗口无法显示。请在桌面会话中启动，或在虚拟显示中运行：xvfb-run -a %1
</source>
        <translation>%1: cannot reach a graphical display (check DISPLAY or WAYLAND_DISPLAY), so no window can be shown. Start it in a desktop session, or on a virtual display: xvfb-run -a %1
</translation>
    </message>
</context>
<context>
    <name>CodeTables</name>
    <message>
        <source>开启</source>
        <translation>On</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>GPRS透明回传</source>
        <translation>GPRS transparent return</translation>
    </message>
    <message>
        <source>GPRS透明智能</source>
        <translation>GPRS transparent smart</translation>
    </message>
    <message>
        <source>GPRS格式传输</source>
        <translation>GPRS formatted</translation>
    </message>
    <message>
        <source>GPRS大包传输</source>
        <translation>GPRS large packets</translation>
    </message>
    <message>
        <source>短信透明传输</source>
        <translation>SMS transparent</translation>
    </message>
    <message>
        <source>短信格式传输</source>
        <translation>SMS formatted</translation>
    </message>
    <message>
        <source>并存透明传输</source>
        <translation>Dual transparent</translation>
    </message>
    <message>
        <source>并存格式传输</source>
        <translation>Dual formatted</translation>
    </message>
    <message>
        <source>GPRS透明智能2</source>
        <translation>GPRS transparent smart 2</translation>
    </message>
    <message>
        <source>GPRS透明固定</source>
        <translation>GPRS transparent fixed</translation>
    </message>
    <message>
        <source>单通道</source>
        <translation>Single channel</translation>
    </message>
    <message>
        <source>主备通道</source>
        <translation>Main and backup</translation>
    </message>
    <message>
        <source>岚蔚</source>
        <translation>Lanwei</translation>
    </message>
    <message>
        <source>自建</source>
        <translation>Own</translation>
    </message>
</context>
<context>
    <name>ConnectTexts</name>
    <message>
        <source>自动识别</source>
        <translation>Auto-detect</translation>
    </message>
    <message>
        <source>初始化失败！</source>
        <translation>Initialisation failed!</translation>
    </message>
    <message>
        <source>连接模块</source>
        <translation>Connect module</translation>
    </message>
    <message>
        <source>串口号：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>波特率：</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>格  式：</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>连接进入</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>直接进入</source>
        <translation>Work offline</translation>
    </message>
    <message>
        <source>更改串口</source>
        <translation>Change port</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>搜索进度</source>
        <translation>Search progress</translation>
    </message>
    <message>
        <source>%1 %2（%3/%4）</source>
        <translation>%1 %2 (%3/%4)</translation>
    </message>
    <message>
        <source>正在尝试 </source>
        <translation>Trying </translation>
    </message>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>正在连接，请等待……</source>
        <translation>Connecting, please wait…</translation>
    </message>
    <message>
        <source>连接MV47</source>
        <translation>Connect MV47</translation>
    </message>
    <message>
        <source>自动识别失败，请核查是否有MV47连接？</source>
        <translation>Auto-detection failed. Is an MV47 connected?</translation>
    </message>
    <message>
        <source>连接进入出错啦！</source>
        <translation>Connecting failed!</translation>
    </message>
    <message>
        <source>直接进入出错啦！</source>
        <translation>Working offline failed!</translation>
    </message>
    <message>
        <source>是否退出程序？</source>
        <translation>Quit the program?</translation>
    </message>
    <message>
        <source>没有权限。</source>
        <translation>Permission denied.</translation>
    </message>
    <message>
        <source>被其他程序占用。</source>
        <translation>is in use by another program.</translation>
    </message>
    <message>
        <source>请将用户加入 dialout 组，然后重新登录：</source>
        <translation>Add your user to the dialout group, then log in again:</translation>
    </message>
    <message>
        <source>USB 串口可能被 ModemManager 占用，可用以下命令停止它：</source>
        <translation>ModemManager may hold the USB serial port; this command stops it:</translation>
    </message>
    <message>
        <source>不存在。</source>
        <translation>does not exist.</translation>
    </message>
    <message>
        <source>找不到主机。</source>
        <translation>Host not found.</translation>
    </message>
    <message>
        <source>连接被拒绝。</source>
        <translation>Connection refused.</translation>
    </message>
    <message>
        <source>服务器 5 秒内没有应答。</source>
        <translation>The server did not answer within 5 seconds.</translation>
    </message>
    <message>
        <source>服务器关闭了连接。</source>
        <translation>The server closed the connection.</translation>
    </message>
    <message>
        <source>服务器拒绝了 RFC 2217 串口选项。</source>
        <translation>The server refused the RFC 2217 port options.</translation>
    </message>
    <message>
        <source>无法打开。</source>
        <translation>cannot be opened.</translation>
    </message>
    <message>
        <source>无法打开（%1）。</source>
        <translation>cannot be opened (%1).</translation>
    </message>
    <message>
        <source>已连接 </source>
        <translation>Connected </translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>参数来源：MV47</source>
        <translation>Source: MV47</translation>
    </message>
    <message>
        <source>参数来源：MV47（未读完）</source>
        <translation>Source: MV47 (not fully read)</translation>
    </message>
    <message>
        <source>参数来源：无</source>
        <translation>Source: none</translation>
    </message>
    <message>
        <source>查询失败！</source>
        <translation>Query failed!</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>ConsoleTexts</name>
    <message>
        <source>测试记录</source>
        <translation>Test record</translation>
    </message>
    <message>
        <source>串口：%1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <source>模块版本：%1</source>
        <translation>Module version: %1</translation>
    </message>
    <message>
        <source>身份地址：%1</source>
        <translation>Identity address: %1</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>not connected</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>测试记录尚未保存，关闭前是否保存？</source>
        <translation>The test record is not saved. Save it before closing?</translation>
    </message>
    <message>
        <source>测试界面</source>
        <translation>Test console</translation>
    </message>
    <message>
        <source>数据显示区（HEX）</source>
        <translation>Data (HEX)</translation>
    </message>
    <message>
        <source>数据发送</source>
        <translation>Send data</translation>
    </message>
    <message>
        <source>数据接收</source>
        <translation>Received data</translation>
    </message>
    <message>
        <source>发送内容：</source>
        <translation>Send content:</translation>
    </message>
    <message>
        <source>接收内容：</source>
        <translation>Received content:</translation>
    </message>
    <message>
        <source>被动地址：</source>
        <translation>Passive address:</translation>
    </message>
    <message>
        <source>身份地址：</source>
        <translation>Identity address:</translation>
    </message>
    <message>
        <source>手机号：</source>
        <translation>Phone number:</translation>
    </message>
    <message>
        <source>消息类型：</source>
        <translation>Message type:</translation>
    </message>
    <message>
        <source>行尾：</source>
        <translation>Line end:</translation>
    </message>
    <message>
        <source>间隔(毫秒)：</source>
        <translation>Interval (ms):</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>发送数据</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>接收数据</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>保存记录…</source>
        <translation>Save log…</translation>
    </message>
    <message>
        <source>定时发送</source>
        <translation>Send repeatedly</translation>
    </message>
    <message>
        <source>已发送：%1 字节</source>
        <translation>Sent: %1 bytes</translation>
    </message>
    <message>
        <source>已接收：%1 字节</source>
        <translation>Received: %1 bytes</translation>
    </message>
    <message>
        <source>GPRS透传</source>
        <translation>GPRS transparent</translation>
    </message>
    <message>
        <source>GPRS格式</source>
        <translation>GPRS formatted</translation>
    </message>
    <message>
        <source>短信格式7位</source>
        <translation>SMS 7-bit</translation>
    </message>
    <message>
        <source>短信格式8位</source>
        <translation>SMS 8-bit</translation>
    </message>
    <message>
        <source>发送(</source>
        <translation>Sent (</translation>
    </message>
    <message>
        <source>接收(</source>
        <translation>Received (</translation>
    </message>
    <message>
        <source>)：</source>
        <translation>):</translation>
    </message>
    <message>
        <source>……（已截断）</source>
        <translation>… (cut)</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>保存记录</source>
        <translation>Save log</translation>
    </message>
    <message>
        <source>文本文件(*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>发送数据处理失败！</source>
        <translation>The data to send could not be prepared!</translation>
    </message>
    <message>
        <source>发送数据转换失败！</source>
        <translation>The data to send could not be converted!</translation>
    </message>
    <message>
        <source>手机号长度不足！</source>
        <translation>The phone number is too short!</translation>
    </message>
    <message>
        <source>发送数据失败！</source>
        <translation>Sending the data failed!</translation>
    </message>
    <message>
        <source>您修改了参数，需要给模块重新上电！。</source>
        <translation>You changed parameters: the module must be powered off and on again!</translation>
    </message>
    <message>
        <source>模块WEB红色灯亮后再点击确定，谢谢！。</source>
        <translation>Press OK after the module&apos;s WEB light turns red, thank you!</translation>
    </message>
    <message>
        <source>温馨提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>保存记录失败！</source>
        <translation>Saving the log failed!</translation>
    </message>
    <message>
        <source>%1 已存在，是否替换？</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
</context>
<context>
    <name>CtlTexts</name>
    <message>
        <source>未知命令：%1</source>
        <translation>unknown command: %1</translation>
    </message>
    <message>
        <source>未知选项：%1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>选项 %1 缺少取值</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>选项 %1 的取值无效：%2</source>
        <translation>invalid value for %1: %2</translation>
    </message>
    <message>
        <source>多余的参数：%1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>write 需要一个参数文件</source>
        <translation>write needs a parameter file</translation>
    </message>
    <message>
        <source>send 需要要发送的数据</source>
        <translation>send needs the data to send</translation>
    </message>
    <message>
        <source>没有这个串口：%1</source>
        <translation>no such port: %1</translation>
    </message>
    <message>
        <source>没有找到串口</source>
        <translation>no serial port found</translation>
    </message>
    <message>
        <source>可以打开</source>
        <translation>can be opened</translation>
    </message>
    <message>
        <source>没有权限。请将用户加入 dialout 组（sudo usermod -aG dialout $USER）后重新登录。</source>
        <translation>permission denied: add your user to the dialout group (sudo usermod -aG dialout $USER) and log in again.</translation>
    </message>
    <message>
        <source>网络串口（最近找到过模块）</source>
        <translation>network serial server (a module was found there lately)</translation>
    </message>
    <message>
        <source>自动识别失败，请核查是否有MV47连接？</source>
        <translation>no MV47 module answered on any candidate</translation>
    </message>
    <message>
        <source>已连接 %1 %2</source>
        <translation>connected %1 %2</translation>
    </message>
    <message>
        <source>正在识别</source>
        <translation>detecting</translation>
    </message>
    <message>
        <source>正在读取</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>正在写入</source>
        <translation>writing</translation>
    </message>
    <message>
        <source>正在核对</source>
        <translation>verifying</translation>
    </message>
    <message>
        <source>正在恢复出厂</source>
        <translation>factory reset</translation>
    </message>
    <message>
        <source>正在发送</source>
        <translation>sending</translation>
    </message>
    <message>
        <source>未应答：%1</source>
        <translation>no answer: %1</translation>
    </message>
    <message>
        <source>查询失败！</source>
        <translation>read failed; </translation>
    </message>
    <message>
        <source>设置失败！</source>
        <translation>write failed; </translation>
    </message>
    <message>
        <source>。已写入：%1</source>
        <translation>; written: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>串口 %1 已断开（%2）</source>
        <translation>port %1 was lost (%2)</translation>
    </message>
    <message>
        <source>参数文件中没有 [MV47] 段：%1</source>
        <translation>the parameter file has no [MV47] section: %1</translation>
    </message>
    <message>
        <source>参数文件读取失败：%1 %2</source>
        <translation>cannot read the parameter file: %1 %2</translation>
    </message>
    <message>
        <source>参数文件保存失败：%1 %2</source>
        <translation>cannot save the parameter file: %1 %2</translation>
    </message>
    <message>
        <source>已保存：%1</source>
        <translation>saved: %1</translation>
    </message>
    <message>
        <source>模块与文件一致，无需写入</source>
        <translation>module and file agree; nothing to write</translation>
    </message>
    <message>
        <source>参数|模块|文件|写入</source>
        <translation>parameter|module|file|written</translation>
    </message>
    <message>
        <source>已写入</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>未写入</source>
        <translation>no</translation>
    </message>
    <message>
        <source>已写入 %1 个参数并核对无误</source>
        <translation>wrote %1 parameter(s), read back and checked</translation>
    </message>
    <message>
        <source>核对失败：%1 模块为“%2”，文件为“%3”</source>
        <translation>check failed: %1 module &quot;%2&quot;, file &quot;%3&quot;</translation>
    </message>
    <message>
        <source>确定要恢复出厂设置吗？[y/N] </source>
        <translation>Restore the factory settings? [y/N] </translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>已恢复出厂设置</source>
        <translation>factory settings restored</translation>
    </message>
    <message>
        <source>模块未确认恢复出厂设置</source>
        <translation>the module did not confirm the factory reset</translation>
    </message>
    <message>
        <source>模块没有返回数据</source>
        <translation>the module sent nothing back</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>ok</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>已中断</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>--csv 与 --json 只能选一个</source>
        <translation>--csv and --json cannot be used together</translation>
    </message>
    <message>
        <source>操作记录中没有符合条件的记录</source>
        <translation>no run in the journal matches</translation>
    </message>
    <message>
        <source>操作记录无法读取：%1（%2）</source>
        <translation>the journal cannot be read: %1 (%2)</translation>
    </message>
    <message>
        <source>用法：mv47ctl &lt;命令&gt; [选项]

命令：
  ports                         列出串口（COM 名、设备、厂商/产品/VID:PID、能否打开）
  detect                        自动识别模块，显示找到的串口及设置
  read [-o 文件.MV47] [--json]  读取 37 个参数；-o 保存为参数文件（-o - 写到标准输出），
                                --json 以 JSON 输出
  write 文件.MV47 [--dry-run]   与模块比较，只写入不同的参数，再读回核对；
                                --dry-run 只显示差异
  reset [--yes]                 恢复出厂设置（不带 --yes 时先询问）
  send [--hex|--ansi|--unicode] 数据
                                发送一次测试数据，显示模块返回的内容（默认 --hex）
  journal [--since 日期] [--until 日期] [--module 模块] [--csv|--json]
                                列出操作记录，最新的在前；日期如 2026-12-13，
                                模块为身份地址或版本，--port 只取一个串口

选项（每个命令都可用）：
  --port COMn[,COMm...]|all     串口；多个串口时每个串口并行执行一次
                                也可以是网络串口 rfc2217://主机:端口 或 tcp://主机:端口
  --baud B|auto                 波特率（1200..115200）
  --format F|auto               格式（N,8,1 N,8,2 O,8,1 O,8,2 E,8,1 E,8,2）
                                默认：上次连接成功的设置，否则自动识别
  --lang zh|en                  输出语言
  --no-journal                  本次不写操作记录
  --fast                        快速通信：应答收齐即处理，自动识别每个设置只等 250 毫秒
  -h, --help                    显示本帮助
  --version                     显示版本号

进度写到标准错误，结果写到标准输出。
写入和恢复出厂记入操作记录 ~/.local/share/mv47tool/journal.sqlite
（环境变量 MV47_JOURNAL 可指定别的文件）。
退出码：0 全部成功，1 有串口失败，2 用法错误。
</source>
        <translation>Usage: mv47ctl &lt;command&gt; [options]

Commands:
  ports                         list serial ports (COM name, device, maker/product/VID:PID,
                                whether you may open it)
  detect                        find the module; print the port and settings found
  read [-o FILE.MV47] [--json]  read the 37 parameters; -o writes a parameter file
                                (-o - to standard output), --json prints JSON
  write FILE.MV47 [--dry-run]   compare with the module, write only what differs, read
                                back and check; --dry-run only shows the differences
  reset [--yes]                 factory reset (asks first without --yes)
  send [--hex|--ansi|--unicode] DATA
                                one test-console exchange; prints what came back
                                (default --hex)
  journal [--since DATE] [--until DATE] [--module ID] [--csv|--json]
                                list the journal of changes, newest first; DATE as
                                2026-12-13, ID an identity address or a version,
                                --port one port only

Options (every command):
  --port COMn[,COMm...]|all     port(s); several ports run in parallel, one job each
                                a port may be a serial server&apos;s rfc2217://HOST:PORT or
                                tcp://HOST:PORT
  --baud B|auto                 baud rate (1200..115200)
  --format F|auto               frame format (N,8,1 N,8,2 O,8,1 O,8,2 E,8,1 E,8,2)
                                default: the last settings that connected, else auto
  --lang zh|en                  language of the output
  --no-journal                  record nothing in the journal for this run
  --fast                        fast exchange: an answer is taken as soon as it is
                                complete, detection gives each setting 250 ms
  -h, --help                    show this help
  --version                     print the version number

Progress goes to standard error, results to standard output.
Writes and resets are recorded in ~/.local/share/mv47tool/journal.sqlite
(MV47_JOURNAL names another file).
Exit status: 0 every port succeeded, 1 a port failed, 2 usage error.
</translation>
    </message>
    <message>
        <source>短信标志（%1）</source>
        <translation>SMS flag (%1)</translation>
    </message>
    <message>
        <source>GPRS标志（%1）</source>
        <translation>GPRS flag (%1)</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
</context>
<context>
    <name>FileTexts</name>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>参数来源：文件 </source>
        <translation>Source: file </translation>
    </message>
    <message>
        <source>所打开文件不存在！</source>
        <translation>The file to open does not exist!</translation>
    </message>
    <message>
        <source>文件“%1”已存在，要替换它吗？</source>
        <translation>The file &quot;%1&quot; already exists. Replace it?</translation>
    </message>
    <message>
        <source>所保存文件不存在！</source>
        <translation>The file to save does not exist!</translation>
    </message>
    <message>
        <source>参数文件保存失败：
%1
%2</source>
        <translation>Saving the parameter file failed:
%1
%2</translation>
    </message>
    <message>
        <source>参数文件读取失败：
%1
%2</source>
        <translation>Reading the parameter file failed:
%1
%2</translation>
    </message>
    <message>
        <source>系统缺少GB2312(GBK)编码转换</source>
        <translation>The system lacks the GB2312 (GBK) text conversion</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>文件系统只读</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>读写错误</source>
        <translation>Read or write error</translation>
    </message>
    <message>
        <source>是目录</source>
        <translation>Is a folder</translation>
    </message>
    <message>
        <source>文件或目录不存在</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>路径中有一项不是目录</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>文件名过长</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>文件正被占用</source>
        <translation>File is in use</translation>
    </message>
    <message>
        <source>符号链接层数过多</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>打开的文件过多</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>文件过大</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>文件超过16 MiB，不是参数文件</source>
        <translation>The file is over 16 MiB: not a parameter file</translation>
    </message>
    <message>
        <source>系统错误（错误号%1）</source>
        <translation>System error (number %1)</translation>
    </message>
</context>
<context>
    <name>IdentityTexts</name>
    <message>
        <source>是否将身份地址强制修改为 %1？</source>
        <translation>Force the identity address to %1?</translation>
    </message>
    <message>
        <source>警告！必须先设置GPRS模块的中心站为北京岚蔚服务器。</source>
        <translation>Warning! The module&apos;s central station must first be set to the Lanwei (Beijing) server.</translation>
    </message>
    <message>
        <source>否则，修改身份地址过程中，有可能造成不可预计的错误!</source>
        <translation>Otherwise changing the identity address may cause unforeseeable errors!</translation>
    </message>
    <message>
        <source>修改身份地址</source>
        <translation>Change identity address</translation>
    </message>
    <message>
        <source>强制修改</source>
        <translation>Force change</translation>
    </message>
    <message>
        <source>查询状态</source>
        <translation>Query status</translation>
    </message>
    <message>
        <source>请稍等，正在为您申请修改身份地址中……</source>
        <translation>Please wait: applying to change the identity address…</translation>
    </message>
    <message>
        <source>请稍等，正在修改身份地址中……</source>
        <translation>Please wait: changing the identity address…</translation>
    </message>
    <message>
        <source>请输入新的身份地址</source>
        <translation>Enter the new identity address</translation>
    </message>
    <message>
        <source>新身份地址</source>
        <translation>New identity address</translation>
    </message>
    <message>
        <source>您输入的身份地址应在0到65535之间</source>
        <translation>The identity address must be between 0 and 65535</translation>
    </message>
    <message>
        <source>请先申请修改身份地址！</source>
        <translation>Apply to change the identity address first!</translation>
    </message>
    <message>
        <source>未做任何关于修改身份地址的操作！</source>
        <translation>No identity address change has been made!</translation>
    </message>
    <message>
        <source>已经成功向服务器发送了指令，正在等待服务器响应中！</source>
        <translation>The command was sent to the server; waiting for its answer!</translation>
    </message>
    <message>
        <source>修改身份地址成功！</source>
        <translation>Identity address changed!</translation>
    </message>
    <message>
        <source>身份地址有冲突！</source>
        <translation>The identity address is already taken!</translation>
    </message>
    <message>
        <source>还在申请中！</source>
        <translation>Still applying!</translation>
    </message>
    <message>
        <source>申请成功，可以修改身份地址了！</source>
        <translation>Application granted: the identity address may be changed now!</translation>
    </message>
    <message>
        <source>%1 秒后查询状态</source>
        <translation>Querying status in %1 s</translation>
    </message>
</context>
<context>
    <name>JournalTexts</name>
    <message>
        <source>运行编号</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>程序</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>User</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>模块版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>身份地址</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>参数文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>开始时间</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>结束时间</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>运行结果</source>
        <translation>Run outcome</translation>
    </message>
    <message>
        <source>运行原因</source>
        <translation>Run reason</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>参数标识</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>参数名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>原值</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>新值</source>
        <translation>After</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>原因</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>读取参数</source>
        <translation>read</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>page write</translation>
    </message>
    <message>
        <source>全部设置</source>
        <translation>set all</translation>
    </message>
    <message>
        <source>设置向导</source>
        <translation>wizard</translation>
    </message>
    <message>
        <source>更改身份地址</source>
        <translation>identity change</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>factory reset</translation>
    </message>
    <message>
        <source>按文件写入</source>
        <translation>file write</translation>
    </message>
    <message>
        <source>未结束</source>
        <translation>open</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>done</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>读出</source>
        <translation>read</translation>
    </message>
    <message>
        <source>已确认</source>
        <translation>confirmed</translation>
    </message>
    <message>
        <source>文件或文件夹只读</source>
        <translation>the file or its folder is read-only</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>文件已损坏或不是操作记录</source>
        <translation>the file is damaged or not a journal</translation>
    </message>
    <message>
        <source>无法创建或打开文件</source>
        <translation>the file cannot be made or opened</translation>
    </message>
    <message>
        <source>文件被其他程序长时间占用</source>
        <translation>another program keeps it locked</translation>
    </message>
    <message>
        <source>写入出错</source>
        <translation>a write error</translation>
    </message>
    <message>
        <source>操作记录无法写入：%1（%2）。
与模块的通信照常进行；有新的更改时会再次写入。</source>
        <translation>The journal cannot be written: %1 (%2).
The exchange with the module goes on; the journal is written again at the next change.</translation>
    </message>
    <message>
        <source>详细信息：%1</source>
        <translation>Details: %1</translation>
    </message>
</context>
<context>
    <name>JournalWindowTexts</name>
    <message>
        <source>操作记录</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>从(&amp;F)：</source>
        <translation>&amp;From:</translation>
    </message>
    <message>
        <source>到(&amp;T)：</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>不限</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>模块(&amp;M)：</source>
        <translation>&amp;Module:</translation>
    </message>
    <message>
        <source>端口(&amp;P)：</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>结果(&amp;O)：</source>
        <translation>&amp;Outcome:</translation>
    </message>
    <message>
        <source>全部</source>
        <translation>All</translation>
    </message>
    <message>
        <source>刷新(&amp;R)</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>导出CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>CSV文件(*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>操作记录.csv</source>
        <translation>journal.csv</translation>
    </message>
    <message>
        <source>无法写入文件：%1
%2</source>
        <translation>Cannot write the file: %1
%2</translation>
    </message>
    <message>
        <source>只显示最新的 %1 次操作，请缩小筛选范围。</source>
        <translation>Only the newest %1 runs are shown; narrow the filter.</translation>
    </message>
    <message>
        <source>操作记录无法读取：%1（%2）</source>
        <translation>The journal cannot be read: %1 (%2)</translation>
    </message>
    <message>
        <source>没有符合条件的记录。</source>
        <translation>No run matches.</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>模块</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>参数</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>原值 → 新值</source>
        <translation>Before → after</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Outcome</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
</context>
<context>
    <name>LinkTexts</name>
    <message>
        <source>核对失败：%1 模块为“%2”，写入的是“%3”</source>
        <translation>Check failed: %1 is “%2” in the module, “%3” was written</translation>
    </message>
    <message>
        <source>核对失败！</source>
        <translation>Check failed!</translation>
    </message>
    <message>
        <source>请打开串口，再发送数据！</source>
        <translation>Open the port before sending data!</translation>
    </message>
    <message>
        <source>串口未打开！请用“文件”菜单的“连接模块…”（Ctrl+L）连接模块。</source>
        <translation>The port is not open! Connect a module with &quot;Connect module…&quot; (Ctrl+L) in the &quot;File&quot; menu.</translation>
    </message>
    <message>
        <source>未连接模块，参数只保存到参数文件中！</source>
        <translation>No module connected: the parameters were only saved to the parameter file!</translation>
    </message>
    <message>
        <source>未连接模块，参数只保存在本机中！</source>
        <translation>No module connected: the parameters were only kept on this computer!</translation>
    </message>
    <message>
        <source>参数%1的值过长，无法发送！</source>
        <translation>The value of parameter %1 is too long to send!</translation>
    </message>
    <message>
        <source>正在查询：%1（%2/%3）</source>
        <translation>Querying: %1 (%2/%3)</translation>
    </message>
    <message>
        <source>正在设置：%1（%2/%3）</source>
        <translation>Setting: %1 (%2/%3)</translation>
    </message>
    <message>
        <source>
已写入：</source>
        <translation>
Written: </translation>
    </message>
    <message>
        <source>
未应答：</source>
        <translation>
No answer: </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>MainTexts</name>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>已写入 %1 个参数</source>
        <translation>%1 parameters written</translation>
    </message>
    <message>
        <source>连接模块：文件 → 连接模块…（Ctrl+L）</source>
        <translation>To connect a module: File → Connect module… (Ctrl+L)</translation>
    </message>
    <message>
        <source>快速通信</source>
        <translation>Fast exchange</translation>
    </message>
    <message>
        <source>MV47设置及测试软件</source>
        <translation>MV47 Setup and Test Tool</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>全部设置</source>
        <translation>Set all</translation>
    </message>
    <message>
        <source>连接模块…</source>
        <translation>Connect module…</translation>
    </message>
    <message>
        <source>重新读取参数</source>
        <translation>Read parameters again</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>参数概况</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>设置向导</source>
        <translation>Setup wizard</translation>
    </message>
    <message>
        <source>应用设置</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>串口地址模式</source>
        <translation>Serial address mode</translation>
    </message>
    <message>
        <source>基本应用</source>
        <translation>Basic application</translation>
    </message>
    <message>
        <source>信道设置</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>串口信道</source>
        <translation>Serial channel</translation>
    </message>
    <message>
        <source>GPRS信道</source>
        <translation>GPRS channel</translation>
    </message>
    <message>
        <source>短信信道</source>
        <translation>SMS channel</translation>
    </message>
    <message>
        <source>测试界面</source>
        <translation>Test console</translation>
    </message>
    <message>
        <source>窗口</source>
        <translation>Windows</translation>
    </message>
    <message>
        <source>操作记录</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>批量配置…</source>
        <translation>Batch setup…</translation>
    </message>
    <message>
        <source>恢复出厂</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>界面语言将在下次启动本软件时更换。</source>
        <translation>The new language applies the next time the program starts.</translation>
    </message>
    <message>
        <source>地址模式</source>
        <translation>Address mode</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>参数来源：</source>
        <translation>Source: </translation>
    </message>
    <message>
        <source>是否退出程序？</source>
        <translation>Quit the program?</translation>
    </message>
    <message>
        <source>是否需要将模块恢复出厂设置！</source>
        <translation>Restore the module&apos;s factory settings?</translation>
    </message>
    <message>
        <source>警告！</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>串口 %1 已断开（%2）。
请重新插好串口，再用“文件”菜单的“连接模块…”连接。</source>
        <translation>Port %1 was lost (%2).
Plug the port in again, then connect with &quot;Connect module…&quot; in the &quot;File&quot; menu.</translation>
    </message>
    <message>
        <source>公司名称： </source>
        <translation>Company: </translation>
    </message>
    <message>
        <source>联系地址： </source>
        <translation>Address: </translation>
    </message>
    <message>
        <source>联系电话： </source>
        <translation>Phone: </translation>
    </message>
    <message>
        <source>公司主页： </source>
        <translation>Website: </translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>正在准备数据中！
请稍后……</source>
        <translation>Preparing data!
Please wait…</translation>
    </message>
    <message>
        <source>是否退出自动查询</source>
        <translation>Stop the automatic query?</translation>
    </message>
    <message>
        <source>警告!</source>
        <translation>Warning!</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>版本信息</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>应用参数</source>
        <translation>Application parameters</translation>
    </message>
    <message>
        <source>信道参数</source>
        <translation>Channel parameters</translation>
    </message>
    <message>
        <source>未读取</source>
        <translation>Not read</translation>
    </message>
    <message>
        <source>驱动器</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>快捷方式</source>
        <translation>Shortcut</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>以下参数未读取或数值无效，全部设置未发送任何参数：
%1</source>
        <translation>These parameters were not read or have invalid values, so Set all sent nothing:
%1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>MakerInfo</name>
    <message>
        <source>示例通信设备有限公司</source>
        <translation>Example Telecom Co., Ltd.</translation>
    </message>
    <message>
        <source>示例市科技园区创新路1号 邮编：100000</source>
        <translation>1 Innovation Road, Science Park, Example City, postcode 100000</translation>
    </message>
</context>
<context>
    <name>NetworkPortTexts</name>
    <message>
        <source>网络串口…</source>
        <translation>Network port…</translation>
    </message>
    <message>
        <source>TCP 方式：波特率和格式由串口服务器决定，这里的设置不发送给服务器。</source>
        <translation>TCP: the serial server sets the baud rate and format; these settings are not sent to it.</translation>
    </message>
    <message>
        <source>网络串口</source>
        <translation>Network port</translation>
    </message>
    <message>
        <source>主机：</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>方式：</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>请填写主机名或 IP 地址。</source>
        <translation>Enter a host name or IP address.</translation>
    </message>
    <message>
        <source>主机名只能含字母、数字、点、横线和下划线，IPv6 地址只能含十六进制数字和冒号。</source>
        <translation>A host name may hold only letters, digits, dots, hyphens and underscores; an IPv6 address only hex digits and colons.</translation>
    </message>
</context>
<context>
    <name>NetworkTexts</name>
    <message>
        <source>服务器关闭了连接</source>
        <translation>the server closed the connection</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>查询</source>
        <translation>Query</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>功能未添加，请等待下一版本软件！</source>
        <translation>Not available yet; please wait for the next version!</translation>
    </message>
    <message>
        <source>参数查询完成！</source>
        <translation>Parameters queried!</translation>
    </message>
    <message>
        <source>查询失败！</source>
        <translation>Query failed!</translation>
    </message>
    <message>
        <source>参数读取完成！</source>
        <translation>Parameters read!</translation>
    </message>
    <message>
        <source>读取失败！</source>
        <translation>Read failed!</translation>
    </message>
    <message>
        <source>参数读取失败！</source>
        <translation>Reading the parameters failed!</translation>
    </message>
    <message>
        <source>参数设置完成！</source>
        <translation>Parameters set!</translation>
    </message>
    <message>
        <source>设置失败！</source>
        <translation>Set failed!</translation>
    </message>
    <message>
        <source>参数设置失败！</source>
        <translation>Setting the parameters failed!</translation>
    </message>
    <message>
        <source>应用设置——串口地址模式</source>
        <translation>Application — serial address mode</translation>
    </message>
    <message>
        <source>应用设置——基本应用</source>
        <translation>Application — basic application</translation>
    </message>
    <message>
        <source>信道设置——串口信道</source>
        <translation>Channels — serial channel</translation>
    </message>
    <message>
        <source>信道设置——GPRS信道</source>
        <translation>Channels — GPRS channel</translation>
    </message>
    <message>
        <source>信道设置——短信信道</source>
        <translation>Channels — SMS channel</translation>
    </message>
    <message>
        <source>串口地址模式设置</source>
        <translation>Serial address mode</translation>
    </message>
    <message>
        <source>串口地址模式</source>
        <translation>Serial address mode</translation>
    </message>
    <message>
        <source>目标地址：</source>
        <translation>Target address:</translation>
    </message>
    <message>
        <source>开始位置：</source>
        <translation>Start position:</translation>
    </message>
    <message>
        <source>地址  长度：</source>
        <translation>Address length:</translation>
    </message>
    <message>
        <source>组内最大数：</source>
        <translation>Group maximum:</translation>
    </message>
    <message>
        <source>地址类型：</source>
        <translation>Address type:</translation>
    </message>
    <message>
        <source>默认手机号：</source>
        <translation>Default phone:</translation>
    </message>
    <message>
        <source>基本应用选择</source>
        <translation>Basic application</translation>
    </message>
    <message>
        <source>话费查询</source>
        <translation>Balance enquiry</translation>
    </message>
    <message>
        <source>回测测试</source>
        <translation>Loopback test</translation>
    </message>
    <message>
        <source>远程参数短信修改</source>
        <translation>Remote SMS change</translation>
    </message>
    <message>
        <source>远程参数GPRS修改</source>
        <translation>Remote GPRS change</translation>
    </message>
    <message>
        <source>省电模式</source>
        <translation>Power saving</translation>
    </message>
    <message>
        <source>短信信道设置</source>
        <translation>SMS channel</translation>
    </message>
    <message>
        <source>安全策略使能</source>
        <translation>Security policy</translation>
    </message>
    <message>
        <source>识别长度：</source>
        <translation>ID length:</translation>
    </message>
    <message>
        <source>识别内容：</source>
        <translation>ID content:</translation>
    </message>
    <message>
        <source>(Unicod码HEX)</source>
        <translation>(Unicode HEX)</translation>
    </message>
    <message>
        <source>将发送：%1</source>
        <translation>Will send: %1</translation>
    </message>
    <message>
        <source>串口信道设置</source>
        <translation>Serial channel</translation>
    </message>
    <message>
        <source>请在下框中选择模块与用户数据通信时串口的信息。</source>
        <translation>Choose the port settings the module uses with the user&apos;s device.</translation>
    </message>
    <message>
        <source>请在下框中选择模块与用户通信时的主被动模式。</source>
        <translation>Choose whether the module talks to the user&apos;s device actively or passively.</translation>
    </message>
    <message>
        <source>波特率：</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>格  式：</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>主动模式</source>
        <translation>Active mode</translation>
    </message>
    <message>
        <source>被动模式</source>
        <translation>Passive mode</translation>
    </message>
    <message>
        <source>被动地址：</source>
        <translation>Passive address:</translation>
    </message>
    <message>
        <source>未选择波特率或格式！</source>
        <translation>No baud rate or format chosen!</translation>
    </message>
    <message>
        <source>GPRS信道设置</source>
        <translation>GPRS channel</translation>
    </message>
    <message>
        <source>岚蔚服务器信息</source>
        <translation>Lanwei server</translation>
    </message>
    <message>
        <source>身 份  地 址：</source>
        <translation>Identity address:</translation>
    </message>
    <message>
        <source>内    码：</source>
        <translation>Internal code:</translation>
    </message>
    <message>
        <source>组号：</source>
        <translation>Group number:</translation>
    </message>
    <message>
        <source>心 跳  时 间：</source>
        <translation>Heartbeat time:</translation>
    </message>
    <message>
        <source>失败次数：</source>
        <translation>Failure count:</translation>
    </message>
    <message>
        <source>注册失败次数：</source>
        <translation>Register failures:</translation>
    </message>
    <message>
        <source>间隔时间：</source>
        <translation>Interval time:</translation>
    </message>
    <message>
        <source>中心站方式：</source>
        <translation>Central station:</translation>
    </message>
    <message>
        <source>自建服务器</source>
        <translation>Own server</translation>
    </message>
    <message>
        <source>公共服务器1</source>
        <translation>Public server 1</translation>
    </message>
    <message>
        <source>公共服务器2</source>
        <translation>Public server 2</translation>
    </message>
    <message>
        <source>网络模式：</source>
        <translation>Network mode:</translation>
    </message>
    <message>
        <source>主备通道：</source>
        <translation>Main/backup:</translation>
    </message>
    <message>
        <source>主服务IP：</source>
        <translation>Main server IP:</translation>
    </message>
    <message>
        <source>主端口：</source>
        <translation>Main port:</translation>
    </message>
    <message>
        <source>主 域 名：</source>
        <translation>Main domain:</translation>
    </message>
    <message>
        <source>备服务IP：</source>
        <translation>Backup server IP:</translation>
    </message>
    <message>
        <source>备端口：</source>
        <translation>Backup port:</translation>
    </message>
    <message>
        <source>备 域 名：</source>
        <translation>Backup domain:</translation>
    </message>
    <message>
        <source>数组的有效值应在0到4294967295之间！
<byte value="xd"/>组号将被设置为0!</source>
        <translation>Valid array values are 0 to 4294967295!
</translation>
    </message>
    <message>
        <source>当前软件版本：</source>
        <translation>Software version:</translation>
    </message>
    <message>
        <source>当前模块版本：</source>
        <translation>Module version:</translation>
    </message>
    <message>
        <source>串口地址模式：</source>
        <translation>Serial address mode:</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>长度：</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>起始位置：</source>
        <translation>Start position:</translation>
    </message>
    <message>
        <source>话费查询：</source>
        <translation>Balance enquiry:</translation>
    </message>
    <message>
        <source>回测查询：</source>
        <translation>Loopback test:</translation>
    </message>
    <message>
        <source>远程参数短信修改：</source>
        <translation>Remote SMS change:</translation>
    </message>
    <message>
        <source>远程参数GPRS修改：</source>
        <translation>Remote GPRS change:</translation>
    </message>
    <message>
        <source>省电模式：</source>
        <translation>Power saving:</translation>
    </message>
    <message>
        <source>波 特 率：</source>
        <translation>Baud rate:</translation>
    </message>
    <message>
        <source>格      式：</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>主被动：</source>
        <translation>Active/passive:</translation>
    </message>
    <message>
        <source>被动  地址：</source>
        <translation>Passive address:</translation>
    </message>
    <message>
        <source>安全策略：</source>
        <translation>Security policy:</translation>
    </message>
    <message>
        <source>开始  位置：</source>
        <translation>Start position:</translation>
    </message>
    <message>
        <source>长  度：</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>识别区内容：</source>
        <translation>ID content:</translation>
    </message>
    <message>
        <source>身份地址：</source>
        <translation>Identity address:</translation>
    </message>
    <message>
        <source>服务器类型：</source>
        <translation>Server type:</translation>
    </message>
    <message>
        <source>信道类型：</source>
        <translation>Channel type:</translation>
    </message>
    <message>
        <source>主IP地址：</source>
        <translation>Main IP address:</translation>
    </message>
    <message>
        <source>主  端  口：</source>
        <translation>Main port:</translation>
    </message>
    <message>
        <source>主域名：</source>
        <translation>Main domain:</translation>
    </message>
    <message>
        <source>从IP地址：</source>
        <translation>Backup IP address:</translation>
    </message>
    <message>
        <source>从  端  口：</source>
        <translation>Backup port:</translation>
    </message>
    <message>
        <source>从域名：</source>
        <translation>Backup domain:</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>字节</source>
        <translation>bytes</translation>
    </message>
</context>
<context>
    <name>ParamTable</name>
    <message>
        <source>当前模块版本</source>
        <translation>Module version</translation>
    </message>
    <message>
        <source>安全策略使能</source>
        <translation>Security policy</translation>
    </message>
    <message>
        <source>识别开始位置</source>
        <translation>ID start position</translation>
    </message>
    <message>
        <source>识别长度</source>
        <translation>ID length</translation>
    </message>
    <message>
        <source>识别内容</source>
        <translation>ID content</translation>
    </message>
    <message>
        <source>网络模式</source>
        <translation>Network mode</translation>
    </message>
    <message>
        <source>主服务IP</source>
        <translation>Main server IP</translation>
    </message>
    <message>
        <source>主端口</source>
        <translation>Main port</translation>
    </message>
    <message>
        <source>主域名</source>
        <translation>Main domain</translation>
    </message>
    <message>
        <source>主备通道</source>
        <translation>Main/backup</translation>
    </message>
    <message>
        <source>备服务IP</source>
        <translation>Backup server IP</translation>
    </message>
    <message>
        <source>备端口</source>
        <translation>Backup port</translation>
    </message>
    <message>
        <source>备域名</source>
        <translation>Backup domain</translation>
    </message>
    <message>
        <source>注册失败次数</source>
        <translation>Register failures</translation>
    </message>
    <message>
        <source>间隔时间</source>
        <translation>Interval time</translation>
    </message>
    <message>
        <source>失败次数</source>
        <translation>Failure count</translation>
    </message>
    <message>
        <source>心跳时间</source>
        <translation>Heartbeat time</translation>
    </message>
    <message>
        <source>省电模式</source>
        <translation>Power saving</translation>
    </message>
    <message>
        <source>接收延时</source>
        <translation>Receive delay</translation>
    </message>
    <message>
        <source>唤醒延时</source>
        <translation>Wake-up delay</translation>
    </message>
    <message>
        <source>中心站方式</source>
        <translation>Central station</translation>
    </message>
    <message>
        <source>身份地址</source>
        <translation>Identity address</translation>
    </message>
    <message>
        <source>内码</source>
        <translation>Internal code</translation>
    </message>
    <message>
        <source>组号</source>
        <translation>Group number</translation>
    </message>
    <message>
        <source>波特率及格式</source>
        <translation>Baud rate and format</translation>
    </message>
    <message>
        <source>被动模式</source>
        <translation>Passive mode</translation>
    </message>
    <message>
        <source>被动地址</source>
        <translation>Passive address</translation>
    </message>
    <message>
        <source>串口地址模式</source>
        <translation>Serial address mode</translation>
    </message>
    <message>
        <source>目标地址</source>
        <translation>Target address</translation>
    </message>
    <message>
        <source>开始位置</source>
        <translation>Start position</translation>
    </message>
    <message>
        <source>地址长度</source>
        <translation>Address length</translation>
    </message>
    <message>
        <source>组内最大数</source>
        <translation>Group maximum</translation>
    </message>
    <message>
        <source>地址类型</source>
        <translation>Address type</translation>
    </message>
    <message>
        <source>默认手机号</source>
        <translation>Default phone</translation>
    </message>
    <message>
        <source>话费查询</source>
        <translation>Balance enquiry</translation>
    </message>
    <message>
        <source>远程参数短信修改</source>
        <translation>Remote SMS change</translation>
    </message>
    <message>
        <source>远程参数GPRS修改</source>
        <translation>Remote GPRS change</translation>
    </message>
    <message>
        <source>回测测试</source>
        <translation>Loopback test</translation>
    </message>
</context>
<context>
    <name>PromptTexts</name>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>ProvisioningTexts</name>
    <message>
        <source>批量配置</source>
        <translation>Provisioning</translation>
    </message>
    <message>
        <source>模板(&amp;T)：</source>
        <translation>&amp;Template:</translation>
    </message>
    <message>
        <source>选择模板(&amp;C)…</source>
        <translation>&amp;Choose template…</translation>
    </message>
    <message>
        <source>选择模板</source>
        <translation>Choose template</translation>
    </message>
    <message>
        <source>下一个模块(&amp;N)（Enter）</source>
        <translation>&amp;Next module (Enter)</translation>
    </message>
    <message>
        <source>接上模块后按 Enter</source>
        <translation>Attach a module, then press Enter</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>Failure</translation>
    </message>
    <message>
        <source>模块参数与模板一致，未写入。</source>
        <translation>The module matches the template; nothing was written.</translation>
    </message>
    <message>
        <source>已写入 %1 项并回读核对：</source>
        <translation>%1 parameters written and read back:</translation>
    </message>
    <message>
        <source>失败前已写入：</source>
        <translation>Written before the failure:</translation>
    </message>
    <message>
        <source>%1：%2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>端口：%1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <source>今日完成：%1 个模块</source>
        <translation>Done today: %1 modules</translation>
    </message>
    <message>
        <source>今日记录(&amp;R)：</source>
        <translation>Today&apos;s &amp;runs:</translation>
    </message>
</context>
<context>
    <name>QtSerialPort</name>
    <message>
        <source>设备已拔出或不可用</source>
        <translation>the device was unplugged or is unavailable</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>读取出错</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>写入出错</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>未知错误</source>
        <translation>unknown error</translation>
    </message>
</context>
<context>
    <name>RecordedReasons</name>
    <message>
        <source>模块未应答</source>
        <translation>The module did not answer</translation>
    </message>
</context>
<context>
    <name>StationTexts</name>
    <message>
        <source>正在查找模块…</source>
        <translation>Looking for the module…</translation>
    </message>
    <message>
        <source>正在读取参数…</source>
        <translation>Reading the parameters…</translation>
    </message>
    <message>
        <source>正在写入不同的参数…</source>
        <translation>Writing the parameters that differ…</translation>
    </message>
    <message>
        <source>正在回读核对…</source>
        <translation>Reading back to check…</translation>
    </message>
    <message>
        <source>模板文件读取失败：%1 %2</source>
        <translation>Cannot read the template: %1 %2</translation>
    </message>
    <message>
        <source>模板文件中没有 [MV47] 段：%1</source>
        <translation>The template has no [MV47] section: %1</translation>
    </message>
    <message>
        <source>未找到模块</source>
        <translation>No module found</translation>
    </message>
    <message>
        <source>读取失败：%1 无应答</source>
        <translation>Reading failed: %1 not answered</translation>
    </message>
    <message>
        <source>写入失败：%1 无应答</source>
        <translation>Writing failed: %1 not answered</translation>
    </message>
    <message>
        <source>写入失败：%1 的值过长</source>
        <translation>Writing failed: the value of %1 is too long</translation>
    </message>
    <message>
        <source>回读不符：%1 为 %2，应为 %3</source>
        <translation>Read back does not match: %1 is %2, should be %3</translation>
    </message>
    <message>
        <source>模块未应答</source>
        <translation>The module did not answer</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>端口 %1 已断开：%2</source>
        <translation>Port %1 went away: %2</translation>
    </message>
</context>
<context>
    <name>ValueCheckTexts</name>
    <message>
        <source>%1应在%2到%3之间！</source>
        <translation>%1 must be between %2 and %3!</translation>
    </message>
    <message>
        <source>%1应为形如192.168.1.1的IP地址！</source>
        <translation>%1 must be an IP address such as 192.168.1.1!</translation>
    </message>
    <message>
        <source>%1应为11位数字！</source>
        <translation>%1 must be 11 digits!</translation>
    </message>
    <message>
        <source>%1应为十六进制数字！</source>
        <translation>%1 must be hexadecimal digits!</translation>
    </message>
    <message>
        <source>%1应为偶数个十六进制数字（每两位一个字节）！</source>
        <translation>%1 must be an even number of hex digits (two per byte)!</translation>
    </message>
    <message>
        <source>%1最多%2个字符！</source>
        <translation>%1 holds at most %2 characters!</translation>
    </message>
    <message>
        <source>%1只能包含英文字母、数字和符号，模块无法保存中文等其他字符！</source>
        <translation>%1 may hold only English letters, digits and symbols: the module cannot store Chinese or other characters!</translation>
    </message>
    <message>
        <source>请选择%1！</source>
        <translation>Choose %1!</translation>
    </message>
    <message>
        <source>%1的值无法写入模块！</source>
        <translation>The value of %1 cannot be written to the module!</translation>
    </message>
</context>
<context>
    <name>WizardTexts</name>
    <message>
        <source>设置向导</source>
        <translation>Setup wizard</translation>
    </message>
    <message>
        <source>设置向导——应用模式</source>
        <translation>Setup wizard — application mode</translation>
    </message>
    <message>
        <source>设置向导——GPRS信道信息</source>
        <translation>Setup wizard — GPRS channel</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>完成设置</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>    本向导可设置模块所需的基本参数，请单击“下一步”继续。若要详细设置某项功能或参数，请点击相关菜单。</source>
        <translation>    This wizard sets the module&apos;s basic parameters. Click &quot;Next&quot; to go on. To set a function or parameter in detail, use its menu.</translation>
    </message>
    <message>
        <source>    请在下框中选择模块工作的“串口地址解析的模式”，也就是选择MV47工作的信道类型的方式。</source>
        <translation>    Choose the module&apos;s &quot;serial address mode&quot; below, that is, how the MV47 chooses its channel.</translation>
    </message>
    <message>
        <source>串口地址解析的模式：</source>
        <translation>Serial address mode:</translation>
    </message>
    <message>
        <source>默认地址</source>
        <translation>The default address</translation>
    </message>
    <message>
        <source>您未选择串口地址解析的模式！</source>
        <translation>You chose no serial address mode!</translation>
    </message>
    <message>
        <source>您未选择地址类型！</source>
        <translation>You chose no address type!</translation>
    </message>
    <message>
        <source>默认手机号为非法手机号！</source>
        <translation>The default phone number is not valid!</translation>
    </message>
    <message>
        <source>请在下框中填写模块在工程中的身份地址：</source>
        <translation>Enter the module&apos;s identity address in the project below:</translation>
    </message>
    <message>
        <source>服务器组建方式：</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>北京岚蔚通信服务器</source>
        <translation>Lanwei (Beijing) server</translation>
    </message>
    <message>
        <source>请在下框中填写模块中心站服务器的网络参数：</source>
        <translation>Enter the network settings of the module&apos;s central station below:</translation>
    </message>
    <message>
        <source>所填写的身份地址</source>
        <translation>The identity address</translation>
    </message>
    <message>
        <source>所填写的端口号</source>
        <translation>The port number</translation>
    </message>
    <message>
        <source>所填写的主IP地址不应为空！</source>
        <translation>The main IP address must not be empty!</translation>
    </message>
    <message>
        <source>所填写的主域名不应为空！</source>
        <translation>The main domain must not be empty!</translation>
    </message>
    <message>
        <source>所填写数据出错了！</source>
        <translation>The data entered are wrong!</translation>
    </message>
    <message>
        <source>警告，输入的IP地址非法，退出设置地址！</source>
        <translation>Warning: the IP address is not valid; the address was not set!</translation>
    </message>
</context>
</TS>
