#pragma once

#include "platform/base/json.h"
#include "platform/scene/common.h"

enum class NoticeInfoType { None, CloseServerNotice, UpdateNotice, LoginNotice, ForceUpdateNotice, Num };
EnumNames NamesOf(NoticeInfoType);

/// The keys of a notice.
enum class NoticeInfoValueEnum {
    type,
    show,
    skip,
    title,
    content,
    btntext,
    multilingual,
    url,
    onceoneday,
    messagebox,
    noticeversion,
    stringconst,
};
EnumNames NamesOf(NoticeInfoValueEnum);

/// One entry of "notice.json".
class NoticeInfo {
public:
    explicit NoticeInfo(engine::Json values) : objDic(std::move(values)) {}

    /// 0 for a missing key, and, after logging, for a value that is no integer.
    int GetInt(NoticeInfoValueEnum key) const;
    /// 0 for a missing key; throws `FormatError` for a value that is no integer.
    int ReadInt(NoticeInfoValueEnum key) const;
    /// Empty for a missing key. Title, content and button text come in the current language if the notice has it.
    std::string GetString(NoticeInfoValueEnum key) const;
    NoticeInfoType GetType() const { return static_cast<NoticeInfoType>(GetInt(NoticeInfoValueEnum::type)); }

private:
    engine::Json objDic;
};
