#pragma once

#include "core/ParamValue.h"

#include <QObject>
#include <optional>
#include <span>

namespace mv47 {

// The parameters of the module on one link, each slot holding its raw value. Every change is
// announced (one slot's, or many slots' at once), so whatever shows a value follows it at once.
//
// Beside each value the model keeps the one last read from the module (or loaded from a file):
// a write changes the value at once and keeps that "before" until the module confirms the write.
class ParameterModel : public QObject {
    Q_OBJECT
public:
    explicit ParameterModel(QObject* parent = nullptr);

    // The value of a slot; empty for a slot outside 0..50.
    const ParamValue& Value(int slot) const;
    // The value of a code, number or byte slot; nullopt when it holds no number.
    std::optional<quint32> Number(int slot) const;
    const ParamValues& Values() const { return values_; }

    // A value read from the module or loaded: it becomes the value and the "before".
    void TakeRead(int slot, const ParamValue& value);
    // A value about to be written: it becomes the value at once, the "before" stays.
    void TakeWrite(int slot, const ParamValue& value);
    // The module confirmed the write of `slot` (or did not): reports the write, and on
    // confirmation the written value becomes the "before".
    void FinishWrite(int slot, bool confirmed);
    // Every slot at once (a snapshot taken earlier, or empty slots), each as read.
    void TakeAll(const ParamValues& values);
    // Nothing is known of `readSlots` any more (a new read begins): each is emptied as read.
    void EmptyReads(std::span<const int> readSlots);

Q_SIGNALS:
    void valueChanged(int slot);
    // TakeAll and EmptyReads change many slots at once and tell it once, here, not slot by slot.
    void valuesChanged();
    void written(int slot, const mv47::ParamValue& before, const mv47::ParamValue& after,
                 bool confirmed);

private:
    // Each puts `value` into `slot` without telling anyone and is true when the value changed:
    // as read (the "before" too), or only the value.
    bool Read(int slot, const ParamValue& value);
    bool Hold(int slot, const ParamValue& value);

    ParamValues values_{};
    ParamValues before_{};
};

} // namespace mv47
