#pragma once

#include "platform/scene/common.h"

/// Reports what the player does to the game-analytics service. The game does not use it yet.
class TalkingDataMgr : public Component {
public:
    using Text = const std::string&;
    enum class MissionState { Begin, Complete, Failed };

    static void Init();
    static void SetAccount(Text accountId, Text accountName, Text gameServer);
    /// Of the account set last.
    static void SetLevel(int level);

    static void RequestCharge(Text orderId, Text iapId, double currencyAmount, Text currencyType,
                              double virtualCurrencyAmount, Text pMethod);
    static void ChargeSuccess(Text orderId);
    static void OnGetReward(double currencyAmount, Text reason);
    static void Purchase(Text item, int itemNumber, double priceInVirtualCurrency);
    static void UseItem(Text item, int itemNumber);
    static void SetMission(Text missionId, MissionState state, Text failReason);

    /// `data` is a JSON object. Four ids stand for operations above, and any other is a custom event.
    static void SetEvent(Text actionId, Text data);

private:
    static std::string m_AccountId;
    static const engine::ClassState kClassState;
};
