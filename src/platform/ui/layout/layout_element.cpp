/*
 * Registers the component by name and binds its overrides to field keys, so loaded values reach
 * the members directly and OnFieldsChanged, not a setter, schedules the layout.
 */
#include "platform/ui/layout/layout_element.h"

namespace engine {
namespace {

const RegisterComponent<LayoutElement> kLayoutElementType("LayoutElement");

}  // namespace

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Add("min", &LayoutElement::m_Min)
        .Add("preferred", &LayoutElement::m_Preferred)
        .Add("flexible", &LayoutElement::m_Flexible)
        .Add("layoutPriority", &LayoutElement::m_Priority)
        .Add("ignoreLayout", &LayoutElement::m_IgnoresLayout);
}

}  // namespace engine
