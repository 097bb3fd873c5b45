/*
 * Builds the test console's widgets inside a given window: a read-only log on top, and below it a
 * send side and a receive side built by the same routine. Each side is a group box with a format
 * radio group in its first grid row, a data row, address, phone and kind rows, and a command
 * button. The rows are returned as ConsoleRow label/control pairs so they can be shown or hidden
 * together. Widget object names (Frame1, Text2, Combo1 and so on) come from the SideNames passed
 * for each side, and all pointers go back to the caller in ConsoleControls.
 */
#include "console/ConsoleWidgets.h"

#include "console/ConsoleFrames.h"
#include "console/ConsoleModes.h"
#include "console/ConsoleTexts.h"
#include "console/ReceivedFrameLayout.h"
#include "console/TextFormat.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mv47 {

namespace {

// Names of one side's controls.
struct SideNames {
    const char* frame;
    const QString& frameCaption;
    const char* format;
    const QString& dataCaption;
    const char* data;
    const char* passiveAddress;
    const char* identityAddress;
    const char* phone;
    const char* kind;
    const char* command;
    const QString& commandCaption;
};

// The object name is built from a plain char string through QLatin1String.
QLineEdit* MakeEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// The maximum length is set before the text because QLineEdit::setText cuts text to the current
// maximum; here the start text "1" stays within the limit.
QLineEdit* MakeCentredEdit(const char* name, const QString& text, int maxLength, QWidget* parent) {
    QLineEdit* edit = MakeEdit(name, parent);
    edit->setAlignment(Qt::AlignCenter);
    edit->setMaxLength(maxLength);
    edit->setText(text);
    return edit;
}

// The button ids 0, 1 and 2 are the values the caption order stands for, and they are the values
// the rest of the console reads as TextFormat (ReceivedDataDisplay::ChosenFormat casts the checked
// id). Buttons are named "<group>_<id>", for example "Option1_0".
QButtonGroup* MakeFormatGroup(const char* name, QGridLayout* grid, QWidget* parent) {
    auto* group = new QButtonGroup(parent);
    group->setObjectName(QLatin1String(name));
    auto* row = new QHBoxLayout;
    // The order of these captions must follow the TextFormat values, since the loop index is used
    // as both the button id and the format.
    const QString captions[] = {ConsoleTexts::Hex, ConsoleTexts::Ansi, ConsoleTexts::Unicode};
    for (int id = 0; id < 3; ++id) {
        auto* button = new QRadioButton(captions[id], parent);
        button->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(id));
        group->addButton(button, id);
        row->addWidget(button);
    }
    row->addStretch();
    // Hex is checked at start, so a side always has a chosen format until the user changes it.
    group->button(int(TextFormat::Hex))->setChecked(true);
    // The radio row fills grid row 0 across both columns, so AddRow's first row lands at row 1.
    grid->addLayout(row, 0, 0, 1, 2);
    return group;
}

// Each call appends at rowCount(), the next free row, with the caption in column 0 and the control
// in column 1. The buddy ties the label to the control it names.
ConsoleRow AddRow(QGridLayout* grid, const QString& caption, QWidget* control) {
    QWidget* parent = grid->parentWidget();
    auto* label = new QLabel(caption, parent);
    label->setBuddy(control);
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
    return {label, control};
}

