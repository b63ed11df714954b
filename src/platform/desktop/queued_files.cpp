/*
 * Carries document changes from the callers to a writer thread, and answers reads from the changes
 * still under way. `queue` puts a change in `queue_`, `write_behind` moves it to `in_hand_` and
 * makes it on the disk, and `waiting` looks in both, so that a change is visible throughout.
 * `mutex_` guards the queue, the flags and the failures. A failed change sets `is_held_`, which
 * stops the writer until the next change or flush.
 */
#include "platform/desktop/queued_files.hpp"

#include "platform/system.hpp"

#include <cerrno>
#include <system_error>

namespace dovrana::desktop {
namespace {

std::string_view folder_of(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

}  // namespace

// The thread starts at once and uses the other members, so `writer_` has to be declared after them
// all.
QueuedFiles::QueuedFiles(sdl::DiskFiles& disk) : disk_(disk), writer_([this] { write_behind(); }) {}

QueuedFiles::~QueuedFiles() {
    flush(exit_wait);
    {
        // Set without the lock, the flag could change just after the writer has checked it and
        // before it sleeps; the notification would be lost and `join` would never return.
        const std::lock_guard lock(mutex_);
        is_ending_ = true;
    }
    to_writer_.notify_one();
    writer_.join();
}

bool QueuedFiles::exists(Directory directory, std::string_view path) const {
    if (directory == Directory::documents) {
        const std::lock_guard lock(mutex_);
        if (const Change* change = waiting(path)) return change->bytes.has_value();
    }
    return disk_.exists(directory, path);
}

bool QueuedFiles::is_directory(Directory directory, std::string_view path) const {
    return disk_.is_directory(directory, path);
}

std::optional<std::string> QueuedFiles::read(Directory directory, std::string_view path) const {
    if (directory == Directory::documents) {
        const std::lock_guard lock(mutex_);
        if (const Change* change = waiting(path)) return change->bytes;
    }
    return disk_.read(directory, path);
}

std::vector<std::string> QueuedFiles::list_resources(std::string_view folder) const {
    return disk_.list_resources(folder);
}

bool QueuedFiles::write(std::string_view path, std::string_view bytes) {
    // What the disk would refuse at once is refused here, so that the queue holds no change that
    // could never be made. The documents folder itself is made again if need be.
    const std::string_view folder = folder_of(path);
    if (!sdl::is_plain_path(path) || disk_.is_directory(Directory::documents, path) ||
        (!folder.empty() && !disk_.is_directory(Directory::documents, folder))) {
        return false;
    }
    queue({std::string(path), std::string(bytes)});
    return true;
}

bool QueuedFiles::remove(std::string_view path) {
    std::optional<bool> is_queued;
    {
        // The lock is let go before `queue` is called, which takes the same mutex; that one is not
        // recursive.
        const std::lock_guard lock(mutex_);
        if (const Change* change = waiting(path)) is_queued = change->bytes.has_value();
    }
    // A waiting change outranks the disk: after an unwritten `write` the document exists, after an
    // unwritten removal it does not.
    if (!is_queued.value_or(disk_.exists(Directory::documents, path))) return false;
    queue({std::string(path), std::nullopt});
    return true;
}

bool QueuedFiles::make_directory(std::string_view path) {
    return disk_.make_directory(path);
}

bool QueuedFiles::flush(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    if (is_done()) return true;
    is_held_ = false;  // one more try of what failed
    to_writer_.notify_one();
    // A retry that fails sets `is_held_` again and ends the wait early; otherwise a full disk
    // would use up the whole limit.
    progress_.wait_for(lock, limit, [this] { return is_done() || is_held_; });
    return is_done();
}

void QueuedFiles::report_failures(System& system) {
    std::vector<std::string> failures;
    {
        const std::lock_guard lock(mutex_);
        failures.swap(failures_);
    }
    for (const std::string& failure : failures) system.print_error(failure);
}

void QueuedFiles::after(AppEvent event, System& system) {
    if (event == AppEvent::suspend) flush(suspend_wait);
    if (event == AppEvent::exit) flush(exit_wait);
    report_failures(system);
}

const QueuedFiles::Change* QueuedFiles::waiting(std::string_view path) const {
    // Newest first: documents may wait in the order A, B, A, and the last A counts. The change in
    // hand is older than all in the queue, so it is looked at last.
    for (auto change = queue_.rbegin(); change != queue_.rend(); ++change) {
        if (change->path == path) return &*change;
    }
    return in_hand_ && in_hand_->path == path ? &*in_hand_ : nullptr;
}

void QueuedFiles::queue(Change change) {
    {
        const std::lock_guard lock(mutex_);
        // Only the last change may be replaced: one further back would reach the disk before the
        // changes of other documents that came after it.
        if (!queue_.empty() && queue_.back().path == change.path) {
            queue_.back() = std::move(change);
        } else {
            queue_.push_back(std::move(change));
        }
        is_held_ = false;
        ++changes_;
    }
    to_writer_.notify_one();
}

void QueuedFiles::write_behind() {
    std::unique_lock lock(mutex_);
    while (true) {
        to_writer_.wait(lock, [this] { return is_ending_ || (!queue_.empty() && !is_held_); });
        if (is_ending_) return;
        in_hand_ = std::move(queue_.front());
        queue_.pop_front();
        const std::uint64_t changes_before = changes_;

        // Callers must be able to queue and read while the disk works. Only this thread changes
        // `in_hand_`, so it may read it here without the lock.
        lock.unlock();
        const std::optional<std::string> error = make(*in_hand_);
        lock.lock();

        if (error) {
            failures_.push_back("cannot save " + in_hand_->path + ": " + *error);
            // A later change of the same document, next in line, tells the disk all it needs.
            if (queue_.empty() || queue_.front().path != in_hand_->path) {
                queue_.push_front(std::move(*in_hand_));
            }
            // A change that came meanwhile is the next change, which tries again.
            is_held_ = changes_ == changes_before;
        }
        in_hand_.reset();
        progress_.notify_all();
    }
}

std::optional<std::string> QueuedFiles::make(const Change& change) {
    // Cleared so that an error left by an earlier call is not taken for this one's.
    errno = 0;
    // When a new document is removed while its write still waits, the removal takes the place of
    // the write, and the disk has nothing to remove. So ENOENT counts as done.
    if (change.bytes ? disk_.write(change.path, *change.bytes)
                     : disk_.remove(change.path) || errno == ENOENT) {
        return std::nullopt;
    }
    return errno ? std::generic_category().message(errno) : "the disk refused it";
}

}  // namespace dovrana::desktop
