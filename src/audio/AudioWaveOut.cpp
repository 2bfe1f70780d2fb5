/*
 * Keeps a wave-out device fed with sound by refilling a fixed set of buffers. Play has OnData fill
 * the free buffers and writes them to the device; a completion comes back as a message to the
 * form, where WMBufferDone frees the oldest buffer and queues one more. When OnData returns
 * nothing, playing_ drops to 0, the buffers already written play out, and the completion that
 * empties the queue raises OnDone. Open must come before Play, because QueueBuffer writes to the
 * open device's handle.
 */
#include "audio/AudioWaveOut.h"

#include "platform/Application.h"
#include "platform/Form.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* ParametersWhilePlaying = "Cannot change waveOut device parameters while playing";
constexpr const char* AlreadyOpened = "WaveOut device already opened";
constexpr const char* UnableToOpen = "Unable to open wave device - waveOutOpen: ";
constexpr const char* CannotClose = "Cannot close waveOut - waveOutClose: ";
constexpr const char* CannotSend = "Cannot send wave buffer - ";
constexpr size_t ErrorTextCapacity = 2048;

std::string FormatRefusal(const WaveFormat& format, int code)
{
    char text[256];
    // The byte rate is widened to 64 bits so that the product cannot overflow: 16-bit stereo at
    // 44100 Hz gives 176400 * 8 / 1000 = 1411 kb/s.
    std::snprintf(text, sizeof text, "Wave format not supported (%s; %.1f KHz; %d bits (%d kb/s) - waveOutOpen: ",
                  format.Channels == 2 ? "Stereo" : "Mono", format.SamplesPerSec / 1000.0,
                  static_cast<int>(format.BitsPerSample),
                  static_cast<int>(static_cast<int64_t>(format.AvgBytesPerSec) * 8 / 1000));
    return text + TWaveOut::GetErrorText(code);
}

}  // namespace

void WaveOutCallback(WaveOutHandle device, unsigned message, void* instance, WaveHeader*, uintptr_t)
{
    if (message == WomDone) PostMessage(static_cast<Form*>(instance), WmWaveOutDone, device);
}

TWaveOut::TWaveOut() : window_(std::make_unique<Form>("WaveOut"))
{
    window_->OnMessage = [this](int id, intptr_t device) { HandleMessage(id, device); };
    AllocateBuffers();
    // The first argument is a stereo flag, not a channel count, so the default is stereo. A device
    // that refuses it makes the constructor throw EWaveOut.
    SetFormat(1, 44100, 16);
}

