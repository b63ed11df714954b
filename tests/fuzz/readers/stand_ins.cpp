#include "fuzz/readers/stand_ins.hpp"

#include "toolkit/strings.hpp"

#include <algorithm>
#include <fstream>
#include <utility>

namespace dovrana::fuzz {
namespace {

namespace fs = std::filesystem;

// Empty names are looked for in the text itself, before the split: "a//b", "/a" and "a/" are all
// refused here. Then each name has to pass by itself.
bool is_plain_path(std::string_view path) {
    const bool has_empty_name = path.empty() || path.starts_with('/') || path.ends_with('/') ||
                                path.find("//") != std::string_view::npos;
    if (has_empty_name) return false;
    const std::vector<std::string> names = split(path, "/");
    return std::all_of(names.begin(), names.end(), is_plain_file_name);
}

// The bytes "sound" never have to be decoded, because `QuickSpeaker` ignores what it is given.
// Other kinds of file keep their real content, since the game parses it.
std::string light_copy(const fs::path& file) {
    const fs::path kind = file.extension();
    if (kind == ".png" || kind == ".jpg") return std::string(stand_in_picture);
    if (kind == ".ogg" || kind == ".caf") return "sound";
    return read_whole(file);
}

Folder load_resources() {
    const fs::path root = DOVRANA_RESOURCES;
    Folder folder;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        // Keys are relative to the root, so that a file a/b.json under it is found as "a/b.json".
        folder[entry.path().lexically_relative(root)] = light_copy(entry.path());
    }
    return folder;
}

struct BlankTypeface : Typeface {
    Bitmap render(std::string_view, const TextLayout&) override { return {4, 4}; }
};

struct ShortClip : Clip {
    std::chrono::duration<double, std::milli> length() const override {
        return std::chrono::seconds(1);
    }
};

}  // namespace

// A file that can't be opened reads as an empty string, just like an empty file.
std::string read_whole(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

const Folder& light_resources() {
    static const Folder resources = load_resources();
    return resources;
}

const Folder& MemoryFiles::folder(Directory directory) const {
    return directory == Directory::documents ? documents : light_resources();
}

bool MemoryFiles::exists(Directory directory, std::string_view path) const {
    return folder(directory).contains(path);
}

// Only directories made by `make_directory` count: writing "a/b" doesn't make "a" one, nor does
// making "a/b".
bool MemoryFiles::is_directory(Directory, std::string_view path) const {
    return path.empty() || directories_.contains(path);
}

std::optional<std::string> MemoryFiles::read(Directory directory, std::string_view path) const {
    const auto found = folder(directory).find(path);
    return found == folder(directory).end() ? std::nullopt : std::optional(found->second);
}

bool MemoryFiles::write(std::string_view path, std::string_view bytes) {
    if (!is_plain_path(path)) return false;
    documents[std::string(path)] = bytes;
    return true;
}

bool MemoryFiles::remove(std::string_view path) {
    return documents.erase(std::string(path)) > 0;
}

bool MemoryFiles::make_directory(std::string_view path) {
    if (!is_plain_path(path)) return false;
    directories_.emplace(path);
    return true;
}

// Ids count up from 1. The answer is fixed here, so a later change to `bodies` doesn't reach a
// request already started.
Http::Id CannedHttp::start(const HttpRequest& request) {
    due_.push_back({++last_id_, response_to(request)});
    return last_id_;
}

void CannedHttp::cancel(Id id) {
    std::erase_if(due_, [id](const Answer& answer) { return answer.id == id; });
}

std::vector<Http::Answer> CannedHttp::poll() {
    // The queue is emptied before the caller sees the answers, so a request started while handling
    // them waits for the next poll.
    return std::exchange(due_, {});
}

HttpResponse CannedHttp::response_to(const HttpRequest& request) const {
    for (const auto& [fragment, canned] : bodies) {
        if (request.url.find(fragment) == std::string::npos) continue;
        auto [status, body] = status_of(canned);
        if (status == 0) return {.error = "connection refused"};
        // The limit counts the body without its status line, and a body of exactly `max_bytes`
        // still passes.
        if (body.size() > request.max_bytes) return {.error = "too many bytes"};
        const char* type = fragment == ".png" ? "image/png" : "application/json";
        return {.status = status, .headers = {{"content-type", type}}, .body = std::string(body)};
    }
    return {.error = "no such host"};
}

std::pair<int, std::string_view> status_of(std::string_view canned) {
    constexpr std::string_view mark = "status ";
    constexpr std::size_t digits = 3;
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    // "status 404\ngone" gives 404 and "gone". Without the line break after the digits, the text
    // is an ordinary body with status 200.
    const bool has_status =
        canned.starts_with(mark) && canned.size() > mark.size() + digits &&
        canned[mark.size() + digits] == '\n' &&
        std::all_of(canned.begin() + mark.size(), canned.begin() + mark.size() + digits, is_digit);
    if (!has_status) return {200, canned};
    return {std::stoi(std::string(canned.substr(mark.size(), digits))),
            canned.substr(mark.size() + digits + 1)};
}

std::optional<Bitmap> QuickCodecs::decode_image(std::string_view bytes) {
    if (bytes == stand_in_picture) return Bitmap(4, 4, {200, 100, 50, 255});
    return SdlCodecs::decode_image(bytes);
}

std::unique_ptr<Typeface> QuickCodecs::open_typeface(std::string bytes) {
    // The switch counts at the moment of opening: a typeface already open stays as it is.
    if (real_letters) return SdlCodecs::open_typeface(std::move(bytes));
    return std::make_unique<BlankTypeface>();
}

std::shared_ptr<Clip> QuickSpeaker::load(std::string) {
    return std::make_shared<ShortClip>();
}

}  // namespace dovrana::fuzz
