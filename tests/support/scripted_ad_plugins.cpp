/*
 * Plays native ad plugins from a script that the test writes. Calls on modules end in
 * `ScriptedAdPlugins::call`, which logs them as text and returns the scripted result. Callbacks
 * and listener events are queued and run in `poll`, so the game gets them later than the call that
 * caused them.
 */
#include "support/scripted_ad_plugins.hpp"

#include <utility>

namespace dovrana {
namespace {

// Writes a value as text for the call log, going into lists and options by calling itself: a list
// of "a" and 3 becomes ["a", 3].
struct Describe {
    std::string operator()(std::monostate) const { return "nil"; }
    std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    std::string operator()(int number) const { return std::to_string(number); }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(const NativeAnswer&) const { return "callback"; }
    std::string operator()(const NativeListener&) const { return "listener"; }
    std::string operator()(const NativeList& list) const { return '[' + all(list) + ']'; }
    std::string operator()(const NativeOptions& options) const { return '{' + all(options) + '}'; }

    std::string operator()(const NativeValue& value) const { return std::visit(*this, value); }
    std::string operator()(const NativeOptions::value_type& option) const {
        return option.first + '=' + std::visit(*this, option.second);
    }

    template <class Items>
    std::string all(const Items& items) const {
        std::string text;
        for (const auto& item : items) text += (text.empty() ? "" : ", ") + (*this)(item);
        return text;
    }
};

}  // namespace

// A thin front for one plugin. Its prefix makes the keys that `missing`, `results` and the log
// use: `init` on `ads` is "ads.init".
class ScriptedAdPlugins::Module : public NativeModule {
public:
    Module(ScriptedAdPlugins& script, const std::string& name)
        : script_(script), prefix_(name + '.') {}

    bool offers(std::string_view function) const override {
        return !script_.missing.contains(prefix_ + std::string(function));
    }

    NativeValue call(std::string_view function, const NativeArguments& arguments) override {
        // A function that is not offered gives nil and leaves no line in the log.
        if (!offers(function)) return {};
        return script_.call(prefix_ + std::string(function), arguments);
    }

private:
    ScriptedAdPlugins& script_;
    std::string prefix_;
};

void ScriptedAdPlugins::send_to_listener(NativeAdEvent event) {
    due_.push_back([this, event = std::move(event)] {
        // The listener is looked up on delivery, so one registered after the event was queued
        // still gets it. Without one, the event is dropped.
        if (listener_) listener_(event);
    });
}

std::vector<std::string> ScriptedAdPlugins::take_calls() {
    return std::exchange(calls, {});
}

NativeModule* ScriptedAdPlugins::load_plugin(std::string_view name) {
    // Keeps what follows the last dot: "plugin.ads" gives "ads". With no dot, `npos` + 1 wraps to
    // 0 and the whole name stays.
    return module(std::string(name.substr(name.rfind('.') + 1)));
}

void ScriptedAdPlugins::load_library(std::string_view name) {
    call("load_library", {std::string(name)});
    has_library = true;
}

std::vector<NativeAdEvent> ScriptedAdPlugins::poll() {
    // The queue is emptied first, so a callback can queue more without disturbing this loop; those
    // wait for the next poll.
    for (const auto& callback : std::exchange(due_, {})) callback();
    return std::exchange(events_, {});
}

NativeModule* ScriptedAdPlugins::module(const std::string& name) {
    if (missing.contains(name)) return nullptr;
    auto& slot = modules_[name];
    // Made on first use and then kept, so the same name gives the same pointer again.
    if (!slot) slot = std::make_unique<Module>(*this, name);
    return slot.get();
}

NativeValue ScriptedAdPlugins::call(const std::string& function, const NativeArguments& arguments) {
    calls.push_back(function + '(' + Describe{}.all(arguments) + ')');
    const NativeValue result = results.contains(function) ? results.at(function) : NativeValue{};
    for (const NativeValue& argument : arguments) {
        // A later listener replaces the earlier one, whichever function it came through.
        if (const auto* listener = std::get_if<NativeListener>(&argument)) listener_ = *listener;
        const auto* callback = std::get_if<NativeAnswer>(&argument);
        const auto* answer = std::get_if<bool>(&result);
        // A callback is answered when the scripted result is a bool: true for "ads.init" reaches
        // it as true on the next poll. With any other result it is not called.
        if (callback && answer) due_.push_back(std::bind(*callback, *answer));
    }
    return result;
}

}  // namespace dovrana
