#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/log.h"

namespace engine {

/// What a signal knows of a listener, whatever its arguments.
struct SignalSlot {
    bool isConnected = true;
    const void* key = nullptr;
};

/// Names one listener of a signal. It may outlive the signal, and dropping it disconnects nothing.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::weak_ptr<SignalSlot> slot) : m_Slot(std::move(slot)) {}

    void Disconnect() {
        if (const auto slot = m_Slot.lock()) slot->isConnected = false;
    }
    bool IsConnected() const {
        const auto slot = m_Slot.lock();
        return slot && slot->isConnected;
    }

private:
    std::weak_ptr<SignalSlot> m_Slot;
};

/// Disconnects its listener when it is destroyed or given another. Keep one beside a listener that captures `this`.
class ScopedConnection : public Connection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : Connection(std::move(connection)) {}
    ScopedConnection(ScopedConnection&&) = default;
    ScopedConnection& operator=(ScopedConnection&& other) {
        Disconnect();
        Connection::operator=(std::move(other));
        return *this;
    }
    ~ScopedConnection() { Disconnect(); }
};

/// Calls its listeners in the order they joined. A listener may add or remove listeners, fire the signal again or
/// destroy it: one added meanwhile waits for the next firing, and one removed is not called any more.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    /// `key`, usually the listening object, lets `Disconnect` find the listener again.
    Connection Connect(Listener listener, const void* key = nullptr) {
        auto slots = std::make_shared<Slots>();
        if (m_Slots) std::ranges::copy_if(*m_Slots, std::back_inserter(*slots), &Slot::isConnected);
        slots->push_back(std::make_shared<Slot>(Slot{{true, key}, std::move(listener)}));
        m_Slots = slots;
        return Connection(slots->back());
    }

    void Disconnect(const void* key) {
        if (!m_Slots) return;
        for (const auto& slot : *m_Slots) {
            if (slot->key == key) slot->isConnected = false;
        }
    }

    void Clear() {
        const auto slots = std::move(m_Slots);
        if (!slots) return;
        for (const auto& slot : *slots) slot->isConnected = false;
    }

    bool IsEmpty() const { return !m_Slots || std::ranges::none_of(*m_Slots, &Slot::isConnected); }

    /// A listener's exception is logged, and the others still run.
    void Fire(Args... args) const {
        const auto snapshot = m_Slots;
        if (!snapshot) return;
        for (const auto& slot : *snapshot) {
            if (slot->isConnected) RunGuarded("listener", [&] { slot->listener(args...); });
        }
    }

private:
    struct Slot : SignalSlot {
        Listener listener;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<const Slots> m_Slots;  // replaced on change, so firing takes its snapshot for free
};

}  // namespace engine
