#pragma once

#include <map>

#include "platform/render/textures/texture.h"
#include "platform/scene/common.h"

enum class RoleExpressionType { Normal, Smile, Num };

inline EnumNames NamesOf(RoleExpressionType) {
    return {{"Normal", RoleExpressionType::Normal}, {"Smile", RoleExpressionType::Smile}};
}

/// The textures of one expression.
struct ExpressionData {
    static void Describe(Fields<ExpressionData>& fields);

    RoleExpressionType expType = RoleExpressionType::Normal;
    Ref<engine::Texture> mainTex;
    Ref<engine::Texture> normalTex;
};

/// Swaps a face's textures by expression. While it is enabled, it shows a button for each, to try them with.
class RoleExpressionCtrl : public Component {
public:
    static void Describe(Fields<RoleExpressionCtrl>& fields);

    /// One that is not listed changes nothing.
    void SetExpression(RoleExpressionType type);

    Ref<GameObject> faceRoot;
    std::vector<ExpressionData> expressions;  // of two for one type, the later counts

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    std::map<RoleExpressionType, ExpressionData> expDics;
};
