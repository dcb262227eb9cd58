/*
 * Scripts build, search and clone a small object tree and compute with the math types, and the
 * checks run in Lua. The second test also fixes that math values cross between script and engine
 * as copies.
 */
#include "support/script/script_test.h"

namespace {

using SceneBinding = ScriptTest;

TEST_F(SceneBinding, BuildsSearchesAndCopiesATree) {
    // A turn of 90 degrees about Y points the child's forward axis along world X, so 2 units
    // forward from a root at x = 1 end at x = 3. Engine arrays count from 0, so [1] is the child,
    // found only when inactive objects are asked for.
    RunLua(R"(
        local root, child = GameObject.New("Root"), GameObject.New("Child")
        root.transform.position = Vector3.New(1, 0, 0)
        root.transform.rotation = Quaternion.Euler(0, 90, 0)
        child.transform:SetParent(root.transform, false)
        child.transform:Translate(0, 0, 2)
        check(child.transform.position, Vector3.New(3, 0, 0))
        check(GameObject.Find("Root/Child"), child)

        child:SetActive(false)
        check(root:GetComponentsInChildren(typeof(Transform)).Length, 1)
        check(root.transform:GetComponentsInChildren("Transform", true)[1], child.transform)

        local copy = Object.Instantiate(root.transform)
        check(copy.name, 'Root(Clone)')
        check(copy:Find("Child").localPosition.z, 2)
        check(copy:GetType(), typeof(Transform))
        check(copy.gameObject.scene, SceneManagement.SceneManager.GetActiveScene())
    )");
}

TEST_F(SceneBinding, MathValuesComputeAndAreCopied) {
    // Step by step: (2, 4, 4) - (1, 1, 1) = (1, 3, 3), and taking away up leaves (1, 2, 3).
    // Neither changing v after the assignment nor writing x into a position that was read may
    // reach the transform.
    RunLua(R"(
        local v = (Vector3.New(1, 2, 2) * 2 - Vector3.one) / 1 + -Vector3.up
        check(v, Vector3.New(1, 2, 3))
        check(Vector2.New(3, 4).magnitude, 5)
        check(Quaternion.Euler(0, 45, 0) * Quaternion.Euler(0, 45, 0) * Vector3.forward, Vector3.right)
        check(Color.Lerp(Color.black, Color.New(1, 1, 1), 0.5), Color.gray)
        assert(Rect.New(0, 0, 2, 2):Contains({ x = 1, y = 1 }))

        local transform = GameObject.New().transform
        transform.localPosition = v
        v:Set(9, 9, 9)
        transform.localPosition.x = 7
        check(transform.localPosition, Vector3.New(1, 2, 3))
    )");
}

}  // namespace
