/*
 * Runs each download as a routine that keeps the waiting overlay up from its start to its end.
 * Callbacks wait in a map under their ids, and the routine claims its own only once the transfer
 * is over, so one closed meanwhile is simply not found. A cancelled download drops its callback
 * uncalled.
 */
#include "launch/download/download_manager.h"

#include "core/framework/app_facade.h"
#include "core/framework/manager_name.h"
#include "core/ui/overlays/ui_waiting_panel_manager.h"
#include "launch/download/http_downloader.h"
#include "launch/launch_boxes.h"
#include "services/language/language_service.h"

using namespace engine;

namespace OrvoFramework {
namespace {

const RegisterComponent<DownloadManager> kDownloadManagerType("DownloadManager");

Routine AskWhetherToRetry(int hintId, bool& retries) {
    // The two handlers hold copies of this pointer; the wait below captures by reference, so it
    // adds no owner to the count.
    const auto answer = std::make_shared<std::optional<bool>>();
    LaunchBoxes::ShowOkCancel(
        LanguageService::Instance()->GetFromFile(TextType::HINT, hintId), [answer] { *answer = true; },
        [answer] { *answer = false; });
    // A box that is cleared away lets go of its handlers and counts as Cancel.
    co_await WaitUntil([&] { return answer->has_value() || answer.use_count() == 1; });
    retries = answer->value_or(false);
}

}  // namespace

Ref<DownloadManager> DownloadManager::GetInst() {
    return AppFacade::Instance().GetManager<DownloadManager>(ManagerName::DownloadManager);
}

int DownloadManager::HttpDownload(std::string url, std::string file, TextCallBack callback, int hintId) {
    const int id = ++m_iCallBackID;
    m_kCallBackDict[id] = std::move(callback);
    StartRoutine(Download(std::move(url), std::move(file), id, hintId));
    return id;
}

Routine DownloadManager::Download(std::string url, std::string file, int id, int hintId) {
    UI_Waiting_Panel_Manager::GetInstance()->ShowUI(FloatType::NORMALWAITTING);
    co_await NextFrame();  // the caller has its id before any answer

    KavoGame::Network::HttpDownloader downloader({url});
    // With a single mirror, one round makes at most five tries with 15 s of waits (0+1+2+4+8)
    // before the box; OK starts a new round.
    for (bool retries = true; retries;) {
        co_await downloader.Download(file);
        if (downloader.error.empty()) break;
        Log::Error("[DownloadManager]{0}", downloader.error);
        co_await AskWhetherToRetry(hintId, retries);
    }

    // Taken out before the call, so the callback may start or close downloads without touching its
    // own entry.
    const auto entry = m_kCallBackDict.extract(id);
    if (entry && downloader.error.empty()) {
        RunGuarded("[DownloadManager]", [&] { entry.mapped()(ToText(downloader.bytes)); });
    }
    UI_Waiting_Panel_Manager::GetInstance()->HideUI(FloatType::NORMALWAITTING);
}

}  // namespace OrvoFramework
