#pragma once

#include "platform/scene/common.h"
#include "platform/script/handles.h"

namespace engine {
class Animation;
class Button;
class Image;
class Text;
}  // namespace engine

/// What becomes of a message when its animation is over.
enum class CompleteEventTypeEnum { None, Hide, Destory };

EnumNames NamesOf(CompleteEventTypeEnum);

/// A message that plays an animation, and then ends. Any of its references may be empty.
class UI_MessageInfo_Update : public Component {
public:
    static void Describe(Fields<UI_MessageInfo_Update>& fields);

    /// Shows the message, from the start of its animation.
    void SetMessageInfoText(const std::string& str);
    /// An icon of 0 or less hides the image.
    void SetMessageInfoIcon(int _iIconType, int _iIcon) const;
    void SetMessageTaskIcon(int _iIconType, int _iIcon) const;
    void SetMessageHeadIcon(int _iIcon) const;
    /// Messages have no button any more; scripts that still set one are not refused.
    void SetMessageButton(int /*_iIcon*/, const engine::LuaFunction& /*_kFunc*/) const {}
    void SetCompleteFunc(engine::LuaFunction _func) { m_luaFunc = std::move(_func); }

    void OnFrame() override;
    /// With `None` it repeats every frame, until the message is hidden or played again.
    void FinishEvent();

    CompleteEventTypeEnum m_CompleteType = CompleteEventTypeEnum::None;

private:
    void OnCreate() override;

    Ref<engine::Image> m_Image_BG;
    Ref<engine::Image> m_ImageIcon;
    Ref<engine::Image> m_ImageTask;
    Ref<engine::Image> m_ImageHead;
    Ref<engine::Text> m_Text;
    Ref<engine::Animation> m_ani;
    Ref<engine::Button> m_Button;
    engine::LuaFunction m_luaFunc;
};
