#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace engine {

/// The calls that components have asked for with `Invoke` and `InvokeRepeating`.
class DelayedCalls {
public:
    /// An interval of 0 or less means once.
    void Add(Component& owner, std::string name, float delay, float interval, std::function<void()> action);
    void Cancel(const Component& owner, std::string_view name);
    bool Has(const Component& owner, std::string_view name) const;

    /// Runs the calls that are due, earliest first, each once at most.
    void RunDue();

private:
    struct Call {
        bool Matches(const Component& component, std::string_view wanted) const {
            return owner == &component && (wanted.empty() || wanted == name);
        }

        Ref<Component> owner;  // none once it is over
        std::string name;
        double due;
        float interval;
        std::function<void()> action;
    };

    std::vector<std::shared_ptr<Call>> m_Calls;
};

}  // namespace engine
