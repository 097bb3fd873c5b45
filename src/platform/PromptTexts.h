#pragma once

#include "core/UiText.h"

#include <QString>

// The captions the standard boxes carry beyond Qt's own translated texts.
namespace mv47::PromptTexts {

// The accept button of every save dialog, "保存" and "另存" alike.
inline constexpr UiText SaveButton = UiText("PromptTexts", "保存");

// The buttons of the question before unsaved work is lost, beside SaveButton.
inline constexpr UiText DiscardButton = UiText("PromptTexts", "不保存");
inline constexpr UiText CancelButton = UiText("PromptTexts", "取消");

} // namespace mv47::PromptTexts
