/*
 * Holds the launcher's own texts in five languages, compiled in so that they need no downloaded
 * table. `GetText` asks the language manager for the current variant, `TextsOf` turns that into a
 * table, and the id is looked up there. Two misses are treated differently: an unknown language
 * falls back to English with an error in the log, while an unknown id gives an empty text.
 */
#include "launch/string_const.h"

#include <map>

#include "platform/base/log.h"
#include "services/language/language_mgr.h"

namespace {

using Texts = std::map<int, const char*>;

// The five tables carry the same ids: 101 to 110, 201 to 210 and 301 to 304. Add a new id to each
// of them, since a gap in one language is not filled from another. Numbers in braces are
// placeholders that `GetText` returns untouched, for the caller to fill: 101 and 303 take three
// values, 105, 202 and 301 take one.
const Texts kSimplifiedChinese = {
    {101, "客户端版本号不匹配或者找不到渠道号:\n Url[{0}]\nClient.version[{1}],Channel[{2}]"},
    {102, "当前无网络，请检查您的网络设置!"},
    {103, "加载服务器列表失败，请重新尝试!"},
    {104, "连接服务器中..."},
    {105, "加载{0}失败，请重新尝试!"},
    {106, "确定"},
    {107, "取消"},
    {108, "不能更新资源,是否重试?"},
    {109, "清除缓存"},
    {110, "是否清除本地缓存?"},
    {201, "更新资源文件..."},
    {202, "更新配置文件({0})"},
    {203, "首次进入游戏需生成本地缓存，将消耗一定时间，请耐心等待..."},
    {204, "获取差异文件列表..."},
    {205, "加载资源中..."},
    {206, "首次进入游戏,资源解压中,此过程不消耗流量,请耐心等待..."},
    {207, "数据加载中..."},
    {208, "加载文件失败,请尝试重新下载客户端!"},
    {209, "Facebook"},
    {210, "其他下载方式"},
    {301, "检测到 {0:0.00}MB 补丁更新\n请在WIFI环境下载!"},
    {302, "强制更新公告"},
    {303, "您的客户端版本太旧了,请更新最新版本!\n当前客户端版本号[{0}],服务器版本号[{1}-{2}]"},
    {304, "前往更新"},
};

// Placeholders must match the other tables in number and meaning, because callers pass the same
// values whatever the language.
const Texts kTraditionalChinese = {
    {101, "用戶端版本號不匹配或者找不到管道號:\n Url[{0}]\nClient.version[{1}],Channel[{2}]"},
    {102, "當前無網路，請檢查您的網路設置!"},
    {103, "載入伺服器列表失敗，請重新嘗試!"},
    {104, "連接伺服器中..."},
    {105, "載入{0}失敗，請重新嘗試!"},
    {106, "確定"},
    {107, "取消"},
    {108, "不能更新資源,是否重試?"},
    {109, "清除緩存"},
    {110, "是否清除本地緩存?"},
    {201, "更新資源檔..."},
    {202, "更新設定檔({0})"},
    {203, "首次進入遊戲需生成本地緩存，將消耗一定時間，請耐心等待..."},
    {204, "獲取差異文件列表..."},
    {205, "載入資源中..."},
    {206, "首次進入遊戲,資源解壓中,此過程不消耗流量,請耐心等待..."},
    {207, "數據載入中..."},
    {208, "載入檔失敗,請嘗試重新下載用戶端!"},
    {209, "Facebook"},
    {210, "其他下載方式"},
    {301, "檢測到 {0:0.00}MB 補丁更新\n請在WIFI環境下載!"},
    {302, "強制更新公告"},
    {303, "您的用戶端版本太舊了,請更新最新版本!\n當前用戶端版本號[{0}],伺服器版本號[{1}-{2}]"},
    {304, "前往更新"},
};

// Also the fallback for an unknown variant, so a gap here would show in unsupported languages too.
// Neighbouring literals, as in 101 and 303, join into one string.
const Texts kEnglish = {
    {101,
     "The client version number does not match or the channel number is not found:\n "
     "Url[{0}]\nClient.version[{1}],Channel[{2}]"},
    {102, "No Internet connection! Please check your network settings."},
    {103, "Failed to load the server list. Please try again!"},
    {104, "Connecting..."},
    {105, "Failed to load {0}. Please try again!"},
    {106, "CONFIRM"},
    {107, "CANCEL"},
    {108, "Can't update, try again please?"},
    {109, "Clear Cache"},
    {110, "Clear local cache or not?"},
    {201, "Updating resource file..."},
    {202, "Updating configuration file ({0})"},
    {203,
     "The first time you enter the game you need to generate a local cache, it will take some time, please be "
     "patient."},
    {204, "Get the difference file list..."},
    {205, "Loading..."},
    {206, "First time entering game, unzipping files, this process will take a while, please be patient..."},
    {207, "Loading data..."},
    {208, "Loading file failed, please try to download client again."},
    {209, "Facebook"},
    {210, "Other\nDownloads"},
    {301, "{0:0.00}MB file need to be updated\nplease make sure to have WIFI"},
    {302, "Mandatory update notification"},
    {303,
     "The current version is out of date, please update the newest version.\nCurrent client version [{0}],server "
     "version [{1}-{2}]"},
    {304, "UPDATE"},
};

// Placeholders are numbered, so a translation may move them to suit its word order, as long as
// each keeps its number. The format in 301 asks for two decimals, so 12.5 would read 12.50, and
// should stay as it is in the other tables.
const Texts kThai = {
    {101, "เวอร์ชั่นไคลเอ็นต์ไม่ได้จับคู่หรือค้นหาตัวเลขแพลตฟอร์มไม่ได้:\n Url[{0}]\nClient.version[{1}],Channel[{2}]"},
    {102, "ปัจจุบันไม่มีอินเตอร์เน็ต，โปรดตรวจสอบการตั้งค่าอินเตอร์เน็ตของท่าน！"},
    {103, "ได้รับรายการเซิร์ฟล้มเหลว กรุณาลองใหม่อีกครั้ง"},
    {104, "กำลังเชื่อมต่อเซิร์ฟ…"},
    {105, "ได้รับ{0}ล้มเหลว กรุณาลองใหม่อีกครั้ง"},
    {106, "ยืนยัน"},
    {107, "ยกเลิก"},
    {108, "ไม่สามารถอัพเดทข้อมูล โปรดลองอีกครั้ง！"},
    {109, "ล้างแคช"},
    {110, "จะล้างแคชหรือไม่"},
    {201, "อัพเดทไฟล์ข้อมูล..."},
    {202, "อัพเดทการตั้งค่าไฟล์({0})"},
    {203, "เข้าเกมครั้งแลกจะมีแคชออกมา ต้องการใช้เวลา กรุณารอสักครู่..."},
    {204, "ได้รับรายชื่อไฟล์ต่างกัน.."},
    {205, "กำลังโหลดข้อมูล..."},
    {206, "เข้าเกมครั้งแลก กำลังแตกไฟล์ กรุณารอสักครู่..."},
    {207, "โหลดข้อมูลอยู่..."},
    {208, "เพิ่มข้อมูลล้มเหลว กรุณาโหลดเกมใหม่อีกครั้ง"},
    {209, "Facebook"},
    {210, "วิธีดาวน์โหลดอื่นๆ"},
    {301, "อัพเดทแพทช์ {0:0.00}MB \nโปรดใช้wifiในการดำเนินการ"},
    {302, "ประกาศอัพเดท"},
    {303, "เวอร์ชั่นเกมเก่าเกินไป แนะนำอัพเดทเป็นเวอร์ชั่นใหม่\nเวอร์ชั่นไคลเอ็นต์[{0}],เวอร์ชั่นเซิร์ฟเวอร์[{1}-{2}]"},
    {304, "ไปอัพเดท"},
};

// Text 303 is split in the middle of a phrase; the space that ends its first literal keeps two
// words apart once the halves are joined.
const Texts kVietnamese = {
    {101,
     "Mã số phiên bản Client không phù hợp hoặc không tìm thấy mã số kênh:\n "
     "Url[{0}]\nClient.version[{1}],Channel[{2}]"},
    {102, "Hiện không có kết nối mạng, vui lòng kiểm tra cài đặt mạng!"},
    {103, "Tải danh sách server thất bại, vui lòng thử lại!"},
    {104, "Đang kết nối server…"},
    {105, "Tải {0} thất bại, vui lòng thử lại!"},
    {106, "Xác định"},
    {107, "Hủy"},
    {108, "Không thể cập nhật dữ liệu, bạn muốn thử lại?"},
    {109, "Xóa Cache"},
    {110, "Muốn xóa Local Cache?"},
    {201, "Cập nhật tệp dữ liệu…"},
    {202, "Cập nhật tệp cấu hình ({0})"},
    {203, "Lần đầu vào game cần tạo Local Cache nên sẽ tốn một ít thời gian, vui lòng chờ trong chốc lát…"},
    {204, "Lấy danh sách file khác thường…"},
    {205, "Đang tải dữ liệu…"},
    {206, "Lần đầu vào game, đang giải nén dữ liệu. Quá trình này không tốn lưu lượng, vui lòng chờ trong chốc lát..."},
    {207, "Đang tải số liệu…"},
    {208, "Tải tệp thất bại, vui lòng tỉa lại client lần nữa!"},
    {209, "Facebook"},
    {210, "Cách tải khác"},
    {301, "Phát hiện {0:0.00}MB bản patch cập nhật\nXin tải bằng WIFI!"},
    {302, "Thông báo bắt buộc cập nhật"},
    {303,
     "Phiên bản client của bạn đã quá cũ, xin cập nhật phiên bản mới!\nMã số phiên bản client hiện tại [{0}], mã số "
     "phiên bản server [{1}-{2}]"},
    {304, "Cập nhật"},
};

// Keys must match the language manager's variant exactly, case included: "en" is found, "EN" is
// not. A new language needs both a table above and a row here. These maps are built during static
// initialisation, so a static initialiser in another source file must not call `GetText`.
const std::map<std::string, const Texts*> LanguageDict = {
    {"cn", &kSimplifiedChinese}, {"tw", &kTraditionalChinese}, {"en", &kEnglish}, {"th", &kThai}, {"vi", &kVietnamese},
};

// The reference stays valid for the life of the program, as it points to one of the constant
// tables. A variant such as "fr" logs an error on each call and gets the English table.
const Texts& TextsOf(const std::string& variant) {
    if (const auto found = LanguageDict.find(variant); found != LanguageDict.end()) return *found->second;
    engine::Log::Error("找不到语言配置：{0}", variant);
    return kEnglish;
}

}  // namespace

std::string StringConst::GetText(int id) {
    // The variant is read anew on every call, so a change of language affects later calls only.
    // Texts already on screen must be fetched and set again, as the update screen does after
    // loading its configuration.
    const Texts& texts = TextsOf(LanguageMgr::Instance().Variant());
    const auto found = texts.find(id);
    // With variant "en", id 104 gives "Connecting...", while id 999 gives an empty text and logs
    // nothing. The caller receives its own string, not a pointer into the table.
    return found == texts.end() ? "" : found->second;
}
