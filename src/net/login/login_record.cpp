/*
 * Keeps the login records in one list in memory, which is read from the device's preferences on
 * first use and written back whole by Save. Callers get a copy of the list, but the records in it
 * are shared, so a change made through a returned pointer alters the cached record and goes out
 * with the next Save. A record is found by its zone alone; the account id is stored with it but
 * plays no part in the search.
 */
#include "net/login/login_record.h"

#include "net/login/login_manager.h"
#include "platform/os/clocks.h"
#include "services/preferences/player_prefs_x.h"

using namespace engine;
using Data = LoginRecord::Data;

namespace {

constexpr const char* m_PlayerPrefsKey = "LoginRecord";
constexpr const char* LastUserACCIDKey = "LastUserACCID";

std::uint64_t NowInSeconds() {
    return Clocks::EpochMilliseconds() / 1000;
}

// A missing key and a stored null both give none. Any other value that isn't text throws, and
// ReadRecord then skips the whole record.
std::optional<std::string> ReadText(const Json& element, const char* key) {
    const Json value = element.value(key, Json());
    return value.is_null() ? std::nullopt : std::optional(value.get<std::string>());
}

Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

/// None, after logging, for an element that is no record.
std::shared_ptr<Data> ReadRecord(const Json& element) {
    try {
        // Zone and level are required, and an element lacking one of them is skipped; a missing id
        // or time stamp reads as 0.
        return std::make_shared<Data>(Data{
            .zone = element.at("zone").get<int>(),
            .level = element.at("level").get<int>(),
            .id = element.value("id", std::uint64_t{0}),
            .nickname = ReadText(element, "nickname"),
            .timestamp = element.value("timestamp", std::uint64_t{0}),
            .accid = ReadText(element, "accid"),
        });
    } catch (const Json::exception& error) {
        Log::Error("[LoginRecord]An unreadable record is skipped: {0}", error.what());
        return nullptr;
    }
}

Json WriteRecord(const Data& record) {
    return {{"zone", record.zone},
            {"level", record.level},
            {"id", record.id},
            {"nickname", TextOrNull(record.nickname)},
            {"timestamp", record.timestamp},
            {"accid", TextOrNull(record.accid)}};
}

Json ReadStoredList() {
    // A device without the key keeps this empty list and logs no error.
    Json stored = Json::array();
    if (PlayerPrefsX::HasKey(m_PlayerPrefsKey)) {
        RunGuarded("[LoginRecord]reading the stored list", [&] { stored = PlayerPrefsX::Get(m_PlayerPrefsKey); });
    }
    if (stored.is_array()) return stored;
    Log::Error("[LoginRecord]The stored text is no list");
    return Json::array();
}

std::shared_ptr<Data> FindZone(const LoginRecord::DataList& records, int zone) {
    const auto found = std::ranges::find(records, zone, &Data::zone);
    return found == records.end() ? nullptr : *found;
}

}  // namespace

// None means not yet loaded, which differs from a loaded list that is empty: only the former makes
// GetAllRecord read the preferences.
std::optional<LoginRecord::DataList> LoginRecord::m_data_list;
const ClassState LoginRecord::kClassState(m_data_list);

void Data::SetData(const Data& data) {
    // Copying the whole struct and then restoring the zone means that a field added later is
    // copied too.
    const int ownZone = zone;
    *this = data;
    zone = ownZone;
}

std::string Data::ToString() const {
    return Format("[LoginRecord]Data: zone[{0}],level[{1}],id[{2}],nickname[{3}],timestamp[{4}],accid[{5}]", zone,
                  level, id, nickname.value_or(""), timestamp, accid.value_or(""));
}

std::string LoginRecord::LastUserACCID() {
    return PlayerPrefsX::GetString(LastUserACCIDKey, "0");
}

void LoginRecord::SaveLastUserACCID(std::uint64_t accid) {
    PlayerPrefsX::SetString(LastUserACCIDKey, std::to_string(accid));
}

LoginRecord::DataList LoginRecord::GetAllRecord(bool bExcludeSameZone) {
    if (!m_data_list) Load(bExcludeSameZone);
    return *m_data_list;
}

std::shared_ptr<Data> LoginRecord::GetRecord(const std::string& /*accid*/, int zone) {
    return FindZone(GetAllRecord(true), zone);
}

LoginRecord::DataList LoginRecord::GetFromServer(bool bIsSaveToLocal) {
    DataList records;
    for (const LoginRole& role : LoginManager::Instance()->RoleList()) {
        const int level = static_cast<int>(role.level);
        records.push_back(
            std::make_shared<Data>(Data{role.zone, level, role.id, role.nickname, role.timestamp, LastUserACCID()}));
    }
    if (bIsSaveToLocal) {
        // This replaces the local list instead of merging, so zones the server didn't report are
        // forgotten.
        m_data_list = records;
        Save();
    }
    return records;
}

void LoginRecord::AddRecord(int zone) {
    if (const auto record = GetRecord(LastUserACCID(), zone)) {
        record->timestamp = NowInSeconds();
    } else {
        // GetRecord has just loaded the list if need be, so m_data_list holds a value here.
        m_data_list->push_back(std::make_shared<Data>(Data{.zone = zone, .level = 1, .accid = LastUserACCID()}));
    }
    Save();
}

void LoginRecord::UpdateInfo(int zone, int level, std::uint64_t id, std::optional<std::string> nickname) {
    const std::string accid = LastUserACCID();
    const auto record = GetRecord(accid, zone);
    // AddRecord has to come first; an update for an unknown zone is logged and saves nothing.
    if (!record) {
        return Log::Error("[LoginRecord]UpdateInfo Error: can't find record -> zone[{0}],accid[{1}]", zone, accid);
    }
    record->SetData({zone, level, id, std::move(nickname), NowInSeconds(), accid});
    Save();
}

void LoginRecord::Load(bool bExcludeSameZone) {
    DataList& records = m_data_list.emplace();
    bool hasDropped = false;
    for (const Json& element : ReadStoredList()) {
        const auto record = ReadRecord(element);
        if (!record) continue;
        // The first record of a zone wins: stored zones 3, 5, 3 become 3, 5, and the shorter list
        // is saved. Unreadable elements alone cause no rewrite, yet they vanish with the next
        // Save.
        if (bExcludeSameZone && FindZone(records, record->zone)) {
            hasDropped = true;
        } else {
            records.push_back(record);
        }
    }
    if (hasDropped) Save();
}

// Needs a loaded list; each caller has filled it first.
void LoginRecord::Save() {
    Json list = Json::array();
    for (const auto& record : *m_data_list) list.push_back(WriteRecord(*record));
    PlayerPrefsX::Set(m_PlayerPrefsKey, list);
}
