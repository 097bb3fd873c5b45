#pragma once

#include "core/SharedState.h"
#include "platform/UserPrompts.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace mv47 {

// The views of the store that Open refreshes, in the order it refreshes them.
enum class StoreView {
    WizardMode,        // Form6: ShowData
    WizardServer,      // Form7: ShowData
    SerialAddressPage, // Form8: UpdataChange
    BasicPage,         // Form9
    SerialChannelPage, // Form10
    GprsChannelPage,   // Form11
    SmsChannelPage,    // Form12
    Overview,          // Form4
};
inline constexpr int StoreViewCount = 8;

// The text of the parameter-source panel for a parameter file: its name without the directory and
// without the extension ".MV47".
QString SourcePanelText(const QString& path);

// The name the New and Save dialogs propose: "SN" and the identity address (slot 29) as four
// upper-case hex digits; empty when the slot holds no address.
QString DefaultFileName(const SharedState& state);

// A chosen name gets the extension ".MV47" unless it ends with it (in any case).
QString WithExtension(const QString& path);

// The four commands of the "文件" menu, and the loader and saver of the current parameter file
// that they share with the pages, the setup wizard and Set all. All four use one file dialog that
// starts with the name it returned last, unless the command proposes a name. Cancelling a dialog
// ends the command without any change.
class FileCommands {
public:
    using PanelSetter = std::function<void(const QString& text)>;
    using ViewRefresh = std::function<void()>;

    FileCommands(SharedState& state, UserPrompts& prompts, PanelSetter setSourcePanel);

    // Registers the refresh of one view; Open calls the registered ones in StoreView order.
    void SetViewRefresh(StoreView view, ViewRefresh refresh);

    void New();  // "新建": chooses the current file; writes nothing
    void Open(); // "打开": chooses the current file, loads it, refreshes every view
    // Open of a file named without the dialog (the program's command line), with Open's
    // messages; true when it was loaded.
    bool OpenNamed(const QString& path);
    bool Save();   // "保存": saves, first choosing a file when there is none; true when saved
    void SaveAs(); // "另存为": chooses a file and saves into it

    // See ParamFile.h; these run Open and Save As when there is no current file.
    bool LoadParamFile();
    bool SaveParamFile();

private:
    // Open and New show an open dialog (New only names a file); New and Save ask before a
    // file that is there is replaced; Open takes only a file that is there.
    enum class Dialog { Open, New, Save };

    // Shows the file dialog; on a choice makes it the current file and returns true.
    bool ChooseCurrentFile(Dialog dialog, const QString& title, const QString& proposedName);
    // Makes a chosen name the current file once it suits the dialog; true when it did.
    bool TakeCurrentFile(Dialog dialog, const QString& title, const QString& chosen);
    // Open once `choose` has made a file current: loads it, or puts the previous file back.
    bool OpenChosen(const std::function<bool()>& choose);
    void ShowSourcePanel();
    void RefreshViews();

    SharedState& state_;
    UserPrompts& prompts_;
    PanelSetter setSourcePanel_;
    std::array<ViewRefresh, StoreViewCount> refreshes_;
    QString lastChosenName_;
};

} // namespace mv47
