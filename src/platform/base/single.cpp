/*
 * Keeps the lists behind shutdown and restoring; as function-local statics, they exist even when
 * another file's static initializer registers first.
 */
#include "platform/base/single.h"

#include <vector>

#include "platform/base/log.h"

namespace engine {
namespace {

using Actions = std::vector<std::function<void()>>;

Actions& ShutdownActions() {
    static Actions actions;
    return actions;
}

Actions& Restorers() {
    static Actions restorers;
    return restorers;
}

void RunShutdownActions() {
    // An action may bring another single to life, whose end then joins the list.
    Actions& actions = ShutdownActions();
    while (!actions.empty()) {
        const auto action = std::move(actions.back());
        // Removed before it runs, because the action may itself add to the list.
        actions.pop_back();
        RunGuarded("shutdown", action);
    }
}

}  // namespace

void AtShutdown(std::function<void()> action) {
    ShutdownActions().push_back(std::move(action));
}

void ResetRunState() {
    // Restoring may register new shutdown actions, hence the repeat. Restorers stay listed for the
    // next run.
    do {
        RunShutdownActions();
        for (const auto& restore : Restorers()) restore();
    } while (!ShutdownActions().empty());
}

void ClassState::Remember(std::function<void()> restore) {
    Restorers().push_back(std::move(restore));
}

}  // namespace engine
