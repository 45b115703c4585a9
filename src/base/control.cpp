/*
 * Holds one control of the tree as a shared record and reads it from the wire JSON. fromJson walks
 * the object once, sending the one-letter keys to the fixed fields and every other key into the
 * sorted attribute map, and records failures in a JsonDecoder instead of stopping. The typed
 * attribute readers all go through findAttr, which lower-cases the asked name, and then parse the
 * text each in its own way. Copies share one Data, including its state map; copyWith and the
 * constructors make new records, and equality compares fields without the state.
 */
#include "base/control.h"

#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <climits>
#include <limits>

#include "base/control_build_error.h"
#include "base/json_decoder.h"
#include "base/number_text.h"

struct Control::Data {
    QString id;
    QString pid;
    QString type;
    std::optional<QString> name;
    QStringList childIds;
    ControlAttrs attrs;
    // The one mutable part, shared by every copy of the record.
    mutable QVariantMap state;
};

namespace {

// Entries are lower-case because the public constructor and fromJson both store the type
// lower-cased.
constexpr std::array nonVisualTypes = {u"banner",         u"clipboard",     u"filepicker",
                                       u"hapticfeedback", u"shakedetector", u"snackbar"};

// Hour and minute are plain decimal numbers: no hexadecimal, no fraction.
std::optional<int> decimalPart(QStringView text) {
    const QStringView trimmed = text.trimmed();
    // parseIntegerText also takes "0x" hexadecimal, so any x is rejected first: "0x9:30" fails as
    // a time instead of reading as nine.
    const bool hex = trimmed.contains(u'x') || trimmed.contains(u'X');
    const auto value = hex ? std::nullopt : parseIntegerText(trimmed);
    // The range check keeps the int cast exact; hours and minutes outside the clock are left to
    // QTime to reject.
    if (!value || *value < INT_MIN || *value > INT_MAX) {
        return std::nullopt;
    }
    return int(*value);
}

std::optional<QDateTime> parseIsoDateTime(const QString& text) {
    QString iso = text.trimmed();
    // A space between date and time is as common as "T".
    if (iso.size() > 10 && iso[10] == u' ') {
        iso[10] = u'T';
    }
    QDateTime dateTime = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!dateTime.isValid()) {
        // A bare date reads as the start of that day.
        const QDate date = QDate::fromString(iso, Qt::ISODate);
        if (date.isValid()) {
            dateTime = date.startOfDay();
        }
    }
    if (!dateTime.isValid()) {
        return std::nullopt;
    }
    return dateTime;
}

QStringList childIdList(simdjson::dom::element value, JsonDecoder& decoder) {
    simdjson::dom::array children;
    // A non-array value, or an element below that is not a text, goes to asTextList so the decoder
    // records the failure.
    if (value.get_array().get(children) != simdjson::SUCCESS) {
        return decoder.asTextList(value, "c");  // records the failure
    }
    QStringList ids;
    if (children.size() > 0) {
        ids.reserve(qsizetype(children.size()));
    }
    for (simdjson::dom::element child : children) {
        std::string_view id;
        if (child.get_string().get(id) != simdjson::SUCCESS) {
            return decoder.asTextList(value, "c");
        }
        ids.push_back(decoder.slabText(id));
    }
    return ids;
}

}  // namespace

Control::Control() : data_(std::make_shared<Data>()) {}

Control::Control(const QString& id, const QString& pid, const QString& type,
                 std::optional<QString> name, QStringList childIds, ControlAttrs attrs)
    : data_(std::make_shared<Data>(Data{
          id, pid, type.toLower(), std::move(name), std::move(childIds), std::move(attrs), {}})) {}

Control::Control(std::shared_ptr<Data> data) : data_(std::move(data)) {}

DecodeResult<Control> Control::fromJson(simdjson::dom::element json) {
    JsonDecoder decoder;
    Control control = fromJson(json, decoder);
    if (decoder.failed()) {
        return decoder.error();
    }
    return control;
}

