/*
 * Implements the file menu over the shared state. Each command first makes a file current through
 * ChooseCurrentFile or TakeCurrentFile, which set CurrentFile and FileEnabled, then loads or saves
 * it and updates the source panel. Open goes through OpenChosen, which puts the previous file back
 * when loading fails and otherwise refreshes the registered views.
 */
#include "files/FileCommands.h"

#include "core/StoreSlots.h"
#include "files/FileTexts.h"
#include "files/ParamFile.h"

#include <QDir>
#include <QFileInfo>

namespace mv47 {

QString SourcePanelText(const QString& path) {
    QString name = QFileInfo(path).fileName();
    // The extension is matched in any case, so "a.mv47" also becomes "a".
    if (name.endsWith(FileTexts::Extension, Qt::CaseInsensitive))
        name.chop(FileTexts::Extension.size());
    return FileTexts::SourcePanelPrefix + name;
}

QString DefaultFileName(const SharedState& state) {
    const std::optional<quint32> address = state.Params.Number(Slot::IdentityAddress);
    if (!address)
        return {};
    // The address is padded to four hex digits, then upper-cased, so 0x1A gives "001A". The width
    // is only a minimum, so a larger address gives more digits.
    return FileTexts::DefaultNamePrefix +
           QStringLiteral("%1").arg(*address, 4, 16, QLatin1Char('0')).toUpper();
}

QString WithExtension(const QString& path) {
    if (path.endsWith(FileTexts::Extension, Qt::CaseInsensitive))
        return path;
    return path + FileTexts::Extension;
}

FileCommands::FileCommands(SharedState& state, UserPrompts& prompts, PanelSetter setSourcePanel)
    : state_(state), prompts_(prompts), setSourcePanel_(std::move(setSourcePanel)) {}

void FileCommands::SetViewRefresh(StoreView view, ViewRefresh refresh) {
    refreshes_[static_cast<size_t>(view)] = std::move(refresh);
}

bool FileCommands::ChooseCurrentFile(Dialog dialog, const QString& title,
                                     const QString& proposedName) {
    // An empty proposal falls back to the name chosen last, so the dialog starts with it.
    const QString initialName = proposedName.isEmpty() ? lastChosenName_ : proposedName;
    const std::optional<QString> chosen =
        dialog == Dialog::Save ? prompts_.SaveFile(title, FileTexts::DialogFilter, initialName)
                               : prompts_.OpenFile(title, FileTexts::DialogFilter, initialName);
    // A cancelled dialog, or an empty name, changes nothing.
    if (!chosen || chosen->isEmpty())
        return false;
    return TakeCurrentFile(dialog, title, *chosen);
}

bool FileCommands::TakeCurrentFile(Dialog dialog, const QString& title, const QString& chosen) {
    // The extension is added before the existence check, so the name checked and stored is the one
    // with the extension.
    const QString path = WithExtension(chosen);
    const QFileInfo existing(path);
    if (dialog == Dialog::Open) {
        if (!existing.exists()) {
            prompts_.Warning(FileTexts::OpenedFileMissing); // the store and the panel stay
            return false;
        }
    } else if (existing.exists() &&
               !prompts_.Question(FileTexts::ReplaceQuestion.arg(QDir::toNativeSeparators(path)),
                                  title)) {
        return false; // a file is only replaced when the user says so
    }
    lastChosenName_ = path;
    state_.CurrentFile = lastChosenName_;
    state_.FileEnabled = true;
    return true;
}

void FileCommands::ShowSourcePanel() {
    if (setSourcePanel_)
        setSourcePanel_(SourcePanelText(state_.CurrentFile));
}

void FileCommands::RefreshViews() {
    for (const ViewRefresh& refresh : refreshes_)
        if (refresh)
            refresh();
}

void FileCommands::New() {
    if (ChooseCurrentFile(Dialog::New, FileTexts::NewTitle, DefaultFileName(state_)))
        ShowSourcePanel();
}

void FileCommands::Open() {
    OpenChosen([this] { return ChooseCurrentFile(Dialog::Open, FileTexts::OpenTitle, {}); });
}

bool FileCommands::OpenNamed(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // OpenChosen calls the lambda before it returns, while absolute still exists. The title is
    // empty because no dialog is shown.
    return OpenChosen([this, &absolute] { return TakeCurrentFile(Dialog::Open, {}, absolute); });
}

bool FileCommands::OpenChosen(const std::function<bool()>& choose) {
    // These are kept before choose overwrites them, so that a failed load can restore them.
    const QString previousFile = state_.CurrentFile;
    const bool previouslyEnabled = state_.FileEnabled;
    if (!choose())
        return false;
    if (!LoadParamFile()) {
        // An unreadable file changes nothing: the store, the current file and the views stay.
        state_.CurrentFile = previousFile;
        state_.FileEnabled = previouslyEnabled;
        return false;
    }
    RefreshViews();
    ShowSourcePanel();
    return true;
}

bool FileCommands::Save() {
    if (!HasUsablePath(state_) &&
        !ChooseCurrentFile(Dialog::Save, FileTexts::SaveTitle, DefaultFileName(state_)))
        return false;
    // The panel is updated even when the save fails, because the file was already made current.
    const bool saved = SaveParamFile();
    ShowSourcePanel();
    return saved;
}

void FileCommands::SaveAs() {
    if (!ChooseCurrentFile(Dialog::Save, FileTexts::SaveAsTitle, {}))
        return;
    SaveParamFile();
    ShowSourcePanel();
}

bool FileCommands::LoadParamFile() {
    return mv47::LoadParamFile(state_, prompts_, [this] { Open(); });
}

bool FileCommands::SaveParamFile() {
    return mv47::SaveParamFile(state_, prompts_, [this] { SaveAs(); });
}

} // namespace mv47
