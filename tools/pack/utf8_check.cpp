#include "pack/utf8_check.h"

#include "platform/base/error.h"
#include "platform/base/strings.h"
#include "platform/base/text_place.h"
#include "platform/base/utf16.h"

using namespace engine;

namespace pack {

void CheckUtf8(const std::string& source, const Bytes& file) {
    const std::string_view text = WithoutByteOrderMark(AsText(file));
    const std::optional<size_t> broken = FindBrokenUtf8(text);
    if (!broken) return;
    const TextPlace place = PlaceIn(text, *broken);
    throw ContentError(
        "{0}:{1}:{2}: the byte 0x{3:X2} is no part of a UTF-8 character; the client reads scripts and tables as "
        "UTF-8, so save the file as UTF-8",
        source, place.line, place.column, static_cast<unsigned>(static_cast<unsigned char>(text[*broken])));
}

}  // namespace pack
