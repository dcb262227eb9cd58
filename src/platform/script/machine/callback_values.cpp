/*
 * Gives scripts the operators of native callbacks: call, add, remove and compare. Results are new
 * values, so the operands keep their entries. Before two callbacks are joined or subtracted, the
 * second is converted to the type of the first.
 */
#include "platform/script/machine/builtins.h"

namespace engine::script {
namespace {

using Value = DelegateFactory::Value;

DelegateFactory& RunningFactory() {
    return Machine::Of(runningThread).factory;
}

// Throws when the factory finds no conversion, naming both types.
CallbackValue InTypeOf(const CallbackValue& model, const CallbackValue& other) {
    if (const auto entries = RunningFactory().Convert(other, *model.type)) return {model.type, *entries};
    throw ScriptError("the callbacks differ in type: {0} and {1}", TypeName(model.type->Identity()),
                      TypeName(other.type->Identity()));
}

// Null is the neutral element: with one side null the other comes back unchanged, and two nulls
// give null.
Value Combine(const Value& first, const Value& second) {
    if (!first || !second) return first ? first : second;
    const auto joined = std::make_shared<CallbackValue>(*first);
    joined->entries.Append(InTypeOf(*first, *second).entries);
    return joined;
}

Value AddFunction(const CallbackValue& callback, const LuaFunction& function) {
    const Value added = RunningFactory().CreateDelegate(*callback.type, function);
    return Combine(std::make_shared<CallbackValue>(callback), added);
}

Value RemoveCallback(const Value& callback, const Value& other) {
    if (!callback || !other) return callback;
    return DelegateFactory::RemoveDelegate(*callback, InTypeOf(*callback, *other));
}

// Two null callbacks do not count as equal here.
bool AreEqual(const Value& first, const Value& second) {
    return first && second && first->entries == second->entries;
}

// Only the first argument's place is passed on; the callback's type reads the arguments from the
// stack itself.
void Invoke(const CallbackValue& callback, StackSlot firstArgument) {
    callback.type->callFromScript(firstArgument.lua, callback.entries);
}

}  // namespace

void BindCallbackValues(Module& module) {
    // Operators registered twice are overloads, chosen by whether the right side is a callback or
    // a plain Lua function.
    module.Class<CallbackValue>("Runtime.Delegate")
        .Method("Invoke", Invoke)
        .Method("__call", Invoke)
        .Function("__add", Combine)
        .Function("__add", AddFunction)
        .Function("__sub", RemoveCallback)
        .Function("__sub", Pick<const CallbackValue&, const LuaFunction&>(&DelegateFactory::RemoveDelegate))
        .Function("__eq", AreEqual);
}

}  // namespace engine::script
