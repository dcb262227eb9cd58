#pragma once

#include "platform/scene/common.h"

template <auto event>
struct EventProperty;

/// Accessors for an event that scripts may assign to. An event cannot be replaced by another object, so assigning nil,
/// the one other value it could take, empties it.
template <class Owner, class Event, Event Owner::*event>
struct EventProperty<event> {
    static Event& Get(Owner& owner) { return owner.*event; }
    static void Set(Owner& owner, Event* value) {
        if (value && value != &(owner.*event)) throw engine::Error("only nil can be assigned; use AddListener");
        if (!value) (owner.*event).Clear();
    }
};
