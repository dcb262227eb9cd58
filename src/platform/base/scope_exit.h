#pragma once

#include <utility>

namespace engine {

/// Runs a function on every way out of a scope, also when a routine is stopped in it.
template <class Function>
class ScopeExit {
public:
    explicit ScopeExit(Function function) : m_Function(std::move(function)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_Function(); }

private:
    Function m_Function;
};

}  // namespace engine
