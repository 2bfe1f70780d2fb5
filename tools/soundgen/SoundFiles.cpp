#include "soundgen/SoundFiles.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace soundgen {

namespace {

void PutLittleEndian(std::string& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

int16_t ToPcm(double sample)
{
    return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
}

}  // namespace

std::string WaveFileBytes(const std::vector<double>& samples)
{
    constexpr uint32_t Channels = 1, Bits = 16, FormatChunkSize = 16, Pcm = 1;
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * Channels * Bits / 8);
    std::string out = "RIFF";
    PutLittleEndian(out, 4 + (8 + FormatChunkSize) + (8 + dataBytes), 4);
    out += "WAVEfmt ";
    PutLittleEndian(out, FormatChunkSize, 4);
    PutLittleEndian(out, Pcm, 2);
    PutLittleEndian(out, Channels, 2);
    PutLittleEndian(out, SampleRate, 4);
    PutLittleEndian(out, SampleRate * Channels * Bits / 8, 4);
    PutLittleEndian(out, Channels * Bits / 8, 2);
    PutLittleEndian(out, Bits, 2);
    out += "data";
    PutLittleEndian(out, dataBytes, 4);
    for (double sample : samples) PutLittleEndian(out, static_cast<uint16_t>(ToPcm(sample)), 2);
    return out;
}

namespace {

// The encoder's state, released in one place whatever happens.
class VorbisEncoder {
public:
    VorbisEncoder(int serial)
    {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 2, SampleRate, VorbisQuality) != 0) {
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder refused its settings");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, serial);
    }
    ~VorbisEncoder()
    {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    void Tag(const std::string& name, const std::string& value)
    {
        vorbis_comment_add_tag(&comment_, name.c_str(), value.c_str());
    }

    void WriteHeaders()
    {
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&state_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The audio starts on a page of its own, as decoders expect.
        while (ogg_stream_flush(&stream_, &page_) != 0) AppendPage();
    }

    // Hands over `frames` frames from `first` on; 0 frames ends the stream.
    void Encode(const Stereo& sound, size_t first, size_t frames)
    {
        if (frames > 0) {
            float** buffer = vorbis_analysis_buffer(&state_, static_cast<int>(frames));
            for (size_t i = 0; i < frames; ++i) {
                buffer[0][i] = static_cast<float>(sound.left[first + i]);
                buffer[1][i] = static_cast<float>(sound.right[first + i]);
            }
        }
        vorbis_analysis_wrote(&state_, static_cast<int>(frames));
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&state_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                while (ogg_stream_pageout(&stream_, &page_) != 0) AppendPage();
            }
        }
        if (frames == 0)
            while (ogg_stream_flush(&stream_, &page_) != 0) AppendPage();
    }

    std::string Bytes() const { return bytes_; }

private:
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
    ogg_page page_;
    std::string bytes_;

    void AppendPage()
    {
        bytes_.append(reinterpret_cast<const char*>(page_.header), static_cast<size_t>(page_.header_len));
        bytes_.append(reinterpret_cast<const char*>(page_.body), static_cast<size_t>(page_.body_len));
    }
};

constexpr size_t EncodeChunkFrames = 4096;

}  // namespace

std::string OggVorbisBytes(const Stereo& sound, int serial,
                           const std::vector<std::pair<std::string, std::string>>& tags)
{
    VorbisEncoder encoder(serial);
    for (const auto& [name, value] : tags) encoder.Tag(name, value);
    encoder.WriteHeaders();
    for (size_t first = 0; first < sound.Frames(); first += EncodeChunkFrames)
        encoder.Encode(sound, first, std::min(EncodeChunkFrames, sound.Frames() - first));
    encoder.Encode(sound, sound.Frames(), 0);
    return encoder.Bytes();
}

}  // namespace soundgen