// The send and receive sides differ only here. The receive side makes the data and phone boxes
// read-only. The send side caps the data at SendTextMaxLength and the phone at PhoneLength, while
// the receive side's phone allows PhoneTextMaxLength.
ConsoleSide BuildSide(const SideNames& names, bool receiving, QWidget& window, QBoxLayout* into) {
    using namespace ConsoleTexts;
    auto* frame = new QGroupBox(names.frameCaption, &window);
    frame->setObjectName(QLatin1String(names.frame));
    auto* grid = new QGridLayout(frame);
    ConsoleSide side;
    side.format = MakeFormatGroup(names.format, grid, frame);

    side.data = MakeEdit(names.data, frame);
    if (receiving)
        side.data->setReadOnly(true);
    else
        side.data->setMaxLength(SendTextMaxLength);
    AddRow(grid, names.dataCaption, side.data);

    side.passiveAddress =
        MakeCentredEdit(names.passiveAddress, QStringLiteral("1"), AddressMaxLength, frame);
    side.passiveRow = AddRow(grid, PassiveAddress, side.passiveAddress);
    side.identityAddress =
        MakeCentredEdit(names.identityAddress, QStringLiteral("1"), AddressMaxLength, frame);
    side.identityRow = AddRow(grid, IdentityAddress, side.identityAddress);
    // A received phone number is shown whole, even one of twelve digits (first byte 10 or more).
    side.phone =
        MakeCentredEdit(names.phone, {}, receiving ? PhoneTextMaxLength : PhoneLength, frame);
    if (receiving)
        side.phone->setReadOnly(true);
    side.phoneRow = AddRow(grid, Phone, side.phone);

    side.kind = new QComboBox(frame); // a drop-down list: no text of its own
    side.kind->setObjectName(QLatin1String(names.kind));
    side.kind->addItems(DesignedKinds());
    side.kindRow = AddRow(grid, KindCaption, side.kind);

    side.command = new QPushButton(names.commandCaption, frame);
    side.command->setObjectName(QLatin1String(names.command));
    // The button goes alone into a new last row, right-aligned under the controls.
    grid->addWidget(side.command, grid->rowCount(), 1, Qt::AlignRight);
    // Stretching the empty row after the button pushes spare height below the rows instead of
    // spreading it between them.
    grid->setRowStretch(grid->rowCount(), 1);
    // Sides are added left to right in call order: send first, then receive.
    into->addWidget(frame);
    return side;
}

} // namespace

void ConsoleRow::SetShown(bool shown) const {
    caption->setVisible(shown);
    control->setVisible(shown);
}

// isHidden reports only an explicit hide, so a row reads as shown even while the whole window is
// not yet visible; isVisible would give false then.
bool ConsoleRow::IsShown() const {
    return !control->isHidden();
}

// The layout is installed on the window itself, so the window owns every widget made here.
ConsoleControls BuildConsoleControls(QWidget& window) {
    using namespace ConsoleTexts;
    auto* layout = new QVBoxLayout(&window);

    auto* logFrame = new QGroupBox(LogFrame, &window);
    logFrame->setObjectName(QStringLiteral("Frame1"));
    auto* logLayout = new QVBoxLayout(logFrame);
    ConsoleControls controls;
    controls.log = new QPlainTextEdit(logFrame);
    controls.log->setObjectName(QStringLiteral("Text1"));
    controls.log->setReadOnly(true);
    controls.log->setAccessibleName(LogFrame); // the frame's caption is the log's only caption
    controls.log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    logLayout->addWidget(controls.log);
    // Stretch factor 1 gives the log all spare height, and the sides below keep their natural
    // height.
    layout->addWidget(logFrame, 1);

    auto* sides = new QHBoxLayout;
    layout->addLayout(sides);
    // The fields follow SideNames' order: frame, caption, format group, data caption, data,
    // passive address, identity address, phone, kind, button, button caption. The receive names
    // Text9, Text7, Text5, Combo2, Text3 and Option2 are those listed in ReceiveControls.
    controls.send = BuildSide({"Frame2", SendFrame, "Option1", SendData, "Text2", "Text8", "Text6",
                               "Text4", "Combo1", "Command1", SendButton},
                              false, window, sides);
    controls.receive = BuildSide({"Frame3", ReceiveFrame, "Option2", ReceivedData, "Text3", "Text9",
                                  "Text7", "Text5", "Combo2", "Command3", ReceiveButton},
                                 true, window, sides);
    return controls;
}

} // namespace mv47
