<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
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
</context>
<context>
    <name>IdentityTexts</name>
    <message>
        <source>是否将身份地址强制修改为 %1？</source>
        <translation>Force the identity address to %1?</translation>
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
    <name>LinkTexts</name>
    <message>
        <source>核对失败：%1 模块为“%2”，写入的是“%3”</source>
        <translation>Check failed: %1 is “%2” in the module, “%3” was written</translation>
    </message>
    <message>
        <source>核对失败！</source>
        <translation>Check failed!</translation>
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
</context>
<context>
    <name>PageTexts</name>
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
    <name>PromptTexts</name>
    <message>
        <source>不保存</source>
        <translation>Don&apos;t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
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
</TS>
