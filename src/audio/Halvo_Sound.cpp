/*
 * Ties a file, a Vorbis decoder and a player together in each slot, so that a track plays and then
 * cleans up after itself. Opening a slot hooks the player's OnData to the decoder, starting it
 * makes the player pull samples, and its OnDone frees the slot. A slot's three parts sit at the
 * same index in the shared arrays.
 */
#include "audio/Halvo_Sound.h"

#include "files/RegularFile.h"

#include <string>

VorbisStream MusicSlotStreams[MusicSlotCount];
VorbisDecoder MusicSlotDecoders[MusicSlotCount];
std::unique_ptr<TWaveOut> MusicSlotPlayers[MusicSlotCount];

namespace {

// A hole in the data is stepped over; this many in one buffer end the track instead.
constexpr int MaxHolesPerBuffer = 8;

bool ValidSlot(int slot)
{
    return slot >= FirstMusicSlot && slot <= LastMusicSlot;
}

}  // namespace

void OpenMusicSlot(int slot, const std::string& path)
{
    if (!ValidSlot(slot)) return;
    FreeMusicSlot(slot);
    RegularFile file(path);
    MusicSlotStreams[slot] = file.ReleaseAsStream();
    if (!MusicSlotStreams[slot]) throw EMusicFile(file.Error());
    if (VorbisStreamCallbacks.Read == nullptr) InitVorbisStreamCallbacks();
    // A refused stream stays in the slot, without a player, until the next FreeMusicSlot closes
    // it.
    if (MusicSlotDecoders[slot].Open(&MusicSlotStreams[slot], VorbisStreamCallbacks) != 0) return;
    if (int channels = MusicSlotDecoders[slot].Channels(); channels > MaxMusicChannels) {
        FreeMusicSlot(slot);
        throw EMusicFile("\"" + path + "\" has " + std::to_string(channels) +
                         " channels; only mono and stereo music is played.");
    }
    auto player = std::make_unique<TWaveOut>();
    player->SetFormat(MusicSlotDecoders[slot].Channels() == 2, MusicSlotDecoders[slot].Rate(), 16);
    player->OnDone = [slot](TWaveOut&) { MusicSlotDone(slot); };
    player->OnData = [slot](TWaveBuffer& buffer, int32_t capacity, double& start) {
        return MusicSlotData(slot, buffer, capacity, start);
    };
    MusicSlotPlayers[slot] = std::move(player);
    MusicSlotPlayers[slot]->Open();
}

void StartMusicSlot(int slot)
{
    if (ValidSlot(slot) && MusicSlotPlayers[slot]) MusicSlotPlayers[slot]->Play();
}

void FreeMusicSlot(int slot)
{
    if (!ValidSlot(slot)) return;
    // The player goes first, as it draws its samples from the decoder released next.
    MusicSlotPlayers[slot].reset();
    // An open decoder closes its stream through the close callback; a stream the decoder
    // refused is still ours to close.
    MusicSlotDecoders[slot].Clear();
    if (MusicSlotStreams[slot]) std::fclose(MusicSlotStreams[slot]);
    MusicSlotStreams[slot] = nullptr;
}

void FreeAllMusicSlots()
{
    for (int slot = FirstMusicSlot; slot <= LastMusicSlot; ++slot) FreeMusicSlot(slot);
}

int32_t MusicSlotData(int slot, TWaveBuffer& buffer, int32_t capacity, double& start)
{
    VorbisDecoder& decoder = MusicSlotDecoders[slot];
    // Read before decoding, so that it is the time of the buffer's first sample.
    start = decoder.TimeTell();
    int32_t filled = 0;
    int holes = 0;
    while (filled < capacity) {
        long result = decoder.Read(buffer.Memory.data() + filled, capacity - filled);
        // Eight holes are passed over; the ninth falls to the next test and ends this call with
        // what was decoded so far.
        if (result == VorbisHole && ++holes <= MaxHolesPerBuffer) continue;
        if (result <= 0) break;  // the end, or damage that ends the track here
        filled += static_cast<int32_t>(result);
    }
    return filled;
}

void MusicSlotDone(int slot)
{
    // This destroys the player from inside its own OnDone, which works because WMBufferDone calls
    // a copy of the event and then leaves the player alone.
    FreeMusicSlot(slot);
}
