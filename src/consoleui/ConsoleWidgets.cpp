/*
 * Builds the console's widgets in code and returns pointers to them: a log frame on top that takes
 * the spare height, with a send side and a receive side below it, both built by one routine.
 * BuildSide fills a group box's grid row by row, each row a caption label whose buddy is the
 * control, and records the rows so that caption and control are shown or hidden together. A
 * non-null SendExtras pointer makes the send side, adding the line-ending list and the
 * repeated-send controls. The receive side gets read-only boxes sized for the longest text it can
 * show.
 */
#include "consoleui/ConsoleWidgets.h"

#include "console/ConsoleFrames.h"
#include "console/ConsoleModes.h"
#include "console/ConsoleTexts.h"
#include "console/ReceivedFrameLayout.h"
#include "console/TextFormat.h"
#include "consoleui/EvenFont.h"
#include "core/SharedState.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace mv47 {

namespace {

// Names of one side's controls.
struct SideNames {
    // Object names and captions in the order the BuildConsoleControls calls list them; the
    // captions are held by reference and read only while BuildSide runs.
    const char* frame;
    const UiText& frameCaption;
    const char* format;
    const UiText& dataCaption;
    const char* data;
    const char* passiveAddress;
    const char* identityAddress;
    const char* phone;
    const char* kind;
    const char* command;
    const UiText& commandCaption;
};

QLineEdit* MakeEdit(const char* name, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

QLineEdit* MakeCentredEdit(const char* name, const QString& text, int maxLength, QWidget* parent) {
    QLineEdit* edit = MakeEdit(name, parent);
    edit->setAlignment(Qt::AlignCenter);
    // The maximum length is set before the text, so an initial text longer than the maximum would
    // be cut to fit.
    edit->setMaxLength(maxLength);
    edit->setText(text);
    return edit;
}

QPushButton* MakeButton(const char* name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QLabel* MakeCaption(const QString& caption, QWidget* buddy) {
    // The label shares the control's parent, so it sits in the same frame; through the buddy link,
    // the label's shortcut, if its caption has one, moves focus to the control.
    auto* label = new QLabel(caption, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

QHBoxLayout* MakeFormatGroup(const char* name, QButtonGroup*& group, QGridLayout* grid,
                             QWidget* parent) {
    // Button ids equal the TextFormat values, so checkedId() converts straight to TextFormat; Hex
    // is checked at the start.
    group = new QButtonGroup(parent);
    group->setObjectName(QLatin1String(name));
    auto* row = new QHBoxLayout;
    const QString captions[TextFormatCount] = {ConsoleTexts::Hex, ConsoleTexts::Ansi,
                                               ConsoleTexts::Unicode, ConsoleTexts::Utf8};
    for (int id = 0; id < TextFormatCount; ++id) {
        auto* button = new QRadioButton(captions[id], parent);
        // The send group's buttons are named Option1_0 to Option1_3.
        button->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(id));
        group->addButton(button, id);
        row->addWidget(button);
    }
    row->addStretch();
    group->button(int(TextFormat::Hex))->setChecked(true);
    // The row spans both columns at row 0, above every captioned row that AddRow appends; it is
    // returned so the send extras can join it.
    grid->addLayout(row, 0, 0, 1, 2);
    return row;
}

// The line-ending list beside the send encodings, and the repeated send beside "发送数据".
SendExtras AddSendExtras(QHBoxLayout* formatRow, QHBoxLayout* commandRow, QWidget* frame) {
    using namespace ConsoleTexts;
    SendExtras extras;
    extras.lineEnding = new QComboBox(frame);
    extras.lineEnding->setObjectName(QStringLiteral("Combo3"));
    // The item order matches the LineEnding values 0 to 3.
    extras.lineEnding->addItems({NoLineEnding, CrEnding, LfEnding, CrLfEnding});
    formatRow->addWidget(MakeCaption(LineEndingCaption, extras.lineEnding));
    formatRow->addWidget(extras.lineEnding);

    extras.repeat = new QCheckBox(RepeatSend, frame);
    extras.repeat->setObjectName(QStringLiteral("Check1"));
    extras.interval = new QSpinBox(frame);
    extras.interval->setObjectName(QStringLiteral("Text10"));
    extras.interval->setRange(RepeatMinMs, RepeatMaxMs);
    extras.interval->setValue(RepeatDefaultMs);
    commandRow->addWidget(extras.repeat);
    commandRow->addWidget(MakeCaption(RepeatIntervalCaption, extras.interval));
    commandRow->addWidget(extras.interval);
    commandRow->addStretch();
    return extras;
}

ConsoleRow AddRow(QGridLayout* grid, const QString& caption, QWidget* control) {
    QLabel* label = MakeCaption(caption, control);
    // Rows are only ever appended, so rowCount() is the next free row; with the format row at 0,
    // the data row lands at 1.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
    return {label, control};
}

ConsoleSide BuildSide(const SideNames& names, SendExtras* sendExtras, QWidget& window,
                      QBoxLayout* into) {
    using namespace ConsoleTexts;
    // A null extras pointer is what marks the receive side.
    const bool receiving = sendExtras == nullptr;
    auto* frame = new QGroupBox(names.frameCaption, &window);
    frame->setObjectName(QLatin1String(names.frame));
    auto* grid = new QGridLayout(frame);
    ConsoleSide side;
    QHBoxLayout* formatRow = MakeFormatGroup(names.format, side.format, grid, frame);

    side.data = MakeEdit(names.data, frame);
    side.data->setReadOnly(receiving);
    // A received frame's data is shown whole, even the largest as spaced hex.
    side.data->setMaxLength(receiving ? 3 * ConsoleRxBufferSize : SendTextMaxLength);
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
    // The designed kinds fill the list here; Arrange replaces them when the mode's layout lists
    // kinds of its own.
    side.kind->addItems(DesignedKinds());
    side.kindRow = AddRow(grid, KindCaption, side.kind);

    side.command = MakeButton(names.command, names.commandCaption, frame);
    auto* commandRow = new QHBoxLayout;
    if (sendExtras)
        *sendExtras = AddSendExtras(formatRow, commandRow, frame);
    else
        commandRow->addStretch();
    commandRow->addWidget(side.command);
    grid->addLayout(commandRow, grid->rowCount(), 0, 1, 2);
    // The empty row after the command row takes the spare height, so the rows stay packed at the
    // top of the frame.
    grid->setRowStretch(grid->rowCount(), 1);
    into->addWidget(frame);
    return side;
}

} // namespace

void ConsoleRow::SetShown(bool shown) const {
    // Caption and control change together, so a hidden row leaves no label behind.
    caption->setVisible(shown);
    control->setVisible(shown);
}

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
    controls.log->setFont(LogFont());
    logLayout->addWidget(controls.log);

    auto* logCommands = new QHBoxLayout;
    controls.clear = MakeButton("Command4", ClearButton, logFrame);
    controls.saveRecord = MakeButton("Command5", SaveRecordButton, logFrame);
    controls.sentCount = new QLabel(logFrame);
    controls.sentCount->setObjectName(QStringLiteral("Label1"));
    controls.receivedCount = new QLabel(logFrame);
    controls.receivedCount->setObjectName(QStringLiteral("Label2"));
    logCommands->addWidget(controls.clear);
    logCommands->addWidget(controls.saveRecord);
    logCommands->addStretch();
    logCommands->addWidget(controls.sentCount);
    logCommands->addWidget(controls.receivedCount);
    logLayout->addLayout(logCommands);
    // Stretch factor 1 gives the log all the spare height, while the row of sides keeps its
    // natural height.
    layout->addWidget(logFrame, 1);

    auto* sides = new QHBoxLayout;
    layout->addLayout(sides);
    // The two calls differ only in their names and the extras pointer, and only the pointer makes
    // a send side.
    controls.send = BuildSide({"Frame2", SendFrame, "Option1", SendData, "Text2", "Text8", "Text6",
                               "Text4", "Combo1", "Command1", SendButton},
                              &controls.sendExtras, window, sides);
    controls.receive = BuildSide({"Frame3", ReceiveFrame, "Option2", ReceivedData, "Text3", "Text9",
                                  "Text7", "Text5", "Combo2", "Command3", ReceiveButton},
                                 nullptr, window, sides);
    return controls;
}

} // namespace mv47
