#pragma once

#include <string_view>

namespace engine {

class GameObject;

/// What one copy may make; reach it as `Single<CopySettings>()`.
struct CopySettings {
    /// Far above any real template. A tree that comes to hold copies of itself doubles with every copy, and this stops
    /// it long before the memory fills.
    int mostObjects = 10'000;
};

/// Counts the objects that one copy makes, or one load with the copies that it names, against
/// `CopySettings::mostObjects`. Whatever is copied while one is open counts against that one, so nesting cannot
/// multiply the bound. Main thread only.
class CopyBudget {
public:
    CopyBudget();
    ~CopyBudget();
    CopyBudget(const CopyBudget&) = delete;
    CopyBudget& operator=(const CopyBudget&) = delete;

    /// Before copying `original` with all below it; throws, naming it, when that would pass the bound.
    void SpendOnCopyOf(const GameObject& original);
    /// Before a load makes one object that `source` describes; throws, naming it, past the bound.
    void SpendOnObjectOf(std::string_view source);
};

}  // namespace engine
