/*
 * Delivers a message by its name: a registered command takes it, and the listening views hear it
 * only when there is no such command. The command map and the view list share one mutex, which is
 * held for each lookup or change and released before a command or view runs. Dispatch therefore
 * works on copies taken under that lock.
 */
#include "core/framework/controller.h"

#include <algorithm>

#include "platform/base/single.h"

IController& Controller::Instance() {
    return engine::Single<Controller>();
}

void Controller::RegisterCommand(const std::string& commandName, CommandType commandType) {
    const std::lock_guard lock(m_syncRoot);
    m_commandMap[commandName] = std::move(commandType);
}

void Controller::RemoveCommand(const std::string& commandName) {
    const std::lock_guard lock(m_syncRoot);
    m_commandMap.erase(commandName);
}

// Takes no lock itself, because `FindCommand` does and a `std::mutex` must not be locked twice by
// one thread. Names that only views listen for do not count.
bool Controller::HasCommand(const std::string& commandName) const {
    return FindCommand(commandName) != nullptr;
}

void Controller::RegisterViewCommand(IView& view, const std::vector<std::string>& commandNames) {
    const std::lock_guard lock(m_syncRoot);
    ViewEntry* known = FindView(view);
    if (!known) {
        auto& entry = m_viewCmdMap.emplace_back(ViewEntry{&view, std::nullopt, commandNames});
        if (auto* object = dynamic_cast<engine::Object*>(&view)) entry.object = object;
        return;
    }
    for (const std::string& name : commandNames) {
        if (std::ranges::count(known->names, name) == 0) known->names.push_back(name);
    }
}

void Controller::RemoveViewCommand(IView& view, const std::vector<std::string>& commandNames) {
    const std::lock_guard lock(m_syncRoot);
    ViewEntry* known = FindView(view);
    if (!known) return;
    for (const std::string& name : commandNames) {
        const auto found = std::ranges::find(known->names, name);
        if (found != known->names.end()) known->names.erase(found);
    }
}

void Controller::ExecuteCommand(IMessage& note) {
    // `create` is a copy, so a command may remove or replace its own name while it runs.
    if (const CommandType create = FindCommand(note.GetName())) return create()->Execute(note);
    for (const ViewEntry& entry : ViewsOf(note.GetName())) {
        // An earlier view may have destroyed a later one from this copied list, hence the test
        // right before the call.
        if (!entry.IsGone()) entry.view->OnMessage(note);
    }
}

// The caller must hold the lock. Dropping dead entries first keeps a new view at a reused address
// from inheriting the names of a destroyed one. The returned pointer is good only until the list
// next changes.
Controller::ViewEntry* Controller::FindView(const IView& view) {
    std::erase_if(m_viewCmdMap, [](const ViewEntry& entry) { return entry.IsGone(); });
    const auto found = std::ranges::find(m_viewCmdMap, &view, &ViewEntry::view);
    return found == m_viewCmdMap.end() ? nullptr : &*found;
}

CommandType Controller::FindCommand(const std::string& commandName) const {
    const std::lock_guard lock(m_syncRoot);
    const auto found = m_commandMap.find(commandName);
    return found == m_commandMap.end() ? nullptr : found->second;
}

std::vector<Controller::ViewEntry> Controller::ViewsOf(const std::string& commandName) const {
    const std::lock_guard lock(m_syncRoot);
    std::vector<ViewEntry> listening;
    for (const ViewEntry& entry : m_viewCmdMap) {
        if (std::ranges::count(entry.names, commandName) > 0) listening.push_back(entry);
    }
    return listening;
}
