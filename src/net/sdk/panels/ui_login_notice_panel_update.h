#pragma once

#include "launch/notices/notice_panel.h"

class UIDiffSizeWarpContent;

/// A notice whose content has links, and may be split into the items of a scrolling list.
class UI_LoginNotice_Panel_Update : public NoticePanel {
public:
    static void Describe(Fields<UI_LoginNotice_Panel_Update>& fields);

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override { m_LinkClicks.Disconnect(); }

    void ShowContent(const std::string& content) override;
    void FillItem(const Ref<GameObject>& item, int index);

    Ref<UIDiffSizeWarpContent> m_ContentWarp;  // may be none
    std::vector<std::string> m_SplitedContents;
    ScopedConnection m_LinkClicks;
};
