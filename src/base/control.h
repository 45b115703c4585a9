#pragma once

#include <simdjson.h>

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>

#include "base/control_attrs.h"
#include "base/decode_result.h"

class JsonDecoder;

// One node of the control tree. An immutable value that is cheap to copy: copies share one
// record, and a change is a new record made by copyWith.
//
// The exception is the state map: client-side memory of a control (a dialog's "open" flag) that
// the server never sends. Every copy of a record shares it, so a widget that writes state through
// its copy writes it into the store's record too; copyWith hands the entries to the new record.
class Control {
public:
    // An empty control, with no id.
    Control();
    // The type is stored lower-cased.
    Control(const QString& id, const QString& pid, const QString& type,
            std::optional<QString> name = std::nullopt, QStringList childIds = {},
            ControlAttrs attrs = {});

    // Reads the wire form: "i", "p", "t" (texts), "n" (optional text), "c" (list of texts); every
    // other key is an attribute whose value must be a text.
    static DecodeResult<Control> fromJson(simdjson::dom::element json);
    // The same, sharing repeated names through the decoder of a whole message. Failures are
    // recorded in the decoder; the result is then meaningless.
    static Control fromJson(simdjson::dom::element json, JsonDecoder& decoder);

    // Omitted parts keep their current values; the state entries are copied.
    Control copyWith(std::optional<QStringList> childIds = std::nullopt,
                     std::optional<ControlAttrs> attrs = std::nullopt) const;

    const QString& id() const;
    const QString& pid() const;
    const QString& type() const;
    const std::optional<QString>& name() const;
    const QStringList& childIds() const;
    const ControlAttrs& attrs() const;

    // Attribute accessors. Names are lower-cased before the look-up, so "bgColor" reads
    // "bgcolor". Absent attributes and values that do not read give the default.
    std::optional<QString> attrString(const QString& name,
                                      std::optional<QString> fallback = std::nullopt) const;
    // True exactly when the value is "true" in any letter case; every other value is false.
    std::optional<bool> attrBool(const QString& name,
                                 std::optional<bool> fallback = std::nullopt) const;
    // Decimal or "0x" hexadecimal; "1.0" is not an integer.
    std::optional<std::int64_t> attrInt(const QString& name,
                                        std::optional<std::int64_t> fallback = std::nullopt) const;
    // Decimal or exponent notation, "Infinity", "NaN"; "inf" in any letter case is infinity.
    std::optional<double> attrDouble(const QString& name,
                                     std::optional<double> fallback = std::nullopt) const;
    // An ISO 8601 date or date-time.
    std::optional<QDateTime> attrDateTime(const QString& name,
                                          std::optional<QDateTime> fallback = std::nullopt) const;
    // "hour:minute". A value of another form fails the build of the reading control: throws
    // ControlBuildError.
    std::optional<QTime> attrTime(const QString& name,
                                  std::optional<QTime> fallback = std::nullopt) const;

    bool isVisible() const;
    bool isDisabled() const;
    // None when the attribute is absent: callers then use the page's setting.
    std::optional<bool> isAdaptive() const;
    // Controls that draw nothing in place: banners, snack bars and device services.
    bool isNonVisual() const;

    // Client-side state, shared by every copy of this record (see above).
    QVariantMap state() const;
    QVariant stateValue(const QString& key, const QVariant& fallback = {}) const;
    void setStateValue(const QString& key, const QVariant& value) const;
    void removeStateValue(const QString& key) const;

    // Everything but the state.
    friend bool operator==(const Control& a, const Control& b);

private:
    struct Data;
    explicit Control(std::shared_ptr<Data> data);

    const QString* findAttr(const QString& name) const;

    std::shared_ptr<Data> data_;
};
