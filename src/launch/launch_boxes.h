#pragma once

#include <functional>

#include "platform/scene/common.h"

/// The message boxes through which the launch reports a failure and offers another try.
namespace LaunchBoxes {

/// A unique box whose OK closes it and then calls `onOk`.
void ShowOk(std::string text, std::function<void()> onOk = nullptr);
/// With a Cancel button too. It is not unique, since each of two like questions needs its own answer.
void ShowOkCancel(std::string text, std::function<void()> onOk, std::function<void()> onCancel = nullptr);

Routine ShowOkAndWait(std::string text);
/// Says that `item` has failed to load.
Routine ShowFailureAndWait(std::string item);

/// Runs `store` until it no longer throws. Each failure is logged and waits for the player, who may free some room.
Routine StoreUntilDone(std::string item, std::function<void()> store);

}  // namespace LaunchBoxes
