#pragma once

#include <string>

#include "platform/base/json.h"

/// Stored preferences that hold any value as JSON text, and day stamps for once-a-day checks.
class PlayerPrefsX {
public:
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    /// A text is stored quoted, as JSON has it.
    static void Set(const std::string& key, const engine::Json& value);
    /// Null when the key does not exist. Throws when its text is not JSON.
    static engine::Json Get(const std::string& key);

    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value);

    static void SaveNowTickByKey(const std::string& key);
    /// Whether local midnight has passed since the stamp. True without a stamp, false with an unreadable one.
    static bool ChecIsNewDayByKey(const std::string& key);
};
