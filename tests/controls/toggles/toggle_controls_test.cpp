/*
 * Checks checkboxes, switches and radios in their Material and iOS-style forms. It covers value
 * cycling, the server's value winning on rebuild, disabled and keyboard behaviour, and radio
 * groups. It also covers errors, toggles driven by a list tile's clicks, label placement, size and
 * colour, adaptive drawing, thumb images and animation. Pages come from oneToggle or radioGroup
 * and are mounted in a MountedTree. Input goes through clickToggleAt, pressKey or a ListTileClicks
 * source. Results are read from the RecordingBackend's events and updates, the store, shownValue
 * and the indicator.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "controls/core/list_tile_clicks.h"
#include "controls/toggles/toggle_test_support.h"
#include "support/decoration_fixtures.h"

namespace {

using Event = RecordingBackend::Event;

// Label clicks land right of the drawn part, which takes the row's first 40 (Material).
constexpr double kLabelX = 60;

QString oneToggle(const QString& type, const QString& attrs) {
    // One toggle "t" with an empty child list; attrs follow that list, so "tristate":"true" gives
    // "c":[],"tristate":"true"}.
    return columnPage(QStringLiteral(R"("t")"),
                      QStringLiteral(R"({"i":"t","p":"root","t":"%1","c":[]%2})")
                          .arg(type, attrs.isEmpty() ? QString() : "," + attrs));
}

// Two radios "a" and "b" in a group "g" whose value is `groupValue`.
QString radioGroup(const QString& radioType, const QString& groupValue,
                   const QString& radioAttrs = {}) {
    // Both radios get the same radioAttrs, since arg fills each %2 and %3 everywhere it appears.
    // The group's value decides which radio shows as chosen, so "b" starts with b on.
    return columnPage(
        QStringLiteral(R"("g")"),
        QStringLiteral(R"({"i":"g","p":"root","t":"radiogroup","c":["col"],"value":"%1"},
            {"i":"col","p":"g","t":"column","n":"content","c":["a","b"]},
            {"i":"a","p":"col","t":"%2","c":[],"value":"a","label":"A"%3},
            {"i":"b","p":"col","t":"%2","c":[],"value":"b","label":"B"%3})")
            .arg(groupValue, radioType, radioAttrs.isEmpty() ? QString() : "," + radioAttrs));
}

}  // namespace

TEST(Checkbox, ThreeStateCheckboxCyclesOnLabelClicks) {
    MountedTree tree(oneToggle("checkbox", R"("tristate":"true","label":"Three")"), "page",
                     {400, 300});
    ASSERT_NE(toggleItem(tree, "t"), nullptr);
    // With tristate and no value the checkbox shows its third, empty state, so the cycle starts
    // there: false, true, then empty again.
    EXPECT_EQ(shownValue(tree, "t"), std::nullopt);
    const std::optional<bool> expected[] = {false, true, std::nullopt};
    for (const std::optional<bool>& value : expected) {
        clickToggleAt(tree, "t", {kLabelX, 20});
        tree.host->layoutNow();
        EXPECT_EQ(shownValue(tree, "t"), value);
    }
    const std::vector<Event> sent = {
        {"t", "change", "false"}, {"t", "change", "true"}, {"t", "change", ""}};
    EXPECT_EQ(tree.backend.events, sent);
    ASSERT_EQ(tree.backend.updates.size(), 3u);
    EXPECT_EQ(tree.backend.updates[1], (Event{"t", "value", "true"}));
    // The third state removed the value: the store holds none.
    EXPECT_EQ(storedAttr(tree, "t", "value"), "<none>");
}

TEST(Checkbox, ServerValueWinsOnTheNextBuild) {
    MountedTree tree(oneToggle("checkbox", R"("value":"false")"), "page", {400, 300});
    // The click shows true at once, but setting value back to "false", the value it was built
    // with, still wins over what the click left.
    clickToggleAt(tree, "t", {20, 20});
    EXPECT_EQ(shownValue(tree, "t"), true);
    tree.setAttrs("t", R"({"value":"false"})");
    EXPECT_EQ(shownValue(tree, "t"), false);
}

TEST(Toggles, DisabledTogglesIgnoreClicksAndKeys) {
    for (const char* type : {"checkbox", "switch", "cupertinocheckbox", "cupertinoswitch"}) {
        SCOPED_TRACE(type);
        MountedTree tree(oneToggle(QLatin1String(type), R"("disabled":"true","label":"L")"), "page",
                         {400, 300});
        ToggleItem* item = toggleItem(tree, "t");
        ASSERT_NE(item, nullptr);
        // Each disabled type is left out of the Tab chain. Clicks on the indicator and the label,
        // and Space after forcing focus, all leave the value false and send no change.
        EXPECT_FALSE(item->activeFocusOnTab());
        clickToggleAt(tree, "t", {20, 20});
        clickToggleAt(tree, "t", {kLabelX, 20});
        item->forceActiveFocus(Qt::TabFocusReason);
        pressKey(tree, Qt::Key_Space);
        EXPECT_TRUE(eventsNamed(tree, "change").empty());
        EXPECT_EQ(shownValue(tree, "t"), false);
    }
}

TEST(Toggles, SpaceTogglesTheFocusedToggleAndTabShowsTheRing) {
    struct Case {
        const char* type;
        const char* focusData;  // null: none
    };
    // Only the Material switch reports "true" with its focus event; the other kinds send focus
    // with no data.
    const Case cases[] = {
        {"checkbox", nullptr},
        {"switch", "true"},
        {"cupertinocheckbox", nullptr},
        {"cupertinoswitch", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MountedTree tree(oneToggle(QLatin1String(c.type), ""), "page", {400, 300});
        ToggleItem* item = toggleItem(tree, "t");
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->activeFocusOnTab());
        item->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(item->hasActiveFocus());
        EXPECT_TRUE(item->showsFocusRing());
        pressKey(tree, Qt::Key_Space);
        // A is not a toggle key, so only the single change from Space is expected.
        pressKey(tree, Qt::Key_A);
        EXPECT_EQ(eventsNamed(tree, "change"), (std::vector<Event>{{"t", "change", "true"}}));
        const std::optional<QString> data =
            c.focusData ? std::optional<QString>(QString::fromUtf8(c.focusData)) : std::nullopt;
        EXPECT_EQ(eventsNamed(tree, "focus"), (std::vector<Event>{{"t", "focus", data}}));
        // A click's focus shows no ring.
        item->setFocus(false);
        clickToggleAt(tree, "t", {10, 10});
        EXPECT_FALSE(item->showsFocusRing());
    }
}

TEST(Toggles, TabMovesFocusAlongTheToggles) {
    MountedTree tree(columnPage(R"("a","b")", R"({"i":"a","p":"root","t":"checkbox","c":[]},
        {"i":"b","p":"root","t":"switch","c":[]})"),
                     "page", {400, 300});
    toggleItem(tree, "a")->forceActiveFocus(Qt::TabFocusReason);
    pressKey(tree, Qt::Key_Tab);
    EXPECT_TRUE(toggleItem(tree, "b")->hasActiveFocus());
    // Focus from forceActiveFocus, blur on Tab, then the switch's focus carrying "true", as in the
    // Space test.
    const std::vector<Event> expected = {
        {"a", "focus", std::nullopt}, {"a", "blur", std::nullopt}, {"b", "focus", "true"}};
    EXPECT_EQ(tree.backend.events, expected);
}

TEST(Radio, ChoosingARadioWritesTheGroupValueAndTellsTheGroup) {
    for (const char* type : {"radio", "cupertinoradio"}) {
        SCOPED_TRACE(type);
        MountedTree tree(radioGroup(QLatin1String(type), "b"), "page", {400, 300});
        ASSERT_NE(toggleItem(tree, "a"), nullptr);
        EXPECT_EQ(shownValue(tree, "a"), false);
        EXPECT_EQ(shownValue(tree, "b"), true);
        // The click on a's label is reported on the group, not the radio. The change carries the
        // chosen radio's value, and the group's value is written to the store.
        clickToggleAt(tree, "a", {kLabelX, 20});
        tree.host->layoutNow();
        EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"g", "change", "a"}}));
        EXPECT_EQ(tree.backend.updates, (std::vector<Event>{{"g", "value", "a"}}));
        EXPECT_EQ(storedAttr(tree, "g", "value"), "a");
        EXPECT_EQ(shownValue(tree, "a"), true);
        EXPECT_EQ(shownValue(tree, "b"), false);
        // The server moving the group's value moves the selection.
        tree.setAttrs("g", R"({"value":"b"})");
        EXPECT_EQ(shownValue(tree, "a"), false);
        EXPECT_EQ(shownValue(tree, "b"), true);
    }
}

TEST(Radio, AToggleableSelectedRadioClearsTheGroup) {
    struct Case {
        const char* attrs;
        const char* sent;
    };
    // Clicking the already chosen "b": a toggleable radio clears the group and sends an empty
    // value, while an ordinary one sends "b" again.
    for (const Case& c : {Case{R"("toggleable":"true")", ""}, Case{"", "b"}}) {
        SCOPED_TRACE(c.attrs);
        MountedTree tree(radioGroup("radio", "b", QString::fromUtf8(c.attrs)), "page", {400, 300});
        clickToggleAt(tree, "b", {20, 20});
        EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"g", "change", c.sent}}));
    }
}

TEST(Radio, OutsideAGroupShowsTheErrorAndNothingElseBreaks) {
    struct Case {
        const char* type;
        const char* message;
    };
    const Case cases[] = {
        {"radio", "Radio must be enclosed within RadioGroup"},
        {"cupertinoradio", "CupertinoRadio control must be enclosed with RadioGroup."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MountedTree tree(
            columnPage(R"("r","ok")",
                       QStringLiteral(R"({"i":"r","p":"root","t":"%1","c":[],"value":"x"},
                {"i":"ok","p":"root","t":"checkbox","c":[]})")
                           .arg(QLatin1String(c.type))),
            "page", {400, 300});
        ErrorItem* error = errorIn(tree, "r");
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->message(), QString::fromUtf8(c.message));
        // The checkbox beside the failing radio still builds and reports its click.
        clickToggleAt(tree, "ok", {20, 20});
        EXPECT_EQ(tree.backend.events, (std::vector<Event>{{"ok", "change", "true"}}));
    }
}

TEST(RadioGroup, WithoutContentShowsTheError) {
    MountedTree tree(columnPage(R"("g")", R"({"i":"g","p":"root","t":"radiogroup","c":[]})"),
                     "page", {400, 300});
    ErrorItem* error = errorIn(tree, "g");
    ASSERT_NE(error, nullptr);
    // A group with no children has no "content" part.
    EXPECT_EQ(error->message(), "RadioGroup.content must be provided and visible");
}

// A tile that toggles its inputs fires its clicks; the toggles under it flip once per click,
// however often they were rebuilt, and also when disabled.
TEST(TileClicks, EachToggleFlipsOncePerTileClickEvenWhenDisabled) {
    struct Case {
        const char* name;
        QString page;
        QString target;
        std::vector<QString> sent;
    };
    // Each case expects one change per fire. The tristate checkbox starting at true goes to empty,
    // then false. The disabled radio sends "a" both times, as a chosen radio clicked again resends
    // its value.
    const Case cases[] = {
        {"disabled switch", oneToggle("switch", R"("disabled":"true")"), "t", {"true", "false"}},
        {"checkbox", oneToggle("checkbox", ""), "t", {"true", "false"}},
        {"tristate checkbox",
         oneToggle("checkbox", R"("tristate":"true","value":"true")"),
         "t",
         {"", "false"}},
        {"cupertino switch", oneToggle("cupertinoswitch", ""), "t", {"true", "false"}},
        {"radio", radioGroup("radio", "b", R"("disabled":"true")"), "g", {"a", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tile's clicks reach the controls through ControlInputs; the same ListTileClicks is
        // fired below, once the tree is mounted with it.
        ControlInputs inputs;
        inputs.tileClicks = ListTileClicks::make();
        // The tile would be the root column's parent: it hands its clicks to the column.
        MountedTree tree(c.page, "root", {400, 300}, inputs);
        // In the radio case the events go to group "g", while the toggle that is rebuilt and
        // flipped is radio "a".
        const QString toggle = c.target == "g" ? "a" : c.target;
        if (c.target == "g") {
            // Only radio "a" takes the tile's clicks.
            tree.setAttrs("b", R"({"visible":"false"})");
        }
        // Rebuilds must not add listeners.
        tree.setAttrs(toggle, R"({"semanticslabel":"once"})");
        tree.setAttrs(toggle, R"({"semanticslabel":"twice"})");
        // Two fires with a layout between them, so the second acts on the value the first
        // produced. If the two rebuilds had added listeners, each fire would flip more than once.
        inputs.tileClicks->fire();
        tree.host->layoutNow();
        inputs.tileClicks->fire();
        tree.host->layoutNow();
        std::vector<Event> expected;
        for (const QString& text : c.sent) {
            expected.push_back({c.target, "change", text});
        }
        EXPECT_EQ(eventsNamed(tree, "change"), expected);
        // One store update per fire, matching the change events.
        EXPECT_EQ(tree.backend.updates.size(), c.sent.size());
    }
}

TEST(Toggles, AnUnknownLabelPositionPutsTheLabelOnTheRight) {
    struct Case {
        const char* position;
        bool labelFirst;
    };
    const Case cases[] = {
        {"left", true}, {"LEFT", true}, {"right", false}, {"above", false}, {"", false}};
    for (const char* type : {"checkbox", "switch", "cupertinoradio"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(type) + " " + c.position);
            // The iOS-style radio must sit in a group to build, so it gets one; the other types
            // stand alone.
            const bool radio = QLatin1String(type) == QLatin1String("cupertinoradio");
            const QString attrs = QStringLiteral(R"("label":"Label","labelposition":"%1")")
                                      .arg(QLatin1String(c.position));
            MountedTree tree(radio ? radioGroup(QLatin1String(type), "a", attrs)
                                   : oneToggle(QLatin1String(type), attrs),
                             "page", {400, 300});
            const QString id = radio ? "a" : "t";
            ToggleItem* item = toggleItem(tree, id);
            ASSERT_NE(item, nullptr);
            // An indicator that starts past x 0 means the label was laid out first.
            EXPECT_EQ(item->indicatorRect().x() > 0, c.labelFirst);
        }
    }
}

TEST(Toggles, AGivenSizeStretchesTheToggleWithItsLabel) {
    MountedTree tree(
        columnPage(
            R"("t")",
            R"({"i":"t","p":"root","t":"switch","c":[],"label":"On","width":"100","height":"50"})",
            ""),
        "page", {400, 300});
    const QRectF rect = tree.rect("t");
    EXPECT_DOUBLE_EQ(rect.width(), 100);
    EXPECT_DOUBLE_EQ(rect.height(), 50);
    // The label is inside the stretched box, not cut off beside it.
    ToggleItem* item = toggleItem(tree, "t");
    auto* text = findItem<TextLayoutItem>(item);
    ASSERT_NE(text, nullptr);
    // The label's box mapped into the toggle's coordinates; its right edge may pass 100 by half a
    // pixel to allow for rounding.
    const QRectF label = text->mapRectToItem(item, QRectF(0, 0, text->width(), text->height()));
    EXPECT_LE(label.right(), 100.5);
    EXPECT_GT(label.left(), 0);
    // A click on the stretched label flips it.
    clickToggleAt(tree, "t", {label.center().x(), 25});
    EXPECT_EQ(eventsNamed(tree, "change"), (std::vector<Event>{{"t", "change", "true"}}));
}

TEST(Toggles, MaterialLabelColorsFollowTheDisabledState) {
    for (const char* disabled : {"false", "true"}) {
        MountedTree tree(
            oneToggle(
                "checkbox",
                QStringLiteral(R"("label":"L","disabled":"%1")").arg(QLatin1String(disabled))),
            "page", {400, 300});
        auto* text = findItem<TextLayoutItem>(toggleItem(tree, "t"));
        ASSERT_NE(text, nullptr);
        ASSERT_FALSE(text->paragraph().runs().empty());
        // The first text run's colour is taken as the label's colour; only the disabled label may
        // be translucent.
        const QColor color = *text->paragraph().runs().front().style.color;
        EXPECT_EQ(color.alpha() < 255, QLatin1String(disabled) == QLatin1String("true"))
            << color.name(QColor::HexArgb).toStdString();
    }
}

TEST(Toggles, AdaptiveTogglesAreDrawnIosStyleOnApplePlatforms) {
    struct Case {
        const char* type;
        const char* platform;
        ToggleKind kind;
    };
    // "ios" and "macos" give the iOS-style kinds, "android" and "linux" the Material ones.
    const Case cases[] = {
        {"checkbox", "ios", ToggleKind::cupertinoCheckbox},
        {"checkbox", "android", ToggleKind::checkbox},
        {"switch", "macos", ToggleKind::cupertinoSwitch},
        {"switch", "linux", ToggleKind::switch_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.platform);
        MountedTree tree(
            columnPage(R"("t")",
                       QStringLiteral(R"({"i":"t","p":"root","t":"%1","c":[],"adaptive":"true"})")
                           .arg(QLatin1String(c.type)),
                       QStringLiteral(R"("platform":"%1")").arg(QLatin1String(c.platform))),
            "page", {400, 300});
        ASSERT_NE(toggleItem(tree, "t"), nullptr);
        EXPECT_EQ(toggleItem(tree, "t")->indicator().kind(), c.kind);
    }
}

TEST(CupertinoSwitch, AThumbImageThatDoesNotLoadSendsImageError) {
    const QByteArray png = pngBytes({4, 4}, Qt::red);
    // The active thumb is an inline Base64 PNG; the inactive one is a file name under the
    // temporary folder that is expected to be absent.
    const QString missing = QDir::temp().filePath(QStringLiteral("no-such-thumb-picture.png"));
    MountedTree tree(
        oneToggle("cupertinoswitch", QStringLiteral(R"("value":"true","activethumbimage":"%1",
                                   "inactivethumbimage":"%2")")
                                         .arg(QString::fromLatin1(png.toBase64()), missing)),
        "page", {400, 300});
    ASSERT_NE(toggleItem(tree, "t"), nullptr);
    // The Base64 picture is there at once; the missing file answers from the event loop.
    EXPECT_TRUE(eventsNamed(tree, "image_error").empty());
    // QTRY_COMPARE keeps processing events until exactly one image_error arrives or it times out;
    // the event must carry non-empty data.
    QTRY_COMPARE(eventsNamed(tree, "image_error").size(), size_t(1));
    EXPECT_FALSE(eventsNamed(tree, "image_error")[0].data.value_or("").isEmpty());
    // Building again with the same sources reports nothing more.
    tree.setAttrs("t", R"({"semanticslabel":"again"})");
    // Runs pending events so a report the rebuild might post has arrived before the count is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(eventsNamed(tree, "image_error").size(), 1u);
}

// The first value shows at once; a change moves the check mark and the thumb over time.
TEST(Toggles, ValueChangesAnimateTheFirstValueDoesNot) {
    for (const char* type : {"checkbox", "switch"}) {
        SCOPED_TRACE(type);
        MountedTree tree(oneToggle(QLatin1String(type), R"("value":"true")"), "page", {400, 300});
        ToggleIndicatorItem& indicator = toggleItem(tree, "t")->indicator();
        // A value given at build time shows fully at once, at progress 1.0, with no animation.
        EXPECT_EQ(indicator.progress(), 1.0);
        const QPointF onCenter = indicator.thumbCenter();
        clickToggleAt(tree, "t", {20, 20});
        // Right after the click the indicator is still moving, and QTRY_COMPARE waits until it
        // reaches 0. By then the switch's thumb must have moved more than 10 left of where it
        // stood.
        EXPECT_GT(indicator.progress(), 0.0);
        QTRY_COMPARE(indicator.progress(), 0.0);
        if (QLatin1String(type) == QLatin1String("switch")) {
            EXPECT_LT(indicator.thumbCenter().x(), onCenter.x() - 10);
        }
    }
}
