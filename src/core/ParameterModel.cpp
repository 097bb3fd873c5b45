/*
 * Keeps two arrays indexed by slot: the current values and the "before" values. Reads (TakeRead,
 * TakeAll, EmptyReads) go through Read and set both arrays. TakeWrite goes through Hold and sets
 * only the current value, so the two differ until FinishWrite reports the write and, on
 * confirmation, copies the current value into "before".
 */
#include "core/ParameterModel.h"

namespace mv47 {

namespace {

bool IsSlot(int slot) {
    return slot >= 0 && slot < ParamSlotCount;
}

} // namespace

ParameterModel::ParameterModel(QObject* parent) : QObject(parent) {}

const ParamValue& ParameterModel::Value(int slot) const {
    static const ParamValue none;
    return IsSlot(slot) ? values_[size_t(slot)] : none;
}

std::optional<quint32> ParameterModel::Number(int slot) const {
    if (const auto* number = std::get_if<quint32>(&Value(slot)))
        return *number;
    return std::nullopt;
}

void ParameterModel::TakeRead(int slot, const ParamValue& value) {
    if (IsSlot(slot) && Read(slot, value))
        Q_EMIT valueChanged(slot);
}

void ParameterModel::TakeWrite(int slot, const ParamValue& value) {
    if (IsSlot(slot) && Hold(slot, value))
        Q_EMIT valueChanged(slot);
}

void ParameterModel::FinishWrite(int slot, bool confirmed) {
    if (!IsSlot(slot))
        return;
    // Copied before the confirmation overwrites it, so the signal carries the value held until now
    // as "before".
    const ParamValue before = before_[size_t(slot)];
    if (confirmed)
        before_[size_t(slot)] = values_[size_t(slot)];
    Q_EMIT written(slot, before, values_[size_t(slot)], confirmed);
}

void ParameterModel::TakeAll(const ParamValues& values) {
    bool changed = false;
    for (int slot = 0; slot < ParamSlotCount; ++slot)
        changed |= Read(slot, values[size_t(slot)]);
    if (changed)
        Q_EMIT valuesChanged();
}

void ParameterModel::EmptyReads(std::span<const int> readSlots) {
    bool changed = false;
    for (int slot : readSlots)
        if (IsSlot(slot))
            changed |= Read(slot, ParamValue{});
    if (changed)
        Q_EMIT valuesChanged();
}

bool ParameterModel::Read(int slot, const ParamValue& value) {
    before_[size_t(slot)] = value;
    return Hold(slot, value);
}

bool ParameterModel::Hold(int slot, const ParamValue& value) {
    ParamValue& held = values_[size_t(slot)];
    if (held == value)
        return false;
    held = value;
    return true;
}

} // namespace mv47
