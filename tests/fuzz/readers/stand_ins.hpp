#pragma once

#include "harness/virtual_system.hpp"
#include "platform/files.hpp"
#include "platform/http.hpp"
#include "platform/sdl/sdl_codecs.hpp"
#include "platform/sdl/speakers.hpp"

#include <filesystem>
#include <set>

namespace dovrana::fuzz {

// A machine that is quick enough to start the game hundreds of times a second.

/// Bytes that `QuickCodecs` takes for a tiny picture.
inline constexpr std::string_view stand_in_picture = "picture";

using Folder = std::map<std::string, std::string, std::less<>>;

std::string read_whole(const std::filesystem::path& file);

/// The baked resources, with a stand-in for every picture and sound.
const Folder& light_resources();

class MemoryFiles : public Files {
public:
    Folder documents;

    bool exists(Directory directory, std::string_view path) const override;
    bool is_directory(Directory directory, std::string_view path) const override;
    std::optional<std::string> read(Directory directory, std::string_view path) const override;
    bool write(std::string_view path, std::string_view bytes) override;
    bool remove(std::string_view path) override;
    bool make_directory(std::string_view path) override;

private:
    const Folder& folder(Directory directory) const;

    std::set<std::string, std::less<>> directories_;
};

/// Of a canned answer that starts with a line "status NNN", that status and the rest; of any other,
/// 200 and the whole. The status 000 stands for a server that cannot be reached.
std::pair<int, std::string_view> status_of(std::string_view canned);

/// Answers at the next poll, by a fragment of the address. Of several that fit, the first counts.
class CannedHttp : public Http {
public:
    std::vector<std::pair<std::string, std::string>> bodies;

    Id request_count() const { return last_id_; }

    Id start(const HttpRequest& request) override;
    void cancel(Id id) override;
    std::vector<Answer> poll() override;

private:
    HttpResponse response_to(const HttpRequest& request) const;

    std::vector<Answer> due_;
    Id last_id_ = 0;
};

class QuickCodecs : public sdl::SdlCodecs {
public:
    /// Drawing letters takes longer than all the rest, so it is only for texts from outside.
    bool real_letters = false;

    std::optional<Bitmap> decode_image(std::string_view bytes) override;
    std::unique_ptr<Typeface> open_typeface(std::string bytes) override;
};

/// The memory overlay of a debug build reads what is in use at every frame, which asks the machine.
class QuickSystem : public VirtualSystem {
public:
    using VirtualSystem::VirtualSystem;

    std::size_t memory_in_use() const override { return std::size_t{64} << 20; }
};

class QuickSpeaker : public sdl::SilentSpeaker {
public:
    std::shared_ptr<Clip> load(std::string bytes) override;
};

}  // namespace dovrana::fuzz
