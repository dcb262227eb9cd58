#pragma once

#include "world/scenes/bases/scene_doll_base.h"
#include "world/scenes/bubbles/bubble_info.h"

/// A scene controller's base that also keeps one bubble for each doll, and shows quick chat in it.
class SceneCharCtrl : public SceneDollBase {
public:
    static void Describe(Fields<SceneCharCtrl>& fields);

    /// Releases the timers, the dolls and the bubbles.
    virtual void Clear();

    /// Made on first use; none without such a doll.
    Ref<BubbleInfo> GetBubbleInfo(const std::string& dollId);
    void RemoveBubbleInfo(const std::string& dollId);
    /// A hide time of 0 or less keeps the word.
    void ShowPlayerQuickChat(const std::string& dollId, const std::string& word, float hideTime);

    Vector3 BubbleUIOffset = {0, 2, 0};

protected:
    void _ClearTimer(const std::string& dollId);

private:
    std::map<std::string, Ref<BubbleInfo>> _bubbleDic;
    std::map<std::string, GameBase::TimerPtr> _bubbleTimers;
};
