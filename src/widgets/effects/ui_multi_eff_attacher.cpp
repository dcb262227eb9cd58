/*
 * Manages several effects as nodes, each with its own template, parents and copies. Nodes with
 * `InitOnAwake` make their copies in `OnCreate`, the others at their first `Play` or `PlayAll`.
 * Calls on the component are passed on to the node at the given index.
 */
#include "widgets/effects/ui_multi_eff_attacher.h"

namespace {

const RegisterComponent<UIMultiEffAttacher> kMultiEffAttacherType("UIMultiEffAttacher");

size_t CheckedIndex(int index) {
    // Checked before the conversion, since -1 would turn into a huge `size_t` and be ignored as an
    // index past the end.
    if (index < 0) throw Error("an effect cannot have the index {0}", index);
    return index;
}

}  // namespace

void UIMultiEffAttacher::Node::Describe(Fields<Node>& fields) {
    DescribeIn(fields);
    fields.Add("InitOnAwake", &Node::InitOnAwake).Add("_beginStop", &Node::_beginStop);
}

void UIMultiEffAttacher::Node::Init() {
    // `_isInited` stays false here, so a lazy node tries again at the next play.
    if (EffectParents.empty() || !_prefab) return;
    _isInited = true;
    Refill();
}

void UIMultiEffAttacher::Node::InitIfLazy() {
    if (!InitOnAwake && !_isInited) Init();
}

void UIMultiEffAttacher::Node::Refill() {
    for (size_t i = 0; _prefab && i < EffectParents.size(); ++i) {
        // With four parents present and two copies made, i = 0 and 1 are passed over and copies 2
        // and 3 are added.
        if (EffectParents[i] && _gameObjects.size() <= i) MakeCopy(_gameObjects.size(), *EffectParents[i]);
    }
    if (_beginStop) StopAll();
}

void UIMultiEffAttacher::Node::Clear() {
    _particles.clear();
    for (const Ref<GameObject>& copy : std::exchange(_gameObjects, {})) engine::Destroy(copy);
    // Lets a lazy node make its copies again at the next play; a node with `InitOnAwake` needs a
    // call of `Init`.
    _isInited = false;
}

void UIMultiEffAttacher::Node::Play(int idx) {
    // Has to come first: with `_beginStop` the new copies are stopped as they are made, and only
    // then does the chosen one start.
    InitIfLazy();
    SetPlaying(CheckedIndex(idx), true);
}

void UIMultiEffAttacher::Node::Stop(int idx) {
    SetPlaying(CheckedIndex(idx), false);
}

void UIMultiEffAttacher::Node::PlayAll() {
    InitIfLazy();
    SetAllPlaying(true);
}

void UIMultiEffAttacher::Describe(Fields<UIMultiEffAttacher>& fields) {
    fields.Add("Nodes", &UIMultiEffAttacher::Nodes);
}

void UIMultiEffAttacher::OnCreate() {
    // Goes over a copy of the list, so the loop stays valid even if `Nodes` changes while effects
    // are being created.
    for (const auto& node : std::vector(Nodes)) {
        if (node && node->InitOnAwake) node->Init();
    }
}

void UIMultiEffAttacher::OnDestroy() {
    for (const auto& node : Nodes) {
        if (node) node->Clear();
    }
}

std::shared_ptr<UIMultiEffAttacher::Node> UIMultiEffAttacher::NodeAt(int nodeIdx) const {
    // An index past the end gives null, as an empty entry does, and the callers then do nothing.
    return CheckedIndex(nodeIdx) < Nodes.size() ? Nodes[nodeIdx] : nullptr;
}

void UIMultiEffAttacher::Play(bool isPlay, int nodeIdx, int effIdx) {
    if (const auto node = NodeAt(nodeIdx)) isPlay ? node->Play(effIdx) : node->Stop(effIdx);
}

void UIMultiEffAttacher::PlayAll(bool isPlay, int nodeIdx) {
    if (const auto node = NodeAt(nodeIdx)) isPlay ? node->PlayAll() : node->StopAll();
}
