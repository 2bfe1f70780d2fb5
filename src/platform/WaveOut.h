// Wave-audio output in the shape the music player expects (open, prepare, write, unprepare,
// reset, close, error texts), over one SDL audio device that the whole process shares. Every open
// handle is a voice of that device's mixer: written buffers play gaplessly in write order, and
// each finished buffer is reported through the handle's callback, on the audio thread.
#pragma once

#include <cstdint>
#include <string>

// PCM format record of a voice.
struct WaveFormat {
    uint16_t FormatTag = 1;  // PCM
    uint16_t Channels = 0;
    uint32_t SamplesPerSec = 0;
    uint32_t AvgBytesPerSec = 0;
    uint16_t BlockAlign = 0;
    uint16_t BitsPerSample = 0;
    uint16_t ExtraSize = 0;
};

// A buffer handed to a voice. Its memory belongs to the device from WaveOutWrite until the
// buffer's completion notice has been taken.
struct WaveHeader {
    uint8_t* Data = nullptr;
    uint32_t BufferLength = 0;
    uint32_t Flags = 0;  // WaveHeaderPrepared and friends, kept by this layer
};
inline constexpr uint32_t WaveHeaderPrepared = 0x02;
inline constexpr uint32_t WaveHeaderInQueue = 0x10;

using WaveOutHandle = int32_t;  // 0: none
inline constexpr unsigned WomDone = 0x3BD;

// Called on the audio thread: post a notice and return; touch nothing else.
using WaveOutProc = void (*)(WaveOutHandle handle, unsigned message, void* instance,
                             WaveHeader* header, uintptr_t param2);

// Result codes (0 is success).
enum WaveOutResult : int {
    WaveOutOk = 0,
    WaveOutError = 1,
    WaveOutAllocated = 4,
    WaveOutInvalidHandle = 5,
    WaveOutNoDevice = 6,
    WaveOutBadErrorNumber = 9,
    WaveOutInvalidParam = 11,
    WaveOutBadFormat = 32,
    WaveOutUnprepared = 34,
};

// Asks whether a voice of this format can be opened, without opening one.
WaveOutResult WaveOutQueryFormat(const WaveFormat& format);
WaveOutResult WaveOutOpen(WaveOutHandle* handle, const WaveFormat& format, WaveOutProc callback,
                          void* instance);
WaveOutResult WaveOutPrepareHeader(WaveOutHandle handle, WaveHeader* header);
WaveOutResult WaveOutUnprepareHeader(WaveOutHandle handle, WaveHeader* header);
WaveOutResult WaveOutWrite(WaveOutHandle handle, WaveHeader* header);
// Drops every queued buffer at once, without notices: the caller takes them all back.
WaveOutResult WaveOutReset(WaveOutHandle handle);
// Resets and closes the voice; notices already under way refer to a handle that is gone.
WaveOutResult WaveOutClose(WaveOutHandle handle);
// The text of a result code; WaveOutBadErrorNumber when the code is unknown.
WaveOutResult WaveOutGetErrorText(int code, std::string& text);

// The shared device's own format, in which sound effects are kept ready to mix.
inline constexpr int MixRate = 44100;
inline constexpr int MixChannels = 2;

// Opens the shared device when it is not open yet; false (with the reason) when it cannot. A
// device that failed to open is not tried again until CloseAudioDevice.
bool OpenAudioDevice(std::string& error);
// Whether the device is open now: it closes itself, by a timer of the message loop, once nothing
// has played for a while (its thread would mix silence), and the next sound opens it again.
bool AudioDeviceOpen();
// The system's sound interface the device plays through ("pulseaudio", "alsa", ...); "none" before
// the first opening.
std::string AudioDriverName();
// Replaces the sound effect being mixed (interleaved device-format samples) by another, or
// silences it with nullptr. The samples must stay alive while they may be mixed.
void SetEffectVoice(const int16_t* samples, size_t count);
// Closes the device and forgets every voice and a failed opening (program end and tests).
void CloseAudioDevice();
