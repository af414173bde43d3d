#pragma once

#include "platform/display/node.h"

#include <filesystem>
#include <map>

namespace kestrow {

// The library of symbols, pictures, sounds and words. It is checked whole when it is opened and never
// changes after that. Asking for something that it lacks throws, by name.
class Assets {
public:
    // One baked picture file and the pictures in it.
    struct Sheet {
        std::filesystem::path file;
        std::uintmax_t bytes = 0;
        std::vector<const Picture*> pictures;
    };

    // Baked pictures have this many pixels to one pixel of the stage.
    static constexpr int Density = 2;

    explicit Assets(std::filesystem::path folder);
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    // The assets beside the running program, or where it was installed.
    static std::filesystem::path locate();

    // A new clip of that symbol, with that instance name.
    NodePtr make(std::string_view symbol, std::string name = "") const;
    // "folder/file" or "folder/file#view".
    const Picture& picture(std::string_view name) const;
    const std::filesystem::path& sound(std::string_view symbol) const;
    // A whole text file, such as "story/tips.tsv".
    std::string read(std::string_view file) const;
    std::filesystem::path font(bool bold) const;

    const std::vector<Sheet>& sheets() const { return sheetList; }

private:
    void addSheet(const std::filesystem::path& file);

    std::filesystem::path folder;
    std::vector<Sheet> sheetList;
    std::map<std::string, Picture, std::less<>> pictures;
    std::map<std::string, std::filesystem::path, std::less<>> sounds;
    std::map<std::string, NodePtr, std::less<>> symbols;
};

} // namespace kestrow
