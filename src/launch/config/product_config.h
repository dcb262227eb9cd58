#pragma once

#include <map>

#include "launch/config/json_config_base.h"

/// The store's product id for each of the game's own item ids.
class ProductConfig : public JsonConfigBase {
public:
    static ProductConfig& Instance() { return Single<ProductConfig>(); }
    /// False when the file server has no products for this application.
    static bool hasSeverConfig;

    /// The item's own id where the store has none for it.
    std::string GetProductId(const std::string& itemLocalId) const;
    void Clear() { productDic.clear(); }

private:
    void _Parse(const engine::FieldReader& data) override;

    std::map<std::string, std::string> productDic;
};
