/*
 * Fills its tables from a manifest when it is opened, then answers every request out of them. Each
 * file that the manifest names must exist; sheets, sounds and symbol files are then told apart by
 * extension or folder. Symbols are built last, when the pictures of every sheet are already in
 * place. The stored symbols are prototypes, and what callers receive is a clone.
 */
#include "platform/assets.h"

#include "platform/display/symbol_reader.h"

#include <array>
#include <fstream>
#include <sstream>

namespace kestrow {
namespace fs = std::filesystem;
namespace {

template <typename Table>
const auto& lookUp(const Table& table, std::string_view name, const char* kind) {
    // The tables compare with std::less<>, so a string_view is looked up without first being
    // copied into a string.
    const auto entry = table.find(name);
    if (entry == table.end())
        throw std::runtime_error(std::string("missing ") + kind + " " + std::string(name));
    return entry->second;
}

// The size of a baked picture in stage pixels, from the header of its file.
Rect sheetSize(const fs::path& file) {
    // A PNG has its IHDR mark at byte 12, then width and height as four bytes each, highest first.
    // Width bytes 0, 0, 4, 176 give 1200 pixels, or 600 on the stage. A file that is too short
    // leaves zeros here and fails the check for the mark.
    std::array<char, 24> header{};
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());
    if (std::string_view(&header[12], 4) != "IHDR")
        throw std::runtime_error("damaged picture " + file.string());
    const auto side = [&](std::size_t at) {
        double pixels = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            pixels = pixels * 256 + static_cast<unsigned char>(header[i]);
        return pixels / Assets::Density;
    };
    return {0, 0, side(16), side(20)};
}

} // namespace

Assets::Assets(fs::path assetFolder) : folder(std::move(assetFolder)) {
    SymbolReader reader(*this);
    std::istringstream manifest(read("manifest.txt"));
    for (std::string line; std::getline(manifest, line);) {
        const fs::path file = line;
        if (!fs::is_regular_file(folder / file))
            throw std::runtime_error("missing asset " + (folder / file).string());
        // Sounds are keyed by file name without folder or extension, so those names must be
        // unique. A file that fits no branch is only checked for existence.
        if (file.extension() == ".png")
            addSheet(file);
        else if (file.extension() == ".ogg" || file.extension() == ".wav")
            sounds[file.stem()] = folder / file;
        else if (line.starts_with("symbols/"))
            reader.addFile(line, read(line));
    }
    symbols = reader.build();
}

// For /usr/bin/game the installed folder is /usr/share/kestrow/assets. The folder beside the
// program wins if both exist, and is also the answer if neither does; opening the library then
// throws.
fs::path Assets::locate() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programFolder.parent_path() / "share/kestrow/assets";
    return !fs::exists(programFolder / "assets") && fs::exists(installed) ? installed
                                                                          : programFolder / "assets";
}

void Assets::addSheet(const fs::path& file) {
    Sheet sheet{folder / file, fs::file_size(folder / file), {}};
    const Rect whole = sheetSize(sheet.file);
    const auto add = [&](const std::string& name, const Rect& view) {
        if (view.empty() || view.intersection(whole) != view)
            throw std::runtime_error("picture " + name + " lies outside its sheet");
        // The index is the place that this sheet takes when it is pushed at the end, so nothing
        // may be added to sheetList before then. The pointer stays good because a std::map does
        // not move its entries.
        sheet.pictures.push_back(&(pictures[name] = {name, sheetList.size(), view}));
    };

    const std::string name = file.parent_path().filename() / file.stem();
    // Every sheet needs a .views file beside it, as read() throws without one. If no view can be
    // read from it, the whole sheet becomes one picture without a "#" part.
    std::istringstream views(read(fs::path(file).replace_extension(".views").string()));
    std::string id;
    for (Rect view; views >> id >> view.x >> view.y >> view.width >> view.height;)
        add(std::string(name).append("#").append(id), view);
    if (sheet.pictures.empty())
        add(name, whole);
    sheetList.push_back(std::move(sheet));
}

NodePtr Assets::make(std::string_view symbol, std::string name) const {
    NodePtr clip = lookUp(symbols, symbol, "symbol")->clone();
    clip->name = std::move(name);
    return clip;
}

const Picture& Assets::picture(std::string_view name) const {
    return lookUp(pictures, name, "picture");
}

const fs::path& Assets::sound(std::string_view symbol) const {
    return lookUp(sounds, symbol, "sound");
}

std::string Assets::read(std::string_view file) const {
    std::ifstream in(folder / file, std::ios::binary);
    if (!in)
        throw std::runtime_error("missing asset " + (folder / file).string());
    return {std::istreambuf_iterator<char>(in), {}};
}

fs::path Assets::font(bool bold) const {
    return folder / (bold ? "fonts/bold.otf" : "fonts/regular.otf");
}

} // namespace kestrow
