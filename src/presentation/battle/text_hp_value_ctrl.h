#pragma once

#include <map>
#include <unordered_map>

#include "presentation/battle/battle_text_pool_ctrl.h"

/// Floats numbers, words and icons over the combatants, from one pool for each kind. How they move is up to their
/// templates. Showing a kind that has no pool throws.
class TextHPValueCtrl : public Component {
public:
    static void Describe(Fields<TextHPValueCtrl>& fields);

    /// Makes the pools of the eight kinds below.
    void SetPoolItemData();
    /// A name that has been added already keeps its pool.
    GameBase::PoolPtr AddPool(const std::string& poolName, const Ref<GameObject>& prefab);

    /// A stacked one stands a step beyond the target's last; a reparented one moves with the target.
    Ref<GameBase::PoolCtrl> DisplayText(const std::string& poolName, const std::string& text, GameObject& target,
                                        bool stacked, bool reparent);
    Ref<GameBase::PoolCtrl> DisplaySprite(const std::string& poolName, int spriteId, GameObject& target, bool stacked,
                                          bool reparent);
    /// Lets every stack start from its target again.
    void ResetDamageOffset() { _beginPosDict.clear(); }

    void DisplayTextDamage(int damage, GameObject& target);
    void DisplayTextRecover(int recover, GameObject& target);
    void DisplayTexCritical(int critical, GameObject& target);
    void DisplayImgDefense(int spriteId, GameObject& target);
    void DisplayTexSkillDescribe(const std::string& text, GameObject& target);
    void DisplayTexSkill2(const std::string& skillName, GameObject& target);
    /// These two take the id of a skill text.
    void DisplayTexBuffBenefit(int textId, GameObject& target);
    void DisplayTexBuffHarmful(int textId, GameObject& target);

    /// Clears the pools. Scripts may do so earlier.
    void OnDestroy() override;

    Ref<GameObject> m_kTextDamage;
    Ref<GameObject> m_kTextRecover;
    Ref<GameObject> m_kTextCritical;
    Ref<GameObject> m_kImgDefense;
    Ref<GameObject> m_kTextSkillDescribe;
    Ref<GameObject> m_kTextSkill2;
    Ref<GameObject> m_kTextBuffBenefit;
    Ref<GameObject> m_kTextBuffHarmful;
    std::vector<Ref<GameObject>> Prefabs;  // for the scripts' own kinds

private:
    BattleTextPoolCtrl& _GetTxtCtrl(GameObject& target, const std::string& poolName, bool stacked, bool reparent);

    Vector3 m_damageOffset;  // the step of a stack, in the world
    std::map<std::string, GameBase::PoolPtr> _poolDict;
    std::unordered_map<int, int> _beginPosDict;  // the height of each stack, by its target's instance id
};
