#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/scene/routines/routine.h"

namespace engine {

class AsyncOperation;

/// Where in a frame a waiting routine goes on.
enum class ResumePoint { AfterFrame, AfterFixedStep, EndOfFrame };

/// What a routine can `co_await` besides another routine. Make one with the functions below.
class [[nodiscard]] Wait {
public:
    using Condition = std::function<bool()>;

    explicit Wait(ResumePoint point, Condition condition = nullptr, bool mayBeOverAtOnce = false);

    bool await_ready() const;
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}

private:
    ResumePoint m_Point;
    Condition m_Condition;
    bool m_MayBeOverAtOnce;
};

/// Goes on in the next frame, after every `OnFrame`.
Wait NextFrame();
/// Ends in the first later frame by which that much game time has passed.
Wait WaitForSeconds(float seconds);
Wait WaitForSecondsRealtime(float seconds);
Wait WaitForFixedUpdate();
/// After the frame is drawn, also headless.
Wait WaitForEndOfFrame();
/// These two cost no frame when the work is over already.
Wait WaitFor(std::shared_ptr<const AsyncOperation> operation);
Wait WaitFor(RoutineHandle routine);

/// Tests at once and then every frame. Capture by reference: the routine's variables outlive the wait.
template <class Predicate>
Wait WaitUntil(Predicate predicate) {
    static_assert(std::is_trivially_destructible_v<Predicate>, "g++ 12 destroys captures twice inside co_await");
    return Wait(ResumePoint::AfterFrame, predicate, true);
}

template <class Predicate>
Wait WaitWhile(Predicate predicate) {
    return WaitUntil([predicate] { return !predicate(); });
}

}  // namespace engine
