#include "platform/scene/common.h"
#include "platform/ui/text/text.h"
#include "services/language/language_service.h"

namespace {

/// Fills the text label of its object from a text table when it starts. A negative id leaves the label alone.
class LanguageText : public Component {
public:
    static void Describe(Fields<LanguageText>& fields) {
        fields.Add("ID", &LanguageText::ID).Add("Type", &LanguageText::Type);
    }

private:
    void OnFirstFrame() override {
        if (ID < 0) return;
        const auto label = GetComponent<engine::Text>();
        if (!label) throw Error("there is no text label to fill");
        label->SetText(LanguageService::Instance()->GetFromFile(Type, ID));
    }

    int ID = 0;
    TextType Type = TextType::INTERFACE;
};

const RegisterComponent<LanguageText> kLanguageTextType("LanguageText");

}  // namespace
