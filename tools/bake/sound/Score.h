#pragma once

#include "bake/sound/Signal.h"
#include "platform/core/Content.h"

namespace bake {

/// A seamless loop from a file in content/sound/music: its `sections` in turn, each giving chords
/// and a line (see Notation.h) for some of its `tracks`.
Signal PlayMusic(const Content& score, const Content& instruments);

/// An entry of content/sound/effects.json: its `layers` held for `seconds`, or playing a `melody`.
Signal PlayEffect(const Content& effect);

} // namespace bake
