-- Music and sound effects. The ids are those of the table client/AudioConfig.
local Audio = {}

Audio.Music = { Town = 101, Battle = 102 }
Audio.Sound = {
    Button = 201, Confirm = 202, Cancel = 203,
    Footsteps = 301, Swing = 302, Hit = 303, Spell = 304, Victory = 305,
    Fountain = 401,
}

local MUSIC_VOLUME = 0.5
local SOUND_VOLUME = 0.8

local manager = OrvoFramework.LuaHelper.GetAudioManager

function Audio.Start()
    manager():Init()
    manager():SetBgmVolume(MUSIC_VOLUME)
    manager():SetSEVolume(SOUND_VOLUME)
    manager().SkillVolume = 1
end

function Audio.Stop()
    manager():Clear()
end

-- Music that is playing already goes on.
function Audio.PlayMusic(id)
    manager():Play(SoundType.BGM, id)
end

function Audio.StopMusic()
    manager():StopBGM()
end

function Audio.Play(id)
    return manager():Play(SoundType.SE, id)
end

-- The sound fades with the listener's distance. One that loops plays until its source is given to Audio.StopSound.
function Audio.PlayAt(id, position, maxDistance)
    return manager():Play(SoundType.SE, id, position, maxDistance)
end

function Audio.StopSound(source)
    manager():Stop(source)
end

-- The host calls this for every bound button that names no sound of its own.
function Audio.PressButtonSound()
    Audio.Play(Audio.Sound.Button)
end

return Audio
