/*
 * Stores the layout of the battle grid in static maps and answers questions about it.
 * SetFormationPos links an id with a slot in both directions and stores a position for one force,
 * while SetFormationSize gives the bounds that the row and column lists walk over. Queries by id
 * turn it into a slot first, so the layout must be set before they are called.
 */
#include "presentation/battle/orvo_battle_formation.h"

int OrvoBattleFormation::PlayerForce = 0;
float OrvoBattleFormation::DefaultDis = 0;
Vector3 OrvoBattleFormation::SceneCenter;
std::map<int, std::map<int, std::map<int, Vector3>>> OrvoBattleFormation::_kFormationPos;
std::map<int, OrvoBattleFormation::FormationRC> OrvoBattleFormation::_kFormationToRc;
std::map<OrvoBattleFormation::FormationRC, int> OrvoBattleFormation::_kRcToFormation;
int OrvoBattleFormation::m_iRow = 0;
int OrvoBattleFormation::m_iColumn = 0;
std::vector<int> OrvoBattleFormation::m_kRowIds;
std::vector<int> OrvoBattleFormation::m_kColIds;
const engine::ClassState OrvoBattleFormation::kClassState(PlayerForce, DefaultDis, SceneCenter, _kFormationPos,
                                                          _kFormationToRc, _kRcToFormation, m_iRow, m_iColumn,
                                                          m_kRowIds, m_kColIds);

namespace {

// Far beyond any real use; a wrong size from a script must not fill the memory.
constexpr int kLongestSide = 1000;

}  // namespace

void OrvoBattleFormation::SetFormationSize(int rows, int columns, float defaultDistance) {
    // Checked before anything is stored, so a throw leaves the old size in place. A side of 0
    // passes.
    if (std::min(rows, columns) < 0 || std::max(rows, columns) > kLongestSide) {
        throw Error("a formation cannot have {0} rows and {1} columns", rows, columns);
    }
    m_iRow = rows;
    m_iColumn = columns;
    DefaultDis = defaultDistance;
}

void OrvoBattleFormation::SetFormationPos(int force, int formationId, int column, int row, float x, float y, float z) {
    const FormationRC slot = {column, row};
    // The two slot maps are not split by force: when a second force sets the same id and slot,
    // they stay as they are and just its position is added.
    _kFormationToRc.try_emplace(formationId, slot);
    _kRcToFormation.try_emplace(slot, formationId);
    _kFormationPos[force][column][row] = {x, y, z};
}

Vector3 OrvoBattleFormation::GetFormationCenterPos(int force) {
    if (!_kFormationPos.contains(force)) return {};
    Vector3 sum;
    float count = 0;
    for (const auto& [column, rows] : _kFormationPos.at(force)) {
        for (const auto& [row, position] : rows) sum += position;
        // Positions are counted, not columns: two in column 1 and one in column 2 give 3. A force
        // in the map has at least one, so the divisor is not 0.
        count += static_cast<float>(rows.size());
    }
    return sum / count;
}

// A failed lookup at any of the three levels ends in the same error, which names the force and
// slot.
Vector3 OrvoBattleFormation::PositionOf(int force, FormationRC slot) try {
    return _kFormationPos.at(force).at(slot.Column).at(slot.Row);
} catch (const std::out_of_range&) {
    throw Error("force {0} has no position in column {1}, row {2}", force, slot.Column, slot.Row);
}

Vector3 OrvoBattleFormation::GetColumnFrontPos(int force, int formationId) {
    // In the layout of EditorSetFormation, id 3 is in column 2, row 2, so this gives the position
    // of id 2, in column 1, row 2.
    return PositionOf(force, {1, FormationToRc(formationId).Row});
}

Vector3 OrvoBattleFormation::GetRowCenter(int force, int formationId) {
    const int row = FormationToRc(formationId).Row;
    if (!_kFormationPos.contains(force)) throw Error("force {0} has no positions", force);
    if (m_iColumn == 0) throw Error("the formation has no columns");

    Vector3 sum;
    for (const auto& [column, rows] : _kFormationPos.at(force)) {
        // With 3 columns but positions at x = 3 and x = 6 alone, the result is x = 3.
        if (rows.contains(row)) sum += rows.at(row);
    }
    return sum / static_cast<float>(m_iColumn);
}

std::vector<int>& OrvoBattleFormation::GetSameRowIds(int formationId) {
    const int row = FormationToRc(formationId).Row;
    m_kRowIds.clear();
    // In the layout of EditorSetFormation, id 3 gives 2, 3, 0, since column 3 of row 2 has no id.
    for (int column = 1; column <= m_iColumn; ++column) m_kRowIds.push_back(RcToFormation({column, row}));
    return m_kRowIds;
}

std::vector<int>& OrvoBattleFormation::GetSameColIds(int formationId) {
    const int column = FormationToRc(formationId).Column;
    m_kColIds.clear();
    for (int row = 1; row <= m_iRow; ++row) m_kColIds.push_back(RcToFormation({column, row}));
    return m_kColIds;
}

OrvoBattleFormation::FormationRC OrvoBattleFormation::FormationToRc(int formationId) {
    const auto entry = _kFormationToRc.find(formationId);
    if (entry == _kFormationToRc.end()) throw Error("the formation id {0} has no slot", formationId);
    return entry->second;
}

int OrvoBattleFormation::RcToFormation(FormationRC slot) {
    const auto entry = _kRcToFormation.find(slot);
    // Gives 0 rather than throwing, since the row and column lists walk over slots that may be
    // empty.
    return entry == _kRcToFormation.end() ? 0 : entry->second;
}

void OrvoBattleFormation::EditorSetFormation() {
    PlayerForce = 1;
    const Vector3 self = EditorSetPosition(1, 1, 1, 1, "Formation_01/Self_01");
    EditorSetPosition(1, 2, 1, 2, "Formation_01/Self_02");
    EditorSetPosition(1, 3, 2, 2, "Formation_01/Self_03");
    const Vector3 enemy = EditorSetPosition(2, 1, 1, 1, "Formation_01/Enemy_01");
    EditorSetPosition(2, 2, 1, 2, "Formation_01/Enemy_02");
    EditorSetPosition(2, 3, 2, 2, "Formation_01/Enemy_03");
    SetFormationSize(2, 3, Vector3::Distance(enemy, self));
}

Vector3 OrvoBattleFormation::EditorSetPosition(int force, int formationId, int column, int row,
                                               const std::string& nodePath) {
    const Ref<GameObject> node = GameObject::Find(nodePath);
    if (!node) {
        // Nothing is stored for a missing node, and the caller gets the zero vector.
        Log::Error("找不到节点：{0}", nodePath);
        return {};
    }
    const Vector3 position = node->transform().GetPosition();
    SetFormationPos(force, formationId, column, row, position.x, position.y, position.z);
    return position;
}
