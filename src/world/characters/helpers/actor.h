#pragma once

#include <string>

#include "world/characters/helpers/lua_actor.h"

/// A character's identity, apart from any model, with the handle that scripts would hold it by.
class Actor {
    struct Key {};

public:
    static std::shared_ptr<Actor> Create(int id, std::string name);
    Actor(Key, int id, std::string name) : _id(id), _name(std::move(name)) {}

    int Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const LuaActor& GetLuaActor() const { return _lua_actor; }

private:
    int _id;
    std::string _name;
    LuaActor _lua_actor;
};

/// The one place that characters' identities would be kept. It keeps none yet.
class ActorManager {
public:
    static ActorManager& GetInstance();
};
