/*
 * Compares the program's icon bundle with the sizes expected of it and, pixel by pixel, with the
 * PNG files on disk, then hands the bundle builder damaged pictures to see them dropped. The
 * per-size tests run once for each entry of kEmbeddedSizes. wxImage's list of decoders is shared
 * by the whole process and one test takes PNG out of it, so no test may assume a decoder is there.
 * main starts wxWidgets before the tests, since icons and bitmaps need the GUI, unless the tests
 * are only being listed.
 */
#include "mainicon.h"
#include "mainicon_pictures.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using ostrel::resources::EmbeddedPng;
using ostrel::resources::IconBundleFromPngs;
using ostrel::resources::kMainIconPngCount;
using ostrel::resources::kMainIconPngs;

// Every size the program carries; window managers pick from these.
const int kEmbeddedSizes[] = {16, 24, 32, 48, 64};

// Goes through a bitmap because a wxIcon gives no access to its pixels.
wxImage PictureOf(const wxIcon& icon) {
    wxBitmap bitmap;
    bitmap.CopyFromIcon(icon);
    return bitmap.ConvertToImage();
}

wxString PngPath(int size) {
    return wxString::Format("%s/ostrel-loancalc-%d.png", OSTREL_TEST_ICON_DIR, size);
}

TEST(MainIconBundle, RegistersThePngDecoderItNeeds) {
    // RemoveHandler also deletes the handler, so the pointer is dead after this call.
    if (wxImageHandler* handler = wxImage::FindHandler(wxBITMAP_TYPE_PNG)) {
        ASSERT_TRUE(wxImage::RemoveHandler(handler->GetName()));
    }
    ASSERT_EQ(wxImage::FindHandler(wxBITMAP_TYPE_PNG), nullptr);

    const wxIconBundle bundle = MainIconBundle();

    EXPECT_FALSE(bundle.IsEmpty());
    EXPECT_NE(wxImage::FindHandler(wxBITMAP_TYPE_PNG), nullptr);
}

TEST(MainIconBundle, HoldsExactlyTheEmbeddedSizes) {
    const wxIconBundle bundle = MainIconBundle();

    std::set<int> found;
    for (size_t i = 0; i < bundle.GetIconCount(); ++i) {
        const wxIcon icon = bundle.GetIconByIndex(i);
        ASSERT_TRUE(icon.IsOk()) << "icon #" << i;
        EXPECT_EQ(icon.GetWidth(), icon.GetHeight()) << "icon #" << i;
        // The set compared below would hide a duplicate size; a refused insert shows it.
        EXPECT_TRUE(found.insert(icon.GetWidth()).second) << "two icons of " << icon.GetWidth();
    }
    EXPECT_EQ(found, std::set<int>(std::begin(kEmbeddedSizes), std::end(kEmbeddedSizes)));
}

class MainIconAtSize : public ::testing::TestWithParam<int> {};

TEST_P(MainIconAtSize, IsAVisiblePicture) {
    const int size = GetParam();
    // With FALLBACK_NONE a missing size gives an invalid icon, not a neighbouring size or a system
    // icon that could pass for it.
    const wxIcon icon = MainIconBundle().GetIcon(wxSize(size, size), wxIconBundle::FALLBACK_NONE);
    ASSERT_TRUE(icon.IsOk());
    ASSERT_EQ(icon.GetWidth(), size);
    ASSERT_EQ(icon.GetHeight(), size);

    const wxImage picture = PictureOf(icon);
    ASSERT_TRUE(picture.IsOk());
    ASSERT_TRUE(picture.HasAlpha());

    // A proper icon covers a good part of its square, leaves some of it
    // transparent and uses more than one or two flat colours.
    int opaque = 0;
    int clear = 0;
    std::set<unsigned long> colours;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const unsigned char alpha = picture.GetAlpha(x, y);
            if (alpha == 0) {
                // Partly transparent edge pixels count as neither clear nor opaque, and their
                // colours are left out.
                ++clear;
            } else if (alpha == 255) {
                ++opaque;
                colours.insert((picture.GetRed(x, y) << 16UL) | (picture.GetGreen(x, y) << 8UL) |
                               picture.GetBlue(x, y));
            }
        }
    }
    // Whole-number division: at 16 px at least 85 of the 256 pixels must be opaque.
    EXPECT_GE(opaque, size * size / 3);
    EXPECT_GT(clear, 0);
    EXPECT_GE(colours.size(), 3U);
}

