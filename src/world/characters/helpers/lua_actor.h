#pragma once

#include <memory>

class Actor;

/// What a script holds an `Actor` by. One that a script makes keeps its actor alive; an actor's own does not, so that
/// the two do not hold each other forever.
class LuaActor {
public:
    explicit LuaActor(std::shared_ptr<Actor> actor) : _kept(actor), _actor(actor) {}

    /// None once an actor that nobody keeps is gone.
    std::shared_ptr<Actor> GetActor() const { return _actor.lock(); }

private:
    friend class Actor;
    LuaActor() = default;

    std::shared_ptr<Actor> _kept;
    std::weak_ptr<Actor> _actor;
};
