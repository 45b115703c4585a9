/*
 * Builds the iOS-style text field on a shared text-field core. Each build reads the attributes
 * into editor settings, prefix and suffix slots, visibility modes, padding and a box decoration,
 * stores them, then calls updateLook. updateLook puts the placeholder, prefix, suffix and buttons
 * into the core's decorator box. It runs again whenever the core reports a look change, using the
 * stored control and theme, so it does nothing until a first build. A password that can be
 * revealed puts an eye button in the suffix's place, and the clear button follows its own mode
 * unless the field is read-only.
 */
#include "controls/input/cupertino_text_field_control.h"

#include "base/asset_source.h"
#include "base/control_build_error.h"
#include "controls/input/field_icon_button.h"
#include "controls/input/field_parts.h"
#include "controls/input/field_settings.h"
#include "items/text/text_layout_item.h"
#include "state/view_models.h"
#include "style/colors.h"
#include "style/decoration.h"
#include "style/enumerations.h"
#include "style/insets_margins.h"
#include "style/theme/role_text_style.h"
#include "style/theme/theme_scope.h"

namespace {

// The iOS text field's own look.
constexpr double kPadding = 7.0;
constexpr double kCornerRadius = 5.0;
constexpr double kBorderWidth = 1.0;
constexpr double kHairline = 0.5;
constexpr double kRevealRightPadding = 15.0;
constexpr double kClearButtonExtent = 24.0;
constexpr double kClearIconSize = 18.0;
const QColor kHairlineLight(0, 0, 0, 0x33);
const QColor kHairlineDark(255, 255, 255, 0x33);
const QColor kPlaceholderColor(0xC4, 0xC4, 0xC6);

// Visibility depends only on whether the field has text: notEditing shows an overlay only while
// the field is empty, editing only while it has text.
bool visible(OverlayVisibilityMode mode, bool hasText) {
    switch (mode) {
        case OverlayVisibilityMode::never:
            return false;
        case OverlayVisibilityMode::notEditing:
            return !hasText;
        case OverlayVisibilityMode::editing:
            return hasText;
        case OverlayVisibilityMode::always:
            return true;
    }
    // Reached only by a value outside the listed modes.
    return true;
}

// "border": a border value, or failing that a border name.
std::optional<Border> cupertinoBorder(const ThemeScope& theme, const Control& control) {
    const std::optional<QString> text = control.attrString(QStringLiteral("border"));
    if (!text) {
        return std::nullopt;
    }
    // A border the general parser accepts wins; a value it rejects is read as one of the field's
    // own border names.
    try {
        return parseBorder(&theme, text);
    } catch (const ControlBuildError&) {
        // The side for a named border: borderColor, else black; borderWidth, else 1.
        const BorderSide side{
            parseColor(&theme, control.attrString(QStringLiteral("borderColor")))
                .value_or(Qt::black),
            control.attrDouble(QStringLiteral("borderWidth")).value_or(kBorderWidth)};
        const QString name = text->trimmed().toLower();
        if (name == QLatin1String("outline")) {
            return Border::all(side);
        }
        if (name == QLatin1String("underline")) {
            return Border{std::nullopt, std::nullopt, side, std::nullopt};
        }
        // Any other name gives an empty border, which still replaces the default hairline.
        return Border{};
    }
}

}  // namespace

CupertinoTextFieldControl::CupertinoTextFieldControl() {
    // Whenever the core reports a look change, the parts are rebuilt without a new build.
    core_.setOnLookChanged([this] { updateLook(); });
}

CupertinoTextFieldControl::~CupertinoTextFieldControl() = default;

