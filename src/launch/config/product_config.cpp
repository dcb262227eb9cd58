/*
 * Maps item ids to store ids, falling back to the item's own id.
 */
#include "launch/config/product_config.h"

#include "launch/config/config_values.h"

using namespace engine;

bool ProductConfig::hasSeverConfig = false;
const ClassState kProductConfigState(ProductConfig::hasSeverConfig);

std::string ProductConfig::GetProductId(const std::string& itemLocalId) const {
    const auto found = productDic.find(itemLocalId);
    if (found == productDic.end()) {
        Log::Error("找不到商品id:{0}", itemLocalId);
        return itemLocalId;
    }
    // A null in the file was read as an empty text, so such an item falls back without an error in
    // the log.
    return found->second.empty() ? itemLocalId : found->second;
}

void ProductConfig::_Parse(const FieldReader& data) {
    std::map<std::string, std::string> products;
    if (!data.IsNull()) {
        data.ForEachMember(
            [&](const std::string& item, const FieldReader& id) { ConfigValues::Read(products[item], id); });
    }
    productDic = std::move(products);
    // Set even when the file is null and the map is empty; `Clear` does not reset it.
    hasSeverConfig = true;
}
