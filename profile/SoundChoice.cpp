/*
 * Turns the stored "Sound" text into listener volume 1 or 0 on creation, matching case exactly.
 */
#include "profile/SoundChoice.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/ClassDB.h"
#include "platform/core/Prefs.h"

void SoundChoice::Awake() { zx::AudioListener::volume = zx::Prefs::GetString("Sound") == "On" ? 1.0f : 0.0f; }

ZX_REGISTER(SoundChoice) {}
