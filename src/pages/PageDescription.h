/*
 * Bundles what sets one settings page's query and write cycle apart: its object and window names,
 * its two task codes and its four done and failed texts. The factories below give each of the five
 * pages its own description. The pages differ mostly in which done and failed texts they use.
 */
#pragma once

#include "core/TaskCode.h"
#include "pages/PageTexts.h"

#include <QString>

namespace mv47 {

// What tells one settings page's cycle apart from another's: its names, its two link task codes
// and the four texts its query and write end with.
struct PageDescription {
    // The braced lists in the factories fill these fields by position: object name, caption, query
    // task, write task, then query done, query failed, write done and write failed.
    QString objectName; // "Form8" ...
    QString caption;
    // Zero until a factory sets it; each factory below sets both task codes from TaskCode.
    qint16 queryTask = 0;
    qint16 writeTask = 0;
    QString queryDone;
    QString queryFailed;
    QString writeDone;
    QString writeFailed;
};

namespace PageDescriptions {

// Form8 is the only page here that ends a query with ParamQueryDone and QueryFailed.
inline PageDescription AddressMode() {
    return {QStringLiteral("Form8"),    PageTexts::AddressModeCaption, TaskCode::AddressModeQuery,
            TaskCode::AddressModeWrite, PageTexts::ParamQueryDone,     PageTexts::QueryFailed,
            PageTexts::ParamSetDone,    PageTexts::SetFailed};
}

// Form9 reports reads with ParamReadDone and the shorter ReadFailed and SetFailed, unlike Form10
// to Form12.
inline PageDescription BasicApp() {
    return {QStringLiteral("Form9"), PageTexts::BasicAppCaption, TaskCode::BasicAppQuery,
            TaskCode::BasicAppWrite, PageTexts::ParamReadDone,   PageTexts::ReadFailed,
            PageTexts::ParamSetDone, PageTexts::SetFailed};
}

// Form10, Form11 and Form12 share one set of four texts and differ only in names and task codes.
inline PageDescription SerialChannel() {
    return {QStringLiteral("Form10"),     PageTexts::SerialChannelCaption,
            TaskCode::SerialChannelQuery, TaskCode::SerialChannelWrite,
            PageTexts::ParamReadDone,     PageTexts::ParamReadFailed,
            PageTexts::ParamSetDone,      PageTexts::ParamSetFailed};
}

inline PageDescription GprsChannel() {
    return {QStringLiteral("Form11"),   PageTexts::GprsChannelCaption, TaskCode::GprsChannelQuery,
            TaskCode::GprsChannelWrite, PageTexts::ParamReadDone,      PageTexts::ParamReadFailed,
            PageTexts::ParamSetDone,    PageTexts::ParamSetFailed};
}

inline PageDescription SmsChannel() {
    return {QStringLiteral("Form12"),  PageTexts::SmsChannelCaption, TaskCode::SmsChannelQuery,
            TaskCode::SmsChannelWrite, PageTexts::ParamReadDone,     PageTexts::ParamReadFailed,
            PageTexts::ParamSetDone,   PageTexts::ParamSetFailed};
}

} // namespace PageDescriptions

} // namespace mv47
