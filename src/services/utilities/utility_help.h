#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/scene/common.h"

namespace engine {
class HttpRequest;
}

/// Small stateless helpers for hierarchies, colours, durations, dates and files.
class UtilityHelp {
public:
    using EventHandler = std::function<void(GameObject&)>;
    using OnPostWWWFinish = std::function<void(engine::HttpRequest&)>;

    static void Assert(bool condition);

    /// Depth first below the parent, inactive objects included.
    static Ref<Transform> FindInChildren(const Ref<Transform>& parent, std::string_view name);
    static Ref<GameObject> FindObjectInChildren(const Ref<Transform>& parent, std::string_view name);
    /// The object itself and every descendant, parents first.
    static void ForeachChildDo(const Ref<GameObject>& object, const EventHandler& handler);
    static void SetChildrenActive(const Ref<GameObject>& object, bool active);
    template <class T>
    static Ref<T> GetOrAddComponent(const Ref<GameObject>& object) {
        return object ? object->GetOrAddComponent<T>() : nullptr;
    }

    static Color RGBColor(int red, int green, int blue);
    static std::string RGB16Str(int red, int green, int blue);

    /// 90061 seconds read "1d01h01m01s" or "1:01:01:01".
    static std::string GetDetailTimeSringWithDHMS_colon(int seconds, bool needTimeWord);
    /// "1d1h1m1s", always with minutes and seconds.
    static std::string GetDetailTimeSringWithDHMS(int seconds);
    /// The same without the units that are 0.
    static std::string GetDetailTimeSringWithChineseDHMS(int seconds);
    /// The two leading units only: "1d1h".
    static std::string GetDetailTimeSringWithHMS(int seconds, bool needTimeWord);
    /// "3d", "2h", "5m" or plain seconds; "--" and, after logging, anything else give 0.
    static int GetPeriodSeconds(std::string_view timeStr);

    static engine::DateTime GetLocalDTBySec(double seconds);
    /// From "2024-03-05" and "12:30:00". What does not read is logged and gives the current UTC time, or `now`.
    static engine::DateTime ConvertDateTime(std::string_view DateStr, std::string_view TimeStr);
    static engine::DateTime ConvertDateTime(const engine::DateTime& now, std::string_view TimeStr);

    static int GetMaxValueFromList(const std::vector<int>& valueList);
    /// 0 to 1; 0 when either is not positive.
    static float GetPercent(float present, float max);
    /// In UTF-16 units, despite the name.
    static int GetStringByteLen(std::string_view text);
    /// The first `maxLen` / 3 units.
    static std::string GetStringByteLenWithMaxLen(std::string_view text, int maxLen);

    /// Posts a form, logs the outcome and then calls `onFinish`.
    static Routine PostWWW(std::string url, std::map<std::string, std::string> postData, OnPostWWWFinish onFinish);

    /// A text file as UTF-8, whichever encoding its byte-order mark names.
    static Bytes ReadAllBytes(const std::filesystem::path& path);
    static Bytes ReadAllBytes2(const std::filesystem::path& path);
    static bool CheckFileExists(const std::filesystem::path& path);
};
