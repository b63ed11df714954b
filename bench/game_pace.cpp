// Measures the whole game against the bare reference, at 640 × 1136, and prints each figure beside
// its limit. First frames and memory are measured in fresh processes.
//
//     dovrana-pace            every figure; those in a real window only where DISPLAY is set
//     dovrana-pace --start    the start in a real window alone
//     dovrana-pace --hidden   the processor time on the menu, shown and minimised, alone
//     dovrana-pace frames     the frames of every scene alone, with where the worst ones went
//     dovrana-pace memory     the start off screen and the memory alone

#include "clinic/reception/doors.hpp"
#include "clinic/reception/reception.hpp"
#include "harness/harness.hpp"
#include "minigames/minigame.hpp"
#include "reference.hpp"
#include "rooms/room.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace dovrana {
namespace {

using RealClock = std::chrono::steady_clock;

double milliseconds_of(const Callback& work) {
    const auto start = RealClock::now();
    work();
    return Duration(RealClock::now() - start).count();
}

double quantile(std::vector<double> values, double part) {
    std::sort(values.begin(), values.end());
    return values.at(static_cast<std::size_t>(part * static_cast<double>(values.size() - 1)));
}

double peak_mebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void report(const std::string& what, double value, double limit, const char* unit) {
    std::printf("%-52s %8.2f %-4s limit %6.1f%s\n", what.c_str(), value, unit, limit,
                value > limit ? "  MISSED" : "");
}

template <class Result>
Result in_fresh_process(const std::function<Result()>& measure) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    Result result{};
    const pid_t child = fork();
    if (child == 0) {
        result = measure();
        _exit(write(ends[1], &result, sizeof result) == sizeof result ? 0 : 1);
    }
    close(ends[1]);
    const bool answered = read(ends[0], &result, sizeof result) == sizeof result;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!answered) throw std::runtime_error("a measurement failed");
    return result;
}

/// What the calling thread has spent and met since its start: processor time, page faults, and
/// the times that it was made to give way to another thread or waited of its own accord.
struct ThreadUse {
    double processor_ms = 0;
    long minor_faults = 0;
    long major_faults = 0;
    long preempted = 0;
    long waited = 0;

    static ThreadUse now() {
        timespec processor{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &processor);
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return {static_cast<double>(processor.tv_sec) * 1e3 +
                    static_cast<double>(processor.tv_nsec) / 1e6,
                usage.ru_minflt, usage.ru_majflt, usage.ru_nivcsw, usage.ru_nvcsw};
    }

    ThreadUse operator-(const ThreadUse& before) const {
        return {processor_ms - before.processor_ms, minor_faults - before.minor_faults,
                major_faults - before.major_faults, preempted - before.preempted,
                waited - before.waited};
    }
};

template <class Kind>
Kind& shown(Harness& game) {
    return dynamic_cast<Kind&>(*game.engine.scenes.current()->children().at(0));
}

/// Times what changes the disk on the frame's thread, which the frames wait for: writing, syncing
/// and renaming files. What the documents' writer does on its own thread costs the frames nothing.
class TimedFileCalls : public sdl::FileCalls {
    template <class Call>
    auto timed(Call call) {
        if (std::this_thread::get_id() != frames_) return call();
        const auto start = RealClock::now();
        auto result = call();
        spent_ += Duration(RealClock::now() - start).count();
        return result;
    }

public:
    double take() { return std::exchange(spent_, 0); }

    int create(const std::filesystem::path& file) override {
        return timed([&] { return FileCalls::create(file); });
    }
    ssize_t write(int descriptor, std::string_view bytes) override {
        return timed([&] { return FileCalls::write(descriptor, bytes); });
    }
    int sync(int descriptor) override {
        return timed([&] { return FileCalls::sync(descriptor); });
    }
    int close(int descriptor) override {
        return timed([&] { return FileCalls::close(descriptor); });
    }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return timed([&] { return FileCalls::rename(from, to); });
    }

private:
    std::thread::id frames_ = std::this_thread::get_id();
    double spent_ = 0;
};

/// The game as a window runs it: every frame is drawn, at most sixty a second.
class Tour {
public:
    /// With a reference, that draws a frame after each of the game's.
    explicit Tour(BareReference* reference = nullptr) : reference_(reference) {
        game.after_frame = [this] { draw(); };
        game.engine.costs.take();  // start-up's
        file_calls.take();
    }

