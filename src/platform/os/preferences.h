#pragma once

#include <string>
#include <string_view>

/// Small values that outlast the process, kept in the data folder. A value is stored by the time its setter returns.
/// A key holds one value of one kind; asking for another kind gives the fallback. When the store cannot be used, that
/// is logged and values last for this run only. Main thread only.
namespace engine::Preferences {

std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

}  // namespace engine::Preferences
