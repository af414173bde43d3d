// Writes the names of the map's places into a picture for the bake:  kestrow-places IN.svg > OUT.svg
// "kestrow-places --names FILE" lists them in FILE, and leaves it alone while they stay the same, so that the
// build can tell whether any has changed.
#include "places/places.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

namespace {

// Empty for a file that is not there.
std::string contentsOf(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    if (file)
        contents << file.rdbuf();
    return contents.str();
}

int listNames(const char* path) {
    const std::string names = kestrow::places::placeNames();
    if (contentsOf(path) == names)
        return 0;
    std::ofstream file(path, std::ios::binary);
    file << names;
    if (!file.flush()) {
        std::cerr << path << ": cannot be written\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--names")
        return listNames(argv[2]);
    if (argc != 2) {
        std::cerr << "usage: kestrow-places PICTURE.svg > NAMED.svg, or kestrow-places --names FILE\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    std::ostringstream picture;
    picture << file.rdbuf();
    if (!file) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    try {
        std::cout << kestrow::places::namePlaces(picture.str());
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return std::cout.flush() ? 0 : 1;
}
