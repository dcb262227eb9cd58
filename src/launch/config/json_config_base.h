#pragma once

#include <filesystem>

#include "platform/scene/common.h"
#include "platform/scene/fields/field_reader.h"

/// A configuration file of the file server. A load that fails is logged, gives false and leaves the earlier content.
class JsonConfigBase {
public:
    virtual ~JsonConfigBase() = default;

    /// `source` names the file in the log.
    bool Load(engine::ByteView bytes, const std::string& source = "configuration");
    bool Load(const std::filesystem::path& filepath);

protected:
    /// Throws on a missing key or a value of the wrong kind, before it has changed anything.
    virtual void _Parse(const engine::FieldReader& /*data*/) {}
    virtual void _Save2String(engine::ByteView /*bytes*/) {}

private:
    void ParseText(engine::ByteView bytes, const std::string& source);
};
