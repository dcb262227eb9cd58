/*
 * Feeds the gestures of one tap and one pan recogniser to a set of native receivers. Two switches
 * decide which recogniser is registered with the gesture dispatcher. Switches and receivers are
 * kept apart from the recognisers, so they survive when those are replaced.
 */
#include "core/input/input_manager.h"

#include "platform/input/gestures/gesture_dispatcher.h"

using namespace engine;

namespace OrvoFramework {

namespace {

const RegisterComponent<InputManager> kInputManagerType("InputManager");

void SetRegistered(const std::shared_ptr<GestureRecognizerBase>& recognizer, bool isRegistered) {
    if (!recognizer) return;
    if (isRegistered) {
        Single<GestureDispatcher>().Add(recognizer);
    } else {
        Single<GestureDispatcher>().Remove(recognizer);
    }
}

}  // namespace

void InputManager::OnCreate() {
    ResetInputManager();
    SetEnableTap(true);
    SetEnablePan(true);
}

void InputManager::SetEnableTap(bool enable) {
    // `std::exchange` stores the new value and yields the old one, so a repeated call with the
    // same value does not register twice.
    if (std::exchange(m_enableTap, enable) != enable) SetRegistered(m_TapRecognizer, enable);
}

void InputManager::SetEnablePan(bool enable) {
    if (std::exchange(m_enablePan, enable) != enable) SetRegistered(m_PanRecognizer, enable);
}

void InputManager::ResetInputManager() {
    // The old recognisers leave the dispatcher before their pointers are overwritten; on the first
    // call both are null and skipped.
    SetRegistered(m_TapRecognizer, false);
    SetRegistered(m_PanRecognizer, false);
    m_TapRecognizer = std::make_shared<TapRecognizer>(TapMaxDuration, TapMaxDeltaMovement);
    m_PanRecognizer = std::make_shared<PanRecognizer>(PanMinDistance);
    for (IInputReceiver* receiver : m_allReceivers) Subscribe(*receiver);
    SetRegistered(m_TapRecognizer, m_enableTap);
    SetRegistered(m_PanRecognizer, m_enablePan);
}

void InputManager::AddReceiver(IInputReceiver& receiver) {
    // A receiver added before the recognisers exist is only remembered; `ResetInputManager`
    // subscribes it later.
    if (m_allReceivers.insert(&receiver).second && m_TapRecognizer) Subscribe(receiver);
}

void InputManager::RemoveReceiver(IInputReceiver& receiver) {
    if (!m_allReceivers.erase(&receiver) || !m_TapRecognizer) return;
    m_TapRecognizer->Recognized.Disconnect(&receiver);
    m_PanRecognizer->Recognized.Disconnect(&receiver);
    m_PanRecognizer->Completed.Disconnect(&receiver);
}

void InputManager::Subscribe(IInputReceiver& receiver) {
    TapRecognizer& tap = *m_TapRecognizer;
    PanRecognizer& pan = *m_PanRecognizer;
    // The receiver's address tags each connection, and `RemoveReceiver` disconnects by that same
    // address.
    tap.Recognized.Connect([&] { receiver.OnGestureTap(tap); }, &receiver);
    pan.Recognized.Connect([&] { receiver.OnGesturePan(pan); }, &receiver);
    pan.Completed.Connect([&] { receiver.OnGesturePanComplete(pan); }, &receiver);
}

}  // namespace OrvoFramework
