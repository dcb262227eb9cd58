/*
 * Divides text with ICU's break iterators. Every call points the shared iterator of its kind at
 * the caller's text and is done with it before returning, so no iterator outlives the call that
 * set it.
 */
#include "platform/text/layout/boundaries.h"

#include <unicode/ubrk.h>

#include <map>

#include "platform/base/error.h"
#include "platform/base/single.h"

namespace engine {
namespace {

/// Opening an iterator is slow, so there is one of each kind.
struct BreakIterators {
    std::map<Boundary, icu::LocalUBreakIteratorPointer> ofKind;
};

UBreakIteratorType TypeOf(Boundary kind) {
    if (kind == Boundary::Character) return UBRK_CHARACTER;
    return kind == Boundary::Word ? UBRK_WORD : UBRK_LINE;
}

UBreakIterator* IteratorOver(std::u16string_view text, Boundary kind) {
    UErrorCode status = U_ZERO_ERROR;
    auto& iterator = Single<BreakIterators>().ofKind[kind];
    // On first use the map has just made an empty slot, which is filled here. If opening fails,
    // the status skips the next step and leads to the throw.
    if (iterator.isNull()) iterator.adoptInstead(ubrk_open(TypeOf(kind), "", nullptr, 0, &status));
    // ICU refers to the text without copying it, so the text must stay in place while the iterator
    // is used.
    if (U_SUCCESS(status)) ubrk_setText(iterator.getAlias(), text.data(), static_cast<int>(text.size()), &status);
    if (U_FAILURE(status)) throw Error("text cannot be divided: {0}", u_errorName(status));
    return iterator.getAlias();
}

}  // namespace

std::vector<bool> FindBoundaries(std::u16string_view text, Boundary kind) {
    // One entry more than there are units, for the end of the text.
    std::vector<bool> isBoundary(text.size() + 1);
    UBreakIterator* iterator = IteratorOver(text, kind);
    for (int at = ubrk_first(iterator); at != UBRK_DONE; at = ubrk_next(iterator)) isBoundary[at] = true;
    return isBoundary;
}

int PreviousBoundary(std::u16string_view text, int position, Boundary kind) {
    // Looks strictly before the position; from 0 there is nothing left, and the answer stays 0.
    const int found = ubrk_preceding(IteratorOver(text, kind), position);
    return found == UBRK_DONE ? 0 : found;
}

int NextBoundary(std::u16string_view text, int position, Boundary kind) {
    const int found = ubrk_following(IteratorOver(text, kind), position);
    return found == UBRK_DONE ? static_cast<int>(text.size()) : found;
}

}  // namespace engine
