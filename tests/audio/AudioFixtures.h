// Small sound files made by the tests themselves, in a temporary folder per test.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string Path(const std::string& name) const { return path_ + "/" + name; }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Environment variables set for one test (SDL's audio driver, the data folder). Their previous
// values come back with the object, so that tests run in one process do not inherit them.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    void Set(const std::string& name, const std::string& value);

private:
    struct Saved {
        std::string name;
        bool set;
        std::string value;
    };
    std::vector<Saved> saved_;
};

// A 16-bit PCM wave file holding `frames` frames of the given constant sample value.
void WriteWavFile(const std::string& path, int rate, int channels, int frames, int16_t value);

// An Ogg Vorbis file of `frames` frames of a sine tone.
void WriteOggFile(const std::string& path, int rate, int channels, int frames);

void WriteTextFile(const std::string& path, const std::string& text);
// The whole file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);

// Runs `step` every few milliseconds until `done` holds or the time is up; true when it held.
bool WaitFor(const std::function<bool()>& done, const std::function<void()>& step = {},
             std::chrono::milliseconds limit = std::chrono::seconds(5));

// Runs the message loop on a scripted source until `done` holds or the real time is up, waiting
// in real time for the messages the audio thread posts; true when it held.
bool RunLoopUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5));
