// The PNG pictures behind MainIconBundle(), and the code that turns such
// pictures into an icon bundle. The picture data itself is generated at build
// time from resources/icons/ostrel-loancalc-<size>.png.
#pragma once

#include <cstddef>

#include <wx/iconbndl.h>

namespace ostrel::resources {

// One PNG file held in memory.
struct EmbeddedPng {
    int size;                  // nominal width and height in pixels
    const unsigned char* data; // the PNG file's bytes
    std::size_t length;        // number of bytes at data
};

// The program's icon, smallest size first.
extern const EmbeddedPng kMainIconPngs[];
extern const std::size_t kMainIconPngCount;

// Decodes each picture and adds it to a bundle. Pictures that fail to decode
// are left out. Registers the PNG decoder with wxImage if it is missing.
wxIconBundle IconBundleFromPngs(const EmbeddedPng* pngs, std::size_t count);

} // namespace ostrel::resources
