#pragma once

#include "platform/image_read_ahead.hpp"
#include "platform/web/browser_files.hpp"

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace dovrana::web {

/// Reads pictures ahead in Web Workers that run the desktop's decoder, one file at a time each.
/// Their answers come between the page's frames. A picture whose file has not arrived yet waits
/// for it: reading ahead never fetches. A worker's memory only grows, so one that a picture has
/// grown beyond `worker_heap_limit` is ended once it has answered, and a fresh one goes on; and
/// the pictures that the workers decode at once have `pixels_at_once` bytes of pixels at most,
/// but for one alone that is larger, so that they do not all grow large together.
class WorkerPictures : public ImageReadAhead {
public:
    /// `script` is the worker's, beside the page; `workers` at least 1. Until `start`, wishes
    /// only wait.
    WorkerPictures(const BrowserFiles& files, std::string script, int workers);
    WorkerPictures(const WorkerPictures&) = delete;
    WorkerPictures& operator=(const WorkerPictures&) = delete;
    /// Ends the workers; answers still on their way are not delivered.
    ~WorkerPictures() override;

    /// Starts the workers, which fetch and compile their program: once the first frame is shown,
    /// so as not to hold it up.
    void start();

    void wish_for(const std::vector<std::string>& files) override;
    std::optional<Bitmap> take(const std::string& file) override;
    bool is_coming(const std::string& file) const override;

    /// As many as the machine runs at once, but for the page's own, and three at most.
    static int workers_for_this_machine();

private:
    struct Job {
        std::string file;
        std::size_t pixel_bytes = 0;  // as its file declares, once it is read; 0 before
        Bitmap bitmap;
        std::size_t received = 0;  // bytes of the pixels
        bool started = false;
        bool done = false;
    };

    struct Lane {
        WorkerPictures* owner;
        int index;                 // among the lanes
        int worker;                // `no_worker` after one has been ended, until there is work
        std::shared_ptr<Job> job;  // null while idle
        int heap = 0;              // the worker's memory at its last answer; 0 before its first
    };

    static constexpr int no_worker = -1;
    /// Beyond this a worker's memory is more than most pictures need; bytes.
    static constexpr int worker_heap_limit = 4 << 20;
    /// Of the pixels that the workers decode at once, the most; bytes.
    static constexpr std::size_t pixels_at_once = std::size_t{8} << 20;

    static void answer(char* data, int size, void* lane);
    /// Starts a fresh worker in the lane.
    static void create_worker(Lane& lane);
    /// Ends the lane's worker, if it has one, which is idle.
    static void end_worker(Lane& lane);
    static void receive(Job& job, const char* data, std::size_t size);
    void feed(Lane& lane);
    void feed_idle_lanes();
    /// Whether a picture of so many bytes of pixels may start beside those being decoded.
    bool has_room_for(std::size_t pixel_bytes) const;
    /// Feeds the idle workers again soon, for pictures whose files have not arrived.
    void look_again_later();

    const BrowserFiles& files_;
    std::string script_;
    int workers_;
    long look_again_ = 0;  // the timeout's, while one is set
    std::map<std::string, std::shared_ptr<Job>> wishes_;
    std::deque<std::weak_ptr<Job>> queue_;      // of wishes not yet started, the most urgent first
    std::vector<std::unique_ptr<Lane>> lanes_;  // at fixed places, which the workers' answers name
};

}  // namespace dovrana::web
