// Button labels are drawn in the button's own foreground, in any page theme: the theme's text
// style gives their type, never their color. Text children shown as a label take the same
// style, and an app bar's title the bar's title style.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/page_test_support.h"
#include "controls/button_base/button_body_item.h"
#include "base/json_value.h"
#include "style/theme/theme_parser.h"
#include "style/theme/theme_scope.h"
#include "items/icon_item.h"
#include "items/text/text_layout_item.h"

namespace {

// The page's "theme" attribute holds a JSON text of its own, so its inner quotes are escaped.
// Every page here uses this green seed, and the expected colors come from greenLight().
const char* const kGreenTheme = R"("theme":"{\"color_scheme_seed\":\"green\"}")";

// A page in `pageAttrs`'s theme with one view holding `controls` (their parent is "v").
QString viewPage(const char* pageAttrs, const QString& viewChildren, const QString& controls) {
    // Builds a JSON array of the page record with its one child "v", then the view routed at "/",
    // then the control records. viewChildren is spliced into the view's child list as is, so
    // callers pass quoted ids. The comma before pageAttrs is fixed in the template, so pageAttrs
    // must hold at least one attribute or the array is not valid JSON.
    return QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["v"],%1},
        {"i":"v","p":"page","t":"view","c":[%2],"route":"/"},%3])")
        .arg(QString::fromUtf8(pageAttrs), viewChildren, controls);
}

// Computes the expected scheme apart from the mounted tree. It parses the same seed as kGreenTheme
// and takes the light color scheme, so the expectations match only while the page resolves to
// light brightness.
ColorScheme greenLight() {
    return themeFromJson(decodeJsonText(QStringLiteral(R"({"color_scheme_seed":"green"})"))->root,
                         Brightness::light)
        .colorScheme;
}

// Returns the largest per-channel difference and ignores alpha: (10,200,30) against (0,180,60)
// gives max(10,20,30) = 30.
int channelDistance(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// The color the label's glyphs are drawn in, channel by channel: each channel's value at the
// pixel of the text's box where that channel lies furthest from the background. Glyphs are
// drawn with subpixel antialiasing, so the fully covered value of a channel may sit in another
// pixel than that of the next channel.
QColor inkOfLabel(const QImage& image, const QRectF& box, QColor background) {
    // Each channel starts at the background value, so a channel that no pixel moves away from
    // comes back as the background's own.
    int ink[3] = {background.red(), background.green(), background.blue()};
    const int back[3] = {background.red(), background.green(), background.blue()};
    // The box's edges are truncated to whole pixels, and the bottom row and right column are left
    // out.
    for (int y = int(box.top()); y < int(box.bottom()); ++y) {
        for (int x = int(box.left()); x < int(box.right()); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int channels[3] = {pixel.red(), pixel.green(), pixel.blue()};
            for (int c = 0; c < 3; ++c) {
                // Channels are chosen independently. With a background red of 240, pixels of red
                // 120 and then 30 leave the ink red at 30, whatever green and blue those pixels
                // hold.
                if (std::abs(channels[c] - back[c]) > std::abs(ink[c] - back[c])) {
                    ink[c] = channels[c];
                }
            }
        }
    }
    return QColor(ink[0], ink[1], ink[2]);
}

// Finds the first TextLayoutItem under root and returns its first run's style. It returns null
// when there is no text item or its paragraph has no runs. The pointer points into that item's
// paragraph.
const TextStyle* firstRunStyle(QQuickItem* root) {
    auto* text = findItem<TextLayoutItem>(root);
    return text != nullptr && !text->paragraph().runs().empty()
               ? &text->paragraph().runs().front().style
               : nullptr;
}

}  // namespace

TEST(ButtonLabels, AreDrawnInTheButtonsForegroundInASeededPageTheme) {
    const ColorScheme scheme = greenLight();
    struct Case {
        const char* type;
        ColorRole foreground;
    };
    // Pairs each labeled button type with the color role its label must be drawn in under the
    // green light scheme.
    const Case cases[] = {
        {"elevatedbutton", ColorRole::primary},
        {"filledbutton", ColorRole::onPrimary},
        {"filledtonalbutton", ColorRole::onSecondaryContainer},
        {"outlinedbutton", ColorRole::primary},
        {"textbutton", ColorRole::primary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Mounts a fresh tree for each type from "page" in a 400 by 200 window, with one button
        // whose only content is the text "HHHH".
        MountedTree tree(viewPage(kGreenTheme, R"("b")",
                                  QStringLiteral(R"({"i":"b","p":"v","t":"%1","text":"HHHH"})")
                                      .arg(QLatin1String(c.type))),
                         "page", {400, 200});
        ButtonBodyItem* body = findItem<ButtonBodyItem>(tree.item("b"));
        auto* label = findItem<TextLayoutItem>(tree.item("b"));
        ASSERT_NE(body, nullptr);
        ASSERT_NE(label, nullptr);
        const QImage image = tree.window.grabWindow();
        // The background behind the label: the container, else the page.
        const QRectF box(label->mapToScene({0, 0}), QSizeF(label->width(), label->height()));
        // The sample is taken 4 pixels left of the label's top-left corner, so it lies outside the
        // text's box.
        const QColor background = image.pixelColor(box.topLeft().toPoint() - QPoint(4, 0));
        const QColor ink = inkOfLabel(image, box, background);
        const QColor expected = scheme.color(c.foreground);
        // Each channel may stray by up to 40 from the foreground, which leaves room for
        // antialiasing at glyph edges.
        EXPECT_LE(channelDistance(ink, expected), 40)
            << "label " << ink.name().toStdString() << ", foreground "
            << expected.name().toStdString() << " on " << background.name().toStdString();
    }
}

// The style attribute is a JSON text whose text_style default color is red. That color must
// replace the button's foreground in the label's first run, while the size given by the label
// style stays at 14.
TEST(ButtonLabels, AStyleTextColorStillWinsOverTheForeground) {
    MountedTree tree(viewPage(kGreenTheme, R"("b")",
                              R"({"i":"b","p":"v","t":"filledbutton","text":"HHHH",
                                  "style":"{\"text_style\":{\"default\":{\"color\":\"#ff0000\"}}}"})"),
                     "page", {400, 200});
    const TextStyle* style = firstRunStyle(tree.item("b"));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->color, QColor(Qt::red));
    EXPECT_EQ(style->size, 14);  // the label style's type stays
}