TWaveOut::~TWaveOut()
{
    // An exception leaving a destructor would end the program, so a failed close is only printed.
    try {
        Close();
    } catch (const EWaveOut& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
}

// Drops the old buffers, so it must not run while the device still plays from their memory.
void TWaveOut::AllocateBuffers()
{
    bufferCount_ = BufferCountDefault;
    bufferSize_ = BufferSizeDefault;
    freeQueue_.clear();
    queuedQueue_.clear();
    for (int32_t i = 0; i < bufferCount_; ++i) {
        auto buffer = std::make_unique<TWaveBuffer>();
        buffer->Memory.assign(static_cast<size_t>(bufferSize_), 0);
        buffer->Capacity = bufferSize_;
        freeQueue_.push_back(std::move(buffer));
    }
}

void TWaveOut::SetFormat(uint8_t stereo, int32_t samplesPerSec, int16_t bitsPerSample)
{
    if ((format_.Channels == 2) == (stereo != 0) && format_.SamplesPerSec == static_cast<uint32_t>(samplesPerSec) &&
        format_.BitsPerSample == static_cast<uint16_t>(bitsPerSample))
        return;
    if (open_ && playing_) throw EWaveOut(ParametersWhilePlaying);
    bool reopen = false;
    if (open_) {
        reopen = true;
        Close();
    }
    WaveFormat wanted;
    wanted.Channels = stereo ? 2 : 1;
    wanted.SamplesPerSec = static_cast<uint32_t>(samplesPerSec);
    wanted.BitsPerSample = static_cast<uint16_t>(bitsPerSample);
    wanted.BlockAlign = static_cast<uint16_t>(bitsPerSample / 8 * wanted.Channels);
    wanted.AvgBytesPerSec = wanted.BlockAlign * wanted.SamplesPerSec;
    wanted.ExtraSize = 18;
    // The refusal comes before format_ is replaced, so the old format stays; a device closed above
    // stays closed.
    if (WaveOutResult refusal = WaveOutQueryFormat(wanted); refusal != WaveOutOk)
        throw EWaveOut(FormatRefusal(wanted, refusal));
    format_ = wanted;
    if (reopen) Open();
}

void TWaveOut::Open()
{
    if (open_) throw EWaveOut(AlreadyOpened);
    WaveOutResult result = WaveOutOpen(&device_, format_, WaveOutCallback, window_.get());
    if (result != WaveOutOk) {
        open_ = 0;
        throw EWaveOut(UnableToOpen + GetErrorText(result));
    }
    open_ = 1;
}

void TWaveOut::Close()
{
    if (!open_) return;
    // The reset must come before the buffers are taken back: until then the device may still be
    // reading them.
    WaveOutReset(device_);
    ReturnQueuedBuffers();
    if (WaveOutResult result = WaveOutClose(device_); result != WaveOutOk)
        throw EWaveOut(CannotClose + GetErrorText(result));
    open_ = 0;
}

void TWaveOut::ReturnQueuedBuffers()
{
    while (!queuedQueue_.empty()) {
        queuedQueue_.front()->Header = WaveHeader{};
        freeQueue_.push_back(std::move(queuedQueue_.front()));
        queuedQueue_.pop_front();
    }
}

void TWaveOut::Play()
{
    if (!OnData) return;
    // Set before the loop, since QueueBuffer clears it when the source runs dry. A source of
    // 100000 bytes can fill 65536 and then 34464, and the third call finds nothing.
    playing_ = 1;
    while (!freeQueue_.empty() && QueueBuffer()) {
    }
}

void TWaveOut::RaiseSendError(const char* call, std::unique_ptr<TWaveBuffer> buffer, int code)
{
    // The buffer goes back before the throw; otherwise its unique_ptr would destroy it and the
    // player would have one fewer.
    freeQueue_.push_front(std::move(buffer));
    throw EWaveOut(std::string(CannotSend) + call + ": " + GetErrorText(code));
}

uint8_t TWaveOut::QueueBuffer()
{
    if (freeQueue_.empty()) return 0;
    std::unique_ptr<TWaveBuffer> buffer = std::move(freeQueue_.front());
    freeQueue_.pop_front();
    int32_t filled = OnData ? OnData(*buffer, bufferSize_, buffer->StartPosition) : 0;
    if (filled <= 0) {
        freeQueue_.push_front(std::move(buffer));
        playing_ = 0;
        return 0;
    }
    buffer->Header = WaveHeader{};
    buffer->Header.Data = buffer->Memory.data();
    // A source that reports more than the buffer holds is cut to Capacity, so the device is not
    // told to read past the memory.
    buffer->Header.BufferLength = static_cast<uint32_t>(std::min(filled, buffer->Capacity));
    if (WaveOutResult result = WaveOutPrepareHeader(device_, &buffer->Header); result != WaveOutOk)
        RaiseSendError("waveOutPrepareHeader", std::move(buffer), result);
    if (WaveOutResult result = WaveOutWrite(device_, &buffer->Header); result != WaveOutOk)
        RaiseSendError("waveOutWrite", std::move(buffer), result);
    // A completion cannot overtake this line: it arrives as a message, handled later on this same
    // thread. Moving the pointer leaves the header at the address the device was given.
    queuedQueue_.push_back(std::move(buffer));
    if (OnBufferDone) OnBufferDone(*this);
    return 1;
}

// A message from a device closed since (the player was closed or reopened) is dropped: its
// buffers have been taken back already.
void TWaveOut::HandleMessage(int id, intptr_t device)
{
    if (id == WmWaveOutDone && open_ && device == device_ && !queuedQueue_.empty())
        WMBufferDone(&queuedQueue_.front()->Header);
}

void TWaveOut::WMBufferDone(WaveHeader* header)
{
    WaveOutUnprepareHeader(device_, header);
    // The device finishes buffers in the order they were written: this is the oldest.
    if (!queuedQueue_.empty()) {
        freeQueue_.push_back(std::move(queuedQueue_.front()));
        queuedQueue_.pop_front();
    }
    if (OnBufferDone) OnBufferDone(*this);
    if (playing_) {
        // One buffer came back, so one goes out. If the source is empty here, later completions
        // take the other branch until the queue is empty.
        QueueBuffer();
    } else if (queuedQueue_.empty() && OnDone) {
        // The handler may destroy this player (and its events): call a copy and touch nothing
        // of the player afterwards.
        PlayerEvent done = OnDone;
        done(*this);
    }
}

std::string TWaveOut::GetErrorText(int code)
{
    std::string text;
    if (WaveOutResult lookup = WaveOutGetErrorText(code, text); lookup != WaveOutOk)
        return "Unknown error - waveOutGetErrorText: " + std::to_string(lookup);
    if (text.size() > ErrorTextCapacity - 1) text.resize(ErrorTextCapacity - 1);
    return text;
}
