/*
 * Exercises Control, the record for one node of the control tree: decoding it from a simdjson
 * element, the typed attribute readers, the flags derived from attributes, equality, copyWith with
 * the state that copies share, and the ControlAttrs map. The reader tables pass a default that no
 * valid text in them produces, so a match shows which path the reader took.
 */
#include "base/control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "base/control_build_error.h"

namespace {

// Parses with a fresh DOM parser; text that is not JSON gives its own DecodeError, so such a case
// reads as a failed decode without reaching Control::fromJson.
DecodeResult<Control> decode(const std::string& json) {
    simdjson::dom::parser parser;
    simdjson::dom::element element;
    if (parser.parse(json).get(element) != simdjson::SUCCESS) {
        return DecodeError{QStringLiteral("bad test JSON")};
    }
    return Control::fromJson(element);
}

Control withAttr(const QString& name, const QString& value) {
    return Control("c1", "page", "text", std::nullopt, {}, {{name, value}});
}

TEST(ControlFromJson, ReadsFixedKeysAndCopiesOtherKeysIntoAttrs) {
    const auto control =
        decode(R"({"i":"_12","p":"_3","t":"TextField","n":"content","c":["_13","_14"],)"
               R"("value":"héllo","bgcolor":"red"})");
    ASSERT_TRUE(control.ok()) << control.error().message.toStdString();
    EXPECT_EQ(control->id(), "_12");
    EXPECT_EQ(control->pid(), "_3");
    // The type is lower-cased on decode, so TextField becomes textfield. Keys other than i, p, t,
    // n and c land in attrs as strings with non-ASCII text intact, and a fresh control has no
    // state.
    EXPECT_EQ(control->type(), "textfield");
    EXPECT_EQ(control->name(), QString("content"));
    EXPECT_EQ(control->childIds(), QStringList({"_13", "_14"}));
    EXPECT_EQ(control->attrs(), ControlAttrs({{"value", "héllo"}, {"bgcolor", "red"}}));
    EXPECT_TRUE(control->state().isEmpty());
}

TEST(ControlFromJson, NameIsOptional) {
    // A missing n and an explicit null both give no name, and n is not copied into attrs.
    for (const char* json : {R"({"i":"a","p":"b","t":"text","c":[]})",
                             R"({"i":"a","p":"b","t":"text","c":[],"n":null})"}) {
        const auto control = decode(json);
        ASSERT_TRUE(control.ok()) << json;
        EXPECT_FALSE(control->name().has_value()) << json;
        EXPECT_TRUE(control->attrs().isEmpty()) << json;
    }
}

TEST(ControlFromJson, KeysOfAttributesAreKeptAsSent) {
    // Attribute keys keep their case in attrs, even though the readers lower-case the name they
    // are asked for.
    const auto control = decode(R"({"i":"a","p":"b","t":"text","c":[],"Value":"x"})");
    ASSERT_TRUE(control.ok());
    EXPECT_EQ(control->attrs(), ControlAttrs({{"Value", "x"}}));
}

TEST(ControlFromJson, LaterDuplicateKeyWins) {
    // With the same key twice, the second value, 2, is the one kept.
    const auto control = decode(R"({"i":"a","p":"b","t":"text","c":[],"v":"1","v":"2"})");
    ASSERT_TRUE(control.ok());
    EXPECT_EQ(control->attrString("v"), QString("2"));
}

TEST(ControlFromJson, RejectsMissingKeysAndWrongTypes) {
    // In order: each of i, p, t and c missing; i as a number; t as null; c not an array or holding
    // a number; n as a number; attribute values that are a number, a boolean, null or an object;
    // and a top-level array.
    const char* cases[] = {
        R"({"p":"b","t":"text","c":[]})",
        R"({"i":"a","t":"text","c":[]})",
        R"({"i":"a","p":"b","c":[]})",
        R"({"i":"a","p":"b","t":"text"})",
        R"({"i":1,"p":"b","t":"text","c":[]})",
        R"({"i":"a","p":"b","t":null,"c":[]})",
        R"({"i":"a","p":"b","t":"text","c":"x"})",
        R"({"i":"a","p":"b","t":"text","c":["x",2]})",
        R"({"i":"a","p":"b","t":"text","c":[],"n":3})",
        R"({"i":"a","p":"b","t":"text","c":[],"width":100})",
        R"({"i":"a","p":"b","t":"text","c":[],"visible":true})",
        R"({"i":"a","p":"b","t":"text","c":[],"x":null})",
        R"({"i":"a","p":"b","t":"text","c":[],"x":{"a":"b"}})",
        R"(["i","a"])",
    };
    for (const char* json : cases) {
        const auto control = decode(json);
        EXPECT_FALSE(control.ok()) << json;
        if (!control.ok()) {
            EXPECT_FALSE(control.error().message.isEmpty()) << json;
        }
    }
}

TEST(ControlFromJson, ErrorNamesTheAttributeAndControl) {
    // A rejected attribute value reports both the key, width, and the control id, _7.
    const auto control = decode(R"({"i":"_7","p":"b","t":"text","c":[],"width":100})");
    ASSERT_FALSE(control.ok());
    EXPECT_TRUE(control.error().message.contains("width"));
    EXPECT_TRUE(control.error().message.contains("_7"));
}

TEST(ControlAccessors, AttrBoolIsTrueOnlyForTrueInAnyCase) {
    // Only true in any letter case reads as true; 1, yes and text with a leading space read as
    // false rather than as the default, because each case passes the opposite of its expected
    // result as the default.
    const std::pair<QString, bool> cases[] = {{"true", true},   {"True", true},  {"TRUE", true},
                                              {"1", false},     {"yes", false},  {"", false},
                                              {"false", false}, {" true", false}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(withAttr("flag", value).attrBool("flag", !expected), expected)
            << value.toStdString();
    }
    EXPECT_EQ(withAttr("flag", "true").attrBool("other"), std::nullopt);
    EXPECT_EQ(withAttr("flag", "true").attrBool("other", true), true);
}

TEST(ControlAccessors, AttrIntReadsIntegersOnly) {
    constexpr std::int64_t fallback = -7;
    // Accepted: a sign, surrounding spaces, a 0x prefix after an optional minus, and the full
    // int64 range. One past the maximum, decimals, exponents, a bare 0x, doubled signs, inner
    // spaces and non-ASCII digits give -7.
    const std::pair<QString, std::int64_t> cases[] = {
        {"100", 100},
        {"-42", -42},
        {"+5", 5},
        {" 12 ", 12},
        {"0x1F", 31},
        {"-0x10", -16},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"100.0", fallback},
        {"1.5", fallback},
        {"", fallback},
        {"abc", fallback},
        {"1e3", fallback},
        {"0x", fallback},
        {"--1", fallback},
        {"1 2", fallback},
        {"9223372036854775808", fallback},
        {"٣", fallback},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(withAttr("width", value).attrInt("width", fallback), expected)
            << value.toStdString();
    }
    EXPECT_EQ(withAttr("width", "1").attrInt("height"), std::nullopt);
}

