#include "platform/WaveOut.h"

#include "platform/Timer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <vector>

namespace {

constexpr int MaxVoices = 16;
// The device's period: its thread wakes once per period to mix, most of what music costs at rest,
// and a sound effect starts at the next one. 2048 frames (46 ms at 44,100 Hz) wake it half as often
// as 1024 and keep a click's sound close to the click.
constexpr int MixFrames = 2048;
// Head buffers go into the converter in pieces of this size at most, so that a buffer counts as
// finished close to the moment its last sound is mixed.
constexpr uint32_t FeedChunkBytes = 4096;
// An open device mixes silence on its own thread for ever, a few percent of a core at rest. Once
// nothing has played for up to this long it is closed, and the next sound opens it again.
constexpr int IdleCloseMs = 2000;

struct Voice {
    WaveOutHandle Handle = 0;
    WaveOutProc Callback = nullptr;
    void* Instance = nullptr;
    uint32_t BlockAlign = 0;
    SDL_AudioStream* Stream = nullptr;
    std::deque<WaveHeader*> Queue;
    uint32_t HeadOffset = 0;  // bytes of the head buffer already fed to the converter
};

struct Device {
    SDL_AudioDeviceID Id = 0;
    bool OwnsSubsystem = false;
    std::array<Voice, MaxVoices> Voices;
    WaveOutHandle NextHandle = 1;
    const int16_t* Effect = nullptr;
    size_t EffectCount = 0;
    size_t EffectPosition = 0;
    std::vector<int32_t> Sum;
    std::vector<int16_t> Scratch;
    std::vector<WaveHeader*> Finished;  // per voice, reported after its mix
    std::string OpenError;
    bool OpenFailed = false;
};

Device TheDevice;

class DeviceLock {
public:
    DeviceLock() { if (TheDevice.Id) SDL_LockAudioDevice(TheDevice.Id); }
    ~DeviceLock() { if (TheDevice.Id) SDL_UnlockAudioDevice(TheDevice.Id); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;
};

Voice* FindVoice(WaveOutHandle handle)
{
    if (handle <= 0) return nullptr;
    for (Voice& voice : TheDevice.Voices)
        if (voice.Handle == handle) return &voice;
    return nullptr;
}

void AddSamples(const int16_t* samples, size_t count)
{
    for (size_t i = 0; i < count; ++i) TheDevice.Sum[i] += samples[i];
}

// Feeds the voice's converter until it holds a full period or the queue runs dry, then takes what it
// has into `into` (at most a period); finished buffers are reported once it is taken. The bytes taken.
int TakeVoice(Voice& voice, int periodBytes, int16_t* into)
{
    TheDevice.Finished.clear();
    while (SDL_AudioStreamAvailable(voice.Stream) < periodBytes && !voice.Queue.empty()) {
        WaveHeader* head = voice.Queue.front();
        uint32_t piece = std::min(FeedChunkBytes, head->BufferLength - voice.HeadOffset);
        if (piece > 0 && SDL_AudioStreamPut(voice.Stream, head->Data + voice.HeadOffset,
                                            static_cast<int>(piece)) != 0)
            piece = head->BufferLength - voice.HeadOffset;  // a failing converter skips the buffer
        voice.HeadOffset += piece;
        if (voice.HeadOffset >= head->BufferLength) {
            voice.Queue.pop_front();
            voice.HeadOffset = 0;
            head->Flags &= ~WaveHeaderInQueue;
            TheDevice.Finished.push_back(head);
        }
    }
    const int got = std::max(0, SDL_AudioStreamGet(voice.Stream, into, periodBytes));
    for (WaveHeader* header : TheDevice.Finished)
        voice.Callback(voice.Handle, WomDone, voice.Instance, header, 0);
    return got;
}

bool Sounding(const Voice& voice)
{
    return voice.Handle && (!voice.Queue.empty() || SDL_AudioStreamAvailable(voice.Stream) > 0);
}

void MixEffect(size_t sampleCount)
{
    if (!TheDevice.Effect) return;
    size_t count = std::min(sampleCount, TheDevice.EffectCount - TheDevice.EffectPosition);
    AddSamples(TheDevice.Effect + TheDevice.EffectPosition, count);
    TheDevice.EffectPosition += count;
    if (TheDevice.EffectPosition >= TheDevice.EffectCount) TheDevice.Effect = nullptr;
}

void MixCallback(void*, Uint8* out, int length)
{
    size_t sampleCount = static_cast<size_t>(length) / sizeof(int16_t);
    auto* target = reinterpret_cast<int16_t*>(out);
    // One voice alone, the music most of the time, goes straight into the device's buffer: the
    // audio thread wakes twenty times a second for it.
    Voice* alone = nullptr;
    int sounding = TheDevice.Effect ? 1 : 0;
    for (Voice& voice : TheDevice.Voices)
        if (Sounding(voice)) {
            alone = &voice;
            ++sounding;
        }
    if (sounding == 0) {
        std::fill(out, out + length, Uint8(0));
        return;
    }
    if (sounding == 1 && alone) {
        const int got = TakeVoice(*alone, length, target);
        std::fill(out + got, out + length, Uint8(0));
        return;
    }
    std::fill(TheDevice.Sum.begin(), TheDevice.Sum.begin() + sampleCount, 0);
    for (Voice& voice : TheDevice.Voices)
        if (voice.Handle) {
            const int got = TakeVoice(voice, length, TheDevice.Scratch.data());
            AddSamples(TheDevice.Scratch.data(), static_cast<size_t>(got) / sizeof(int16_t));
        }
    MixEffect(sampleCount);
    for (size_t i = 0; i < sampleCount; ++i)
        target[i] = static_cast<int16_t>(std::clamp(TheDevice.Sum[i], -32768, 32767));
}

bool FormatSupported(const WaveFormat& format)
{
    return format.FormatTag == 1 && (format.Channels == 1 || format.Channels == 2) &&
           (format.BitsPerSample == 8 || format.BitsPerSample == 16) &&
           format.SamplesPerSec >= 8000 && format.SamplesPerSec <= 192000 &&
           format.BlockAlign == format.Channels * format.BitsPerSample / 8;
}

void ReleaseVoice(Voice& voice)
{
    for (WaveHeader* header : voice.Queue) header->Flags &= ~WaveHeaderInQueue;
    voice.Queue.clear();
    voice.HeadOffset = 0;
    if (voice.Stream) SDL_AudioStreamClear(voice.Stream);
}

struct ErrorText {
    int Code;
    const char* Text;
};
constexpr ErrorText ErrorTexts[] = {
    {WaveOutOk, "The command completed successfully."},
    {WaveOutError, "Unspecified error."},
    {WaveOutAllocated, "Every voice of the audio device is in use."},
    {WaveOutInvalidHandle, "The wave-out handle is not open."},
    {WaveOutInvalidParam, "An invalid parameter was passed."},
    {WaveOutBadFormat, "The wave format is not supported."},
    {WaveOutUnprepared, "The wave header was not prepared."},
};

// Under the device lock. A voice whose queue ran dry may still hold converted samples to mix.
bool SomethingPlays()
{
    return TheDevice.Effect || std::any_of(TheDevice.Voices.begin(), TheDevice.Voices.end(), Sounding);
}

// Only the main thread starts sounds, so nothing can start between the look and the close. The
// voices stay open: the device is only the output they are mixed into.
void CloseIdleDevice(Timer& timer)
{
    {
        DeviceLock lock;
        if (SomethingPlays()) return;
    }
    SDL_CloseAudioDevice(TheDevice.Id);
    TheDevice.Id = 0;
    timer.SetEnabled(false);
}

Timer& IdleCheck()
{
    static Timer timer("AudioDeviceIdle", IdleCloseMs, false);
    if (!timer.OnTimer) timer.OnTimer = CloseIdleDevice;
    return timer;
}

bool RememberOpenFailure(std::string& error)
{
    TheDevice.OpenFailed = true;
    TheDevice.OpenError = SDL_GetError();
    error = TheDevice.OpenError;
    return false;
}

}  // namespace

bool OpenAudioDevice(std::string& error)
{
    if (TheDevice.Id) return true;
    // A machine without sound is not asked again at every click and every music tick: each try
    // costs time on the main thread and repeats the driver's complaints.
    if (TheDevice.OpenFailed) {
        error = TheDevice.OpenError;
        return false;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return RememberOpenFailure(error);
        TheDevice.OwnsSubsystem = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = MixRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = MixChannels;
    wanted.samples = MixFrames;
    wanted.callback = MixCallback;
    SDL_AudioSpec obtained{};
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id == 0) return RememberOpenFailure(error);
    size_t sampleCount = static_cast<size_t>(obtained.size) / sizeof(int16_t);
    TheDevice.Sum.assign(sampleCount, 0);
    TheDevice.Scratch.assign(sampleCount, 0);
    TheDevice.Finished.reserve(64);  // no allocation on the audio thread in the usual case
    TheDevice.Id = id;
    // The device's buffers are static: the audio thread must stop before they go at exit. The
    // closing uses the idle check, so that is made first and goes after it.
    Timer& idleCheck = IdleCheck();
    static const bool closesAtExit = std::atexit(CloseAudioDevice) == 0;
    (void)closesAtExit;
    SDL_PauseAudioDevice(id, 0);
    idleCheck.SetEnabled(true);
    return true;
}

void CloseAudioDevice()
{
    if (TheDevice.Id) SDL_CloseAudioDevice(TheDevice.Id);
    TheDevice.Id = 0;
    IdleCheck().SetEnabled(false);
    for (Voice& voice : TheDevice.Voices) {
        ReleaseVoice(voice);
        if (voice.Stream) SDL_FreeAudioStream(voice.Stream);
        voice = Voice{};
    }
    TheDevice.Effect = nullptr;
    TheDevice.OpenFailed = false;
    if (TheDevice.OwnsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    TheDevice.OwnsSubsystem = false;
}

bool AudioDeviceOpen()
{
    return TheDevice.Id != 0;
}

std::string AudioDriverName()
{
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver != nullptr ? driver : "none";
}

void SetEffectVoice(const int16_t* samples, size_t count)
{
    DeviceLock lock;
    TheDevice.Effect = count > 0 ? samples : nullptr;
    TheDevice.EffectCount = count;
    TheDevice.EffectPosition = 0;
}

WaveOutResult WaveOutQueryFormat(const WaveFormat& format)
{
    return FormatSupported(format) ? WaveOutOk : WaveOutBadFormat;
}

WaveOutResult WaveOutOpen(WaveOutHandle* handle, const WaveFormat& format, WaveOutProc callback,
                          void* instance)
{
    if (!handle || !callback) return WaveOutInvalidParam;
    *handle = 0;
    if (!FormatSupported(format)) return WaveOutBadFormat;
    if (!OpenAudioDevice(TheDevice.OpenError)) return WaveOutNoDevice;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(format.BitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB,
                           static_cast<Uint8>(format.Channels), static_cast<int>(format.SamplesPerSec),
                           AUDIO_S16SYS, MixChannels, MixRate);
    if (!stream) return WaveOutBadFormat;
    DeviceLock lock;
    auto free = std::find_if(TheDevice.Voices.begin(), TheDevice.Voices.end(),
                             [](const Voice& voice) { return voice.Handle == 0; });
    if (free == TheDevice.Voices.end()) {
        SDL_FreeAudioStream(stream);
        return WaveOutAllocated;
    }
    free->Handle = TheDevice.NextHandle++;
    free->Callback = callback;
    free->Instance = instance;
    free->BlockAlign = format.BlockAlign;
    free->Stream = stream;
    *handle = free->Handle;
    return WaveOutOk;
}

WaveOutResult WaveOutPrepareHeader(WaveOutHandle handle, WaveHeader* header)
{
    if (!FindVoice(handle)) return WaveOutInvalidHandle;
    if (!header || (!header->Data && header->BufferLength > 0)) return WaveOutInvalidParam;
    header->Flags |= WaveHeaderPrepared;
    return WaveOutOk;
}

WaveOutResult WaveOutUnprepareHeader(WaveOutHandle handle, WaveHeader* header)
{
    if (!FindVoice(handle)) return WaveOutInvalidHandle;
    if (!header) return WaveOutInvalidParam;
    header->Flags &= ~WaveHeaderPrepared;
    return WaveOutOk;
}

WaveOutResult WaveOutWrite(WaveOutHandle handle, WaveHeader* header)
{
    if (!header) return WaveOutInvalidParam;
    if (!(header->Flags & WaveHeaderPrepared)) return WaveOutUnprepared;
    // The device may have closed while the voice was quiet.
    if (!OpenAudioDevice(TheDevice.OpenError)) return WaveOutNoDevice;
    DeviceLock lock;
    Voice* voice = FindVoice(handle);
    if (!voice) return WaveOutInvalidHandle;
    // A buffer that does not end on a whole frame would shift every later frame.
    header->BufferLength -= header->BufferLength % voice->BlockAlign;
    header->Flags |= WaveHeaderInQueue;
    voice->Queue.push_back(header);
    return WaveOutOk;
}

WaveOutResult WaveOutReset(WaveOutHandle handle)
{
    DeviceLock lock;
    Voice* voice = FindVoice(handle);
    if (!voice) return WaveOutInvalidHandle;
    ReleaseVoice(*voice);
    return WaveOutOk;
}

WaveOutResult WaveOutClose(WaveOutHandle handle)
{
    SDL_AudioStream* stream = nullptr;
    {
        DeviceLock lock;
        Voice* voice = FindVoice(handle);
        if (!voice) return WaveOutInvalidHandle;
        ReleaseVoice(*voice);
        stream = voice->Stream;
        *voice = Voice{};
    }
    SDL_FreeAudioStream(stream);
    return WaveOutOk;
}

WaveOutResult WaveOutGetErrorText(int code, std::string& text)
{
    if (code == WaveOutNoDevice) {
        text = "No audio device: " + TheDevice.OpenError;
        return WaveOutOk;
    }
    for (const ErrorText& entry : ErrorTexts) {
        if (entry.Code == code) {
            text = entry.Text;
            return WaveOutOk;
        }
    }
    text.clear();
    return WaveOutBadErrorNumber;
}
