#pragma once

// Everything a binding file needs; docs/scripting.md shows how to use it.
#include "platform/script/binder/module.h"
