/*
 * Gives sound tests what they need from the outside world: a scratch folder, environment variables
 * that are put back, generated sound files, and two ways to wait for something. The file writers
 * build their output from arguments alone, so a test knows exactly how many frames it should get
 * back. WaitFor polls and runs no message loop itself, while RunLoopUntil dispatches messages as
 * it waits, which player callbacks depend on. Failures to make the folder or to create the Ogg
 * file throw.
 */
#include "audio/AudioFixtures.h"

#include "platform/Application.h"
#include "platform/ScriptedEventSource.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

TempFolder::TempFolder()
{
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a modifiable
    // string, and it holds the real folder name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "vizizide-audio-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code remove_all does not throw for file system errors, which matters in a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

ScopedEnvironment::~ScopedEnvironment()
{
    // Newest first, so that a name set twice ends at its oldest value: unset, then A, then B saves
    // "unset" and "A", and undoing them restores A and then unsets the name.
    for (auto saved = saved_.rbegin(); saved != saved_.rend(); ++saved) {
        if (saved->set)
            setenv(saved->name.c_str(), saved->value.c_str(), 1);
        else
            unsetenv(saved->name.c_str());
    }
}

void ScopedEnvironment::Set(const std::string& name, const std::string& value)
{
    const char* previous = std::getenv(name.c_str());
    // The old value is copied before setenv, which may invalidate the pointer from getenv. The
    // flag tells a variable that was unset from one that was set but empty.
    saved_.push_back({name, previous != nullptr, previous ? previous : ""});
    setenv(name.c_str(), value.c_str(), 1);
}

namespace {

void PutLittleEndian(std::ofstream& out, uint32_t value, int bytes)
{
    // Lowest byte first whatever the host's byte order: 44100 (0xAC44) in four bytes becomes 44 AC
    // 00 00.
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void WriteWavFile(const std::string& path, int rate, int channels, int frames, int16_t value)
{
    std::ofstream out(path, std::ios::binary);
    uint32_t dataBytes = static_cast<uint32_t>(frames * channels * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    PutLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2);
    PutLittleEndian(out, static_cast<uint32_t>(channels), 2);
    PutLittleEndian(out, static_cast<uint32_t>(rate), 4);
    PutLittleEndian(out, static_cast<uint32_t>(rate * channels * 2), 4);
    PutLittleEndian(out, static_cast<uint32_t>(channels * 2), 2);
    PutLittleEndian(out, 16, 2);
    out.write("data", 4);
    PutLittleEndian(out, dataBytes, 4);
    for (int i = 0; i < frames * channels; ++i) PutLittleEndian(out, static_cast<uint16_t>(value), 2);
}

void WriteOggFile(const std::string& path, int rate, int channels, int frames)
{
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + path);
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, rate, 0.1f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing forces the three header packets out, so that the audio begins on a fresh page as
    // Ogg Vorbis requires.
    while (ogg_stream_flush(&stream, &page)) {
        std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
        std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
    }
    constexpr int Chunk = 1024;
    int written = 0;
    bool ended = false;
    while (!ended) {
        // 40000 frames give 39 chunks of 1024, one of 64, and then a count of 0 that tells the
        // encoder the input is over.
        int count = std::min(Chunk, frames - written);
        if (count > 0) {
            float** channelData = vorbis_analysis_buffer(&dsp, count);
            // The phase runs on from the frames already written, so chunk borders make no click.
            // One period is about 126 frames, at half of full scale.
            for (int i = 0; i < count; ++i)
                for (int c = 0; c < channels; ++c)
                    channelData[c][i] = 0.5f * static_cast<float>(std::sin((written + i) * 0.05));
            written += count;
        }
        vorbis_analysis_wrote(&dsp, count);  // 0 marks the end
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) {
                    std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
                    std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // Ends the loop even if no page with the end mark came out above.
        if (count == 0 && !ended) {
            // the last page may still sit in the stream
            while (ogg_stream_flush(&stream, &page)) {
                std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out);
                std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out);
            }
            ended = true;
        }
    }
    // The block and the encoder state go before the info they were set up from.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    std::fclose(out);
}

void WriteTextFile(const std::string& path, const std::string& text)
{
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // function returns.
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

bool WaitFor(const std::function<bool()>& done, const std::function<void()>& step,
             std::chrono::milliseconds limit)
{
    auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        // The condition is tested again after each sleep and before the clock, so a result that
        // arrives during the last sleep still counts.
        if (std::chrono::steady_clock::now() > end) return false;
        if (step) step();
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    return true;
}

bool RunLoopUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    ScriptedEventSource script;
    script.SetIdlePolicy([](ScriptedEventSource& source) {
        source.WaitForMessage(10);
        return true;
    });
    auto end = std::chrono::steady_clock::now() + limit;
    Application::Instance().RunUntil([&] { return done() || std::chrono::steady_clock::now() > end; });
    // The loop also stops at the deadline, so the condition is asked once more to tell success
    // from a timeout. It must therefore bear repeated calls.
    return done();
}
