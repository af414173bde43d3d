// Writes the names of the map's places into a picture for the bake:  kestrow-places IN.svg > OUT.svg
#include "places/places.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kestrow-places PICTURE.svg > NAMED.svg\n";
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
