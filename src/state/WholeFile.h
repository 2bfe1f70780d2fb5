// Whole-file reads and crash-safe whole-file writes for the files the player keeps: saved games,
// settings and high scores. Errors come back as the system's text, never as exceptions.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

struct FileBytes {
    std::unique_ptr<char[]> data;
    size_t size = 0;
};

// Reads at most maxBytes from the start of the file into `bytes` (fewer when the file is
// shorter). Returns "" on success, else the system's error text naming the file.
std::string ReadFileStart(const std::filesystem::path& path, size_t maxBytes, FileBytes& bytes);

// Writes the bytes to a temporary file beside `target`, flushes it to the disk and renames it
// over the target, so the old file stays whole until the new one is complete. Returns "" on
// success, else the system's error text naming the file; the target is then left as it was.
std::string ReplaceFile(const std::filesystem::path& target, const char* data, size_t size);
