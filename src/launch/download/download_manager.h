#pragma once

#include <map>

#include "core/framework/manager.h"
#include "platform/script/callback.h"

namespace OrvoFramework {

/// Downloads text files for scripts, under the waiting overlay. After a failure the player may try again or cancel.
class DownloadManager : public Manager {
public:
    using TextCallBack = engine::Action<const std::string&>;

    /// The one that the facade holds; none before the start-up.
    static Ref<DownloadManager> GetInst();

    /// Fetches `url` + `file`, and gives the id for `CloseCallBack`. The failure box shows the hint of that id.
    int HttpDownload(std::string url, std::string file, TextCallBack callback, int hintId);
    /// The download goes on, and its result is dropped.
    void CloseCallBack(int id) { m_kCallBackDict.erase(id); }

private:
    Routine Download(std::string url, std::string file, int id, int hintId);

    std::map<int, TextCallBack> m_kCallBackDict;
    int m_iCallBackID = 0;
};

}  // namespace OrvoFramework
