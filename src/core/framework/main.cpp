/*
 * Gets the client core started, either at once when the managers' object exists or through a new
 * `Main` on a new object, whose first frame makes the same call.
 */
#include "core/framework/main.h"

#include "core/framework/app_facade.h"

namespace OrvoFramework {
namespace {

constexpr float kLazyStartSeconds = 2;

const RegisterComponent<Main> kMainType("Main");
const RegisterComponent<LazyMain> kLazyMainType("LazyMain");

}  // namespace

void Main::CreateGameManagerObj() {
    if (GameObject::Find(Facade::kGameManagerObjectName)) return AppFacade::Instance().StartUp();
    GameObject::Create(Facade::kGameManagerObjectName)->AddComponent<Main>();
}

void Main::OnFirstFrame() {
    AppFacade::Instance().StartUp();
}

Routine LazyMain::ActivateLater() {
    co_await WaitForSeconds(kLazyStartSeconds);
    // Either object may be unset, or destroyed during the wait.
    if (skillObj) skillObj->SetActive(true);
    if (gameManager) gameManager->SetActive(true);
}

}  // namespace OrvoFramework
