#pragma once

#include "engine/actor.hpp"

namespace dovrana {

class Context;

/// On iOS an ad plays over the running game, which must fall silent for it. Elsewhere these do
/// nothing.
class AdAudio : private Actor {
public:
    enum class Request { pause, resume };

    explicit AdAudio(Context& context);

    void on_ios_ads_event(Request request);

private:
    void pause();
    void resume();

    Context& context_;
};

}  // namespace dovrana
