// The gallery's sections as the shell draws them, taken with "vanu --screenshot" and compared
// with the references in tests/golden/gallery/ within a tolerance. After a deliberate change of
// the look, rewrite the references with:
//   VANU_UPDATE_GOLDENS=1 ./test -R GallerySnapshots
// and look at the new pictures before committing them.
#include <gtest/gtest.h>

#include "golden/gallery_server.h"
#include "support/golden_image.h"

namespace {

const QString kReferences = QStringLiteral(VANU_SOURCE_DIR "/tests/golden/gallery");

class GallerySnapshots : public ::testing::TestWithParam<Snapshot> {};

TEST_P(GallerySnapshots, MatchTheReference) {
    const QString name = QString::fromUtf8(GetParam().name);
    GalleryServer server(GetParam());
    const QImage actual = gallerySnapshot(server, name);
    ASSERT_FALSE(actual.isNull());

    const GoldenResult result = compareWithGolden(actual, kReferences, name);
    switch (result.outcome) {
        case GoldenResult::Outcome::matches:
            break;
        case GoldenResult::Outcome::written:
            GTEST_SKIP() << result.message.toStdString();
        default:
            FAIL() << result.message.toStdString();
    }
}

// The sections whose look stands still (the progress and scale sections change all the time),
// the buttons in a green page theme and in the dark theme, where the labels must take the
// buttons' own colors, not the theme's text color, and the toggles, the settings rows and the
// charts, the tables and the gestures in the dark theme, the navigation bars and rails and the
// menus in both, the overlays section with one of its surfaces open, and the markdown
// section's highlighted code in both.
const Snapshot kSnapshots[] = {
    {"home", "/"},
    {"layout", "/layout"},
    {"lists", "/lists"},
    {"scrolling", "/scrolling"},
    {"text", "/text"},
    {"display", "/display"},
    {"buttons", "/buttons"},
    {"inputs", "/inputs"},
    {"services", "/services"},
    {"canvas", "/canvas"},
    {"buttons_green", "/buttons", "green"},
    {"buttons_dark", "/buttons", "indigo", "dark"},
    {"toggles", "/toggles"},
    {"toggles_dark", "/toggles", "indigo", "dark"},
    {"sliders", "/sliders"},
    {"sliders_dark", "/sliders", "indigo", "dark"},
    {"pickers", "/pickers"},
    {"pickers_dark", "/pickers", "indigo", "dark"},
    {"charts", "/charts"},
    {"charts_dark", "/charts", "indigo", "dark"},
    {"settings", "/settings"},
    {"settings_dark", "/settings", "indigo", "dark"},
    {"tables", "/tables"},
    {"tables_dark", "/tables", "indigo", "dark"},
    {"overlays_alert", "/overlays/alert"},
    {"overlays_alert_dark", "/overlays/alert", "indigo", "dark"},
    {"overlays_sheet", "/overlays/sheet"},
    {"overlays_sheet_dark", "/overlays/sheet", "indigo", "dark"},
    {"overlays_ios", "/overlays/ios"},
    {"overlays_ios_dark", "/overlays/ios", "indigo", "dark"},
    {"overlays_snackbar", "/overlays/snackbar"},
    {"overlays_banner_dark", "/overlays/banner", "indigo", "dark"},
    {"gestures", "/gestures"},
    {"gestures_dark", "/gestures", "indigo", "dark"},
    {"date_picker", "/pickerdialogs"},
    {"date_picker_dark", "/pickerdialogs", "indigo", "dark"},
    {"navigation", "/navigation"},
    {"navigation_dark", "/navigation", "indigo", "dark"},
    {"menus", "/menus"},
    {"menus_dark", "/menus", "indigo", "dark"},
    {"markdown", "/markdown"},
    {"markdown_dark", "/markdown", "indigo", "dark"},
};

INSTANTIATE_TEST_SUITE_P(Sections, GallerySnapshots, ::testing::ValuesIn(kSnapshots),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
