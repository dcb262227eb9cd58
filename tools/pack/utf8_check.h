#pragma once

#include <string>

#include "platform/base/bytes.h"

namespace pack {

/// The client reads scripts and tables as UTF-8, and shows text of another encoding as broken characters. Throws a
/// `ContentError` of the form "SOURCE:LINE:COLUMN: ..." at the first byte that is no part of a UTF-8 character.
void CheckUtf8(const std::string& source, const engine::Bytes& file);

}  // namespace pack
