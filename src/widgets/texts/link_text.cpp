/*
 * Turns link tags into clickable boxes. SetVerticesDirty strips the tags and lists each link with
 * the vertices its label will have; FillMesh later lays out the stripped text, lets the derived
 * class place pictures and measures the boxes; OnPointerClick tests the click against them. All of
 * them share `m_HrefInfos`, and a newly listed link cannot be hit before a mesh has given it
 * boxes.
 */
#include "widgets/texts/link_text.h"

#include "platform/base/utf16.h"
#include "platform/text/regex.h"
#include "platform/ui/rect/rect_utility.h"

using namespace engine;

void LinkText::SetVerticesDirty() {
    m_OutputText = GetOutputText();  // first, since listeners measure it
    Text::SetVerticesDirty();
}

std::string LinkText::GetOutputText() {
    static const Regex s_HrefRegex(R"(<a href=([^>\n\s]+)>(.*?)(</a>))", Regex::Option::DotMatchesLineBreak);
    // The list is emptied before the early return, so switching links off also drops the old ones.
    const std::vector<HrefInfo> earlier = std::exchange(m_HrefInfos, {});
    if (!HandlesLinks()) return m_Text;

    const std::u16string text = ToUtf16(m_Text);
    std::u16string output;
    int copied = 0;
    for (const Regex::Match& match : s_HrefRegex.Matches(text)) {
        output.append(text, copied, match[0].start - copied);
        const int start = static_cast<int>(output.size());
        output.append(match[2].text);
        copied = match[0].End();
        // The indices count in the output, where the tags are gone: for "a<a href=x>bc</a>" the
        // label starts at unit 1 and, with four vertices to a unit, covers vertices 4 to 11.
        m_HrefInfos.push_back({kCorners * start, kCorners * (start + match[2].Length()) - 1, ToUtf8(match[1].text)});
    }
    std::string outputText = ToUtf8(output.append(text, copied));

    // A text that only fades or moves keeps its links clickable until the next mesh.
    if (outputText == m_OutputText && earlier.size() == m_HrefInfos.size()) {
        for (size_t i = 0; i < earlier.size(); ++i) m_HrefInfos[i].boxes = earlier[i].boxes;
    }
    return outputText;
}

void LinkText::FillMesh(VertexBuilder& mesh) {
    Generate(m_OutputText, GetSettings(rectTransform().GetRect().Size()));
    AddGeneratedQuads(mesh);
    PlacePictures(mesh.Vertices());
    // Placing pictures moves vertices, so the boxes are measured after it.
    for (HrefInfo& link : m_HrefInfos) MeasureBoxes(link, mesh.Vertices());
}

void LinkText::MeasureBoxes(HrefInfo& link, std::span<const UiVertex> vertices) const {
    link.boxes.clear();
    int boxLine = -1;
    // The layout may show fewer units than the text has, so the vertices can end before the link
    // does.
    for (int index = link.startIndex; index <= link.endIndex && index < std::ssize(vertices); ++index) {
        const Vector2 point = vertices[index].position.XY();
        const int line = GetGenerator().LineOf(index / kCorners);
        // A vertex on another line opens a new box of no size at that point, and the line below
        // grows it. The start value of -1 makes the first vertex open one too.
        if (std::exchange(boxLine, line) != line) link.boxes.emplace_back(point, Vector2());
        Rect& box = link.boxes.back();
        box = Rect::MinMax(Vector2::Min(box.Min(), point), Vector2::Max(box.Max(), point));
    }
}

void LinkText::OnPointerClick(PointerEventData& event) {
    const auto point =
        RectUtility::ScreenPointToLocalPoint(rectTransform(), event.position, event.GetPressEventCamera());
    if (!point) return;
    for (const HrefInfo& link : m_HrefInfos) {
        for (const Rect& box : link.boxes) {
            // The name is copied, since a listener may change the text.
            if (box.Contains(*point)) return OnLinkClicked(std::string(link.name), box, event);
        }
    }
}
