#pragma once

#include "core/UiText.h"

#include <QString>

// What the program prints on its terminal before any window exists.
namespace mv47::AppTexts {

// %1 the program's name
inline constexpr UiText Usage = UiText(
    "AppTexts",
    "用法：%1 [选项] [参数文件.MV47]\n"
    "MV47设置及测试软件：在串口上查找MV47模块，读写它的参数，把参数保存在 .MV47 "
    "参数文件中，并用测试界面收发数据。\n"
    "给出参数文件时，像“打开”一样打开它，不先显示连接对话框。\n"
    "\n"
    "选项：\n"
    "  -h, --help      显示本帮助并退出\n"
    "  -v, --version   显示版本号并退出\n"
    "  --lang zh|en    界面语言（默认：在“语言 / Language”菜单中选过的，否则按系统语言）\n"
    "\n"
    "Qt 的标准选项（例如 -platform xcb）照常可用。\n"
    "环境变量 MV47_PORT_DIR：存放名为 COM<n> 的串口链接的文件夹，这些串口按所给编号列出。\n");

// %1 the program's name. One line, in place of Qt's abort text when no display can be reached.
inline constexpr UiText NoDisplay =
    UiText("AppTexts", "%1：无法连接图形显示（请检查 DISPLAY 或 WAYLAND_DISPLAY），"
                       "窗口无法显示。请在桌面会话中启动，或在虚拟显示中运行：xvfb-run -a %1\n");

} // namespace mv47::AppTexts
