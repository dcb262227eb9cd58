#pragma once

#include <memory>
#include <string>

/// A character's identity, apart from any model.
struct Actor {
    int Id = 0;
    std::string Name;
};

/// What a script holds an `Actor` by.
class LuaActor {
public:
    explicit LuaActor(std::shared_ptr<Actor> actor) : _actor(std::move(actor)) {}

    std::shared_ptr<Actor> GetActor() const { return _actor; }

private:
    std::shared_ptr<Actor> _actor;
};
