#pragma once

#include <set>

#include "core/framework/manager.h"
#include "platform/input/gestures/recognizers.h"

namespace OrvoFramework {

/// The manager "UserInput": one tap and one pan recogniser for native receivers.
class InputManager : public Manager {
public:
    /// Must be removed before it is destroyed.
    class IInputReceiver {
    public:
        virtual void OnGestureTap(engine::TapRecognizer& tap) = 0;
        virtual void OnGesturePan(engine::PanRecognizer& pan) = 0;
        virtual void OnGesturePanComplete(engine::PanRecognizer& pan) = 0;

    protected:
        ~IInputReceiver() = default;
    };

    static constexpr float TapMaxDuration = 0.5F;
    static constexpr float TapMaxDeltaMovement = 5;  // centimetres
    static constexpr float PanMinDistance = 0.5F;    // centimetres

    bool EnableTap() const { return m_enableTap; }
    bool EnablePan() const { return m_enablePan; }
    void SetEnableTap(bool enable);
    void SetEnablePan(bool enable);

    void AddReceiver(IInputReceiver& receiver);
    void RemoveReceiver(IInputReceiver& receiver);
    /// Replaces both recognisers, which forgets the gestures under way. The receivers and the switches stay.
    void ResetInputManager();

private:
    void OnCreate() override;
    void Subscribe(IInputReceiver& receiver);

    std::shared_ptr<engine::TapRecognizer> m_TapRecognizer;
    std::shared_ptr<engine::PanRecognizer> m_PanRecognizer;
    bool m_enableTap = false;
    bool m_enablePan = false;
    std::set<IInputReceiver*> m_allReceivers;
};

}  // namespace OrvoFramework
