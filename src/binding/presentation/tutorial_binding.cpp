/*
 * Gives scripts the tutorial helper and the circle that focuses on a target. Entries go directly
 * to C++ members except for CoypBatch, which passes through a function that accepts a missing
 * list.
 */
#include "binding/binding.h"
#include "presentation/tutorial/tutorial_helper.h"

namespace {

void CoypBatch(TutorialHelper& helper, const std::optional<std::vector<std::string>>& paths,
               const Ref<Transform>& parent) {
    // Without a list the call does nothing and the helper is not touched. An empty list still
    // counts as given and is passed on.
    if (paths) helper.CoypBatch(*paths, parent);
}

void BindTutorial(script::Module& module) {
    module.Enum<ElementSide>("ElementSide");
    // The false default fills the last parameter of FindGameObject, the entry before it. CoypBatch
    // names the function above, not the member, and scripts use this same spelling.
    module.Class<TutorialHelper, Component>("TutorialHelper")
        .Method("FindGameObject", &TutorialHelper::FindGameObject)
        .Defaults(false)
        .Method("SetTarget", &TutorialHelper::SetTarget)
        .Method("ArrowFollow", &TutorialHelper::ArrowFollow)
        .Method("ReleaseFollow", &TutorialHelper::ReleaseFollow)
        .Method("ForwardEvent", &TutorialHelper::ForwardEvent)
        .Method("Wait", &TutorialHelper::Wait)
        .Method("CoypBatch", CoypBatch)
        .Field("FindAction", &TutorialHelper::FindAction)
        .Field("AnyClickAction", &TutorialHelper::AnyClickAction)
        .Field("EventAction", &TutorialHelper::EventAction)
        .Field("Circle", &TutorialHelper::Circle);
    module.Class<TutorialCircle, Component>("TutorialCircle")
        .Method("FocusTarget", &TutorialCircle::FocusTarget)
        .Method("RefreshCenter", &TutorialCircle::RefreshCenter)
        .Method("HideCirlce", &TutorialCircle::HideCirlce)
        .Field("IsHollowEvent", &TutorialCircle::IsHollowEvent)
        .Field("MaxRadius", &TutorialCircle::MaxRadius)
        .Field("AnimTime", &TutorialCircle::AnimTime);
}

const RegisterBinding kTutorialBinding(BindTutorial);

}  // namespace
