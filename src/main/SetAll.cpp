/*
 * Collects the red controls of the five settings pages into a copy of the store, checks that copy,
 * and commits it to the store and the parameter file. With the port open, it then hands the
 * settable parameters to an item job that writes them one at a time. Run fixes the order of these
 * steps. The job's Done, Failed and Progress signals and the read-back's results return through
 * the constructor's connections to OnWritten, GiveUp, Tell and EndWritten, and each of those ends
 * the write by emitting WriteEnded.
 */
#include "main/SetAll.h"

#include "link/ConfirmedWrites.h"
#include "link/LinkTexts.h"
#include "link/WriteItemSender.h"
#include "link/WriteList.h"
#include "main/ChildWindows.h"
#include "main/MainTexts.h"
#include "pages/PageTexts.h"
#include "pages/SettingsPage.h"
#include "protocol/ParamTable.h"
#include "protocol/ParamText.h"
#include "protocol/ValueCheck.h"

namespace mv47 {

// The job asks SendItem for each index in turn, so the item list handed over in TakeList decides
// what goes out.
SetAll::SetAll(const ToolServices& services, SetAllSources sources, QObject* parent)
    : QObject(parent), services_(services), sources_(std::move(sources)),
      job_(services, TaskCode::SetAllWrite, Timing, [this](int index) { return SendItem(index); }),
      readBack_(services) {
    connect(&job_, &LinkJob::Done, this, &SetAll::OnWritten);
    connect(&job_, &LinkJob::Failed, this, &SetAll::GiveUp);
    connect(&job_, &LinkJob::Progress, this, &SetAll::Progress);
    // A read-back that matches every value ends the write the same way a slow-pace write ends
    // without one.
    connect(&readBack_, &ReadBack::Matched, this, &SetAll::EndWritten);
    connect(&readBack_, &ReadBack::Mismatched, this,
            [this](const QString& id, const QString& held, const QString& written) {
                Tell(LinkTexts::ReadBackMismatch(ParamNameOf(id), held, written));
            });
    connect(&readBack_, &ReadBack::Unanswered, this, [this](const QString& id) {
        Tell(LinkTexts::FailedAt(LinkTexts::ReadBackFailed, ParamNameOf(id)));
    });
}

namespace {

// This order matters to RowsBySlot: when two pages bind the same slot, the page earlier in this
// list keeps it.
const QString* const PageNames[] = {&ChildName::AddressMode, &ChildName::BasicApplication,
                                    &ChildName::SerialChannel, &ChildName::GprsChannel,
                                    &ChildName::SmsChannel};

} // namespace

void SetAll::Run() {
    const std::map<int, const Binding*> rows = RowsBySlot();
    const std::optional<TextTable> taken = TakeRedControls(rows);
    if (!taken)
        return; // told; nothing taken, nothing sent, other jobs go on
    // The writability check runs only with the port open. Offline, the taken texts still reach the
    // store and the file even if they would not encode.
    const bool open = services_.link.IsOpen();
    if (open) {
        const QStringList unwritable = Unwritable(*taken, rows);
        if (!unwritable.isEmpty()) {
            services_.prompts.Warning(MainTexts::SetAllUnwritable(unwritable));
            return;
        }
    }
    // Taking happens only after both checks pass, so a refused Set all leaves the store, the file
    // and the red marks as they were.
    const bool savedToFile = TakeList(*taken);
    if (!open) {
        services_.prompts.Message(LinkTexts::OfflineWriteNotice(savedToFile));
        return;
    }
    services_.session.NoteModuleChanged();
    job_.Start();
    Q_EMIT WriteBegan();
    // Progress starts at zero so the wait box shows, for example, 0 of 33 before the first answer.
    Q_EMIT Progress(0, int(job_.Items().size()));
}

std::map<int, const Binding*> SetAll::RowsBySlot() const {
    std::map<int, const Binding*> rows;
    for (const QString* name : PageNames) {
        if (const SettingsPage* page = Page(*name)) {
            for (const Binding& row : page->Rows()) {
                // Only settable parameters get a row. Because emplace keeps the first row found
                // for a slot, a later page never replaces it.
                if (row.Param().settable)
                    rows.emplace(row.slot, &row);
            }
        }
    }
    return rows;
}

std::optional<TextTable> SetAll::TakeRedControls(const std::map<int, const Binding*>& rows) {
    // Each control reads the store as the parameters before it left it (the SMS content is cut
    // to the identification length taken just before it).
    TextTable taken = ParamTexts(services_.state.Params);
    QStringList problems;
    for (const ParamSpec* param : SettableParams()) {
        const auto row = rows.find(param->slot);
        // An unbound slot or an unmarked control keeps the store's text in `taken`.
        if (row == rows.end() || !row->second->form->IsMarked())
            continue;
        const Binding& binding = *row->second;
        const std::optional<QString> text = binding.form->Take(taken);
        if (!text)
            continue;
        // Problems are gathered rather than returned, so one warning names every bad field. The
        // text still goes into `taken`, so later rows, such as the SMS content after its length,
        // read what was entered.
        if (const std::optional<QString> problem =
                binding.form->Problem(*text, *param, binding.Name(), binding.Range()))
            problems << *problem;
        taken[size_t(param->slot)] = *text;
    }
    if (!problems.isEmpty()) {
        services_.prompts.Warning(problems.join(QLatin1Char('\n')));
        return std::nullopt;
    }
    return taken;
}

QStringList SetAll::Unwritable(const TextTable& store,
                               const std::map<int, const Binding*>& rows) const {
    QStringList names;
    for (const ParamSpec* param : SettableParams()) {
        const auto row = rows.find(param->slot);
        const bool bound = row != rows.end();
        // A slot with no page row is checked against its encoding range alone and named by its id.
        const QString& text = store[size_t(param->slot)];
        if (IsWritableText(*param, text, bound ? row->second->Range() : EncodingRange(*param)))
            continue;
        names << (bound ? row->second->Name() : param->id.toString());
    }
    return names;
}

bool SetAll::TakeList(const TextTable& store) {
    // Every slot of the table is written back, not only the settable ones, each text turned into
    // its value.
    for (int slot = 0; slot < TableSize; ++slot)
        services_.state.Params.TakeWrite(slot, ValueOfText(slot, store[size_t(slot)]));
    QList<WriteItem> items;
    for (const ParamSpec* param : SettableParams())
        items.append({param->id.toString(), store[size_t(param->slot)], WriteItem::NoSlot, {}});
    job_.SetItems(items);
    // An unset saveParamFile counts as not saved.
    const bool saved = sources_.saveParamFile && sources_.saveParamFile();
    for (const QString* name : PageNames) {
        if (SettingsPage* page = Page(*name))
            page->SetBrack();
    }
    return saved;
}

SettingsPage* SetAll::Page(const QString& formName) const {
    return sources_.page ? sources_.page(formName) : nullptr;
}

bool SetAll::SendItem(int index) {
    const QList<WriteItem>& items = job_.Items();
    // The position is one-based: index 0 of 33 items is reported as 1 of 33.
    services_.session.ReportItemInFlight(LinkSession::ItemAction::Write, items.at(index).id,
                                         index + 1, int(items.size()));
    if (SendWriteItem(services_, items.at(index)))
        return true;
    Q_EMIT WriteEnded(); // the write ends at a value too long for a frame
    return false;
}

void SetAll::OnWritten() {
    // Only the fast pace reads the values back. Otherwise the write ends as soon as the last item
    // is answered.
    if (services_.link.Pace() == LinkPace::Fast)
        readBack_.Start(job_.Items());
    else
        EndWritten();
}

void SetAll::EndWritten() {
    Q_EMIT WriteEnded();
    Q_EMIT AllWritten(int(job_.Items().size()));
}

void SetAll::Tell(const QString& message) {
    // WriteEnded is emitted first so the wait box is gone before the warning appears.
    Q_EMIT WriteEnded();
    services_.prompts.Warning(message);
}

void SetAll::GiveUp() {
    // The parameter named is the one at the job's current index when it gave up.
    Tell(LinkTexts::FailedAt(PageTexts::SetFailed, ParamNameOf(job_.IdAt(job_.Index())),
                             ConfirmedWrites(services_.state.Params, job_)));
}
} // namespace mv47
