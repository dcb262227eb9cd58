#pragma once

#include "widgets/effects/effect_copies.h"

/// Attaches several effects, one `Node` each, and destroys their copies when it goes.
class UIMultiEffAttacher : public Component {
public:
    /// Its copies are numbered in the order made, so with missing parents copy k need not belong to parent k.
    class Node : public EffectCopies {
    public:
        static void Describe(Fields<Node>& fields);

        void Init();
        /// Makes the copies that are still missing.
        void Refill();
        void Clear();

        /// A negative index throws.
        void Play(int idx);
        void Stop(int idx);
        void PlayAll();
        void StopAll() { SetAllPlaying(false); }

        bool InitOnAwake = true;  // otherwise the first play makes the copies

    private:
        void InitIfLazy();

        bool _beginStop = false;
        bool _isInited = false;
    };

    static void Describe(Fields<UIMultiEffAttacher>& fields);

    void Play(bool isPlay, int nodeIdx, int effIdx);
    void PlayAll(bool isPlay, int nodeIdx);

    std::vector<std::shared_ptr<Node>> Nodes;

private:
    void OnCreate() override;
    void OnDestroy() override;
    std::shared_ptr<Node> NodeAt(int nodeIdx) const;
};
