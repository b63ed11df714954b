#include "platform/web/worker_pictures.hpp"

#include "platform/codecs.hpp"
#include "platform/sdl/image_header.hpp"
#include "platform/web/decoder/picture_worker.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace dovrana::web {

EM_JS(int, logical_processors, (), { return navigator.hardwareConcurrency || 1; });

// Tells the page how much memory a lane's worker has held at most since the last such word of
// the lane: the page keeps the workers' peak together from these. 0 says a fresh worker starts.
EM_JS(void, note_worker_memory, (int lane, int bytes), {
    if (Module.dovranaWorkerMemory) Module.dovranaWorkerMemory(lane, bytes);
});

int WorkerPictures::workers_for_this_machine() {
    return std::clamp(logical_processors() - 1, 1, 3);
}

WorkerPictures::WorkerPictures(const BrowserFiles& files, std::string script, int workers)
    : files_(files), script_(std::move(script)), workers_(std::max(1, workers)) {}

void WorkerPictures::start() {
    if (!lanes_.empty()) return;
    for (int i = 0; i < workers_; ++i) {
        lanes_.push_back(std::make_unique<Lane>(Lane{this, i, 0, {}}));
        create_worker(*lanes_.back());
    }
    feed_idle_lanes();
}

WorkerPictures::~WorkerPictures() {
    if (look_again_ != 0) emscripten_clear_timeout(look_again_);
    for (const auto& lane : lanes_) {
        if (lane->worker != no_worker) emscripten_destroy_worker(lane->worker);
    }
}

void WorkerPictures::wish_for(const std::vector<std::string>& files) {
    auto earlier = std::exchange(wishes_, {});
    queue_.clear();
    for (const std::string& file : files) {
        if (wishes_.contains(file)) continue;
        std::shared_ptr<Job>& job = wishes_[file] = earlier[file];
        if (!job) (job = std::make_shared<Job>())->file = file;
        if (!job->started) queue_.push_back(job);
    }
    // Nobody waits for the pixels of a wish that is gone, even those on their way.
    for (auto& [file, job] : earlier) {
        if (job && !wishes_.contains(file)) job->bitmap = {};
    }
    feed_idle_lanes();
}

std::optional<Bitmap> WorkerPictures::take(const std::string& file) {
    const auto wish = wishes_.extract(file);
    if (!wish) return std::nullopt;
    // One still on its way is decoded again by the caller, since the page cannot wait for it:
    // what has come of it is let go first, and the rest as it comes.
    if (!wish.mapped()->done) wish.mapped()->bitmap = {};
    if (wish.mapped()->bitmap.empty()) return std::nullopt;
    return std::move(wish.mapped()->bitmap);
}

bool WorkerPictures::is_coming(const std::string& file) const {
    const auto wish = wishes_.find(file);
    return wish != wishes_.end() && !wish->second->done;
}

void WorkerPictures::feed(Lane& lane) {
    bool is_waiting = false;
    for (auto next = queue_.begin(); next != queue_.end();) {
        const auto job = next->lock();
        if (!job || job->started) {
            next = queue_.erase(next);
            continue;
        }
        if (files_.exists(Directory::resources, job->file) && !files_.has_arrived(job->file)) {
            is_waiting = true;
            ++next;
            continue;
        }
        // The most urgent goes first: none overtakes one that waits for room.
        if (job->pixel_bytes > 0 && !has_room_for(job->pixel_bytes)) break;
        const auto bytes = files_.read(Directory::resources, job->file);
        if (!bytes || bytes->empty()) {
            next = queue_.erase(next);
            job->started = job->done = true;  // the caller reports it
            continue;
        }
        const auto header = sdl::read_image_header(*bytes);
        job->pixel_bytes = header ? std::size_t{header->width} * header->height * sizeof(Pixel) : 1;
        if (!has_room_for(job->pixel_bytes)) break;
        next = queue_.erase(next);
        job->started = true;
        lane.job = job;
        // A picture too large to share the workers is decoded by a worker alone: the others,
        // idle, end rather than keep what their pictures grew them to meanwhile.
        if (job->pixel_bytes > pixels_at_once) {
            for (const auto& other : lanes_) {
                if (!other->job) end_worker(*other);
            }
        }
        if (lane.worker == no_worker) create_worker(lane);
        // An idle worker's memory stays as its last answer left it.
        if (lane.heap > 0) note_worker_memory(lane.index, lane.heap);
        // The bytes are copied for the worker before this returns.
        emscripten_call_worker(lane.worker, picture_worker_call, const_cast<char*>(bytes->data()),
                               static_cast<int>(bytes->size()), &WorkerPictures::answer, &lane);
        return;
    }
    if (is_waiting) look_again_later();
}

