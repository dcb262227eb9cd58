/*
 * Shows a text by taking an object from the pool of its kind, placing it at the target and giving
 * it its content, which also starts its way back to the pool. AddPool or SetPoolItemData must have
 * filled _poolDict first. The Display methods go through _GetTxtCtrl for the spawning, and differ
 * in the pool, the content and whether the text is stacked or attached to the target. Stack
 * heights are kept by target until ResetDamageOffset.
 */
#include "presentation/battle/text_hp_value_ctrl.h"

#include "core/pools/pool_module.h"
#include "services/language/language_service.h"

using namespace GameBase;

namespace {

const RegisterComponent<TextHPValueCtrl> kType("TextHPValueCtrl");

constexpr const char* kTextDamagePool = "Text_Damage";
constexpr const char* kTextRecoverPool = "Text_Recover";
constexpr const char* kTextCriticalPool = "Text_Critical";
constexpr const char* kTextSkill2Pool = "Text_Skill2";
constexpr const char* kImgDefensePool = "Img_Defense";
constexpr const char* kTextSkillDescribePool = "Text_SkillDescribe";
constexpr const char* kTextBuffBenefitPool = "Text_BuffBenefit";
constexpr const char* kTextBuffHarmfulPool = "Text_BuffHarmful";

// Looked up in the language service at each call; nothing is cached here.
std::string SkillText(int id) {
    return LanguageService::Instance()->GetFromFile(TextType::SKILL, id);
}

}  // namespace

void TextHPValueCtrl::Describe(Fields<TextHPValueCtrl>& fields) {
    fields.Add("m_kTextDamage", &TextHPValueCtrl::m_kTextDamage)
        .Add("m_kTextRecover", &TextHPValueCtrl::m_kTextRecover)
        .Add("m_kTextCritical", &TextHPValueCtrl::m_kTextCritical)
        .Add("m_kImgDefense", &TextHPValueCtrl::m_kImgDefense)
        .Add("m_kTextSkillDescribe", &TextHPValueCtrl::m_kTextSkillDescribe)
        .Add("m_kTextSkill2", &TextHPValueCtrl::m_kTextSkill2)
        .Add("m_kTextBuffBenefit", &TextHPValueCtrl::m_kTextBuffBenefit)
        .Add("m_kTextBuffHarmful", &TextHPValueCtrl::m_kTextBuffHarmful)
        .Add("Prefabs", &TextHPValueCtrl::Prefabs)
        .Add("m_damageOffset", &TextHPValueCtrl::m_damageOffset);
}

void TextHPValueCtrl::SetPoolItemData() {
    AddPool(kTextDamagePool, m_kTextDamage);
    AddPool(kTextRecoverPool, m_kTextRecover);
    AddPool(kTextCriticalPool, m_kTextCritical);
    AddPool(kTextSkill2Pool, m_kTextSkill2);
    AddPool(kImgDefensePool, m_kImgDefense);
    AddPool(kTextSkillDescribePool, m_kTextSkillDescribe);
    AddPool(kTextBuffBenefitPool, m_kTextBuffBenefit);
    AddPool(kTextBuffHarmfulPool, m_kTextBuffHarmful);
}

PoolPtr TextHPValueCtrl::AddPool(const std::string& poolName, const Ref<GameObject>& prefab) {
    if (_poolDict.contains(poolName)) return _poolDict.at(poolName);
    const PoolPtr pool = PoolModule::Instance()->CreatePool(poolName, prefab, 1, false, gameObject());
    // A failed pool is not stored, so a later call with the same name tries again.
    if (pool) _poolDict[poolName] = pool;
    return pool;
}

