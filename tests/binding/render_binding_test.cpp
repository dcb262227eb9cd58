/*
 * Lua chunks drive the rendering classes through their script bindings, with most checks inside
 * the chunks. One test follows a picture from a scene to the screen's pixels, into a PNG and back
 * into a texture. The other feeds in values that must either raise an error or leave the renderer
 * running.
 */
#include "support/script/script_test.h"

namespace {

using RenderBinding = ScriptTest;
using testing::HasSubstr;

TEST_F(RenderBinding, AScriptBuildsALitSceneAndReadsItsPixels) {
    // The cube sits on the camera's axis, so its centre maps to the middle of 64 by 32, at depth
    // 3. White ambient light on red gives (1, 0, 0) and the property block adds green emission,
    // hence (1, 1, 0) there. The copy starts at 1 by 1 and must take the size of the PNG, or the 8
    // by 4 sprite would not lie on it.
    RunLua(R"(
        Screen.SetResolution(64, 32)
        local camera = GameObject.New("Eye"):AddComponent(typeof(Camera))
        camera.tag = "MainCamera"
        camera.backgroundColor = Color.blue
        check(Camera.main, camera)

        local cube = GameObject.CreatePrimitive(PrimitiveType.Cube)
        cube.transform.position = Vector3.New(0, 0, 3)
        local renderer = cube:GetComponent(typeof(Renderer))
        renderer.material.color = Color.red
        local block = MaterialPropertyBlock.New()
        block:SetColor("_EmissionColor", Color.green)
        renderer:SetPropertyBlock(block)
        RenderSettings.ambientLight = Color.white

        local point = camera:WorldToScreenPoint(cube.transform.position)
        check(point, Vector3.New(32, 16, 3))
        check(camera:ScreenPointToRay(point).direction, Vector3.forward)
        local shot = Texture2D.New(Screen.width, Screen.height)
        shot:ReadPixels(Rect.New(0, 0, 64, 32))
        local copy = Texture2D.New(1, 1)
        assert(copy:LoadImage(shot:EncodeToPNG()))
        check(copy:GetPixel(point.x, point.y), Color.New(1, 1, 0))
        check(copy:GetPixel(0, 0), Color.blue)
        check(Sprite.Create(copy, Rect.New(0, 0, 8, 4), Vector2.zero).pixelsPerUnit, 100)
    )");
}

TEST_F(RenderBinding, BadValuesRaiseErrorsOrDrawNothing) {
    EXPECT_THAT(ErrorOf("Texture2D.New(0, 1)"), HasSubstr("cannot be 0 x 1"));
    // The rectangle starts at 1 and is 2 wide, so it ends at 3 on a texture of 2.
    EXPECT_THAT(ErrorOf("Sprite.Create(Texture2D.New(2, 2), Rect.New(1, 1, 2, 2), Vector2.zero)"),
                HasSubstr("not lie on"));
    EXPECT_THAT(ErrorOf("Graphics.Blit(Texture2D.whiteTexture, RenderTexture.New(2, 2), nil, 7)"),
                HasSubstr("no pass 7"));
    EXPECT_THAT(ErrorOf("Graphics.Blit(Texture2D.whiteTexture, nil)"), testing::Not(testing::IsEmpty()));
    // WaitForSeconds needs a routine that can yield. Each value is rendered first with a full view
    // and then as the view rectangle itself, which is put back so that the next value starts from
    // a full view. No picture is compared: the test holds if the loop gets through.
    RunLuaRoutine(R"(
        Screen.SetResolution(16, 16)
        local object = GameObject.CreatePrimitive(PrimitiveType.Sphere)
        local camera, light = object:AddComponent(typeof(Camera)), object:AddComponent(typeof(Light))
        local particles, trail = object:AddComponent(typeof(ParticleSystem)), object:AddComponent(typeof(TrailRenderer))
        local material = object:GetComponent(typeof(MeshRenderer)).material
        light.type = LightType.Point
        for _, value in ipairs({ 0 / 0, 1 / 0, -1 / 0, 0, -1, 1e30 }) do
            camera.fieldOfView, camera.nearClipPlane, camera.farClipPlane, camera.aspect = value, value, value, value
            particles.rate, particles.duration, particles.playbackSpeed = value, value, value
            particles.color, trail.time, light.range = Color.New(value, 0, 0), value, value
            for _, name in ipairs({ "_Cull", "_ZTest", "_Stencil", "_StencilComp", "_StencilOp", "_MainTex" }) do
                material:SetFloat(name, value)
            end
            WaitForSeconds(0)
            camera:Render()
            camera.rect = Rect.New(value, value, value, value)
            camera:Render()
            camera.rect = Rect.New(0, 0, 1, 1)
        end
    )");
}

}  // namespace