TEST(ControlAccessors, AttrDoubleReadsRealsAndInfinity) {
    constexpr double fallback = -7.5;
    constexpr double inf = std::numeric_limits<double>::infinity();
    // Exponents, a leading or trailing point and overflow (1e400 becomes infinity) are read.
    // Infinity is accepted as inf, INF, Inf, Infinity or -Infinity, but infinity, -inf and nan
    // give the default, as do a comma decimal, hex and a lone point.
    const std::pair<QString, double> cases[] = {
        {"1.5", 1.5},       {"100", 100},      {"-2e3", -2000},     {" .5 ", 0.5},
        {"1.", 1},          {"+3.25", 3.25},   {"1E-2", 0.01},      {"inf", inf},
        {"INF", inf},       {"Inf", inf},      {"Infinity", inf},   {"-Infinity", -inf},
        {"1e400", inf},     {"abc", fallback}, {"", fallback},      {"infinity", fallback},
        {"0x10", fallback}, {"1e", fallback},  {"1.2.3", fallback}, {"-inf", fallback},
        {"nan", fallback},  {"1,5", fallback}, {".", fallback},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(withAttr("size", value).attrDouble("size", fallback), expected)
            << value.toStdString();
    }
    // NaN never equals itself, so the text read as NaN is checked with isnan outside the table.
    EXPECT_TRUE(std::isnan(*withAttr("size", "NaN").attrDouble("size", fallback)));
    EXPECT_EQ(withAttr("size", "1").attrDouble("other"), std::nullopt);
}

