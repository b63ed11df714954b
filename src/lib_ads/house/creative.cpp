#include "lib_ads/house/creative.hpp"

#include "lib_ads/house/creative_view.hpp"
#include "toolkit/server.hpp"
#include "toolkit/stored_values.hpp"

#include <nlohmann/json.hpp>

namespace dovrana::house {
namespace {

using nlohmann::json;

constexpr std::size_t most_images = 64;

json answer_in(const HttpResponse& response) {
    return decode_table(response.body).value_or(nullptr);
}

}  // namespace

Creative::Creative(Context& context, const AdServer& server, std::string_view app_id,
                   std::string installed_packages)
    : Actor(context.engine()),
      context_(context),
      server_(server),
      query_(server.creative_query(app_id)),
      installed_packages_(std::move(installed_packages)) {}

Creative::~Creative() {
    if (view_) view_->destroy();
}

void Creative::load_creative(const Hook& hook) {
    cancel_request();
    is_ready_ = false;
    request_id_ = sku_ = std::nullopt;
    const std::string installed = installed_packages_.empty() ? "" : "&ia=" + installed_packages_;
    fetch("creative", server_.request(query_ + installed + hook.url_params.value_or("")),
          [this](const HttpResponse& response) { on_creative(answer_in(response)); });
}

void Creative::fetch(const std::string& what, const HttpRequest& request,
                     std::function<void(const HttpResponse&)> go_on) {
    download_request_ = engine().network.get(
        *this, request,
        [this, what, url = request.url, go_on = std::move(go_on)](const HttpResponse& response) {
            if (has_success_status(response)) return go_on(response);
            if (response.is_error()) return fail({response.error});
            fail({what + " status: " + std::to_string(response.status), url});
        });
}

void Creative::on_creative(const json& answer) {
    if (!tells_success(answer)) {
        return fail(
            {.info = "Creative request failed", .details = as_text(member(answer, "info"))});
    }
    creative_data_ = CreativeData::read(member(answer, "assets"));
    request_id_ = as_text(member(answer, "request_id"));
    sku_ = creative_data_.sku;
    load_template();
}

void Creative::load_template() {
    const auto file = cache_file(creative_data_.template_name);
    if (!file) return fail({"Error: template failed"});

    const auto cached = context_.utils.readTable(*file);
    const auto version = cached ? as_number(member(*cached, "version")) : std::nullopt;
    const auto needed = creative_data_.tpl_version;
    if (version && needed && *needed <= *version) return load_images();

    fetch("template", server_.request(query_ + "&tpl=" + creative_data_.template_name),
          [this, file](const HttpResponse& response) { on_template(*file, answer_in(response)); });
}

void Creative::on_template(const std::string& file, const json& answer) {
    const json& layout_template = member(answer, "template");
    if (!tells_success(answer) || !layout_template.is_structured()) {
        return fail(
            {.info = "Error: layout template failed", .details = as_text(member(answer, "info"))});
    }
    if (!context_.utils.saveTable(layout_template, file)) return fail({"cannot store " + file});
    load_images();
}

void Creative::load_images() {
    const auto& assets = creative_data_.assets;
    if (!assets) return fail({"Error: missing assets data"});
    if (assets->size() > most_images) return fail({"Error: too many assets"});

    const std::string suffix = context_.utils.getSuffix().suffix;
    download_queue_.clear();
    for (const auto& [key, path] : *assets) {
        const auto file = image_file(path, suffix);
        if (!file) return fail({"Error: bad asset data" + path});
        download_queue_.push_back(
            {*file, context_.tovaro_settings.network_mode + with_suffix(path, suffix)});
    }
    download_next();
}

void Creative::download_next() {
    while (!download_queue_.empty()) {
        const Download image = std::move(download_queue_.front());
        download_queue_.pop_front();
        if (context_.utils.fileExists(image.filename)) continue;
        return fetch("asset", {image.url},
                     [this, image](const HttpResponse& response) { on_image(image, response); });
    }
    // An answer may succeed without a picture that can be kept: a 304, or one too large.
    if (const auto missing = missing_picture()) return fail({"Error: missing asset " + *missing});
    is_ready_ = true;
    notify("loaded");
}

void Creative::on_image(const Download& image, const HttpResponse& response) {
    const auto header = response.headers.find("content-type");
    const std::string type = header == response.headers.end() ? "" : header->second;
    if (type != "image/png") return fail({"asset content_type error: " + type, image.url});
    if (!keep_if_picture(context_, image.filename, response, largest_image)) {
        return fail({"cannot store " + image.filename});
    }
    download_next();
}

const std::optional<CreativeLayout>& Creative::cached_layout() const {
    const auto file = cache_file(creative_data_.template_name);
    auto cached = file ? context_.utils.readTable(*file) : nullptr;
    const Size visible = context_.visible_area.size();
    if (!read_layout_ || read_layout_->table != cached || read_layout_->visible != visible) {
        const json none;
        auto layout = CreativeLayout::read(cached ? member(*cached, "layout") : none, visible);
        read_layout_ = ReadLayout{std::move(cached), visible, std::move(layout)};
    }
    return read_layout_->layout;
}

std::optional<std::string> Creative::missing_picture() const {
    const auto& layout = cached_layout();
    if (!layout) return std::nullopt;  // then nothing is shown at all

    const std::string suffix = context_.utils.getSuffix().suffix;
    for (const std::string& key : layout->pictures_of_controls()) {
        const auto path = creative_data_.assets->find(key);
        if (path == creative_data_.assets->end()) return key;
        const auto picture = image_file(path->second, suffix);
        if (!picture || !context_.utils.fileExists(*picture)) return key;
    }
    return std::nullopt;
}

void Creative::show_creative() {
    if (!std::exchange(is_ready_, false)) return notify("display_error", {"Creative not ready"});
    if (view_) view_->destroy();

    const auto file = cache_file(creative_data_.template_name);
    if (!file || !context_.utils.fileExists(*file)) {
        return notify("display_error", {"Creative data error"});
    }
    CreativeView* view = new_creative_view(context_, creative_data_, cached_layout());
    if (!view) return notify("display_error", {"Creative creation error"});

    view_ = *view;
    view->on_close = [this](bool clicked) {
        if (clicked) notify("clicked");
        notify("closed");
    };
    notify("displayed");
    creative_data_ = {};
}

void Creative::notify(const std::string& status, Extra extra) {
    const NativeAdEvent event{.name = std::string(TovaroAdsEvent.name),
                              .provider = std::string(provider_key),
                              .type = std::string(interstitial_type),
                              .status = status,
                              .info = std::move(extra.info)};
    engine().events.dispatch(TovaroAdsEvent,
                             {event, request_id_, std::move(extra.url), std::move(extra.details)});
    notify_ad_server(status);
}

void Creative::notify_ad_server(const std::string& status) {
    if (status != "loaded" && status != "displayed" && status != "clicked") return;
    std::string query = query_ + "&cn=" + status + "&rid=" + request_id_.value_or("");
    if (status == "clicked" && sku_) query += "&asku=" + server_.token_for(*sku_);
    engine().network.get(*this, server_.request(query), [this, status](const HttpResponse& answer) {
        context_.debug_log(debug_tag, status + " ping: " + outcome_of(answer));
    });
}

}  // namespace dovrana::house
