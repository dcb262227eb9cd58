/*
 * Creates each actor under a shared pointer first, because its script handle's weak link can only
 * be set from one.
 */
#include "world/characters/helpers/actor.h"

#include "platform/base/single.h"

std::shared_ptr<Actor> Actor::Create(int id, std::string name) {
    const auto actor = std::make_shared<Actor>(Key{}, id, std::move(name));
    actor->_lua_actor._actor = actor;
    return actor;
}

ActorManager& ActorManager::GetInstance() {
    return engine::Single<ActorManager>();
}