TEST(ControlAccessors, NamesAreLowerCasedBeforeLookUp) {
    const Control control = withAttr("bgcolor", "red");
    // The name asked for is lower-cased before lookup, so bgColor and BGCOLOR both find bgcolor.
    EXPECT_EQ(control.attrString("bgColor"), QString("red"));
    EXPECT_EQ(control.attrString("BGCOLOR"), QString("red"));
    EXPECT_EQ(control.attrString("color"), std::nullopt);
    EXPECT_EQ(control.attrString("color", QString("blue")), QString("blue"));
}

TEST(ControlAccessors, AttrDateTimeReadsIsoDatesAndTimes) {
    const QDateTime fallback(QDate(2000, 1, 1), QTime(0, 0));
    // A date alone is midnight; T or a space may separate date and time; milliseconds are kept and
    // a trailing Z makes the result UTC. An impossible month, words and empty text give the
    // default.
    const std::pair<QString, QDateTime> cases[] = {
        {"2024-03-05", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"2024-03-05T10:30:00", QDateTime(QDate(2024, 3, 5), QTime(10, 30))},
        {"2024-03-05 10:30:00", QDateTime(QDate(2024, 3, 5), QTime(10, 30))},
        {"2024-03-05T10:30:00.250", QDateTime(QDate(2024, 3, 5), QTime(10, 30, 0, 250))},
        {"2024-03-05T10:30:00Z", QDateTime(QDate(2024, 3, 5), QTime(10, 30), Qt::UTC)},
        {"2024-13-05", fallback},
        {"yesterday", fallback},
        {"", fallback},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(withAttr("value", value).attrDateTime("value", fallback), expected)
            << value.toStdString();
    }
}

TEST(ControlAccessors, AttrTimeReadsHourAndMinute) {
    EXPECT_EQ(withAttr("value", "9:05").attrTime("value"), QTime(9, 5));
    // Seconds are dropped: 23:59:30 reads as 23:59.
    EXPECT_EQ(withAttr("value", "23:59:30").attrTime("value"), QTime(23, 59));
    EXPECT_EQ(withAttr("value", "1:2").attrTime("other", QTime(1, 1)), QTime(1, 1));
    // Unlike the other readers, unreadable or out-of-range text throws ControlBuildError instead
    // of returning a default, while a missing attribute still gives the default.
    for (const QString& bad :
         QStringList{"", "12", "ab:cd", "12:3.5", "25:00", "0x1:00", "-1:30"}) {
        EXPECT_THROW(withAttr("value", bad).attrTime("value"), ControlBuildError)
            << bad.toStdString();
    }
}

TEST(ControlDerivedFlags, FollowTheirAttributes) {
    const Control plain("a", "page", "text");
    EXPECT_TRUE(plain.isVisible());
    EXPECT_FALSE(plain.isDisabled());
    EXPECT_EQ(plain.isAdaptive(), std::nullopt);
    EXPECT_FALSE(plain.isNonVisual());

    const Control set("a", "page", "text", std::nullopt, {},
                      {{"visible", "false"}, {"disabled", "True"}, {"adaptive", "true"}});
    EXPECT_FALSE(set.isVisible());
    EXPECT_TRUE(set.isDisabled());
    EXPECT_EQ(set.isAdaptive(), true);

    // The non-visual types match without regard to case, as SnackBar shows; alertdialog counts as
    // visual.
    for (const QString& type : QStringList{"banner", "clipboard", "filepicker", "hapticfeedback",
                                           "shakedetector", "SnackBar"}) {
        EXPECT_TRUE(Control("a", "page", type).isNonVisual()) << type.toStdString();
    }
    EXPECT_FALSE(Control("a", "page", "alertdialog").isNonVisual());
}

