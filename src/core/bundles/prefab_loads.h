#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/common.h"

/// The template loads that callers can cancel by id. Every load takes one reference on the template's bundle, and this
/// sees to it that exactly one goes back, in whatever order the answer, a cancellation and the release come.
class PrefabLoads {
public:
    using CallBack = std::function<void(Ref<GameObject>)>;

    /// The callback may run before this returns.
    int Start(const std::string& name, CallBack callback);
    void CloseCallBack(int id);
    /// Ends one load of the template.
    void Release(const std::string& name);
    /// Forgets everything; the next id is 1.
    void Reset();

private:
    struct Pending {
        std::string name;
        CallBack callback;
        bool isReleased = false;  // its reference goes back as soon as it has been answered
    };

    int AddCallBack(const std::string& name, CallBack callback);
    void DoCallBack(int id, const std::string& name, const Ref<GameObject>& prefab);
    bool ReleasePending(const std::string& name);

    int m_iCallBackID = 0;
    std::map<int, Pending> m_kCallBackDict;
    std::map<std::string, int> m_Answered;   // loads that hold their reference
    std::map<std::string, int> m_Cancelled;  // loads whose answer gives it back, so that their release must not
};
