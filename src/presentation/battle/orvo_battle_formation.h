#pragma once

#include <map>

#include "platform/scene/common.h"

/// The battle grid: where each slot of each force is in the world. Scripts lay it out and timeline commands aim by it.
/// An id names the same slot in every force, and nothing is ever cleared. Asking for what was not laid out throws.
class OrvoBattleFormation {
public:
    /// Both count from 1; column 1 is the front.
    struct FormationRC {
        int Column = 0;
        int Row = 0;

        auto operator<=>(const FormationRC&) const = default;
    };

    static void SetFormationSize(int rows, int columns, float defaultDistance);
    static void SetPlayerForce(int force) { PlayerForce = force; }
    static void SetSceneCenter(Vector3 center) { SceneCenter = center; }
    /// An id keeps its first slot, and a slot its first id. The position is replaced.
    static void SetFormationPos(int force, int formationId, int column, int row, float x, float y, float z);

    /// The mean of the force's positions; zero without any.
    static Vector3 GetFormationCenterPos(int force);
    /// The front of the id's row.
    static Vector3 GetColumnFrontPos(int force, int formationId);
    /// Divides by the formation's columns, however many the force has.
    static Vector3 GetRowCenter(int force, int formationId);

    /// With 0 for an empty slot. Each fills one buffer again and again.
    static std::vector<int>& GetSameRowIds(int formationId);
    static std::vector<int>& GetSameColIds(int formationId);

    static FormationRC FormationToRc(int formationId);
    /// 0 for a slot without an id.
    static int RcToFormation(FormationRC slot);

    /// A layout for trying timelines out, from the nodes under the scene's "Formation_01".
    static void EditorSetFormation();
    static Vector3 EditorSetPosition(int force, int formationId, int column, int row, const std::string& nodePath);

    static int PlayerForce;
    static float DefaultDis;  // between the two sides
    static Vector3 SceneCenter;

private:
    static Vector3 PositionOf(int force, FormationRC slot);

    static std::map<int, std::map<int, std::map<int, Vector3>>> _kFormationPos;  // by force, column and row
    static std::map<int, FormationRC> _kFormationToRc;
    static std::map<FormationRC, int> _kRcToFormation;
    static int m_iRow;
    static int m_iColumn;
    static std::vector<int> m_kRowIds;
    static std::vector<int> m_kColIds;
    static const engine::ClassState kClassState;
};
