// The six music slots: each holds one file stream, one Vorbis decoder and one player, so that up
// to six tracks sound at once. Slot 1 carries the jingles and the crew-combat music, slots 2 and 3
// the introduction and the background track.
#pragma once

#include "audio/AudioWaveOut.h"
#include "platform/VorbisFile.h"

#include <memory>
#include <string>

inline constexpr int MusicSlotCount = 8;  // slots 1..6 are used
inline constexpr int FirstMusicSlot = 1;
inline constexpr int LastMusicSlot = 6;

extern VorbisStream MusicSlotStreams[MusicSlotCount];
extern VorbisDecoder MusicSlotDecoders[MusicSlotCount];
extern std::unique_ptr<TWaveOut> MusicSlotPlayers[MusicSlotCount];

// A music file that cannot be opened.
class EMusicFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Frees the slot, opens the file and, when the decoder accepts it, prepares the slot's player
// with an open device. A file that cannot be opened, or has more than two channels, raises
// EMusicFile and leaves the slot empty; one that is not Ogg Vorbis leaves the slot silent; device
// failures raise EWaveOut.
void OpenMusicSlot(int slot, const std::string& path);
// Starts the slot's player; nothing when the slot has none.
void StartMusicSlot(int slot);
// Destroys the slot's player and releases its decoder and file. An empty slot stays empty.
void FreeMusicSlot(int slot);
// Every slot freed: the music ends with the program, before the audio device closes.
void FreeAllMusicSlots();

// The slot's data source: decodes the next stretch of the track into the buffer.
int32_t MusicSlotData(int slot, TWaveBuffer& buffer, int32_t capacity, double& start);
// The slot's end: it frees itself after the last buffer of its track has played.
void MusicSlotDone(int slot);
