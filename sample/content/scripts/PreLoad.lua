-- The short names that every script of the game may use.

Object = OrvoEngine.Object
GameObject = OrvoEngine.GameObject
Vector2 = OrvoEngine.Vector2
Vector3 = OrvoEngine.Vector3
Quaternion = OrvoEngine.Quaternion
Color = OrvoEngine.Color
Time = OrvoEngine.Time

LuaHelper = OrvoFramework.LuaHelper
ResourceManager = OrvoFramework.ResourceManager
Util = OrvoFramework.Util

require "Base.EventManager"
Audio = require "Base.Audio"
Panel = require "Base.Panel"
Pools = require "Base.Pools"
Scenes = require "Base.Scenes"
Stages = require "Base.Stages"
Str = require "Base.Str"
Tables = require "Base.Tables"
Timers = require "Base.Timers"
