#pragma once

#include <string>

#include "platform/base/bytes.h"
#include "platform/scene/asset.h"

namespace engine {

/// A file as it is: a script, a table or other data. It is named like its file plus ".bytes": "Main.lua.bytes".
class TextAsset : public Asset {
public:
    explicit TextAsset(Bytes bytes) : m_Bytes(std::move(bytes)) {}

    const Bytes& GetBytes() const { return m_Bytes; }
    /// Without a byte-order mark.
    std::string GetText() const;

private:
    Bytes m_Bytes;
};

}  // namespace engine