ItemNode CupertinoTextFieldControl::build(const ControlBuild& build) {
    // The slot logged this build; the field has always logged it a second time.
    logBuild("CupertinoTextField", build.id());
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    // Kept so that updateLook can run between builds; the theme is kept only as a pointer and is
    // read again on each later call.
    control_ = control;
    theme_ = &theme;

    const bool canReveal = canRevealPassword(control);
    core_.setCanReveal(canReveal);
    const TextCapitalization capitalization =
        parseTextCapitalization(control.attrString(QStringLiteral("textCapitalization")));
    EditorSettings settings =
        readEditorSettings(build, core_.focused(), core_.revealPassword(), capitalization);
    // rtl only turns left alignment into right; other alignments stay as they are.
    if (const std::optional<bool> rtl = control.attrBool(QStringLiteral("rtl"))) {
        if (*rtl && settings.horizontalAlign == Qt::AlignLeft)
            settings.horizontalAlign = Qt::AlignRight;
    }
    core_.update(build, settings,
                 textFieldFormatters(parseInputFilter(control, QStringLiteral("inputFilter")),
                                     capitalization));

    // Without their attributes, the prefix and suffix are always shown and the clear button never.
    prefixMode_ = *parseVisibilityMode(control.attrString(QStringLiteral("prefixVisibilityMode")),
                                       OverlayVisibilityMode::always);
    suffixMode_ = *parseVisibilityMode(control.attrString(QStringLiteral("suffixVisibilityMode")),
                                       OverlayVisibilityMode::always);
    clearMode_ =
        *parseVisibilityMode(control.attrString(QStringLiteral("clearButtonVisibilityMode")),
                             OverlayVisibilityMode::never);
    const ControlInputs inputs = build.childInputs();
    prefixPart_ = prefix_.update(build.env, build.namedChild(QStringLiteral("prefix")), inputs);
    // The reveal eye takes the suffix's place.
    suffixPart_ = suffix_.update(
        build.env, canReveal ? std::nullopt : build.namedChild(QStringLiteral("suffix")), inputs);
    // The eye is made once and kept across builds while the field can reveal its text, and dropped
    // when it cannot.
    if (canReveal && !reveal_) {
        reveal_ = std::make_unique<FieldIconButton>();
    } else if (!canReveal) {
        reveal_.reset();
    }

    const std::optional<EdgeInsets> padding = parseEdgeInsets(control, QStringLiteral("padding"));
    // Without a padding attribute, the padding is 7 on every side.
    padding_ = padding ? toMargins(*padding) : QMarginsF(kPadding, kPadding, kPadding, kPadding);

    // The toolkit's box, with each part the attributes set put in its place.
    const PageArgsModel pageArgs = PageArgsModel::fromStore(build.env.store);
    const AssetLocation page{pageArgs.pageUri.value_or(QUrl()), pageArgs.assetsDir};
    const BorderSide hairline{theme.isDark() ? kHairlineDark : kHairlineLight, kHairline};
    BoxDecoration decoration;
    // The default box: white in light mode and black in dark mode, with sides 0.5 wide in
    // translucent black or white and a radius of 5. Each attribute below replaces one piece of it.
    decoration.color = theme.isDark() ? QColor(Qt::black) : QColor(Qt::white);
    decoration.border = Border{hairline, hairline, hairline, hairline};
    decoration.borderRadius =
        BorderRadius{kCornerRadius, kCornerRadius, kCornerRadius, kCornerRadius};
    const std::optional<QColor> bgColor =
        parseColor(&theme, control.attrString(QStringLiteral("bgColor")));
    const std::optional<Gradient> gradient =
        parseGradient(&theme, control, QStringLiteral("gradient"));
    if (bgColor)
        decoration.color = bgColor;
    if (gradient)
        decoration.gradient = gradient;
    // blendMode is read only when a color or a gradient was given.
    if (bgColor || gradient) {
        decoration.blendMode = parseBlendMode(control.attrString(QStringLiteral("blendMode")));
    }
    if (auto image = parseDecorationImage(&theme, control, &page))
        decoration.image = image;
    if (auto shadows = parseBoxShadow(&theme, control, QStringLiteral("shadow"))) {
        decoration.shadows = *shadows;
    }
    // A border attribute replaces the hairline. Example: "underline" gives only a bottom side and
    // so sets square corners, unless borderRadius below sets them again.
    if (auto border = cupertinoBorder(theme, control)) {
        decoration.border = border;
        // An underline has square corners.
        if (!border->top && !border->left && !border->right && border->bottom) {
            decoration.borderRadius = BorderRadius{};
        }
    }
    // An explicit borderRadius is applied last, so it wins over an underline's square corners.
    if (auto radius = parseBorderRadius(control, QStringLiteral("borderRadius"))) {
        decoration.borderRadius = radius;
    }
    // Stored so that updateLook can reuse it without parsing the attributes again.
    decoration_ = decoration;
    updateLook();
    return wrappers_.constrained(build, ItemNode::of(&core_.box()));
}