    TimedFileCalls file_calls;
    Harness game{{.host = {.file_calls = &file_calls, .reads_ahead = true, .writes_behind = true}}};
    std::vector<double> updates;
    double most_processor_ms = 0;  // that an update's thread spent, preempted or not
    std::string most_processor_in;
    std::string slowest_update_in;

    /// The frame after which the process's peak memory last grew.
    struct PeakMoment {
        char scene[32] = {};
        int frames_into_change = -1;  // since its change began; -1: in play
        bool changing = false;
        double pictures_mebibytes = 0;  // what the cache held then
    };
    PeakMoment peak_moment;

    /// Plays a while, and reports the median frame against the reference's.
    void stay(const std::string& what, double limit, Duration time = 1500ms) {
        frames_.clear();
        reference_frames_.clear();
        game.wait(time);
        if (!reference_) return;
        report("median frame / reference: " + what,
               quantile(frames_, 0.5) / quantile(reference_frames_, 0.5), limit, "x");
    }

    void enter(std::string_view scene) {
        game.context.go_to(scene);
        game.wait_for_scene(scene);
    }

    /// Sends the patient from the reception to a minigame, as the door that it is behind does.
    void send_in(std::string_view minigame) {
        for (int door = 1; door <= door_count; ++door) {
            if (door_spec(door).minigame == minigame) shown<Reception>(game).send_in(door);
        }
        game.wait_for_scene(minigame);
    }

    void play_every_scene() {
        struct Door {
            const char* minigame;
            const char* room;
            const char* puzzle_tool;
        };
        stay("menu", 1);
        for (const auto& [minigame, room, tool] :
             {Door{"minigame_bee", "doctors_office_bee", "net"},
              Door{"minigame_doughnuts", "doctors_office_peanuts", "lotion"},
              Door{"minigame_butterfly", "doctors_office_pollen", "spray"},
              Door{"minigame_seafood", "doctors_office_seafood", "pills"}}) {
            enter("scene_reception");
            game.engine.scenes.expect(minigame);  // as for a patient who asks for that door
            stay("scene_reception", 1);

            // A child who goes back by the minigame's home button first, and then comes in again.
            send_in(minigame);
            game.wait(1s);
            game.back();
            game.wait_for_scene("scene_reception");
            game.engine.scenes.expect(minigame);
            game.wait(1s);

            send_in(minigame);
            stay(minigame, 1);
            while (shown<Minigame>(game).addPoints()) game.frame();
            game.wait(2s);
            stay("its allergy card", 1.5, 3s);

            enter(room);
            stay(room, 1);
            game.tap(shown<Room>(game).items[tool]->position());
            game.wait(2500ms);
            stay("its puzzle", 1.5);
            game.back();
            game.wait(1200ms);
            shown<Room>(game).onComplete();
            game.wait(1200ms);
            stay("its win card", 1.5);
        }
    }

    /// The worst frames of each scene, with where their time went.
    void report_scenes() const {
        std::printf("%-24s %-12s %8s %8s  %s\n", "scene", "frames", "update", "draw",
                    "of the update (ms), and what its thread met");
        for (const auto& [scene, worst] : worst_) {
            for (std::size_t when = 0; when < moments; ++when) {
                const Frame& frame = worst[when];
                if (frame.update < 0) continue;
                std::printf("%-24s %-12s %5.2f ms %5.2f ms  %s\n", scene.c_str(),
                            moment_names[when], frame.update, frame.draw, breakdown(frame).c_str());
            }
        }
        std::printf("updates over %.0f ms: %zu of %zu\n", slow_update_ms, slow_.size(),
                    updates.size());
        for (const SlowFrame& slow : slow_) {
            std::printf("  %-22s %-12s %5.2f ms  %s\n", slow.scene.c_str(),
                        moment_names[slow.moment], slow.frame.update,
                        breakdown(slow.frame).c_str());
        }
    }

private:
    struct Frame {
        double update = -1;
        double draw = 0;
        Costs::Milliseconds costs{};
        double files = 0;
        ThreadUse use;  // of the update
    };
    // A change lasts from the frame that begins it until half a second after it has ended.
    enum Moment : std::size_t { first_visit, later_change, play, first_sound, moments };
    static constexpr const char* moment_names[] = {"first visit", "a change", "in play",
                                                   "first sound"};
    static constexpr int frames_after_change = 30;

