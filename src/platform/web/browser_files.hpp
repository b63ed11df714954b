#pragma once

#include "platform/sdl/disk_files.hpp"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace dovrana::web {

/// The hosts' own files on the browser's file system, where the documents folder is the browser's
/// storage, mounted and read back by the page before the game starts. Each change is written in
/// memory as on the desktop and handed to the storage before the browser runs anything else, so
/// that a tab closed right after it keeps it: the documents changed since the last hand-over go
/// together, as they now are, in one transaction of the storage, by `hand_over` at the end of a
/// frame or else once the script that changed them is done.
///
/// Only this object changes the documents folder, so what it has read or written of a small
/// document is held and read again from memory: each file call on the browser's file system goes
/// through its scripts, and a scene that checks a record several times would pay for each.
///
/// The storage answers only after the call has returned true. When it fails, the old documents
/// stay in the storage, each failure is reported, and the documents as they are in memory are
/// stored again with the next change of any document.
///
/// The resources are the site's: the page lists them all, fetches those the menu needs before the
/// game starts and the rest afterwards. One that is read before it has arrived is fetched there
/// and then, so that every listed resource reads the same whenever it is read.
class BrowserFiles : public sdl::DiskFiles {
public:
    using Report = std::function<void(const std::string& path, const std::string& error)>;

    BrowserFiles(std::filesystem::path documents, std::filesystem::path resources);
    ~BrowserFiles() override;

    bool exists(Directory directory, std::string_view path) const override;
    bool is_directory(Directory directory, std::string_view path) const override;
    std::optional<std::string> read(Directory directory, std::string_view path) const override;
    std::vector<std::string> list_resources(std::string_view folder) const override;
    /// A listed resource that is in memory already, which reading fetches nothing for.
    bool has_arrived(std::string_view path) const override;

    [[nodiscard]] bool write(std::string_view path, std::string_view bytes) override;
    bool remove(std::string_view path) override;
    bool make_directory(std::string_view path) override;

    /// Hands what changed since the last call to the storage, if anything did.
    void hand_over();

    /// Where a failed store is told; the browser's console when nobody listens.
    void report_failures_to(Report report) { report_ = std::move(report); }

    /// Documents whose last store failed, to be stored again.
    const std::set<std::string, std::less<>>& unstored() const { return unstored_; }
    /// Hand-overs that the storage has not answered yet, with the one to come if any.
    std::size_t stores_in_flight() const { return in_flight_.size() + (changed_.empty() ? 0 : 1); }

private:
    using Paths = std::set<std::string, std::less<>>;

    /// The document as it now is, nullopt where there is none, held if it is small.
    const std::optional<std::string>& document(std::string_view path) const;
    /// Forgets what is held of the path and of anything below it.
    void forget(std::string_view path);

    static void answer(BrowserFiles* files, unsigned ticket, const char* error);
    static void hand_over_now(BrowserFiles* files) { files->hand_over(); }
    bool stored(bool is_changed, std::string_view path);

    std::string folder_;
    Report report_;
    unsigned last_ticket_ = 0;
    Paths changed_;                                           // since the last hand-over
    std::map<unsigned, std::vector<std::string>> in_flight_;  // by ticket
    std::map<std::string, unsigned, std::less<>> latest_;     // each document's last hand-over
    Paths unstored_;
    mutable std::map<std::string, std::optional<std::string>, std::less<>> held_;
    mutable std::optional<std::string> unheld_;  // the last large one read
};

}  // namespace dovrana::web