BattleTextPoolCtrl& TextHPValueCtrl::_GetTxtCtrl(GameObject& target, const std::string& poolName, bool stacked,
                                                 bool reparent) {
    if (!_poolDict.contains(poolName)) throw Error("the battle texts have no pool {0}", poolName);
    const PoolPtr pool = _poolDict.at(poolName);

    Transform& anchor = target.transform();
    // The value before the increment is used: the first text gets 0, the next 1. With a step of
    // (0, 0.5, 0) the third stands 1.0 above the target. The count belongs to the target and not
    // to the pool, so damage, recovery, critical and skill texts climb one stack; an unstacked
    // text neither uses nor advances it.
    const int level = stacked ? _beginPosDict[target.GetInstanceID()]++ : 0;
    const Vector3 position = anchor.GetPosition() + m_damageOffset * static_cast<float>(level);
    const Ref<GameObject> text = pool->Spawn(position, anchor.GetRotation());
    const Ref<BattleTextPoolCtrl> control = text ? text->GetComponent<BattleTextPoolCtrl>() : nullptr;
    if (!control) {
        pool->UnSpawn(text);
        throw Error("the pool {0} gives no BattleTextPoolCtrl", poolName);
    }

    // Parenting comes before the scale, so that the local scale of one is set under the final
    // parent.
    if (reparent) text->transform().SetParent(anchor);
    text->transform().SetLocalScale(Vector3::One());
    // Set before the caller fills in the content, since that starts the countdown back to this
    // pool.
    control->ReleaseTo(pool);
    control->Initialize(false);
    return *control;
}

Ref<PoolCtrl> TextHPValueCtrl::DisplayText(const std::string& poolName, const std::string& text, GameObject& target,
                                           bool stacked, bool reparent) {
    BattleTextPoolCtrl& control = _GetTxtCtrl(target, poolName, stacked, reparent);
    control.SetValue(text);
    return control;
}

Ref<PoolCtrl> TextHPValueCtrl::DisplaySprite(const std::string& poolName, int spriteId, GameObject& target,
                                             bool stacked, bool reparent) {
    BattleTextPoolCtrl& control = _GetTxtCtrl(target, poolName, stacked, reparent);
    control.SetSprite(spriteId);
    return control;
}

void TextHPValueCtrl::DisplayTextDamage(int damage, GameObject& target) {
    // The number is drawn without its sign, so -120 and 120 look the same.
    _GetTxtCtrl(target, kTextDamagePool, true, false).SetImageNum(damage);
}

void TextHPValueCtrl::DisplayTextRecover(int recover, GameObject& target) {
    _GetTxtCtrl(target, kTextRecoverPool, true, false).SetImageNum(recover);
}

void TextHPValueCtrl::DisplayTexCritical(int critical, GameObject& target) {
    _GetTxtCtrl(target, kTextCriticalPool, true, false).SetImageNum(critical);
}

void TextHPValueCtrl::DisplayImgDefense(int spriteId, GameObject& target) {
    // Neither stacked nor attached: it appears at the target's position and leaves the stack count
    // alone.
    DisplaySprite(kImgDefensePool, spriteId, target, false, false);
}

void TextHPValueCtrl::DisplayTexSkillDescribe(const std::string& text, GameObject& target) {
    DisplayText(kTextSkillDescribePool, text, target, false, false);
}

void TextHPValueCtrl::DisplayTexSkill2(const std::string& skillName, GameObject& target) {
    // Attached as well as stacked, so it follows the target after it appears.
    DisplayText(kTextSkill2Pool, skillName, target, true, true);
}

void TextHPValueCtrl::DisplayTexBuffBenefit(int textId, GameObject& target) {
    DisplayText(kTextBuffBenefitPool, SkillText(textId), target, false, false);
}

void TextHPValueCtrl::DisplayTexBuffHarmful(int textId, GameObject& target) {
    DisplayText(kTextBuffHarmfulPool, SkillText(textId), target, false, false);
}

void TextHPValueCtrl::OnDestroy() {
    // The map is emptied first, so a second call finds nothing to clear, and AddPool can make the
    // pools anew.
    for (const auto& [name, pool] : std::exchange(_poolDict, {})) PoolModule::Instance()->Clear(false, name);
}