    void draw() {
        const ThreadUse use = ThreadUse::now() - use_start_;
        const double update = Duration(RealClock::now() - frame_start_).count();
        if (updates.empty() || update > *std::max_element(updates.begin(), updates.end())) {
            slowest_update_in = game.scene();
        }
        updates.push_back(update);
        if (use.processor_ms > most_processor_ms) {
            most_processor_ms = use.processor_ms;
            most_processor_in = game.scene();
        }
        Frame frame{update, 0, game.engine.costs.take(), file_calls.take(), use};
        frame.draw = milliseconds_of([this] { game.renderer.present(game.engine.paint()); });
        frames_.push_back(update + frame.draw);
        note(frame);
        note_peak();
        if (reference_)
            reference_frames_.push_back(milliseconds_of([this] { reference_->draw_frame(); }));
        std::this_thread::sleep_until(frame_start_ + frame_time);
        frame_start_ = RealClock::now();
        use_start_ = ThreadUse::now();
    }

    void note(const Frame& frame) {
        const std::string& scene = game.scene();
        if (scene != last_scene_) {
            first_ = visited_.insert(scene).second;
            last_scene_ = scene;
            since_change_ = 0;
        }
        if (game.engine.scenes.is_changing()) since_change_ = 0;
        const bool changing = since_change_++ < frames_after_change;
        auto& worst = worst_[scene];
        const auto keep = [&](Moment moment) {
            if (frame.update > worst[moment].update) worst[moment] = frame;
        };
        const Moment moment = changing ? (first_ ? first_visit : later_change) : play;
        keep(moment);
        if (frame.update > slow_update_ms) slow_.push_back({scene, moment, frame});
        if (frame.costs[static_cast<std::size_t>(Cost::sounds)] > 0) keep(first_sound);
    }

    void note_peak() {
        const bool changing = game.engine.scenes.is_changing();
        if (changing && !was_changing_) since_change_began_ = 0;
        was_changing_ = changing;
        ++since_change_began_;
        const double peak = peak_mebibytes();
        if (peak <= peak_) return;
        peak_ = peak;
        const std::string& scene = game.scene();
        peak_moment = {};
        scene.copy(peak_moment.scene, sizeof peak_moment.scene - 1);
        peak_moment.frames_into_change =
            since_change_began_ <= frames_after_change ? since_change_began_ : -1;
        peak_moment.changing = changing;
        peak_moment.pictures_mebibytes =
            static_cast<double>(game.engine.pictures.bytes()) / (1 << 20);
    }

    struct SlowFrame {
        std::string scene;
        Moment moment;
        Frame frame;
    };

    /// The frame's work, by kind, and what the thread met meanwhile.
    static std::string breakdown(const Frame& frame) {
        std::string parts =
            frame.files < 0.05 ? "" : "files " + std::to_string(frame.files).substr(0, 4) + ", ";
        for (std::size_t kind = 0; kind < frame.costs.size(); ++kind) {
            if (frame.costs[kind] < 0.05) continue;
            parts += std::string(cost_names[kind]) + " " +
                     std::to_string(frame.costs[kind]).substr(0, 4) + ", ";
        }
        const ThreadUse& use = frame.use;
        char met[160];
        std::snprintf(met, sizeof met, "processor %.2f, faults %ld/%ld, preempted %ld, waited %ld",
                      use.processor_ms, use.minor_faults, use.major_faults, use.preempted,
                      use.waited);
        return parts + met;
    }

    static constexpr double slow_update_ms = 5;

    BareReference* reference_;
    RealClock::time_point frame_start_ = RealClock::now();
    ThreadUse use_start_ = ThreadUse::now();
    std::vector<SlowFrame> slow_;
    std::vector<double> frames_, reference_frames_;
    std::map<std::string, std::array<Frame, moments>> worst_;
    std::set<std::string> visited_;
    std::string last_scene_;
    bool first_ = false;
    int since_change_ = 0;
    double peak_ = 0;
    bool was_changing_ = false;
    int since_change_began_ = frames_after_change + 1;
};

struct Footprint {
    double first_frame_ms;
    double memory_at_start;
    double memory_at_end;
    Tour::PeakMoment peak;
};

Footprint reference_footprint() {
    std::optional<BareReference> reference;
    const double first_frame = milliseconds_of([&] { reference.emplace().draw_frame(); });
    for (int frame = 0; frame < 60; ++frame) reference->draw_frame();
    return {first_frame, peak_mebibytes(), peak_mebibytes(), {}};
}

