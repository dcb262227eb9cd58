/*
 * Hides its object on enabling and shows it after the delay; the flag marks its own activation, so
 * OnEnabled does not start another round.
 */
#include "services/components/delay.h"

namespace {

const RegisterComponent<Delay> kDelayType("Delay");

}  // namespace

void Delay::OnEnabled() {
    if (!m_bIsActiveBySelf) Restart();
}

void Delay::Restart() {
    CancelInvoke();
    Invoke("DelayFunc", delayTime, [this] { DelayFunc(); });
    gameObject().SetActive(false);
}

void Delay::DelayFunc() {
    m_bIsActiveBySelf = true;
    gameObject().SetActive(true);
    m_bIsActiveBySelf = false;
}
