/*
 * Checks sound files held in memory and turns them into mono samples at the mixing rate.
 * `SoundFile::load` refuses bytes whose length libsndfile cannot tell, and keeps the others still
 * encoded. Each `SoundStream` decodes them afresh: `next` steps through the samples and
 * interpolates, `next_of_file` takes them one by one, and `refill` decodes the next block or
 * starts another loop.
 */
#include "platform/desktop/sound_file.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string_view>

namespace dovrana::desktop {
namespace {

/// libsndfile would refuse such a file too, but leaks memory when the cut is in the headers.
bool is_cut_off_ogg(std::string_view bytes) {
    constexpr std::size_t header_size = 27;  // its last byte counts the segment sizes that follow
    // Goes page by page; bytes that do not start with "OggS", other formats included, are left to
    // libsndfile. A page with 2 segments of 255 and 10 bytes takes 27 + 2 + 265 = 294 bytes, and
    // fewer left means a cut.
    while (bytes.starts_with("OggS")) {
        if (bytes.size() < header_size) return true;
        const auto segments = static_cast<unsigned char>(bytes[header_size - 1]);
        std::size_t page_size = header_size + segments;
        for (const unsigned char size : bytes.substr(header_size, segments)) page_size += size;
        if (bytes.size() < page_size) return true;
        bytes.remove_prefix(page_size);
    }
    return false;
}

}  // namespace

/// libsndfile over bytes in memory.
class SoundDecoder {
public:
    // The decoder only views the bytes, so their owner must outlive it. libsndfile keeps its
    // address for the callbacks, so it must not be copied or moved.
    explicit SoundDecoder(std::string_view bytes) : bytes_(bytes) {
        SF_VIRTUAL_IO access{.get_filelen = size, .seek = seek, .read = copy, .tell = tell};
        file_ = sf_open_virtual(&access, SFM_READ, &info_, this);
    }
    ~SoundDecoder() {
        if (file_) sf_close(file_);
    }
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    /// A stream that is cut off has no known length.
    bool is_whole() const {
        return file_ && info_.frames > 0 && info_.frames != SF_COUNT_MAX && info_.samplerate > 0;
    }
    double frames() const { return static_cast<double>(info_.frames); }
    double rate() const { return info_.samplerate; }

    bool rewind() { return sf_seek(file_, 0, SEEK_SET) == 0; }

    /// The next few samples in mono; none at the end.
    void read(std::vector<float>& samples) {
        constexpr int frames_at_once = 1024;
        const int channels = info_.channels;
        samples.resize(static_cast<std::size_t>(frames_at_once) * channels);
        const sf_count_t count = sf_readf_float(file_, samples.data(), frames_at_once);
        for (sf_count_t i = 0; i < count; ++i) {
            const float* frame = samples.data() + i * channels;
            const float mean = std::accumulate(frame, frame + channels, 0.0f) / channels;
            // The means overwrite the block in place: `i` is never past `i * channels`, so no
            // unread frame is lost. A mean that is NaN or infinite becomes silence.
            samples[i] = std::isfinite(mean) ? std::clamp(mean, -1.0f, 1.0f) : 0;
        }
        samples.resize(std::max<sf_count_t>(count, 0));
    }

private:
    static SoundDecoder& self(void* decoder) { return *static_cast<SoundDecoder*>(decoder); }
    static sf_count_t size(void* decoder) { return std::ssize(self(decoder).bytes_); }
    static sf_count_t tell(void* decoder) { return self(decoder).position_; }

    static sf_count_t seek(sf_count_t offset, int whence, void* decoder) {
        const sf_count_t origin = whence == SEEK_CUR   ? tell(decoder)
                                  : whence == SEEK_END ? size(decoder)
                                                       : 0;
        // Keeps the position within the bytes: with 100 bytes and the position at 40, an offset of
        // 80 from there is cut to 60 and gives 100. `copy` relies on it, since `string_view::copy`
        // throws for a start past the end.
        return self(decoder).position_ =
                   origin + std::clamp(offset, -origin, size(decoder) - origin);
    }

    static sf_count_t copy(void* to, sf_count_t count, void* decoder) {
        const auto copied = static_cast<sf_count_t>(self(decoder).bytes_.copy(
            static_cast<char*>(to), std::max<sf_count_t>(count, 0), tell(decoder)));
        self(decoder).position_ += copied;
        return copied;
    }

    std::string_view bytes_;
    sf_count_t position_ = 0;
    SF_INFO info_{};
    SNDFILE* file_ = nullptr;
};

std::shared_ptr<SoundFile> SoundFile::load(std::string bytes) {
    if (is_cut_off_ogg(bytes)) return nullptr;
    auto file = std::make_shared<SoundFile>();
    file->bytes_ = std::move(bytes);
    const SoundDecoder decoder(file->bytes_);
    if (!decoder.is_whole()) return nullptr;
    file->length_ = std::chrono::duration<double>(decoder.frames() / decoder.rate());
    return file;
}

SoundStream::SoundStream(std::shared_ptr<const SoundFile> file, int loops)
    : file_(std::move(file)),
      decoder_(std::make_unique<SoundDecoder>(file_->bytes())),
      loops_(loops),
      step_(decoder_->rate() / mixing_rate) {}

SoundStream::~SoundStream() = default;

std::optional<float> SoundStream::next() {
    // `phase_` is the place between `before_` and `after_`. At a step of 0.5 each pair gives two
    // samples, at 0 and 0.5; at a step of 2 each call moves on by two samples of the file.
    for (; phase_ >= 1; phase_ -= 1) {
        before_ = after_;
        if (!before_) return std::nullopt;
        after_ = next_of_file();
    }
    // After the last sample `after_` is empty and counts as 0, so the sound runs out to silence
    // instead of breaking off.
    const float sample = std::lerp(*before_, after_.value_or(0), static_cast<float>(phase_));
    phase_ += step_;
    return sample;
}

std::optional<float> SoundStream::next_of_file() {
    if (used_ == decoded_.size()) refill();
    if (decoded_.empty()) return std::nullopt;
    return decoded_[used_++];
}

void SoundStream::refill() {
    if (!decoder_->is_whole()) return;
    used_ = 0;
    decoder_->read(decoded_);
    // At the end of the file, 0 loops left means stop, while a negative count is never counted
    // down and loops for ever.
    if (!decoded_.empty() || loops_ == 0 || !decoder_->rewind()) return;
    if (loops_ > 0) --loops_;
    decoder_->read(decoded_);
}

}  // namespace dovrana::desktop
