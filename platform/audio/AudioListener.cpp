/*
 * Clamps the application-wide volume on reading, leaving the field itself as it was set.
 */
#include "platform/audio/AudioListener.h"

#include "platform/core/ClassDB.h"
#include "platform/core/Math.h"

namespace zx {

float AudioListener::EffectiveVolume() { return Clamp01(volume); }

ZX_REGISTER(AudioListener) { ZX_STATIC_FIELD(AudioListener, volume); }

}  // namespace zx
