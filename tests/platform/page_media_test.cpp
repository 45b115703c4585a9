/*
 * platformBrightness reads the application palette's Window colour, so a dark grey gives dark and
 * a light grey gives light. themeModeBrightness follows the platform for the system mode or no
 * mode, while an explicit light mode overrides it.
 */
#include "platform/page_media.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "style/theme/theme_scope.h"

namespace {

TEST(PageMedia, SystemThemeModeFollowsTheDesktopPalette) {
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x24));
    QGuiApplication::setPalette(palette);
    EXPECT_EQ(platformBrightness(), Brightness::dark);
    EXPECT_EQ(themeModeBrightness(ThemeMode::system, platformBrightness()), Brightness::dark);
    EXPECT_EQ(themeModeBrightness(std::nullopt, platformBrightness()), Brightness::dark);
    EXPECT_EQ(themeModeBrightness(ThemeMode::light, platformBrightness()), Brightness::light);
    palette.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
    QGuiApplication::setPalette(palette);
    EXPECT_EQ(platformBrightness(), Brightness::light);
    // The palette is application-wide, so the original is put back for the tests that follow.
    QGuiApplication::setPalette(saved);
}

}  // namespace
