/*
 * Finds the picture tags in the text, keeps a pool of child images for them, and sets the images
 * where the tags' quads end up. This takes two steps. When the vertices are dirtied, the tags are
 * parsed, and each gets an image, a sprite request and a size; when the vertices are handed over,
 * the images are moved to them and the quads collapsed. Both steps share the pool and the list of
 * vertex indices, in which entry i belongs to image i. A click on a link goes to the signal first
 * and then to the script function.
 */
#include "widgets/texts/text_pic.h"

#include "core/bundles/asset_bundle_module.h"
#include "core/ui/ui_asset_tables.h"
#include "platform/base/strings.h"
#include "platform/base/utf16.h"
#include "platform/render/textures/sprite.h"
#include "platform/text/regex.h"
#include "platform/ui/rect/rect_utility.h"

using namespace engine;

namespace {

const RegisterComponent<TextPic> kTextPicType("TextPic");

// From a placeholder's bottom left corner to its picture's middle.
constexpr float kWidthsAcross = 0.625F;
constexpr float kUnitsUp = 10;

constexpr double kLargestPicture = 10'000;

}  // namespace

void TextPic::SetHrefClickEvent(std::shared_ptr<HrefClickEvent> event) {
    // The pointer is kept non-null, because `onHrefClick` and `OnLinkClicked` dereference it
    // unchecked.
    m_OnHrefClick = event ? std::move(event) : std::make_shared<HrefClickEvent>();
}

void TextPic::SetVerticesDirty() {
    LinkText::SetVerticesDirty();
    if (IsActiveAndEnabled()) UpdateQuadImage();  // a template must not grow children
}

void TextPic::UpdateQuadImage() {
    static const Regex s_Regex(R"(<quad name=(.+?) size=(\d*\.?\d+%?) width=(\d*\.?\d+%?) />)",
                               Regex::Option::DotMatchesLineBreak);
    m_ImagesVertexIndex.clear();
    // Images destroyed from outside leave the pool first, since the loops below dereference every
    // entry that they use.
    std::erase_if(m_ImagesPool, [](const Picture& picture) { return !picture.image; });

    const std::u16string text = ToUtf16(m_OutputText);
    for (const Regex::Match& match : s_Regex.Matches(text)) {
        const Picture picture = PictureAt(m_ImagesVertexIndex.size());
        // Match positions count UTF-16 units, not bytes, and each unit before the tag is taken to
        // own `kCorners` vertices. A tag that starts at unit 5 gets the index `kCorners * 5 +
        // kBottomLeft`.
        m_ImagesVertexIndex.push_back(kCorners * match[0].start + kBottomLeft);
        RequestSprite(picture, ToUtf8(match[1].text));
        // A size of 24 gives a square of 24 by 24, and 20000 is held at 10000. A size that does
        // not parse falls back to the font size; the tag's width is not used.
        const double side = ParseDouble(ToUtf8(match[2].text)).value_or(GetFontSize());
        picture.image->rectTransform().SetSizeDelta(Vector2::One() * std::min(side, kLargestPicture));
        picture.image->SetEnabled(true);
    }
    for (size_t unused = m_ImagesVertexIndex.size(); unused < m_ImagesPool.size(); ++unused) {
        m_ImagesPool[unused].image->SetEnabled(false);
    }
}

TextPic::Picture TextPic::PictureAt(size_t index) {
    if (m_ImagesPool.empty()) {
        for (const Ref<Image>& image : gameObject().GetComponentsInChildren<Image>()) m_ImagesPool.push_back({image});
    }
    // Indexes are asked for in order from 0, so this one is at most one past the end, and a single
    // new image is enough.
    if (index == m_ImagesPool.size()) {
        m_ImagesPool.push_back({RectTransform::Create("Image", transform()).gameObject().AddComponent<Image>()});
    }
    return m_ImagesPool[index];
}

// The wanted name is stored even if the sprite is already shown, because copies of the `Picture`
// share it with loads still under way. If "a" arrives after the tag has changed to "b", the names
// differ and the late sprite is dropped.
void TextPic::RequestSprite(const Picture& picture, const std::string& name) {
    *picture.wantedName = name;
    const Ref<Sprite> shown = picture.image->GetSprite();
    if (shown && shown->GetName() == name) return;
    const auto row = UIAssetTables::Instance().GetUIConfig(std::string(Trim(name)));
    const auto bundles = AssetBundleModule::GetInst();
    if (!row || !bundles) return;
    bundles->LoadSprite(UIConfigTypeEnum::Icon, row->ID, [picture, name](const Ref<Sprite>& sprite) {
        if (picture.image && *picture.wantedName == name) picture.image->SetSprite(sprite);
    });
}

void TextPic::PlacePictures(std::span<UiVertex> vertices) {
    const Vector2 origin = rectTransform().GetPivot();
    for (size_t i = 0; i < m_ImagesVertexIndex.size(); ++i) {
        const Ref<Image> image = m_ImagesPool[i].image;
        const int corner = m_ImagesVertexIndex[i];
        if (!image) continue;
        // A text cut off before the tag has no vertices for it: with 40 vertices, an index of 43
        // hides the image.
        const bool isCutOff = corner >= std::ssize(vertices);
        image->SetEnabled(!isCutOff);
        if (isCutOff) continue;

        RectTransform& rect = image->rectTransform();
        // A picture 40 wide has its middle 25 to the right of the corner and 10 above it.
        const Vector2 toMiddle(rect.GetSizeDelta().x * kWidthsAcross, kUnitsUp);
        rect.SetAnchors(origin, origin);
        rect.SetAnchoredPosition(vertices[corner].position.XY() + toMiddle);
        // With all its corners on one point the placeholder covers no area, so nothing is drawn
        // behind the picture. This comes after the corner has been read for the image's position.
        const auto placeholder = vertices.subspan(corner - kBottomLeft, kCorners);
        for (UiVertex& vertex : placeholder) vertex.position = placeholder[kTopLeft].position;
    }
}

void TextPic::OnLinkClicked(const std::string& name, Rect box, const PointerEventData& event) {
    const auto worldPoint =
        RectUtility::ScreenPointToWorldPoint(rectTransform(), event.position, event.GetPressEventCamera());
    const Vector2 middle = rectTransform().GetRect().Center();
    m_OnHrefClick->Fire(name);
    m_luaFunction.TryCall(name, box.Center(), worldPoint, middle);
}
