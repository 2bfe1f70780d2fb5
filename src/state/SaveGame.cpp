/*
 * Saves the game by walking its saved values with a visitor that encodes each one as a record. The
 * records gather in a buffer of 4096, which goes to the replacement file each time it is full.
 * Success is judged once, by the error text that Commit returns.
 */
#include "state/SaveGame.h"

#include "files/RegularFile.h"
#include "files/WholeFile.h"
#include "state/SaveGameFormat.h"

#include <memory>

namespace fs = std::filesystem;

namespace {

// Encodes records into a small buffer that goes to the file whenever it is full.
class RecordWriter final : public SavedValueVisitor {
public:
    explicit RecordWriter(FileReplacement& file) : file_(file), buffer_(new char[BufferBytes]) {}
    void Number(int32_t& value) override { PutNumberRecord(Advance(), value); }
    void Text(std::string& text) override { PutTextRecord(Advance(), text); }
    void Flush()
    {
        file_.Write(buffer_.get(), used_);
        used_ = 0;
    }
private:
    static constexpr size_t BufferBytes = 4096 * RecordSize;
    char* Advance()
    {
        if (used_ == BufferBytes) Flush();
        char* record = buffer_.get() + used_;
        used_ += RecordSize;
        return record;
    }
    FileReplacement& file_;
    std::unique_ptr<char[]> buffer_;
    size_t used_ = 0;
};

} // namespace

SaveGameResult SaveGameToFile(const fs::path& path)
{
    FileReplacement file(path);
    RecordWriter writer(file);
    VisitSavedGame(writer);
    // The buffer empties only when another record needs room, so the last ones still wait here:
    // 256,907 records fill it 62 times and leave 2,955.
    writer.Flush();
    std::string error = file.Commit();
    return {error.empty(), error};
}
