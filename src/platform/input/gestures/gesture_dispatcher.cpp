/*
 * Passes the current touches to the registered recognisers at each Events phase. The list holds
 * them weakly, and m_IsRegistered on the recogniser decides whether it is served.
 */
#include "platform/input/gestures/gesture_dispatcher.h"

#include "platform/input/input.h"
#include "platform/scene/engine.h"

namespace engine {

GestureDispatcher::GestureDispatcher() : m_Step(Engine::On(Phase::Events).Connect([this] { Dispatch(); })) {}

void GestureDispatcher::Add(const std::shared_ptr<GestureRecognizerBase>& recognizer) {
    if (!recognizer || recognizer->m_IsRegistered) return;
    recognizer->m_IsRegistered = true;
    m_Recognizers.push_back(recognizer);
}

void GestureDispatcher::Remove(const std::shared_ptr<GestureRecognizerBase>& recognizer) {
    if (!recognizer) return;
    recognizer->m_IsRegistered = false;
    // Forgetting the fingers and the recognised state here keeps a later frame from firing
    // Completed.
    recognizer->Reset();
    std::erase_if(m_Recognizers, [&](const auto& entry) { return entry.lock() == recognizer; });
}

void GestureDispatcher::Dispatch() {
    std::erase_if(m_Recognizers, [](const auto& entry) { return entry.expired(); });
    const std::vector<Touch> touches = Input::GetTouches();
    // Walks a copy, because listeners may add or remove recognisers meanwhile. One newly added
    // waits for the next dispatch, one removed is skipped by its flag, and the lock keeps the
    // current one alive.
    for (const auto& entry : std::vector(m_Recognizers)) {
        const auto recognizer = entry.lock();
        if (!recognizer || !recognizer->m_IsRegistered) continue;
        // A recogniser whose fingers are missing takes them as cancelled.
        recognizer->Process(m_IsEnabled ? std::span(touches) : std::span<const Touch>());
    }
}

}  // namespace engine
