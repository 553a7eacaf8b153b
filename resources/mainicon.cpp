#include "mainicon.h"

#include "mainicon_pictures.h"

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

namespace ostrel::resources {

wxIconBundle IconBundleFromPngs(const EmbeddedPng* pngs, std::size_t count) {
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);
    }

    wxIconBundle bundle;
    for (std::size_t i = 0; i < count; ++i) {
        const EmbeddedPng& png = pngs[i];
        if (png.data == nullptr || png.length == 0) {
            continue;
        }
        wxImage image;
        {
            // A damaged picture costs us one size of the icon, not an error box.
            wxLogNull quiet;
            wxMemoryInputStream stream(png.data, png.length);
            if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG) || !image.IsOk()) {
                continue;
            }
        }
        const wxBitmap bitmap(image);
        if (!bitmap.IsOk()) {
            continue;
        }
        wxIcon icon;
        icon.CopyFromBitmap(bitmap);
        if (icon.IsOk()) {
            bundle.AddIcon(icon);
        }
    }
    return bundle;
}

} // namespace ostrel::resources

wxIconBundle MainIconBundle() {
    return ostrel::resources::IconBundleFromPngs(ostrel::resources::kMainIconPngs,
                                                 ostrel::resources::kMainIconPngCount);
}
