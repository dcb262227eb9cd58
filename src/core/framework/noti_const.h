/*
 * Gives senders and receivers one spelling for each message name, since the dispatcher compares
 * the exact text, case included.
 */
#pragma once

/// The names of the messages.
namespace NotiConst {

inline constexpr const char* START_UP = "StartUp";
inline constexpr const char* DISPATCH_MESSAGE = "DispatchMessage";
inline constexpr const char* UPDATE_MESSAGE = "UpdateMessage";
inline constexpr const char* UPDATE_EXTRACT = "UpdateExtract";
inline constexpr const char* UPDATE_DOWNLOAD = "UpdateDownload";
inline constexpr const char* UPDATE_PROGRESS = "UpdateProgress";

}  // namespace NotiConst
