/*
 * Draws the field once per late frame: the label's text when stale, then the caret, selection or
 * composition underline. The shown text is the stored text with the pending composition put in at
 * the focus, and the view decides which part of it fits.
 */
#include "platform/base/utf16.h"
#include "platform/input/text_entry.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "platform/ui/rect/rect_utility.h"
#include "platform/ui/text/input_field.h"

namespace engine {
namespace {

constexpr char16_t kPasswordDot = u'•';
constexpr float kStrokeWidth = 2;
constexpr double kBlinkSeconds = 1.1;

}  // namespace

void InputField::OnLateFrame() {
    // Deactivating marks the label stale, so it comes first; the caret comes last because it reads
    // the new layout.
    if (!IsInteractable()) DeactivateInputField();
    if (m_IsLabelStale) UpdateLabel();
    ShowCaret();
}

std::u16string InputField::GetShownText() const {
    std::u16string shown = ToUtf16(m_Text);
    shown.insert(std::min<size_t>(m_Focus, shown.size()), GetComposition());
    // Filling after the insertion hides the composition as well.
    if (m_InputType == InputType::Password) std::ranges::fill(shown, kPasswordDot);
    return shown;
}

void InputField::UpdateLabel() {
    m_IsLabelStale = false;
    const std::u16string shown = GetShownText();
    if (m_Placeholder) m_Placeholder->SetEnabled(shown.empty());
    if (!m_Label) return;

    // Read before `Show` replaces the layout, to tell whether the caret has moved and its blinking
    // must start anew.
    const Rect caretBefore = m_View.CaretAt(m_ShownFocus);
    // An unfocused field scrolls back to its start.
    m_ShownFocus = m_IsFocused ? GetSelectionFocus() : 0;
    m_View.Show(*m_Label, shown, m_ShownFocus, IsMultiLine());
    if (m_View.CaretAt(m_ShownFocus) != caretBefore) m_BlinkStart = Time::GetPreciseUnscaledTime();
    if (m_IsFocused && m_Label) PlaceInputMethod();
}

void InputField::ShowCaret() {
    if (!m_IsFocused || !m_Label) {
        if (m_Caret) m_Caret->SetRects({});
        return;
    }
    if (!m_Caret) m_Caret = InputCaret::Of(m_Label->rectTransform());
    if (HasSelection() && GetCompositionLength() == 0) {
        m_Caret->SetColor(selectionColor);
        m_Caret->SetRects(m_View.RectsOf(GetSelectionStart(), GetSelectionEnd()));
        return;
    }

    // Covers just the composition: with the focus at 3 and 2 units pending, the range is 3 to 5.
    // Without a composition it is empty.
    std::vector<Rect> strokes = m_View.RectsOf(m_Focus, GetSelectionFocus());
    for (Rect& underline : strokes) underline.height = kStrokeWidth;
    // Lit for the first 0.55 of every 1.1 seconds.
    const bool isLit = std::fmod(Time::GetPreciseUnscaledTime() - m_BlinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
    if (isLit && !readOnly) {
        strokes.push_back(m_View.CaretAt(GetSelectionFocus()));
        strokes.back().width = kStrokeWidth;
    }
    m_Caret->SetColor(m_Label->GetColor());
    m_Caret->SetRects(strokes);
}

void InputField::PlaceInputMethod() const {
    const Canvas* canvas = m_Label->GetCanvas();
    if (!canvas) return;
    const auto toScreenFraction = [&](Vector2 place) {
        const Vector3 world = m_Label->transform().TransformPoint(Vector3(place));
        const Vector2 pixel = RectUtility::WorldToScreenPoint(canvas->GetEventCamera(), world);
        return Vector2(pixel.x / Screen::GetWidth(), pixel.y / Screen::GetHeight());
    };
    // `m_Focus` leaves out the composition's length, so the area stays where the composition
    // begins.
    const Rect caret = m_View.CaretAt(m_Focus);
    TextEntry::SetCaretArea(Rect::MinMax(toScreenFraction(caret.Min()), toScreenFraction(caret.Max())));
}

}  // namespace engine
