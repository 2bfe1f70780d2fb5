// Drawing a full screen and decoding a full-screen picture.
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Picture.h"
#include "platform/Screenshot.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;

// A picture with some detail, so that the JPEG is of a realistic size.
Picture TestPicture(int width, int height, uint32_t seed)
{
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    uint32_t noise = seed * 2654435761u + 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            uint32_t r = uint32_t(x * 255 / width), g = uint32_t(y * 255 / height), b = (seed * 37 + (noise >> 26)) & 0xFF;
            pixels[size_t(y) * size_t(width) + size_t(x)] = (r << 16) | (g << 8) | b;
        }
    return Picture(width, height, std::move(pixels));
}

// Writes the pictures of the measured screen into a folder of their own, once per run.
const std::filesystem::path& PictureFolder()
{
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() / "vizizide-bench-pictures";
        std::filesystem::create_directories(path);
        auto write = [&](const std::string& name, const Picture& picture) {
            std::vector<uint8_t> bytes = EncodeJpeg(picture, 85);
            std::ofstream(path / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        };
        write("Backdrop.jpg", TestPicture(ScreenWidth, ScreenHeight, 1));
        for (int i = 1; i < 60; ++i) write("Tile" + std::to_string(i) + ".jpg", TestPicture(96, 72, uint32_t(i)));
        return path;
    }();
    return folder;
}

// Points the picture lookup at a folder for as long as it lives; the benchmarks after it read the
// game's own data folder again.
class DataFolderOverride {
public:
    explicit DataFolderOverride(const std::filesystem::path& folder)
    {
        if (const char* previous = std::getenv("VIZIZIDE_DATA")) previous_ = previous;
        setenv("VIZIZIDE_DATA", folder.c_str(), 1);
    }
    ~DataFolderOverride()
    {
        if (previous_.empty())
            unsetenv("VIZIZIDE_DATA");
        else
            setenv("VIZIZIDE_DATA", previous_.c_str(), 1);
    }
    DataFolderOverride(const DataFolderOverride&) = delete;
    DataFolderOverride& operator=(const DataFolderOverride&) = delete;

private:
    std::string previous_;
};
} // namespace

static void BM_DecodeJpeg1024x768(benchmark::State& state)
{
    std::vector<uint8_t> bytes = EncodeJpeg(TestPicture(ScreenWidth, ScreenHeight, 7), 85);
    for (auto _ : state) benchmark::DoNotOptimize(DecodeJpeg(bytes.data(), bytes.size()));
    state.counters["jpeg_kB"] = double(bytes.size()) / 1024;
}
BENCHMARK(BM_DecodeJpeg1024x768)->Unit(benchmark::kMillisecond);

// A full 1024 x 768 form: a backdrop and 59 more cached pictures, 40 caption labels over them.
static void BM_DrawFullForm(benchmark::State& state)
{
    DataFolderOverride pictures(PictureFolder());
    Application& app = Application::Instance();
    app.SetDesktopSize(ScreenWidth, ScreenHeight);
    Form form("Screen", ScreenWidth, ScreenHeight);
    form.AddImage("Backdrop", {0, 0, ScreenWidth, ScreenHeight}, "Backdrop.jpg");
    for (int i = 1; i < 60; ++i)
        form.AddImage("Interface" + std::to_string(i), {(i % 10) * 100 + 6, (i / 10) * 120 + 10, 96, 72},
                      "Tile" + std::to_string(i) + ".jpg");
    for (int i = 0; i < 40; ++i) {
        Label* label = form.AddLabel("Label" + std::to_string(i), {(i % 10) * 100 + 6, (i / 10) * 120 + 88, 96, 18},
                                     "Caption " + std::to_string(i));
        label->SetFontSize(10);
        label->SetFontColor(Colors::White);
        label->SetTransparent(true);
        label->SetAlignment(TextAlign::Centre);
    }
    form.Show();
    OffscreenScreen screen;
    screen.Draw();  // the first drawing makes the textures
    for (auto _ : state) screen.Draw();
}
BENCHMARK(BM_DrawFullForm)->Unit(benchmark::kMillisecond);
