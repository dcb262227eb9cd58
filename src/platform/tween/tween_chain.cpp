/*
 * Runs queued tweens back to back: Append marks each as chained, so that the runner leaves its
 * stepping to the chain, and Play hands the time that one has left over to the next.
 */
#include "platform/tween/tween_chain.h"

#include "platform/base/error.h"

namespace engine {

TweenChain& TweenChain::Append(std::shared_ptr<Tween> tween) {
    if (!tween || tween->m_IsChained) throw Error("a chain takes a tween that is in no other chain");
    const auto* chain = dynamic_cast<const TweenChain*>(tween.get());
    if (chain && chain->Holds(*this)) throw Error("a tween chain cannot hold itself");
    if (!IsRunning()) throw Error("the tween chain has ended");
    tween->m_IsChained = true;
    m_Waiting.push_back(std::move(tween));
    return *this;
}

bool TweenChain::Holds(const Tween& tween) const {
    return &tween == this || std::ranges::any_of(m_Waiting, [&](const auto& member) {
        const auto* chain = dynamic_cast<const TweenChain*>(member.get());
        return chain && chain->Holds(tween);
    });
}

double TweenChain::Play(double seconds) {
    // Those that callbacks append meanwhile wait for the next frame.
    for (size_t count = m_Waiting.size(); count > 0 && !m_Waiting.empty(); --count) {
        const auto current = m_Waiting.front();
        // With a step of 0.4 s, a first tween of 0.3 s returns 0.1, which the second then plays in
        // the same frame.
        seconds = current->Advance(seconds);
        if (seconds < 0) return kGoesOn;
        // Erased by value, not popped, since a callback in Advance may have changed the queue.
        std::erase(m_Waiting, current);
    }
    return m_Waiting.empty() ? seconds : kGoesOn;
}

void TweenChain::SkipToEnd() {
    // Goes through a copy, as completion handlers may change the queue.
    for (const auto& tween : std::deque(m_Waiting)) tween->Complete();
}

void TweenChain::Release() {
    for (const auto& tween : std::exchange(m_Waiting, {})) tween->Stop();
}

}  // namespace engine
