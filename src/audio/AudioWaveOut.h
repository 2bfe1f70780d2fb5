// The buffered music output: one wave-out voice, four sample buffers that travel between a free
// and a queued queue, and events that ask the owner for samples and tell it when the sound ends.
// Everything runs on the main thread except the device's completion callback, which only posts
// the completion message to the player's own invisible form.
#pragma once

#include "platform/WaveOut.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class Form;

// A failure of the wave-out device, with the device's text.
class EWaveOut : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TWaveBuffer {
    std::vector<uint8_t> Memory;  // the sample memory
    int32_t Capacity = 0;
    double StartPosition = 0.0;   // seconds into the track, filled by the data source
    WaveHeader Header;
};

// The completion notice's message number: the first private message number plus 1234.
inline constexpr int WmWaveOutDone = 0x400 + 1234;

class TWaveOut {
public:
    // Fills the buffer's memory with up to `capacity` bytes and returns how many it wrote; 0 means
    // the source has no more data.
    using DataEvent = std::function<int32_t(TWaveBuffer& buffer, int32_t capacity, double& start)>;
    using PlayerEvent = std::function<void(TWaveOut& player)>;

    static constexpr int32_t BufferCountDefault = 4;
    static constexpr int32_t BufferSizeDefault = 65536;

    TWaveOut();
    ~TWaveOut();
    TWaveOut(const TWaveOut&) = delete;
    TWaveOut& operator=(const TWaveOut&) = delete;

    void AllocateBuffers();
    void SetFormat(uint8_t stereo, int32_t samplesPerSec, int16_t bitsPerSample);
    void Open();
    void Close();
    void Play();
    // 1 when a buffer was handed to the device.
    uint8_t QueueBuffer();
    // The main thread's handling of the completion message of one finished buffer.
    void WMBufferDone(WaveHeader* header);
    // The form that receives the completion messages (never shown).
    Form* Window() const { return window_.get(); }
    static std::string GetErrorText(int code);

    const WaveFormat& Format() const { return format_; }
    bool IsOpen() const { return open_ == 1; }
    bool IsPlaying() const { return playing_ == 1; }
    size_t FreeCount() const { return freeQueue_.size(); }
    size_t QueuedCount() const { return queuedQueue_.size(); }

    DataEvent OnData;
    PlayerEvent OnBufferDone;
    PlayerEvent OnDone;

private:
    std::unique_ptr<Form> window_;
    WaveFormat format_{};
    uint8_t open_ = 0;
    uint8_t playing_ = 0;
    WaveOutHandle device_ = 0;
    int32_t bufferCount_ = 0;
    int32_t bufferSize_ = 0;
    std::deque<std::unique_ptr<TWaveBuffer>> freeQueue_;
    std::deque<std::unique_ptr<TWaveBuffer>> queuedQueue_;

    void ReturnQueuedBuffers();
    void HandleMessage(int id, intptr_t device);
    [[noreturn]] void RaiseSendError(const char* call, std::unique_ptr<TWaveBuffer> buffer, int code);
};

// The device's completion callback (audio thread): posts the completion message, naming the
// device, to the form passed as the instance; it touches nothing of the player.
void WaveOutCallback(WaveOutHandle device, unsigned message, void* instance, WaveHeader* header,
                     uintptr_t param2);
