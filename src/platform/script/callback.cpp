/*
 * Keeps the entries of a callback in a shared vector that is never edited in place: a change
 * builds another vector and swaps the pointer. Copies of a list are therefore cheap and do not see
 * each other's changes. An empty list is a null pointer and not an empty vector, which Replace
 * upholds and the calls to `back()` depend on.
 */
#include "platform/script/callback.h"

#include <algorithm>

namespace engine {

CallbackList::CallbackList(std::shared_ptr<const Entry> entry) {
    Replace({std::move(entry)});
}

// Entries compare by pointer and in order, so two callbacks made separately from one native
// function differ. Two empty lists are equal.
bool CallbackList::operator==(const CallbackList& other) const {
    return m_Entries && other.m_Entries ? *m_Entries == *other.m_Entries : m_Entries == other.m_Entries;
}

bool CallbackList::IsAlive() const {
    // A function that is set but tests false has lost its state. Native entries have no function
    // set and so never count as closed.
    const auto isClosed = [](const auto& entry) { return entry->script.function.IsSet() && !entry->script.function; };
    return m_Entries && std::ranges::none_of(*m_Entries, isClosed);
}

void CallbackList::Append(const CallbackList& other) {
    if (!other.m_Entries) return;
    if (!m_Entries) {
        m_Entries = other.m_Entries;
        return;
    }
    Entries joined = *m_Entries;
    joined.insert(joined.end(), other.m_Entries->begin(), other.m_Entries->end());
    Replace(std::move(joined));
}

void CallbackList::RemoveFunction(const LuaFunction& function) {
    if (!m_Entries || !function.IsSet()) return;
    const auto callsFunction = [&](const auto& entry) { return entry->script.function == function; };
    Erase(std::ranges::find_if(*m_Entries, callsFunction), 1);
}

void CallbackList::Remove(const CallbackList& other) {
    if (!m_Entries || !other.m_Entries) return;
    // The last entry of `other` decides the case. For native entries, taking [a, b] from [a, b, c,
    // a, b] leaves [a, b, c].
    const ScriptTarget& target = other.m_Entries->back()->script;
    if (!target.function.IsSet()) {
        Erase(std::ranges::find_end(*m_Entries, *other.m_Entries).begin(), other.m_Entries->size());
        return;
    }
    const auto hasTarget = [&](const auto& entry) {
        return entry->script.function == target.function && entry->script.self == target.self;
    };
    Erase(std::ranges::find_if(*m_Entries, hasTarget), 1);
}

void CallbackList::RemoveKey(const void* key) {
    if (!m_Entries) return;
    Entries rest = *m_Entries;
    // A null key matches the entries that were made without one.
    std::erase_if(rest, [key](const auto& entry) { return entry->key == key; });
    Replace(std::move(rest));
}

// Needs a list with entries and an iterator into its current vector; the end iterator means
// nothing was found. Replace comes last because it may free that vector.
void CallbackList::Erase(Entries::const_iterator first, size_t count) {
    if (first == m_Entries->end()) return;
    Entries rest(m_Entries->begin(), first);
    rest.insert(rest.end(), first + static_cast<std::ptrdiff_t>(count), m_Entries->end());
    Replace(std::move(rest));
}

void CallbackList::Replace(Entries entries) {
    m_Entries = entries.empty() ? nullptr : std::make_shared<const Entries>(std::move(entries));
}

}  // namespace engine