Footprint game_footprint(bool whole_tour) {
    std::optional<Tour> tour;
    const double first_frame = milliseconds_of([&] {
        Harness& game = tour.emplace().game;
        game.renderer.present(game.engine.paint());
    });
    tour->game.wait(1s);
    const double at_menu = peak_mebibytes();
    if (whole_tour) tour->play_every_scene();
    return {first_frame, at_menu, peak_mebibytes(), tour->peak_moment};
}

void measure_footprints() {
    std::vector<double> bare_starts, starts;
    Footprint bare{};
    for (int run = 0; run < 7; ++run) {
        bare = in_fresh_process<Footprint>(reference_footprint);
        bare_starts.push_back(bare.first_frame_ms);
        starts.push_back(
            in_fresh_process<Footprint>([] { return game_footprint(false); }).first_frame_ms);
    }
    const auto game = in_fresh_process<Footprint>([] { return game_footprint(true); });
    std::printf("reference: first frame %.0f ms, peak memory %.0f MiB\n",
                quantile(bare_starts, 0.5), bare.memory_at_end);
    report("start to the menu's first frame drawn off screen / reference",
           quantile(starts, 0.5) / quantile(bare_starts, 0.5), 2, "x");
    report("peak memory over the reference: menu", game.memory_at_start - bare.memory_at_end, 45,
           "MiB");
    report("peak memory over the reference: every scene", game.memory_at_end - bare.memory_at_end,
           60, "MiB");
    const Tour::PeakMoment& peak = game.peak;
    std::printf("  reached in %s, %s, with %.1f MiB of pictures cached\n", peak.scene,
                peak.frames_into_change < 0
                    ? "in play"
                    : ("frame " + std::to_string(peak.frames_into_change) +
                       " since its change began" + (peak.changing ? ", under way" : ""))
                          .c_str(),
                peak.pictures_mebibytes);
}

/// Starts programs as a person does, in a window on the X display that DISPLAY names, and tells
/// when the first frame of each is seen there: the first moment at which the screen's pixels
/// under its window, read back from the X server, are neither all of one colour nor what they were
/// before it started. A frame drawn but not yet handed to the server does not count. The screen is
/// read every millisecond or so.
class FirstSight {
public:
    FirstSight() : display_(XOpenDisplay(nullptr)) {
        if (!display_) throw std::runtime_error("cannot open the display that DISPLAY names");
        fcntl(ConnectionNumber(display_), F_SETFD, FD_CLOEXEC);
        root_ = DefaultRootWindow(display_);
        XSelectInput(display_, root_, SubstructureNotifyMask);
    }
    FirstSight(const FirstSight&) = delete;
    FirstSight& operator=(const FirstSight&) = delete;
    ~FirstSight() { XCloseDisplay(display_); }

    /// A program started and seen: its process, its window and when its first frame showed.
    struct Shown {
        pid_t process = 0;
        Window window = 0;
        double seen_ms = -1;
    };

    /// Milliseconds from starting the program to its first frame seen; then it is ended.
    double measure(const std::vector<std::string>& command) {
        const Shown shown = start(command);
        end(shown.process);
        return shown.seen_ms;
    }

