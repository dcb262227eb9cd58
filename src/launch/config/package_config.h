#pragma once

#include <set>

#include "launch/config/json_config_base.h"

/// "package.json": the number that each application adds to its channel.
class PackageConfig : public JsonConfigBase {
public:
    struct Group {
        int id = 0;
        std::string name;
        /// Application identifiers, each with or without "@" and a version code.
        std::set<std::string> packages;
    };

    /// An entry that names this build's version code goes before one that does not. Null when there is none.
    const Group* FindPackage(const std::string& package) const;

private:
    void _Parse(const engine::FieldReader& data) override;

    std::vector<Group> _groups;
};

/// "package_config.json": where each application's product configuration lies.
class EnhancedPackageConfig : public JsonConfigBase {
public:
    struct ProductUrlGroup {
        std::string productUrl;
        std::set<std::string> packages;
    };

    static EnhancedPackageConfig& Instance() { return Single<EnhancedPackageConfig>(); }

    /// This application's entry, chosen as `PackageConfig::FindPackage` does.
    const ProductUrlGroup* FindProductPackage() const;
    void Clear() { productUrlGroups.clear(); }

    /// The whole file, for scripts.
    std::string ConfigStr;

private:
    void _Parse(const engine::FieldReader& data) override;
    void _Save2String(engine::ByteView bytes) override { ConfigStr = engine::ToText(bytes); }

    std::vector<ProductUrlGroup> productUrlGroups;
};
