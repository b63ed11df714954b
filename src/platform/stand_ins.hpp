#pragma once

#include "platform/http.hpp"
#include "platform/platform.hpp"
#include "platform/renderer.hpp"

namespace dovrana {

/// A desktop has none of the native components, and its stand-ins pretend nothing: no report is
/// sent.
Plugins stand_in_plugins();

/// For a machine with no network: every request fails, at the next poll, as though nothing
/// answered.
class NoNetwork : public Http {
public:
    Id start(const HttpRequest& request) override;
    void cancel(Id id) override;
    std::vector<Answer> poll() override;

private:
    Id last_id_ = 0;
    std::vector<Answer> answers_;
};

/// For a machine that cannot draw: it shows nothing, and `capture` throws `std::runtime_error`.
class NoDrawing : public Renderer {
public:
    void present(const DrawList&) override {}
    Bitmap capture(const DrawList& picture) override;
};

}  // namespace dovrana