    /// Starts the program and waits for its first frame seen. The caller ends it with `end`.
    Shown start(const std::vector<std::string>& command) {
        while (XPending(display_) > 0) {
            XEvent stale;
            XNextEvent(display_, &stale);
        }
        std::vector<char*> words;
        words.reserve(command.size() + 1);
        for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
        words.push_back(nullptr);
        const Area screen{0, 0, DisplayWidth(display_, DefaultScreen(display_)),
                          DisplayHeight(display_, DefaultScreen(display_))};
        const std::string before = pixels(screen);

        const auto start = RealClock::now();
        const pid_t child = fork();
        if (child == 0) {
            // What it prints is not the measure's.
            if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
                dup2(nowhere, STDOUT_FILENO);
                dup2(nowhere, STDERR_FILENO);
            }
            execv(words[0], words.data());
            _exit(127);
        }
        if (child < 0) throw std::runtime_error("cannot start " + command[0]);
        Shown shown{.process = child};
        try {
            shown.seen_ms = wait_for_sight(child, start, shown.window, [&](const Area& area) {
                return part_of(before, screen.width, area);
            });
        } catch (...) {
            end(child);
            throw;
        }
        return shown;
    }

    /// Unmaps or maps the window, as a window manager does when it minimises or restores it.
    void set_mapped(Window window, bool mapped) {
        if (mapped) {
            XMapWindow(display_, window);
        } else {
            XUnmapWindow(display_, window);
        }
        XFlush(display_);
    }

    static void end(pid_t child) {
        kill(child, SIGTERM);
        for (int wait = 0; wait < 200; ++wait) {
            if (waitpid(child, nullptr, WNOHANG) == child) return;
            std::this_thread::sleep_for(10ms);
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

private:
    static constexpr auto patience = 20s;

    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };

    template <typename Before>
    double wait_for_sight(pid_t child, RealClock::time_point start, Window& window,
                          const Before& before_in) {
        Area area;
        std::string before;
        while (RealClock::now() - start < patience) {
            if (waitpid(child, nullptr, WNOHANG) == child) {
                throw std::runtime_error("it ended before it showed anything");
            }
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == MapNotify && area.width == 0) {
                    window = event.xmap.window;
                    area = visible_part(window);
                    before = before_in(area);
                }
            }
            if (area.width > 0) {
                const std::string now = pixels(area);
                if (now != before && !is_one_colour(now)) {
                    return Duration(RealClock::now() - start).count();
                }
            }
            std::this_thread::sleep_for(1ms);
        }
        throw std::runtime_error("nothing was seen in time");
    }

    /// What of the window lies on the screen.
    Area visible_part(Window window) {
        XWindowAttributes place{};
        XGetWindowAttributes(display_, window, &place);
        Window child = 0;
        int x = 0;
        int y = 0;
        XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child);
        const int right =
            std::min(x + place.width, DisplayWidth(display_, DefaultScreen(display_)));
        const int bottom =
            std::min(y + place.height, DisplayHeight(display_, DefaultScreen(display_)));
        x = std::max(x, 0);
        y = std::max(y, 0);
        return {x, y, std::max(right - x, 0), std::max(bottom - y, 0)};
    }

    /// The area's pixels as the server holds them, row by row, each row in whole pixels.
    std::string pixels(const Area& area) {
        XImage* image =
            XGetImage(display_, root_, area.x, area.y, static_cast<unsigned>(area.width),
                      static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
        if (!image) return {};
        const auto row = static_cast<std::size_t>(area.width * image->bits_per_pixel / 8);
        std::string bytes;
        bytes.reserve(row * static_cast<std::size_t>(area.height));
        for (int y = 0; y < area.height; ++y) {
            bytes.append(image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line, row);
        }
        pixel_bytes_ = image->bits_per_pixel / 8;
        XDestroyImage(image);
        return bytes;
    }

    /// The area's pixels out of those of the whole screen, `screen_width` wide.
    std::string part_of(const std::string& screen, int screen_width, const Area& area) const {
        const auto pixel = static_cast<std::size_t>(pixel_bytes_);
        std::string bytes;
        for (int y = area.y; y < area.y + area.height; ++y) {
            const auto row_start = (static_cast<std::size_t>(y) * screen_width + area.x) * pixel;
            bytes.append(screen, row_start, static_cast<std::size_t>(area.width) * pixel);
        }
        return bytes;
    }

    bool is_one_colour(const std::string& bytes) const {
        const std::size_t step = pixel_bytes_ > 0 ? static_cast<std::size_t>(pixel_bytes_) : 1;
        for (std::size_t at = step; at + step <= bytes.size(); at += step) {
            if (bytes.compare(at, step, bytes, 0, step) != 0) return false;
        }
        return true;
    }

    Display* display_;
    Window root_;
    int pixel_bytes_ = 0;
};

std::filesystem::path this_program() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

/// The bare program in a window, which shows frames until it is ended.
int show_bare_window() {
    BareReference reference(BareReference::Where::window);
    while (true) {
        reference.show_frame();
        std::this_thread::sleep_for(frame_time);
    }
}

/// A folder of documents for the game's runs in a window, removed with it.
struct ScratchDocuments {
    ScratchDocuments() { std::filesystem::create_directories(path); }
    ScratchDocuments(const ScratchDocuments&) = delete;
    ScratchDocuments& operator=(const ScratchDocuments&) = delete;
    ~ScratchDocuments() { std::filesystem::remove_all(path); }

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("dovrana-pace-" + std::to_string(getpid()));
};

