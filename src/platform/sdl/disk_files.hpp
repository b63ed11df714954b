#pragma once

#include "platform/files.hpp"
#include "platform/sdl/file_calls.hpp"

#include <filesystem>

namespace dovrana::sdl {

/// Plain file names joined by "/": the only paths that name a file.
bool is_plain_path(std::string_view path);

/// $XDG_DATA_HOME/dovrana, or else ~/.local/share/dovrana.
std::filesystem::path default_documents_folder();

/// "resources" beside the executable, or else ../share/dovrana from there.
std::filesystem::path find_resources_folder();

/// Each change is made whole on the calling thread: a document is written under a draft's name,
/// synced and renamed, and the folder synced. A failure leaves the old document and `errno` as the
/// failing call set it.
class DiskFiles : public Files {
public:
    /// Makes the documents folder if it can; if not, writes fail. `calls` must outlive this.
    DiskFiles(std::filesystem::path documents, std::filesystem::path resources,
              FileCalls* calls = nullptr);
    DiskFiles(const DiskFiles&) = delete;
    DiskFiles& operator=(const DiskFiles&) = delete;

    bool exists(Directory directory, std::string_view path) const override;
    bool is_directory(Directory directory, std::string_view path) const override;
    std::optional<std::string> read(Directory directory, std::string_view path) const override;
    std::vector<std::string> list_resources(std::string_view folder) const override;

    [[nodiscard]] bool write(std::string_view path, std::string_view bytes) override;
    bool remove(std::string_view path) override;
    bool make_directory(std::string_view path) override;

private:
    std::optional<std::filesystem::path> locate(Directory directory, std::string_view path) const;
    bool make_folders(const std::filesystem::path& folder);
    bool write_draft(const std::filesystem::path& draft, std::string_view bytes);
    void sync_folder(const std::filesystem::path& folder);
    void remove_abandoned_drafts();

    std::filesystem::path documents_;
    std::filesystem::path resources_;
    FileCalls system_calls_;
    FileCalls& calls_;
};

}  // namespace dovrana::sdl