void WorkerPictures::look_again_later() {
    constexpr double soon_ms = 100;
    if (look_again_ != 0) return;
    look_again_ = emscripten_set_timeout(
        [](void* pictures) {
            auto& self = *static_cast<WorkerPictures*>(pictures);
            self.look_again_ = 0;
            self.feed_idle_lanes();
        },
        soon_ms, this);
}

void WorkerPictures::feed_idle_lanes() {
    for (const auto& lane : lanes_) {
        if (!lane->job) feed(*lane);
    }
}

bool WorkerPictures::has_room_for(std::size_t pixel_bytes) const {
    std::size_t decoding = 0;
    for (const auto& lane : lanes_) {
        if (lane->job) decoding += lane->job->pixel_bytes;
    }
    return decoding == 0 || decoding + pixel_bytes <= pixels_at_once;
}

void WorkerPictures::answer(char* data, int size, void* place) {
    Lane& lane = *static_cast<Lane*>(place);
    if (!lane.job) return;
    Job& job = *lane.job;
    // The lane alone holds a job whose wish is gone.
    const bool is_wished = lane.job.use_count() > 1;
    if (size != sizeof(WorkerHeap)) {
        if (is_wished) receive(job, data, static_cast<std::size_t>(size));
        return;
    }
    // The last answer: the pixels are whole, or there are none.
    job.done = true;
    if (job.received != job.bitmap.pixels.size() * sizeof(Pixel)) job.bitmap = {};
    lane.job.reset();
    WorkerHeap heap{};
    std::memcpy(&heap, data, sizeof heap);
    lane.heap = std::max(heap.bytes, 1);
    note_worker_memory(lane.index, lane.heap);
    // Its memory cannot shrink: a fresh worker starts small, once there is work for it.
    if (heap.bytes > worker_heap_limit) end_worker(lane);
    // Its pixels may have been what others waited for.
    lane.owner->feed_idle_lanes();
}

void WorkerPictures::end_worker(Lane& lane) {
    if (lane.worker == no_worker) return;
    emscripten_destroy_worker(lane.worker);
    lane.worker = no_worker;
    lane.heap = 0;
    note_worker_memory(lane.index, 0);
}

void WorkerPictures::create_worker(Lane& lane) {
    lane.worker = emscripten_create_worker(lane.owner->script_.c_str());
    lane.heap = 0;
    note_worker_memory(lane.index, 0);
}

void WorkerPictures::receive(Job& job, const char* data, std::size_t size) {
    PiecePrefix prefix{};
    if (!data || size < sizeof prefix) return;
    std::memcpy(&prefix, data, sizeof prefix);
    const auto [width, height, offset] = prefix;
    if (width <= 0 || height <= 0 || width > Codecs::max_image_side ||
        height > Codecs::max_image_side || offset < 0) {
        return;
    }
    if (job.bitmap.empty()) job.bitmap = Bitmap(width, height);
    const std::size_t length = size - sizeof prefix;
    const std::size_t total = job.bitmap.pixels.size() * sizeof(Pixel);
    if (job.bitmap.width != width || job.bitmap.height != height ||
        static_cast<std::size_t>(offset) + length > total) {
        return;
    }
    std::memcpy(reinterpret_cast<char*>(job.bitmap.pixels.data()) + offset, data + sizeof prefix,
                length);
    job.received += length;
}

}  // namespace dovrana::web
