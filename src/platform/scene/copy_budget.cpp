#include "platform/scene/copy_budget.h"

#include "platform/base/error.h"
#include "platform/base/single.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

int openBudgets = 0;
int objectsMade = 0;  // by the outermost budget that is open
const ClassState kBudgetState(openBudgets, objectsMade);

/// The objects at and below `root`, counted without recursion (a chain may be deep) and only as far as `enough`.
int CountTree(const GameObject& root, int enough) {
    std::vector<const Transform*> pending{&root.transform()};
    int count = 0;
    while (!pending.empty() && count <= enough) {
        const Transform* node = pending.back();
        pending.pop_back();
        ++count;
        pending.insert(pending.end(), node->Children().begin(), node->Children().end());
    }
    return count;
}

int ObjectsLeft() {
    return Single<CopySettings>().mostObjects - objectsMade;
}

[[noreturn]] void Refuse(std::string_view action) {
    throw Error("{0} would make more than {1} objects at once", action, Single<CopySettings>().mostObjects);
}

}  // namespace

CopyBudget::CopyBudget() {
    ++openBudgets;
}

CopyBudget::~CopyBudget() {
    if (--openBudgets == 0) objectsMade = 0;
}

void CopyBudget::SpendOnCopyOf(const GameObject& original) {
    const int objects = CountTree(original, ObjectsLeft());
    if (objects > ObjectsLeft()) Refuse(Format("copying \"{0}\"", original.GetName()));
    objectsMade += objects;
}

void CopyBudget::SpendOnObjectOf(std::string_view source) {
    if (ObjectsLeft() < 1) Refuse(Format("loading \"{0}\"", source));
    ++objectsMade;
}

}  // namespace engine