TEST(ButtonLabels, TextChildrenShownAsLabelsTakeTheLabelStyleAndForeground) {
    const ColorScheme scheme = greenLight();
    struct Case {
        const char* name;
        QString controls;
        const char* textId;
        std::optional<QColor> color;
        double size;
    };
    // A button's content and a chip or segment label take the control's foreground at size 14. A
    // text's own color and theme style (titleLarge, 22) win over both. An app bar title takes
    // onSurface at 22 unless the bar's titletextstyle sets a size, here 30. Text outside any
    // button keeps onSurface at 14.
    const Case cases[] = {
        {"content of a filled button",
         R"({"i":"b","p":"v","t":"filledbutton","c":["t"]},
            {"i":"t","p":"b","t":"text","n":"content","value":"Go"})",
         "t", scheme.color(ColorRole::onPrimary), 14},
        {"chip label",
         R"({"i":"b","p":"v","t":"chip","c":["t"]},
            {"i":"t","p":"b","t":"text","n":"label","value":"Tag"})",
         "t", scheme.color(ColorRole::onSurfaceVariant), 14},
        {"selected segment label",
         R"({"i":"b","p":"v","t":"segmentedbutton","c":["s"],"selected":"[\"a\"]"},
            {"i":"s","p":"b","t":"segment","n":"segment","c":["t"],"value":"a"},
            {"i":"t","p":"s","t":"text","n":"label","value":"A"})",
         "t", scheme.color(ColorRole::onSecondaryContainer), 14},
        {"text with its own color and theme style inside a button",
         R"({"i":"b","p":"v","t":"filledbutton","c":["t"]},
            {"i":"t","p":"b","t":"text","n":"content","value":"Go","color":"#0000ff",
             "theme_style":"titleLarge"})",
         "t", QColor(Qt::blue), 22},
        {"app bar title",
         R"({"i":"b","p":"v","t":"appbar","c":["t"]},
            {"i":"t","p":"b","t":"text","n":"title","value":"Title"})",
         "t", scheme.color(ColorRole::onSurface), 22},
        {"app bar title with a title text style",
         R"({"i":"b","p":"v","t":"appbar","c":["t"],"titletextstyle":"{\"size\":30}"},
            {"i":"t","p":"b","t":"text","n":"title","value":"Title"})",
         "t", scheme.color(ColorRole::onSurface), 30},
        {"text outside any button",
         R"({"i":"b","p":"v","t":"text","value":"Body"})", "b",
         scheme.color(ColorRole::onSurface), 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MountedTree tree(viewPage(kGreenTheme, R"("b")", c.controls), "page", {600, 300});
        // textId names the item the search starts from. In the last case the text record is "b"
        // itself, the view's direct child.
        const TextStyle* style = firstRunStyle(tree.item(QString::fromUtf8(c.textId)));
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->color, c.color);
        EXPECT_EQ(style->size, c.size);
    }
}

TEST(ButtonLabels, IconChildrenTakeTheForegroundOfTheControlTheyAreShownIn) {
    const ColorScheme scheme = greenLight();
    struct Case {
        const char* name;
        // The view's child, and the records under the view.
        const char* viewChild;
        QString controls;
        QColor color;
    };
    // An avatar's content icon takes onPrimaryContainer unless the avatar has a color of its own.
    // An icon's own color beats any control's foreground, and an icon directly under the view
    // takes onSurface.
    const Case cases[] = {
        {"content of a filled button", R"("b")",
         R"({"i":"b","p":"v","t":"filledbutton","c":["i"]},
            {"i":"i","p":"b","t":"icon","n":"content","name":"add"})",
         scheme.color(ColorRole::onPrimary)},
        {"content of an avatar", R"("b")",
         R"({"i":"b","p":"v","t":"circleavatar","c":["i"]},
            {"i":"i","p":"b","t":"icon","n":"content","name":"person"})",
         scheme.color(ColorRole::onPrimaryContainer)},
        {"avatar with a color of its own", R"("b")",
         R"({"i":"b","p":"v","t":"circleavatar","c":["i"],"color":"#ff0000"},
            {"i":"i","p":"b","t":"icon","n":"content","name":"person"})",
         QColor(Qt::red)},
        {"icon with its own color in a button", R"("b")",
         R"({"i":"b","p":"v","t":"filledbutton","c":["i"]},
            {"i":"i","p":"b","t":"icon","n":"content","name":"add","color":"#0000ff"})",
         QColor(Qt::blue)},
        {"icon outside any button", R"("i")",
         R"({"i":"i","p":"v","t":"icon","name":"add"})", scheme.color(ColorRole::onSurface)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The view's child differs per case because in the last one the icon "i" sits directly
        // under the view with no button around it.
        MountedTree tree(viewPage(kGreenTheme, QString::fromUtf8(c.viewChild), c.controls), "page",
                         {600, 300});
        auto* icon = findItem<IconItem>(tree.item("i"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->color(), c.color);
    }
}
