/*
 * Records the members of a script table as variants, each an overload plus a flag for whether it
 * takes self. Functions append to a member's variants, so one name can hold several overloads,
 * while getters, setters and callback constructors replace what was there. The table remembers the
 * function variant added last, which ties a following SetDefaults to it.
 */
#include "platform/script/binder/table_builder.h"

#include "platform/script/machine/machine.h"

namespace engine::script {
namespace {

constexpr Parameter kRequiredFunction{Parameter::Kind::Function};

void ConstructCallback(lua_State* lua, const Overload& overload) {
    const int argumentCount = lua_gettop(lua);
    // Only a missing argument is refused here, because an explicit nil still counts in lua_gettop.
    if (argumentCount == 0) throw ArgumentError(lua, 1, kRequiredFunction);

    const CallbackType& type = *overload.Target<const CallbackType*>();
    DelegateFactory& factory = Machine::Of(lua).factory;
    const LuaFunction function = Stack<LuaFunction>::Read(lua, 1);
    // The count decides, not the value: a second argument selects the form that passes self to the
    // function.
    const auto callback = argumentCount == 1 ? factory.CreateDelegate(type, function)
                                             : factory.CreateDelegate(type, function, Stack<LuaTable>::Read(lua, 2));
    PushRecord(lua, NativeRecord(callback));
}

Variant VariantOf(Overload overload, bool hasSelf) {
    overload.hasSelf = hasSelf;
    return {overload};
}

}  // namespace

void TableEditor::AddFunction(const char* name, const Overload& overload, bool hasSelf) {
    auto& variants = m_Table->GetMember(name).call.variants;
    variants.push_back(VariantOf(overload, hasSelf));
    // Taken after push_back, since growth can move the variants and leave an older pointer
    // dangling.
    m_Table->lastVariant = &variants.back();
}

void TableEditor::AddGetter(const char* name, const Overload& overload, bool hasSelf) {
    m_Table->GetMember(name).get.variants = {VariantOf(overload, hasSelf)};
}

void TableEditor::AddSetter(const char* name, const Overload& overload, bool hasSelf) {
    m_Table->GetMember(name).set.variants = {VariantOf(overload, hasSelf)};
}

void TableEditor::AddConstant(std::string_view name, double value) {
    m_Table->GetMember(name).constant = value;
}

void TableEditor::AddEnumValue(std::string_view name, int value) {
    AddConstant(name, value);
    m_Table->isEnumeration = true;
}

void TableEditor::AddCallbackConstructor(std::string_view name, const CallbackType& type) {
    m_Table->GetMember(name).call.variants = {
        {Overload(ConstructCallback, &type, kParametersOf<LuaFunction, LuaTable>)}};
    // The table and the overload keep the address, so `type` must outlive both.
    m_Table->callbackTypes.push_back(&type);
    // The assignment above may have destroyed the variant this pointed to. With null, SetDefaults
    // throws instead of writing to it.
    m_Table->lastVariant = nullptr;
}

void TableEditor::SetDefaults(std::span<const LuaValue> values) {
    Variant* variant = m_Table->lastVariant;
    // Two defaults for a function of one parameter throw, for example; fewer defaults than
    // parameters are accepted.
    if (!variant || values.size() > variant->overload.parameters.size()) {
        throw Error("{0}: the defaults belong to no function", m_Table->path);
    }
    variant->defaults.assign(values.begin(), values.end());
}

void TableEditor::CompleteWith(const char* scriptName) {
    m_Table->script = scriptName;
}

}  // namespace engine::script