Control Control::fromJson(simdjson::dom::element json, JsonDecoder& decoder) {
    simdjson::dom::object object;
    if (json.get_object().get(object) != simdjson::SUCCESS) {
        decoder.fail(QStringLiteral("a control is ") + jsonTypeName(json.type()) +
                     QStringLiteral(", not an object"));
        return {};
    }
    auto data = std::make_shared<Data>();
    // All keys but the four fixed ones are attributes, most of the time.
    data->attrs.reserve(std::max<qsizetype>(0, qsizetype(object.size()) - 4));
    const auto readText = [&](simdjson::dom::element value,
                              std::string_view key) -> std::optional<QString> {
        std::string_view text;
        if (value.get_string().get(text) != simdjson::SUCCESS) {
            return decoder.asText(value, key);  // records the failure
        }
        return decoder.slabText(text);
    };
    bool hasId = false, hasPid = false, hasType = false, hasChildren = false;
    for (const auto [key, value] : object) {
        // Attributes far outnumber the fixed keys, which are all one letter long.
        if (key.size() == 1) {
            switch (key[0]) {
                case 'i':
                    // A non-text id is stored empty yet still counts as present, so only the type
                    // failure is recorded, not a missing key as well.
                    data->id = readText(value, key).value_or(QString());
                    hasId = true;
                    continue;
                case 'p':
                    data->pid = readText(value, key).value_or(QString());
                    hasPid = true;
                    continue;
                case 't': {
                    std::string_view type;
                    if (value.get_string().get(type) == simdjson::SUCCESS) {
                        // sharedLowerText stores the type lower-cased, as the public constructor
                        // does.
                        data->type = decoder.sharedLowerText(type);
                    } else {
                        decoder.asText(value, key);
                    }
                    hasType = true;
                    continue;
                }
                case 'n':
                    // A null name leaves the optional empty, the same as an absent key.
                    if (!value.is_null()) {
                        data->name = readText(value, key);
                    }
                    continue;
                case 'c':
                    data->childIds = childIdList(value, decoder);
                    hasChildren = true;
                    continue;
            }
        }
        std::string_view text;
        if (value.get_string().get(text) != simdjson::SUCCESS) {
            // The loop goes on after a non-text attribute, so the remaining keys are still read.
            decoder.fail(QStringLiteral("attribute \"") + JsonDecoder::text(key) +
                         QStringLiteral("\" of control \"") + data->id + QStringLiteral("\" is ") +
                         jsonTypeName(value.type()) + QStringLiteral(", not a text"));
            continue;
        }
        // The key is stored as sent; findAttr lowers only the asked name, so an attribute is found
        // only when its sent key is lower-case.
        data->attrs.insert(decoder.sharedText(key), decoder.slabText(text));
    }
    if (!hasId || !hasPid || !hasType || !hasChildren) {
        // Only the first missing key in the order i, p, t, c is named: a control without "p" and
        // "c" reports "p".
        const char* missing = !hasId ? "i" : !hasPid ? "p" : !hasType ? "t" : "c";
        decoder.fail(QStringLiteral("a control misses the key \"%1\"").arg(QLatin1String(missing)));
    }
    // Returned even after a failure; the overload without a decoder turns a failure into an error
    // result instead.
    return Control(std::move(data));
}

Control Control::copyWith(std::optional<QStringList> childIds,
                          std::optional<ControlAttrs> attrs) const {
    // The state map is copied into the new record, so from here on the two records' states change
    // apart.
    return Control(
        std::make_shared<Data>(Data{data_->id, data_->pid, data_->type, data_->name,
                                    childIds ? std::move(*childIds) : data_->childIds,
                                    attrs ? std::move(*attrs) : data_->attrs, data_->state}));
}

const QString& Control::id() const {
    return data_->id;
}
const QString& Control::pid() const {
    return data_->pid;
}
const QString& Control::type() const {
    return data_->type;
}
const std::optional<QString>& Control::name() const {
    return data_->name;
}
const QStringList& Control::childIds() const {
    return data_->childIds;
}
const ControlAttrs& Control::attrs() const {
    return data_->attrs;
}

const QString* Control::findAttr(const QString& name) const {
    // Every attribute a build reads comes through here, mostly with camel-case ASCII names:
    // those are lower-cased on the stack rather than in a new string.
    QVarLengthArray<char16_t, 32> lower(name.size());
    // Any non-ASCII character drops to QString::toLower on a new string; otherwise "bgColor"
    // becomes "bgcolor" in a stack buffer, inline up to 32 characters.
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (c >= 0x80) {
            return data_->attrs.find(name.toLower());
        }
        lower[i] = c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
    }
    return data_->attrs.find(QStringView(lower.data(), lower.size()));
}