void CupertinoTextFieldControl::updateLook() {
    if (!control_ || theme_ == nullptr) {
        return;
    }
    const ThemeScope& theme = *theme_;
    // Every visibility mode is decided from this, not from focus.
    const bool hasText = !core_.editor().value().isEmpty();
    DecoratorParts parts;
    // placeholderText first, else label, else an empty string, which textPart treats as no
    // placeholder.
    const std::optional<QString> placeholder =
        control_->attrString(QStringLiteral("placeholderText"))
            .value_or(control_->attrString(QStringLiteral("label")).value_or(QString()));
    std::optional<TextStyle> placeholderStyle =
        parseTextStyle(&theme, *control_, QStringLiteral("placeholderStyle"));
    if (!placeholderStyle) {
        placeholderStyle = parseTextStyle(&theme, *control_, QStringLiteral("labelStyle"));
    }
    // With neither placeholderStyle nor labelStyle, the field's own text style is used in the
    // placeholder color; with either, the style comes from the bodyLarge role, the placeholder
    // color and that style.
    TextStyle style = fieldTextStyle(*control_, theme, core_.focused());
    style.color = kPlaceholderColor;
    if (placeholderStyle) {
        style = roleTextStyle(theme, TextThemeRole::bodyLarge, kPlaceholderColor, placeholderStyle);
    }
    parts.label = textPart(placeholder_, placeholder, style);
    if (visible(prefixMode_, hasText)) {
        parts.prefix = prefixPart_;
    }
    // While the eye is there, the suffix child is never shown, whatever its mode.
    if (reveal_) {
        reveal_->update(revealIconName(core_.revealPassword()),
                        theme.roleColor(ColorRole::onSurfaceVariant),
                        [this] { core_.toggleReveal(); });
        // The extra right padding widens the eye's box past its square extent.
        reveal_->setPreferredSize(
            {FieldIconButton::kExtent + kRevealRightPadding, FieldIconButton::kExtent});
        parts.suffixIcon = ItemNode::of(reveal_.get());
    } else if (visible(suffixMode_, hasText)) {
        parts.suffix = suffixPart_;
    }
    // The clear button shares the suffix icon slot: while the eye holds that slot, the clear
    // button is made and updated but not placed.
    if (visible(clearMode_, hasText) && !core_.editor().settings().readOnly) {
        if (!clear_) {
            clear_ = std::make_unique<FieldIconButton>(kClearButtonExtent, kClearIconSize);
        }
        clear_->update(QStringLiteral("cupertino_clear_thick_circled"), kPlaceholderColor,
                       [this] { core_.editor().clearByUser(); });
        if (!parts.suffixIcon)
            parts.suffixIcon = ItemNode::of(clear_.get());
    }
    // A hidden clear button is kept: it may be the very item whose tap emptied the field.
    DecoratorLook look;
    look.decoration = decoration_;
    look.padding = padding_;
    look.floatingLabel = false;
    // The placeholder shows only while the field is empty and never floats above the text.
    look.hintVisible = !hasText;
    InputDecoratorItem& box = core_.box();
    box.setParts(parts);
    box.setLook(look);
}
