#include "platform/script/machine/dispatch.h"

#include "platform/base/scope_exit.h"
#include "platform/base/strings.h"
#include "platform/script/machine/math_values.h"

namespace engine::script {
namespace {

// Between two variants that suit the arguments equally, the one that needs nothing filled in wins.
constexpr int kPointsPerFit = 16;
constexpr int kMissingArgumentPenalty = 2;
constexpr int kDefaultArgumentPenalty = 1;

std::string FullName(const Accessor& accessor) {
    const Member& member = *accessor.member;
    return member.table->path.empty() ? member.name : member.table->Name() + "." + member.name;
}

int ParameterCount(const Variant& variant) {
    return static_cast<int>(variant.overload.parameters.size());
}

int FirstDefaultIndex(const Variant& variant) {
    return ParameterCount(variant) - static_cast<int>(variant.defaults.size()) + 1;
}

/// A default stands in for a missing argument, and for a nil that the parameter could not take.
bool TakesDefault(lua_State* lua, int index, const Variant& variant) {
    if (index < FirstDefaultIndex(variant)) return false;
    return lua_isnone(lua, index) || (lua_isnil(lua, index) && !variant.overload.parameters[index - 1]->acceptsNil);
}

void ApplyDefaults(lua_State* lua, const Variant& variant) {
    const int firstDefault = FirstDefaultIndex(variant);
    if (lua_gettop(lua) < firstDefault - 1) lua_settop(lua, firstDefault - 1);
    for (int index = firstDefault; index <= ParameterCount(variant); ++index) {
        if (!TakesDefault(lua, index, variant)) continue;
        PushAny(lua, variant.defaults[index - firstDefault]);
        if (lua_gettop(lua) != index) lua_replace(lua, index);
    }
}

std::optional<int> Score(lua_State* lua, const Variant& variant) {
    const auto parameters = variant.overload.parameters;
    const bool takesRest = !parameters.empty() && parameters.back()->kind == Parameter::Kind::Rest;
    int score = 0;
    for (int index = 1; index <= ParameterCount(variant); ++index) {
        if (TakesDefault(lua, index, variant)) {
            score -= kDefaultArgumentPenalty;
            continue;
        }
        const Fit fit = FitOf(lua, index, *parameters[index - 1]);
        if (fit == Fit::None) return std::nullopt;
        score += lua_isnone(lua, index) ? -kMissingArgumentPenalty : kPointsPerFit * static_cast<int>(fit);
    }
    for (int extra = ParameterCount(variant) + 1; extra <= lua_gettop(lua) && !takesRest; ++extra) {
        if (!lua_isnil(lua, extra)) return std::nullopt;
    }
    return score;
}

[[noreturn]] void ThrowNoOverload(lua_State* lua, const Accessor& accessor) {
    std::vector<std::string> given;
    for (int index = 1; index <= lua_gettop(lua); ++index) given.push_back(DescribeValue(lua, index));
    std::vector<std::string> forms;
    for (const Variant& variant : accessor.variants) {
        std::vector<std::string> names;
        for (const Parameter* parameter : variant.overload.parameters)
            names.push_back(DescribeParameter(lua, *parameter));
        forms.push_back("(" + Join(names, ", ") + ")");
    }
    throw ScriptError("{0} expected, got ({1})", Join(forms, " or "), Join(given, ", "));
}

/// Whether the variant can take this many arguments, the last of them not nil, as `Score` would find: the parameters
/// after them must take nil or have defaults, and only a last `...` takes more.
bool TakesCount(const Variant& variant, int count) {
    const auto parameters = variant.overload.parameters;
    const int parameterCount = ParameterCount(variant);
    if (count > parameterCount && (parameters.empty() || parameters.back()->kind != Parameter::Kind::Rest))
        return false;
    for (int index = std::max(count + 1, 1); index < FirstDefaultIndex(variant); ++index) {
        if (!parameters[index - 1]->acceptsNil) return false;
    }
    return true;
}

/// The number of arguments up to the last that is not nil.
int CountWithoutTrailingNils(lua_State* lua) {
    int count = lua_gettop(lua);
    while (count > 0 && lua_isnil(lua, count)) --count;
    return count;
}

const Variant& Choose(lua_State* lua, const Accessor& accessor) {
    const Variant* best = nullptr;
    std::optional<int> bestScore;
    // The number of arguments rules most variants out before any is scored.
    const int count = CountWithoutTrailingNils(lua);
    for (const Variant& variant : accessor.variants) {
        if (!TakesCount(variant, count)) continue;
        const auto score = Score(lua, variant);
        if (score <= bestScore) continue;
        best = &variant;
        bestScore = score;
    }
    if (!best) ThrowNoOverload(lua, accessor);
    return *best;
}

/// Arguments are read in no fixed order, and `thrown` may be about an element, so the first wrong one is looked up.
ArgumentError FirstWrongArgument(lua_State* lua, const Overload& overload, const ArgumentError& thrown) {
    int index = 1;
    for (const Parameter* parameter : overload.parameters) {
        if (FitOf(lua, index, *parameter) == Fit::None) return {lua, index, *parameter};
        ++index;
    }
    return thrown;
}

std::string DescribeArgumentError(const Accessor& accessor, const Overload& overload, const ArgumentError& error) {
    const int position = error.index - (overload.hasSelf ? 1 : 0);
    if (position == 0) return Format("bad self for '{0}' ({1})", FullName(accessor), error.what());
    if (&accessor == &accessor.member->set)
        return Format("bad value for '{0}' ({1})", FullName(accessor), error.what());
    return Format("bad argument #{0} to '{1}' ({2})", position, FullName(accessor), error.what());
}

constexpr int kUnknownCount = -1;

/// Gives the number of results, or none with the error's text on the stack.
template <bool kIsSpread>
std::optional<int> TryCall(lua_State* lua, const Accessor& accessor) {
    const ScopeExit restoreThread([outer = std::exchange(runningThread, lua)] { runningThread = outer; });
    const Variant* variant = &accessor.variants.front();
    // Unknown for the components of a spread value, whose reads leave nothing on the stack.
    int argumentCount = kUnknownCount;
    try {
        if constexpr (kIsSpread) {
            variant->overload.invokeSpread(lua, variant->overload);
            return 0;
        }
        if (accessor.variants.size() > 1) variant = &Choose(lua, accessor);
        if (!variant->defaults.empty()) ApplyDefaults(lua, *variant);
        argumentCount = lua_gettop(lua);
        variant->overload.invoke(lua, variant->overload);
        return variant->overload.pushesNothing ? 0 : lua_gettop(lua) - argumentCount;
    } catch (const ArgumentError& error) {
        // A read may have left values on the stack, such as the elements of a list.
        if (argumentCount != kUnknownCount) lua_settop(lua, argumentCount);
        // The native side itself read a value that it was given untyped, at a place above the arguments.
        if (argumentCount != kUnknownCount && error.index > std::max(argumentCount, ParameterCount(*variant))) {
            PushString(lua, Format("{0}: {1}", FullName(accessor), error.what()));
            return std::nullopt;
        }
        const ArgumentError first = FirstWrongArgument(lua, variant->overload, error);
        PushString(lua, DescribeArgumentError(accessor, variant->overload, first));
    } catch (const UntypedArgumentError& error) {
        const ArgumentError named(error.position + (variant->overload.hasSelf ? 1 : 0), error.what());
        PushString(lua, DescribeArgumentError(accessor, variant->overload, named));
    } catch (const std::exception& error) {
        PushString(lua, Format("{0}: {1}", FullName(accessor), error.what()));
    }
    return std::nullopt;
}

/// Puts where the script called the member before the message on top of the stack. A getter and a setter are called
/// by the metamethods of lua/classes.lua, whose frame is left out.
void AddWhere(lua_State* lua) {
    lua_Debug caller;
    const bool isMetamethod = lua_getstack(lua, 1, &caller) && lua_getinfo(lua, "S", &caller) &&
                              std::string_view(caller.source) == "@engine/classes.lua";
    luaL_where(lua, isMetamethod ? 2 : 1);
    lua_insert(lua, -2);
    lua_concat(lua, 2);
}

template <bool kIsSpread>
int Dispatch(lua_State* lua) {
    const auto& accessor = *static_cast<const Accessor*>(lua_touserdata(lua, lua_upvalueindex(1)));
    if (const auto resultCount = TryCall<kIsSpread>(lua, accessor)) return *resultCount;
    AddWhere(lua);
    return lua_error(lua);
}

thread_local std::string directFailure;

/// Raises the failure of a direct call as `Dispatch` raises an exception.
int RaiseDirectFailure(lua_State* lua) {
    const auto& accessor = *static_cast<const Accessor*>(lua_touserdata(lua, lua_upvalueindex(1)));
    PushString(lua, Format("{0}: {1}", FullName(accessor), TakeDirectFailure()));
    Machine::Of(lua).openDirectCall = 0;
    AddWhere(lua);
    return lua_error(lua);
}

}  // namespace

int KeepDirectFailure(const std::exception& error) noexcept {
    try {
        directFailure = error.what();
    } catch (...) {
        directFailure.clear();
    }
    return kDirectRaised;
}

std::string TakeDirectFailure() {
    return std::exchange(directFailure, {});
}

namespace {

bool HasMathArgument(const DirectEntry& entry) {
    return std::string_view(entry.arguments).find_first_of("0123456789") != std::string_view::npos;
}

/// Numbers and enumerations, booleans, math values, objects, or types: a value of one kind never passes for another.
char KindOfLetter(char letter) {
    return letter == 'i' ? 'n' : (std::isdigit(static_cast<unsigned char>(letter)) ? 'm' : letter);
}

/// Whether no arguments can suit both: they differ in the number of arguments, or in the kind of the first.
bool AreApart(const Variant& a, const Variant& b) {
    const std::string_view lettersA = a.overload.direct->arguments;
    const std::string_view lettersB = b.overload.direct->arguments;
    const size_t leastA = lettersA.size() - a.defaults.size();
    const size_t leastB = lettersB.size() - b.defaults.size();
    if (leastA > lettersB.size() || leastB > lettersA.size()) return true;
    return leastA > 0 && leastB > 0 && KindOfLetter(lettersA[0]) != KindOfLetter(lettersB[0]);
}

}  // namespace

const Overload* DirectOverloadOf(const Accessor& accessor) {
    if (accessor.variants.size() != 1) return nullptr;
    const Variant& variant = accessor.variants.front();
    const Overload& overload = variant.overload;
    const bool isDirect = overload.direct && overload.hasSelf && variant.defaults.empty() &&
                          (overload.direct->isSpread || !HasMathArgument(*overload.direct));
    return isDirect ? &overload : nullptr;
}

bool HasDirectForms(const Accessor& accessor) {
    if (&accessor != &accessor.member->call) return false;
    for (const Variant& variant : accessor.variants) {
        const Overload& overload = variant.overload;
        if (!overload.direct || !overload.hasSelf || overload.direct->isSpread) return false;
        for (const Variant& other : accessor.variants) {
            if (&other != &variant && other.overload.direct && !AreApart(variant, other)) return false;
        }
    }
    return true;
}

void PushDirectForms(lua_State* lua, const Accessor& accessor) {
    PushHelper(lua, "directForms");
    PushAccessor(lua, accessor);
    lua_createtable(lua, static_cast<int>(accessor.variants.size()), 0);
    int number = 0;
    for (const Variant& variant : accessor.variants) {
        const Overload& overload = variant.overload;
        const DirectEntry& entry = *overload.direct;
        lua_createtable(lua, 0, 6);
        lua_pushlightuserdata(lua, entry.address());
        lua_setfield(lua, -2, "address");
        std::memcpy(lua_newuserdata(lua, sizeof(overload.target)), overload.target, sizeof(overload.target));
        lua_setfield(lua, -2, "target");
        lua_pushstring(lua, entry.arguments);
        lua_setfield(lua, -2, "arguments");
        lua_pushlstring(lua, &entry.result, 1);
        lua_setfield(lua, -2, "result");
        lua_createtable(lua, static_cast<int>(variant.defaults.size()), 0);
        for (size_t i = 0; i < variant.defaults.size(); ++i) {
            PushAny(lua, variant.defaults[i]);
            lua_rawseti(lua, -2, static_cast<int>(i + 1));
        }
        lua_setfield(lua, -2, "defaults");
        if (entry.result >= '0' && entry.result <= '9') {
            PushMathMetatable(lua, static_cast<Shape>(entry.result - '0'));
            lua_setfield(lua, -2, "metatable");
        }
        lua_rawseti(lua, -2, ++number);
    }
    lua_pushlightuserdata(lua, const_cast<Accessor*>(&accessor));
    lua_pushcclosure(lua, RaiseDirectFailure, 1);
    lua_pushlightuserdata(lua, &Machine::Of(lua).openDirectCall);
    lua_call(lua, 4, 1);
}

void PushDirectAccessor(lua_State* lua, const Accessor& accessor) {
    const Overload& overload = *DirectOverloadOf(accessor);
    const DirectEntry& entry = *overload.direct;
    PushHelper(lua, "direct");
    PushAccessor(lua, accessor);
    lua_pushlightuserdata(lua, entry.address());
    // The target is copied where the Lua function keeps it, since a later overload may move the accessor's.
    std::memcpy(lua_newuserdata(lua, sizeof(overload.target)), overload.target, sizeof(overload.target));
    lua_pushstring(lua, entry.arguments);
    lua_pushlstring(lua, &entry.result, 1);
    lua_pushboolean(lua, entry.isSpread);
    lua_pushboolean(lua, &accessor == &accessor.member->call);
    lua_pushlightuserdata(lua, const_cast<Accessor*>(&accessor));
    lua_pushcclosure(lua, RaiseDirectFailure, 1);
    lua_pushlightuserdata(lua, &Machine::Of(lua).openDirectCall);
    if (entry.result >= '0' && entry.result <= '9') {
        PushMathMetatable(lua, static_cast<Shape>(entry.result - '0'));
    } else {
        lua_pushnil(lua);
    }
    lua_call(lua, 10, 1);
}

void PushAccessor(lua_State* lua, const Accessor& accessor) {
    lua_pushlightuserdata(lua, const_cast<Accessor*>(&accessor));
    lua_pushcclosure(lua, Dispatch<false>, 1);
}

const Overload* SpreadOverloadOf(const Accessor& accessor) {
    if (accessor.variants.size() != 1) return nullptr;
    const Variant& variant = accessor.variants.front();
    const bool isSpread = variant.overload.invokeSpread && variant.overload.hasSelf && variant.defaults.empty();
    return isSpread ? &variant.overload : nullptr;
}

void PushSpreadAccessor(lua_State* lua, const Accessor& accessor) {
    lua_pushlightuserdata(lua, const_cast<Accessor*>(&accessor));
    lua_pushcclosure(lua, Dispatch<true>, 1);
}

}  // namespace engine::script
