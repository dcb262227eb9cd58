#pragma once

#include <functional>
#include <memory>

#include "platform/scene/object.h"

/// The two stages at a frame's end: deferred destruction, and then giving memory back.
namespace engine::Destruction {

void Schedule(Ref<Object> object, float delay);
void DestroyDue();

void KeepUntilFrameEnd(std::unique_ptr<Object> object);
void Reclaim();
/// Runs `action` once, when the memory of what is destroyed by now has been given back.
void AfterReclaim(std::function<void()> action);

}  // namespace engine::Destruction
