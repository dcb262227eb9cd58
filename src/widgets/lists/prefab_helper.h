#pragma once

#include "platform/ui/layout/grid_layout_group.h"
#include "widgets/script_calls.h"

/// Keeps as many children as a script asks for, for short rows and grids that do not scroll.
class PrefabHelper : public Component {
public:
    static void Describe(Fields<PrefabHelper>& fields);

    void SetSelf(engine::LuaTable self) { mSelf = std::move(self); }
    /// Shows and fills that many children: it reuses, adds and hides them. `type` is passed on to the script.
    void CheckAndCreateObjs(int count, int type);
    /// Fills one child again.
    void UpdateItem(int index);
    /// Puts the first children back at the origin, at scale 1.
    void ResetObjPos(int count);
    Ref<engine::GridLayoutGroup> Grid() const { return GetComponent<engine::GridLayoutGroup>(); }

    engine::LuaFunction onInitializeItemLua;  // gets the child, its index and the type
    bool hasGrid = false;                     // the rectangle is sized to the grid's one row or column

private:
    void FitToGrid(int count);
    void AddChild();

    Ref<GameObject> prefabObj;
    engine::LuaTable mSelf;
    int mType = 0;
};
