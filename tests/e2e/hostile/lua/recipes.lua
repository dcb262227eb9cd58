-- How to get an instance of the classes that are no component and have no plain constructor. A recipe is given the
-- function that supplies instances of other classes.
local Engine = OrvoEngine
local SceneManager = Engine.SceneManagement.SceneManager

local function fieldOf(owner, name)
    return function(instanceOf) return instanceOf(owner)[name] end
end

local function ofAnActor(class)
    return Host.FurnishWith("OrvoActorCtrl", 1):GetComponentInChildren(class, true)
end

return {
    ["OrvoEngine.Texture2D"] = function() return Engine.Texture2D.New(4, 4) end,
    ["OrvoEngine.RenderTexture"] = function() return Engine.RenderTexture.New(4, 4, 16) end,
    ["OrvoEngine.Sprite"] = function(instanceOf) return Engine.Sprite.Create(instanceOf("OrvoEngine.Texture2D")) end,
    ["OrvoEngine.Shader"] = function() return ofAnActor("Renderer").material.shader end,
    ["OrvoEngine.Material"] = function() return Engine.Material.New(ofAnActor("Renderer").material) end,
    ["OrvoEngine.Mesh"] = function() return ofAnActor("SkinnedMeshRenderer").sharedMesh end,
    ["OrvoEngine.Animation"] = function() return ofAnActor("Animation") end,
    ["OrvoEngine.AnimationState"] = function() return ofAnActor("Animation"):GetStates()[0] end,
    ["OrvoEngine.AnimationClip"] = fieldOf("OrvoEngine.AnimationState", "clip"),
    ["OrvoEngine.SceneManagement.Scene"] = fieldOf("OrvoEngine.GameObject", "scene"),
    ["OrvoEngine.Events.Event"] = fieldOf("OrvoEngine.UI.Button", "onClick"),
    ["OrvoEngine.Events.Event_bool"] = fieldOf("OrvoEngine.UI.Toggle", "onValueChanged"),
    ["OrvoEngine.Events.Event_float"] = fieldOf("OrvoEngine.UI.Slider", "onValueChanged"),
    ["OrvoEngine.Events.Event_string"] = fieldOf("OrvoEngine.UI.InputField", "onValueChanged"),
    ["OrvoEngine.AnimatorStateInfo"] = function(instanceOf)
        return instanceOf("OrvoEngine.Animator"):GetCurrentStateInfo()
    end,
    ["OrvoEngine.SceneManagement.SceneEvent"] = function() return SceneManager.sceneUnloaded end,
    ["OrvoEngine.Events.Event_OrvoEngine_Vector2"] = fieldOf("OrvoEngine.UI.ScrollRect", "onValueChanged"),
    ["OrvoEngine.SceneManagement.SceneLoadedEvent"] = function() return SceneManager.sceneLoaded end,
    ["OrvoEngine.SceneManagement.SceneLoad"] = function() return SceneManager.LoadSceneAsync("Demo_Physics") end,
    ["Runtime.Collections.List"] = function() return Runtime.Collections.Generic.List_int.New({ 1, 2, 3 }) end,
    ["Runtime.Delegate"] = function() return Runtime.Action_int(function() end) end,
    ["OrvoEngine.Ray"] = function() return Engine.Ray.New(Engine.Vector3.up, Engine.Vector3.down) end,
    ["AnimationCtrl"] = function() return AnimationCtrl.New(ofAnActor("OrvoActorCtrl")) end,
}
