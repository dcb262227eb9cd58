#pragma once

#include "core/framework/base.h"

/// Marks what the facade holds by name.
class IManager {};

/// The base of most managers.
class Manager : public Base, public IManager {};
