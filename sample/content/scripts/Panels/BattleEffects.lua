-- Where timelines put their screen effects.
return Panel.Define("UI_Battle_Effects_Panel")
