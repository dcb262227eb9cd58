/*
 * Shows the connecting overlay and takes it down again, either with an object's lifetime or by the
 * static pair.
 */
#include "net/login/connecting_wait.h"

#include "core/ui/overlays/ui_waiting_panel_manager.h"
#include "platform/scene/engine.h"

ConnectingWait::ConnectingWait() : m_Overlay(UI_Waiting_Panel_Manager::GetInstance()) {
    Show();
}

void ConnectingWait::End() {
    // Emptying the pointer makes a second End, such as the destructor's, do nothing.
    const auto overlay = std::exchange(m_Overlay, {}).lock();
    if (!overlay || engine::Engine::IsShuttingDown()) return;
    // The destructor comes through here, and an exception that left it would end the program.
    engine::RunGuarded("hiding the waiting overlay", [&] { overlay->HideUI(FloatType::NETCONNECTING); });
}

void ConnectingWait::Show() {
    UI_Waiting_Panel_Manager::GetInstance()->ShowUI(FloatType::NETCONNECTING);
}

void ConnectingWait::Hide() {
    UI_Waiting_Panel_Manager::GetInstance()->HideUI(FloatType::NETCONNECTING);
}
