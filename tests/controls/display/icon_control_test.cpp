/*
 * Mounts one icon control per case and checks whether its name found a glyph, which icon font that
 * glyph uses, its square size and its color. An uppercase name and a "cupertino_" name both
 * resolve. An unknown name gives no glyph but still takes the default size.
 */
#include <gtest/gtest.h>

#include "support/control_fixture.h"
#include "items/icon_item.h"

TEST(IconControl, NameSizeAndColorFromBothTables) {
    struct Case {
        const char* attrs;
        bool glyph;
        std::optional<IconFont> font;
        double size;
        QColor color;
    };
    const Case cases[] = {
        {R"("name":"HOME","size":"30","color":"#ff0000")", true, std::nullopt, 30,
         QColor(255, 0, 0)},
        {R"("name":"cupertino_heart")", true, IconFont::cupertino, IconItem::kDefaultSize,
         QColor()},
        {R"("name":"no_such_icon")", false, std::nullopt, IconItem::kDefaultSize, QColor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(QStringLiteral(R"([{"i":"page","p":"","t":"page","c":["root"]},
            {"i":"root","p":"page","t":"stack","c":["i"]},
            {"i":"i","p":"root","t":"icon",%1}])")
                             .arg(QLatin1String(c.attrs)),
                         "root");
        auto* icon = dynamic_cast<IconItem*>(tree.item("i"));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->glyph().has_value(), c.glyph);
        // Font and color are checked only where the case sets them; an invalid QColor means no
        // color check.
        if (c.font) {
            EXPECT_EQ(icon->glyph()->font, *c.font);
        }
        EXPECT_EQ(tree.rect("i").size(), QSizeF(c.size, c.size));
        if (c.color.isValid()) {
            EXPECT_EQ(icon->color(), c.color);
        }
    }
}
