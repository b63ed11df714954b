#pragma once

#include "engine/node.hpp"
#include "platform/http.hpp"

namespace dovrana {

class Context;

/// Puts the parental gate and a question in front of the privacy policy. Both go with their owner.
void offer_privacy_policy(Context& context, Owner& owner, const std::string& address);

/// `lib_gdpr_notice`: asks the server whether the player is to see a privacy message, until one has
/// been seen or the server has said that none is needed.
class PrivacyNotice : private Actor {
public:
    explicit PrivacyNotice(Context& context);

    /// The strip, while there is one.
    Handle<Node> notice;

    /// Runs `init` the first time, and does nothing after that.
    void load();

    /// Starts the notice, for as long as the current scene is shown.
    void init();
    void destroy();
    void enterFrame();

private:
    HttpRequest request(const std::string& action = "") const;
    std::string app_name() const;
    void get_remote_data();
    void on_answer(const HttpResponse& response);
    void report_shown();
    void save_marker();
    void log(std::string_view message) const;

    Context& context_;
    bool loaded_ = false;
    TaskHandle pending_;
};

}  // namespace dovrana
