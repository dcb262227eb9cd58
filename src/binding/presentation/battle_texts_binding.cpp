/*
 * Gives scripts the battle countdown and the component that shows battle texts and images. Both
 * are bound as components with no constructor, so scripts work with ones that already exist.
 * Methods and fields map directly to C++ members, with no conversion in between.
 */
#include "binding/binding.h"
#include "presentation/battle/battle_count_down.h"
#include "presentation/battle/text_hp_value_ctrl.h"

namespace {

void BindBattleTexts(script::Module& module) {
    // The fields keep their m_ prefix in scripts, since the quoted name is the one that scripts
    // must write.
    module.Class<BattleCountDown, Component>("BattleCountDown")
        .Method("SetStartTime", &BattleCountDown::SetStartTime)
        .Field("m_currentTime", &BattleCountDown::m_currentTime)
        .Field("m_countNumber", &BattleCountDown::m_countNumber);

    using Texts = TextHPValueCtrl;
    // Some names are cut short, such as DisplayTexCritical beside DisplayTextDamage. Scripts find
    // a method by the exact string, so evening out the spelling here would break their calls.
    // OnDestroy is in the list too, so it can be run by a script as well.
    module.Class<Texts, Component>("TextHPValueCtrl")
        .Method("AddPool", &Texts::AddPool)
        .Method("SetPoolItemData", &Texts::SetPoolItemData)
        .Method("ResetDamageOffset", &Texts::ResetDamageOffset)
        .Method("DisplayText", &Texts::DisplayText)
        .Method("DisplaySprite", &Texts::DisplaySprite)
        .Method("DisplayTextDamage", &Texts::DisplayTextDamage)
        .Method("DisplayTextRecover", &Texts::DisplayTextRecover)
        .Method("DisplayTexCritical", &Texts::DisplayTexCritical)
        .Method("DisplayImgDefense", &Texts::DisplayImgDefense)
        .Method("DisplayTexSkillDescribe", &Texts::DisplayTexSkillDescribe)
        .Method("DisplayTexSkill2", &Texts::DisplayTexSkill2)
        .Method("DisplayTexBuffBenefit", &Texts::DisplayTexBuffBenefit)
        .Method("DisplayTexBuffHarmful", &Texts::DisplayTexBuffHarmful)
        .Method("OnDestroy", &Texts::OnDestroy)
        .Field("m_kTextDamage", &Texts::m_kTextDamage)
        .Field("m_kTextRecover", &Texts::m_kTextRecover)
        .Field("m_kTextCritical", &Texts::m_kTextCritical)
        .Field("m_kImgDefense", &Texts::m_kImgDefense)
        .Field("m_kTextSkillDescribe", &Texts::m_kTextSkillDescribe)
        .Field("m_kTextSkill2", &Texts::m_kTextSkill2)
        .Field("m_kTextBuffBenefit", &Texts::m_kTextBuffBenefit)
        .Field("m_kTextBuffHarmful", &Texts::m_kTextBuffHarmful)
        .Field("Prefabs", &Texts::Prefabs);
}

const RegisterBinding kBattleTextsBinding(BindBattleTexts);

}  // namespace