TEST_P(MainIconAtSize, ShowsTheInstalledPngFile) {
    const int size = GetParam();
    // LoadFile below runs before MainIconBundle and needs a decoder of its own accord; wxImage
    // takes ownership of the one added.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    wxImage file;
    ASSERT_TRUE(file.LoadFile(PngPath(size), wxBITMAP_TYPE_PNG)) << PngPath(size);
    const wxImage picture =
        PictureOf(MainIconBundle().GetIcon(wxSize(size, size), wxIconBundle::FALLBACK_NONE));
    ASSERT_TRUE(picture.IsOk());
    // The loops index both images up to size: FALLBACK_NONE fixes the picture's, and this check
    // carries it over to the file.
    ASSERT_EQ(picture.GetSize(), file.GetSize());
    ASSERT_EQ(picture.HasAlpha(), file.HasAlpha());

    int differing = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool same = picture.GetRed(x, y) == file.GetRed(x, y) &&
                              picture.GetGreen(x, y) == file.GetGreen(x, y) &&
                              picture.GetBlue(x, y) == file.GetBlue(x, y) &&
                              (!file.HasAlpha() || picture.GetAlpha(x, y) == file.GetAlpha(x, y));
            // Counting gives one message per size, where a check per pixel could print 4,096 at 64
            // px.
            differing += same ? 0 : 1;
        }
    }
    EXPECT_EQ(differing, 0) << "of " << size * size << " pixels";
}

INSTANTIATE_TEST_SUITE_P(EmbeddedSizes, MainIconAtSize, ::testing::ValuesIn(kEmbeddedSizes),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "px";
                         });

const EmbeddedPng& EmbeddedOfSize(int size) {
    for (std::size_t i = 0; i < kMainIconPngCount; ++i) {
        if (kMainIconPngs[i].size == size) {
            return kMainIconPngs[i];
        }
    }
    // Records the failure without stopping the test; the first entry is returned only because a
    // reference must name something, so the table may not be empty.
    ADD_FAILURE() << "no embedded picture of " << size << " px";
    return kMainIconPngs[0];
}

TEST(IconBundleFromPngs, LeavesOutPicturesThatDoNotDecode) {
    const EmbeddedPng good = EmbeddedOfSize(24);
    const EmbeddedPng other = EmbeddedOfSize(16);
    static const unsigned char garbage[] = "this is not a PNG file at all";
    std::vector<unsigned char> badChecksum(other.data, other.data + other.length);
    // The signature takes 8 bytes and the header chunk 25, so the next chunk has its length in
    // bytes 33 to 36 and its type in 37 to 40. The flip changes the type's last letter, which the
    // chunk's checksum covers.
    badChecksum[40] ^= 0xff; // inside the first chunk after the header

    // The damaged entries all claim 16 px and the good one is 24 px, so the size of the icon left
    // over tells which picture survived.
    const EmbeddedPng pictures[] = {
        {16, garbage, sizeof garbage},
        {16, other.data, other.length / 2}, // cut off half way
        {16, other.data, 8},                // the signature and nothing else
        {16, badChecksum.data(), badChecksum.size()},
        {16, nullptr, 0},
        good,
    };
    const wxIconBundle bundle = IconBundleFromPngs(pictures, std::size(pictures));

    ASSERT_EQ(bundle.GetIconCount(), 1U);
    EXPECT_EQ(bundle.GetIconByIndex(0).GetSize(), wxSize(24, 24));
}

// Must see the arguments before InitGoogleTest, which removes the flags it recognises from argv.
bool OnlyListsTests(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // Test discovery runs at build time, usually with no display: listing the
    // tests must not start the GUI toolkit.
    const bool listing = OnlyListsTests(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (listing) {
        return RUN_ALL_TESTS();
    }

    // Set before wxEntryStart, which would otherwise make a console application without a GUI;
    // wxEntryCleanup deletes it.
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "mainicon_test: cannot start the GUI; these tests need a display "
                             "(try xvfb-run)\n");
        return EXIT_FAILURE;
    }
    // Anything wx has to complain about goes to the test output, never into a
    // message box that would wait for a click.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    const int result = RUN_ALL_TESTS();
    // Comes after the tests, whose icons and bitmaps must be gone before the toolkit shuts down.
    wxEntryCleanup();
    return result;
}
