#pragma once

#include "platform/scene/common.h"

/// A template's list of named UI objects, kept for authoring tools. Nothing reads it at run time.
class UIExport : public Component {
public:
    struct ExportInfo {
        static void Describe(Fields<ExportInfo>& fields);

        Ref<GameObject> obj;
        std::string name;
        std::string type;
    };

    static void Describe(Fields<UIExport>& fields);

    std::vector<ExportInfo> exportGameobject;
    std::string exportPath;
};
