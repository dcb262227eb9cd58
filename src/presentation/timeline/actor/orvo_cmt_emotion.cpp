#include "presentation/timeline/orvo_cmt_base.h"

namespace {

/// Changes a part of the actor's face.
class OrvoCmtEmotion : public OrvoCmtBase {
public:
    static void Describe(Fields<OrvoCmtEmotion>& fields) {
        fields.Include<OrvoCmtBase>().Add("Type", &OrvoCmtEmotion::Type).Add("Index", &OrvoCmtEmotion::Index);
    }

private:
    void OnPlay() override { Actor().DoEmotion(Type, Index); }
    void OnStop(bool) override { Actor().DoEmotion(Type, {}); }

    EmotionType Type = EmotionType::EYE_01;
    Vector2 Index;  // the column and row in the part's sheet
};

const RegisterComponent<OrvoCmtEmotion> kType("OrvoCmtEmotion");

}  // namespace
