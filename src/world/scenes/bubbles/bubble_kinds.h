/*
 * Holds, as compile-time data, the template name and part paths of the three standard bubble
 * kinds. PreLoadPrefab walks the table and loads the template of each entry under its type.
 */
#pragma once

#include <array>

#include "world/scenes/bubbles/bubble_info.h"

/// A standard kind of bubble: its template, and the paths of the parts that it has.
struct BubbleKind {
    // The key of the template in m_prefabDic; if two entries shared a type, only the first would
    // be loaded.
    BubbleInfo::BubbbleTypeEnum type;
    // The views point at string literals, which live as long as the program, so copies of an entry
    // stay valid.
    std::string_view prefabName;
    std::string_view nodeSuffix;
    std::string_view titlePath;
    std::string_view messagePath = {};
    std::string_view backgroundPath = {};
    bool isAutoSize = false;
    bool needsOverlay = false;
};

/// In the order of `BubbbleTypeEnum`.
inline constexpr std::array<BubbleKind, 3> kBubbleKinds = {{
    {.type = BubbleInfo::BUBBLE_INFO,
     .prefabName = "UI_BubbleInfo_Item",
     .nodeSuffix = "_BubbleInfo",
     .titlePath = "Node_Bubble/Image_BubbleBG/Text_Title",
     .messagePath = "Node_Bubble/Image_BubbleBG/Text_Message",
     .backgroundPath = "Node_Bubble/Image_BubbleBG"},
    {.type = BubbleInfo::BUBBLE_PLAYERNAME,
     .prefabName = "UI_BubblePlayerName_Item",
     .nodeSuffix = "_BubblePlayerName",
     .titlePath = "Node_Bubble/Text_UserName",
     .isAutoSize = true,
     .needsOverlay = true},
    {.type = BubbleInfo::BUBBLE_WORD,
     .prefabName = "UI_BubbleWord_Item",
     .nodeSuffix = "_BubbleWord",
     .titlePath = "Node_Bubble/Image_BG/Text_Word",
     .isAutoSize = true},
}};