std::optional<QString> Control::attrString(const QString& name,
                                           std::optional<QString> fallback) const {
    const QString* value = findAttr(name);
    return value ? std::optional<QString>(*value) : fallback;
}

std::optional<bool> Control::attrBool(const QString& name, std::optional<bool> fallback) const {
    const QString* value = findAttr(name);
    if (!value) {
        return fallback;
    }
    // A present value never gives the fallback: "TRUE" reads true, while "yes" or "1" read false.
    return value->compare(u"true", Qt::CaseInsensitive) == 0;
}

std::optional<std::int64_t> Control::attrInt(const QString& name,
                                             std::optional<std::int64_t> fallback) const {
    const QString* value = findAttr(name);
    if (!value) {
        return fallback;
    }
    // A value that does not parse as an integer, such as "1.0", gives the fallback rather than an
    // error.
    const auto number = parseIntegerText(*value);
    return number ? number : fallback;
}

std::optional<double> Control::attrDouble(const QString& name,
                                          std::optional<double> fallback) const {
    const QString* value = findAttr(name);
    if (!value) {
        return fallback;
    }
    // Checked ahead of parseRealText, in any letter case.
    if (value->compare(u"inf", Qt::CaseInsensitive) == 0) {
        return std::numeric_limits<double>::infinity();
    }
    const auto number = parseRealText(*value);
    return number ? number : fallback;
}

std::optional<QDateTime> Control::attrDateTime(const QString& name,
                                               std::optional<QDateTime> fallback) const {
    const QString* value = findAttr(name);
    if (!value) {
        return fallback;
    }
    const auto dateTime = parseIsoDateTime(*value);
    return dateTime ? dateTime : fallback;
}

std::optional<QTime> Control::attrTime(const QString& name, std::optional<QTime> fallback) const {
    const QString* value = findAttr(name);
    if (!value) {
        return fallback;
    }
    // Example: "9:5" gives 09:05, "10:30:15" uses only 10 and 30, and "1030" has one part and
    // throws. Unlike the other readers, a present but unreadable value throws instead of giving
    // the fallback.
    const QList<QStringView> parts = QStringView(*value).split(u':');
    const auto hour = parts.size() >= 2 ? decimalPart(parts[0]) : std::nullopt;
    const auto minute = parts.size() >= 2 ? decimalPart(parts[1]) : std::nullopt;
    // QTime rejects hours past 23 and minutes past 59, so "24:00" throws too.
    const QTime time = hour && minute ? QTime(*hour, *minute) : QTime();
    if (!time.isValid()) {
        throw ControlBuildError(QStringLiteral("\"%1\" is not a time of day (hour:minute): %2")
                                    .arg(name.toLower(), *value));
    }
    return time;
}

bool Control::isVisible() const {
    // With a fallback given, attrBool returns a value whether or not the attribute is present.
    return *attrBool(QStringLiteral("visible"), true);
}

bool Control::isDisabled() const {
    return *attrBool(QStringLiteral("disabled"), false);
}

std::optional<bool> Control::isAdaptive() const {
    return attrBool(QStringLiteral("adaptive"));
}

bool Control::isNonVisual() const {
    // Compares the lower-cased type against each of the six names in turn.
    for (const char16_t* type : nonVisualTypes) {
        if (data_->type == QStringView(type)) {
            return true;
        }
    }
    return false;
}

QVariantMap Control::state() const {
    // Returns the map by value: changes to the result do not reach the record.
    return data_->state;
}

QVariant Control::stateValue(const QString& key, const QVariant& fallback) const {
    return data_->state.value(key, fallback);
}

void Control::setStateValue(const QString& key, const QVariant& value) const {
    // Writes through a const Control because the state is mutable; every copy sharing this record
    // sees the change.
    data_->state.insert(key, value);
}

void Control::removeStateValue(const QString& key) const {
    data_->state.remove(key);
}

bool operator==(const Control& a, const Control& b) {
    // Copies of one record are equal without comparing fields.
    if (a.data_ == b.data_) {
        return true;
    }
    const Control::Data& x = *a.data_;
    const Control::Data& y = *b.data_;
    // The state is left out, so two records that differ only in state compare equal.
    return x.id == y.id && x.pid == y.pid && x.type == y.type && x.name == y.name &&
           x.childIds == y.childIds && x.attrs == y.attrs;
}
