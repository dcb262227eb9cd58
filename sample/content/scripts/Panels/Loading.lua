-- The screen that scenes load behind. The scene scheduler opens and closes it, and calls this table by the panel's name.
UI_Loading_Panel = {}

local BAR_SPEED = 4  -- whole bars a second, so that a jump in the progress glides

local bar = nil

function UI_Loading_Panel.Update()
    bar = bar or GameObject.Find("UI_Loading_Panel/Progress"):GetComponent(typeof(OrvoEngine.UI.Slider))
    bar.value = math.min(SceneSchedulerNative.GetLoadProgress(), bar.value + BAR_SPEED * Time.unscaledDeltaTime)
end

function UI_Loading_Panel.Close()
    bar = nil
end