std::vector<std::string> game_in_window(const ScratchDocuments& documents) {
    return {(this_program().parent_path() / "dovrana").string(), "--documents",
            documents.path.string()};
}

void measure_shown_start() {
    if (!std::getenv("DISPLAY")) {
        std::printf("start to the menu's first frame in a window: needs DISPLAY\n");
        return;
    }
    const ScratchDocuments documents;
    const std::vector<std::string> bare{this_program().string(), "--bare-window"};
    const std::vector<std::string> game = game_in_window(documents);
    FirstSight sight;
    // Once each unmeasured: the game's first start makes its files, and both warm the disk cache.
    sight.measure(bare);
    sight.measure(game);
    std::vector<double> bare_starts, starts;
    for (int run = 0; run < 9; ++run) {
        bare_starts.push_back(sight.measure(bare));
        starts.push_back(sight.measure(game));
    }
    std::printf("in a window: first frame seen %.0f ms (bare program), %.0f ms (game)\n",
                quantile(bare_starts, 0.5), quantile(starts, 0.5));
    report("start to the menu's first frame seen / reference",
           quantile(starts, 0.5) / quantile(bare_starts, 0.5), 1.5, "x");
    std::fflush(stdout);  // before the measures that follow fork
}

/// The processor time that a process of ours has spent, user and system, in milliseconds.
double processor_ms(pid_t process) {
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the name, which ends at the last ')', from the state on.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    if (!fields) throw std::runtime_error("cannot read the processor time of the game");
    return (user + system) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// The game in a window on the menu, shown, then unmapped as a window manager minimises it, then
/// shown again: its processor time in each, a second of it going by before each is counted.
void measure_hidden() {
    if (!std::getenv("DISPLAY")) {
        std::printf("processor time while minimised: needs DISPLAY\n");
        return;
    }
    constexpr auto settle = 8s;  // until the menu is in and the pictures read ahead are read
    constexpr auto counted = 10s;
    const ScratchDocuments documents;
    FirstSight sight;
    const auto shown = sight.start(game_in_window(documents));
    const auto per_second = [&shown, counted] {
        std::this_thread::sleep_for(1s);
        const double before = processor_ms(shown.process);
        std::this_thread::sleep_for(counted);
        return (processor_ms(shown.process) - before) / Duration(counted).count() * 1000;
    };
    double showing = 0;
    double hidden = 0;
    double shown_again = 0;
    try {
        std::this_thread::sleep_for(settle);
        showing = per_second();
        sight.set_mapped(shown.window, false);
        hidden = per_second();
        sight.set_mapped(shown.window, true);
        shown_again = per_second();
    } catch (...) {
        FirstSight::end(shown.process);
        throw;
    }
    FirstSight::end(shown.process);
    std::printf(
        "processor time on the menu, ms a second: shown %.1f, minimised %.1f, shown again "
        "%.1f\n",
        showing, hidden, shown_again);
    report("processor time while minimised", hidden, 10, "ms/s");
    // A game that did not come back would seem as idle as one that rests.
    report("shown again, against shown before", showing / std::max(shown_again, 1.0), 2, "x");
    std::fflush(stdout);  // before the measures that follow fork
}

void measure_frames() {
    BareReference reference;
    Tour tour(&reference);
    tour.play_every_scene();
    report("update, 99th percentile", quantile(tour.updates, 0.99), 1, "ms");
    report("slowest update (" + tour.slowest_update_in + ")", quantile(tour.updates, 1), 8, "ms");
    // What the game itself spent, which a busy machine does not lengthen as it does the update.
    report("most processor time of an update (" + tour.most_processor_in + ")",
           tour.most_processor_ms, 8, "ms");
    tour.report_scenes();
}

}  // namespace
}  // namespace dovrana

/// "--start" measures the start in a window alone, "--hidden" the processor time while minimised
/// alone, "frames" the frames alone and "memory" the start off screen and the memory.
int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "--bare-window") return dovrana::show_bare_window();
        if (mode == "--hidden") {
            dovrana::measure_hidden();
            return 0;
        }
        if (mode != "frames") {
            dovrana::measure_shown_start();
            if (mode == "--start") return 0;
            dovrana::measure_hidden();
            dovrana::measure_footprints();
            if (mode == "memory") return 0;
        }
        dovrana::measure_frames();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "dovrana-pace: %s\n", failure.what());
        return 1;
    }
}