TEST(ControlEquality, ComparesEverythingButState) {
    // Records differing only in the case of type and in state compare equal. Each entry of
    // different changes one thing: id, parent, type, name present or absent, name, child order, an
    // attribute value, an attribute name, or attrs emptied.
    const Control base("a", "page", "text", QString("content"), {"b", "c"}, {{"value", "x"}});
    const Control same("a", "page", "TEXT", QString("content"), {"b", "c"}, {{"value", "x"}});
    same.setStateValue("open", true);
    EXPECT_EQ(base, same);

    const Control different[] = {
        Control("z", "page", "text", QString("content"), {"b", "c"}, {{"value", "x"}}),
        Control("a", "other", "text", QString("content"), {"b", "c"}, {{"value", "x"}}),
        Control("a", "page", "button", QString("content"), {"b", "c"}, {{"value", "x"}}),
        Control("a", "page", "text", std::nullopt, {"b", "c"}, {{"value", "x"}}),
        Control("a", "page", "text", QString("title"), {"b", "c"}, {{"value", "x"}}),
        Control("a", "page", "text", QString("content"), {"c", "b"}, {{"value", "x"}}),
        Control("a", "page", "text", QString("content"), {"b", "c"}, {{"value", "y"}}),
        Control("a", "page", "text", QString("content"), {"b", "c"}, {{"text", "x"}}),
        Control("a", "page", "text", QString("content"), {"b", "c"}, {}),
    };
    for (const Control& other : different) {
        EXPECT_FALSE(base == other)
            << other.id().toStdString() << " " << other.type().toStdString();
    }
}

TEST(ControlCopyWith, KeepsIdentityAndCopiesState) {
    const Control dialog("d", "page", "alertdialog", std::nullopt, {"t"}, {{"open", "true"}});
    const Control storeCopy = dialog;
    dialog.setStateValue("open", true);
    // Copies of one record share its state, as the store's copy and a widget's copy do.
    EXPECT_EQ(storeCopy.stateValue("open"), QVariant(true));

    // copyWith with new attributes replaces attrs whole, so open is gone from updated; it keeps
    // id, parent, type and children, carries the current state over and leaves the source's
    // attributes unchanged.
    const Control updated = dialog.copyWith(std::nullopt, ControlAttrs{{"title", "Hi"}});
    EXPECT_EQ(updated.id(), "d");
    EXPECT_EQ(updated.pid(), "page");
    EXPECT_EQ(updated.type(), "alertdialog");
    EXPECT_EQ(updated.childIds(), QStringList({"t"}));
    EXPECT_EQ(updated.attrs(), ControlAttrs({{"title", "Hi"}}));
    EXPECT_EQ(updated.stateValue("open"), QVariant(true));
    EXPECT_EQ(dialog.attrString("open"), QString("true"));

    // The new record's state is its own from now on.
    updated.setStateValue("open", false);
    EXPECT_EQ(dialog.stateValue("open"), QVariant(true));

    const Control moved = dialog.copyWith(QStringList{"u", "v"});
    EXPECT_EQ(moved.childIds(), QStringList({"u", "v"}));
    EXPECT_EQ(moved.attrs(), dialog.attrs());
}

TEST(ControlAttrs, InsertReplacesAndKeepsNamesUnique) {
    // Inserting an existing name replaces its value, so size stays 3, and a second remove of the
    // same name reports false. The expected map lists c before a, so this equality does not hinge
    // on the order given to the constructor.
    ControlAttrs attrs{{"b", "1"}, {"a", "2"}};
    attrs.insert("c", "3");
    attrs.insert("a", "4");
    EXPECT_EQ(attrs.size(), 3);
    EXPECT_EQ(attrs.value(u"a"), "4");
    EXPECT_TRUE(attrs.remove(u"b"));
    EXPECT_FALSE(attrs.remove(u"b"));
    EXPECT_EQ(attrs, ControlAttrs({{"c", "3"}, {"a", "4"}}));

    // Past the few kept inline, in any order.
    ControlAttrs many;
    // Seven names inserted out of order come back in name order, a to g, each with its upper-cased
    // value.
    for (const char* name : {"f", "e", "d", "c", "b", "a", "g"}) {
        many.insert(name, QString(name).toUpper());
    }
    QStringList names;
    for (const ControlAttr& attr : many) {
        names.append(attr.name);
        EXPECT_EQ(attr.value, attr.name.toUpper());
    }
    EXPECT_EQ(names, QStringList({"a", "b", "c", "d", "e", "f", "g"}));
    EXPECT_EQ(many.value(u"e"), "E");
}

}  // namespace
