#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/single.h"

/// Remembers on the device the zones that were logged into, one record for each, and the last account.
class LoginRecord {
public:
    struct Data {
        /// Copies all but the zone.
        void SetData(const Data& data);
        std::string ToString() const;

        int zone = 0;
        int level = 0;
        std::uint64_t id = 0;
        std::optional<std::string> nickname;
        std::uint64_t timestamp = 0;  // in seconds since 1970
        std::optional<std::string> accid;
    };
    using DataList = std::vector<std::shared_ptr<Data>>;

    /// "0" on a fresh device.
    static std::string LastUserACCID();
    static void SaveLastUserACCID(std::uint64_t accid);

    /// The flag counts only when this call is the one that loads the list.
    static DataList GetAllRecord(bool bExcludeSameZone);
    /// Whichever account made it.
    static std::shared_ptr<Data> GetRecord(const std::string& accid, int zone);
    /// The roles that the login server last reported.
    static DataList GetFromServer(bool bIsSaveToLocal);

    /// A zone that has a record only gets a new time stamp.
    static void AddRecord(int zone);
    static void UpdateInfo(int zone, int level, std::uint64_t id, std::optional<std::string> nickname);
    /// Forgets the list in memory; the stored one stays.
    static void ResetRecord() { m_data_list.reset(); }

private:
    static void Load(bool bExcludeSameZone);
    static void Save();

    static std::optional<DataList> m_data_list;
    static const engine::ClassState kClassState;
};
