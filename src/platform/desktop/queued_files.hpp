#pragma once

#include "platform/application.hpp"
#include "platform/sdl/disk_files.hpp"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

namespace dovrana {
class System;
}

namespace dovrana::desktop {

/// The documents of a `DiskFiles`, changed on a thread of their own so that no frame waits for the
/// disk. Reading, folders and the resources are the disk's, on the caller's thread.
///
/// `write` and `remove` check the path, queue the change and return. The thread makes the changes
/// one by one in the order they came, each as `DiskFiles` makes it: after a failure or a kill the
/// document is the old one or the new one, whole. A change of the document that was changed last,
/// while it waits, takes the place of the waiting one; a change of any other document waits behind
/// it. So the disk only ever holds the documents as they all were at some moment of the game.
///
/// A change that fails is reported, and it waits at the head of the queue with all that came
/// after it, to be tried again at the next change and at `flush`: the disk stays at a moment that
/// the game had, and nothing is lost while the game runs.
class QueuedFiles final : public Files {
public:
    /// The longest waits for the queue: before the app is suspended, and before it ends.
    static constexpr std::chrono::milliseconds suspend_wait{2000};
    static constexpr std::chrono::milliseconds exit_wait{5000};

    /// Only this changes documents on `disk` while it lives. The disk's `FileCalls` that change
    /// documents are called on the thread; `make_directory` on the caller's.
    explicit QueuedFiles(sdl::DiskFiles& disk);
    QueuedFiles(const QueuedFiles&) = delete;
    QueuedFiles& operator=(const QueuedFiles&) = delete;
    /// Waits as at the exit, then for the change in progress, if any; what is left is lost.
    ~QueuedFiles() override;

    /// A document as its last change left it, whether that is on the disk yet or not.
    bool exists(Directory directory, std::string_view path) const override;
    std::optional<std::string> read(Directory directory, std::string_view path) const override;

    // The disk's own, at once.
    bool is_directory(Directory directory, std::string_view path) const override;
    std::vector<std::string> list_resources(std::string_view folder) const override;
    bool make_directory(std::string_view path) override;

    /// False for a path that is not plain, whose folder is not there, or that is a folder.
    [[nodiscard]] bool write(std::string_view path, std::string_view bytes) override;
    /// False when there is no such document.
    bool remove(std::string_view path) override;

    /// Waits until every change is on the disk, or one has failed again, `limit` at most. True when
    /// the queue is empty.
    bool flush(std::chrono::milliseconds limit);

    /// Tells the system's error report of each change that failed since the last call.
    void report_failures(System& system);

    /// What a host does after passing an event on: before a suspension or the end it flushes, the
    /// longest waits above; then it reports.
    void after(AppEvent event, System& system);

private:
    struct Change {
        std::string path;
        std::optional<std::string> bytes;  // none for a removal
    };

    /// The latest change of that document not yet on the disk, if there is one. Call it locked.
    const Change* waiting(std::string_view path) const;
    void queue(Change change);
    bool is_done() const { return queue_.empty() && !in_hand_; }
    void write_behind();
    /// Makes the change on the disk, and gives the error when it fails.
    std::optional<std::string> make(const Change& change);

    sdl::DiskFiles& disk_;
    mutable std::mutex mutex_;
    std::condition_variable to_writer_;  // a change, a retry, or the end
    std::condition_variable progress_;   // a change is on the disk, or has failed
    std::deque<Change> queue_;
    std::optional<Change> in_hand_;  // taken from the head, being made
    bool is_held_ = false;           // the head failed: it waits for the next change or a flush
    std::uint64_t changes_ = 0;      // queued since the start
    bool is_ending_ = false;
    std::vector<std::string> failures_;
    std::thread writer_;
};

}  // namespace dovrana::desktop
