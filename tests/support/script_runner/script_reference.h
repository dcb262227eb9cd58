#pragma once

#include "platform/base/json.h"

/// The Markdown page that lists a surface, as `engine::DescribeSurface` gives it.
std::string ScriptReferencePage(const engine::Json& surface);
