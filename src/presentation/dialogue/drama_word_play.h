#pragma once

#include "core/timers/timer_mgr.h"
#include "platform/script/handles.h"

class TextPic;

/// Types a text into its object's `TextPic`, one UTF-16 unit at a time. Tags are typed like any other characters.
class DramaWordPlay : public Component {
public:
    static void Describe(Fields<DramaWordPlay>& fields);

    /// Appends to what the text shows already. Throws for a speed below 1.
    void PlayDrama(const std::string& content, int charactersPerSecond);
    void ShowAllText();

    float speed = 1;
    /// Called `CallFinishedTime` seconds after the text is complete.
    engine::LuaFunction onPlayFinishedLua;
    float CallFinishedTime = 0.5F;

private:
    void OnFrame() override { mTimeMgr.OnUpdate(Time::GetDeltaTime()); }
    void OnDestroy() override { onPlayFinishedLua.Dispose(); }

    TextPic& Label() const;
    void TypeNext();
    void Complete();
    Routine ReportEnd();

    GameBase::TimerMgr mTimeMgr;
    std::string contentText;
    std::u16string m_Pieces;  // empty unless it is typing
    size_t currentIndex = 0;
    bool isShowAll = false;
    RoutineHandle m_EndWait;  // the present text's
};
