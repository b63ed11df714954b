#include "platform/sdl/sound_file.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <string_view>
#include <type_traits>

namespace dovrana::sdl {
namespace {

/// A whole number stored from its lowest byte up.
template <class Number>
Number little_endian(std::string_view bytes) {
    std::make_unsigned_t<Number> number = 0;
    for (std::size_t i = sizeof number; i-- > 0;) {
        number = (number << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return static_cast<Number>(number);
}

struct OggPages {
    bool is_cut_off = false;
    std::int64_t vorbis_samples = 0;  // 0 for a file of another kind
    std::uint32_t vorbis_rate = 0;
};

/// What the pages of an Ogg file tell. libsndfile would refuse one that is cut off too, but leaks
/// memory when the cut is in the headers. And it takes half a millisecond to open a Vorbis stream,
/// whose length the pages tell at once: the first holds the rate, and the last the sample count.
OggPages read_ogg_pages(std::string_view bytes) {
    constexpr std::size_t header_size = 27;  // its last byte counts the segment sizes that follow
    constexpr std::string_view vorbis_identification("\x01vorbis", 7);
    std::int64_t samples = -1;
    std::uint32_t rate = 0;
    for (bool first = true; bytes.starts_with("OggS"); first = false) {
        if (bytes.size() < header_size) return {.is_cut_off = true};
        const auto segments = static_cast<unsigned char>(bytes[header_size - 1]);
        std::size_t page_size = header_size + segments;
        for (const unsigned char size : bytes.substr(header_size, segments)) page_size += size;
        if (bytes.size() < page_size) return {.is_cut_off = true};

        const std::string_view body = bytes.substr(0, page_size).substr(header_size + segments);
        if (first && body.size() >= 16 && body.starts_with(vorbis_identification)) {
            rate = little_endian<std::uint32_t>(body.substr(12));
        }
        // The position after the last sample that ends on the page; -1 where none does.
        if (const auto granule = little_endian<std::int64_t>(bytes.substr(6)); granule >= 0) {
            samples = granule;
        }
        bytes.remove_prefix(page_size);
    }
    if (!bytes.empty() || rate == 0 || samples <= 0) return {};
    return {.vorbis_samples = samples, .vorbis_rate = rate};
}

}  // namespace

/// libsndfile over bytes in memory.
class SoundDecoder {
public:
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
    const OggPages pages = read_ogg_pages(bytes);
    if (pages.is_cut_off) return nullptr;
    auto file = std::make_shared<SoundFile>();
    file->bytes_ = std::move(bytes);
    if (pages.vorbis_samples > 0) {
        file->rate_ = pages.vorbis_rate;
        file->length_ = std::chrono::duration<double>(pages.vorbis_samples / file->rate_);
        return file;
    }
    const SoundDecoder decoder(file->bytes_);
    if (!decoder.is_whole()) return nullptr;
    file->rate_ = decoder.rate();
    file->length_ = std::chrono::duration<double>(decoder.frames() / file->rate_);
    return file;
}

// Opening a decoder takes as long again as loading, so it waits for the mixing thread.
SoundStream::SoundStream(std::shared_ptr<const SoundFile> file, int loops)
    : file_(std::move(file)), loops_(loops), step_(file_->rate() / mixing_rate) {}

SoundStream::~SoundStream() = default;

std::optional<float> SoundStream::next() {
    for (; phase_ >= 1; phase_ -= 1) {
        before_ = after_;
        if (!before_) return std::nullopt;
        after_ = next_of_file();
    }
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
    if (!decoder_) decoder_ = std::make_unique<SoundDecoder>(file_->bytes());
    if (!decoder_->is_whole()) return;
    used_ = 0;
    decoder_->read(decoded_);
    if (!decoded_.empty() || loops_ == 0 || !decoder_->rewind()) return;
    if (loops_ > 0) --loops_;
    decoder_->read(decoded_);
}

}  // namespace dovrana::sdl
