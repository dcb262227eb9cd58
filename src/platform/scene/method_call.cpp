/*
 * Calls a method by name on the target's components, with one text argument, and logs an error
 * when none takes it.
 */
#include "platform/scene/method_call.h"

#include "platform/base/log.h"

namespace engine {

void MethodCall::Describe(Fields<MethodCall>& fields) {
    fields.Add("target", &MethodCall::target).Add("method", &MethodCall::method).Add("argument", &MethodCall::argument);
}

void MethodCall::Invoke() const {
    // An unset target and a destroyed one both end here, without a log entry.
    if (!target) return;
    const MethodCall call = *this;  // the method may change or drop this record
    if (!call.target->SendMessage(call.method, call.argument)) {
        Log::Error("\"{0}\" has no component with a method {1}", call.target->GetPath(), call.method);
    }
}

}  // namespace engine
