/*
 * Builds a Material text field. Each build either hands everything to a lazily created iOS-style
 * field, or loads the editor settings and formatters into the shared core, updates the named child
 * slots and returns the decorated box inside the common wrappers. The control, theme pointer,
 * child ids and disabled flag are kept so that updateLook can recompute the decoration between
 * builds. The core triggers that recompute through the callback set in the constructor. updateLook
 * combines the parts that textParts makes from text and icon attributes with the children's parts,
 * where a child wins over its attribute. It then sets the parts, border, fill and padding on the
 * box.
 */
#include "controls/input/text_field_control.h"

#include "controls/core/page_design.h"
#include "controls/input/cupertino_text_field_control.h"
#include "controls/input/field_icon_button.h"
#include "controls/input/field_parts.h"
#include "controls/input/field_settings.h"
#include "items/icon_item.h"
#include "items/text/text_layout_item.h"
#include "style/colors.h"
#include "style/insets_margins.h"
#include "style/text_style_merge.h"
#include "style/theme/role_text_style.h"
#include "style/theme/theme_scope.h"

namespace {

// Material 3 field metrics.
constexpr double kOutlineRadius = 4.0;
constexpr double kBorderWidth = 1.0;
constexpr double kFocusedBorderWidth = 2.0;
// Opacity of onSurface for the disabled label, hint, helper, counter and icon colors; the disabled
// border uses the lower kDisabledBorderOpacity instead.
constexpr double kDisabledOpacity = 0.38;
constexpr double kDisabledBorderOpacity = 0.12;
// Margins are left, top, right, bottom; these defaults apply only when the attributes give no
// contentPadding and the field is neither collapsed nor dense.
const QMarginsF kOutlinePadding{16, 16, 16, 16};
const QMarginsF kFilledPadding{16, 8, 16, 8};
const QMarginsF kDensePadding{12, 8, 12, 8};

}  // namespace

TextFieldControl::TextFieldControl() {
    // The core calls this after a user edit, a focus change or a reveal toggle, so the label,
    // counter and border follow without waiting for a build.
    core_.setOnLookChanged([this] { updateLook(); });
}

TextFieldControl::~TextFieldControl() = default;

ItemNode TextFieldControl::build(const ControlBuild& build) {
    // The design is checked on every build, so a page whose platform changes switches fields; the
    // iOS-style field is kept while the design stays cupertino so its state survives rebuilds.
    if (pageDesign(build.adaptive(), pagePlatform(build.env.store)) == PageDesign::cupertino) {
        if (!cupertino_) {
            cupertino_ = std::make_unique<CupertinoTextFieldControl>();
        }
        // Built in place of this field, the iOS-style field still logs its build as its own.
        logBuild("CupertinoTextField", build.id());
        return cupertino_->build(build);
    }
    // Leaving the iOS design drops that field together with its editor state.
    cupertino_.reset();
    // The slot logged this build; the Material field has always logged it a second time.
    logBuild("TextField", build.id());
    const Control& control = build.control();
    // Stored for updateLook, which the core can call between builds; updateLook returns early
    // until a Material build has set the control and theme.
    control_ = control;
    theme_ = &build.theme;
    disabled_ = build.disabled();

    // setCanReveal runs before readEditorSettings, so a field that can no longer reveal is read
    // with revealPassword false and stays obscured.
    const bool canReveal = canRevealPassword(control);
    core_.setCanReveal(canReveal);
    const TextCapitalization capitalization =
        parseTextCapitalization(control.attrString(QStringLiteral("capitalization")));
    const EditorSettings settings =
        readEditorSettings(build, core_.focused(), core_.revealPassword(), capitalization);
    // The core applies settings and formatters, syncs the store's value and rewires the events, in
    // that order.
    core_.update(build, settings,
                 textFieldFormatters(parseInputFilter(control, QStringLiteral("inputFilter")),
                                     capitalization));

    const ControlInputs inputs = build.childInputs();
    const auto child = [&](const char* name) {
        return build.namedChild(QString::fromLatin1(name));
    };
    const std::optional<Control> counter = child("counter"), error = child("error"),
                                 helper = child("helper"), icon = child("icon"),
                                 label = child("label"), prefix = child("prefix"),
                                 prefixIcon = child("prefix_icon"), suffix = child("suffix"),
                                 suffixIcon = child("suffix_icon");
    // Kept for updateLook, which hands them to buildInputDecoration as the context's children.
    children_ = {childId(counter),    childId(error),  childId(helper),
                 childId(icon),       childId(label),  childId(prefix),
                 childId(prefixIcon), childId(suffix), childId(suffixIcon)};
    ControlEnvironment& env = build.env;
    childParts_.counter = roles_.counter.update(env, counter, inputs);
    // The error child stands in the helper's place.
    const ItemNode errorPart = roles_.error.update(env, error, inputs);
    const ItemNode helperPart = roles_.helper.update(env, helper, inputs);
    childParts_.helper = errorPart ? errorPart : helperPart;
    childParts_.icon = roles_.icon.update(env, icon, inputs);
    childParts_.label = roles_.label.update(env, label, inputs);
    childParts_.prefix = roles_.prefix.update(env, prefix, inputs);
    childParts_.prefixIcon = roles_.prefixIcon.update(env, prefixIcon, inputs);
    childParts_.suffix = roles_.suffix.update(env, suffix, inputs);
    childParts_.suffixIcon = roles_.suffixIcon.update(env, suffixIcon, inputs);

    // The reveal button is created once and kept while the field can reveal; textParts shows it
    // only when the decoration data asks for a custom suffix.
    if (canReveal && !reveal_) {
        reveal_ = std::make_unique<FieldIconButton>();
    } else if (!canReveal) {
        reveal_.reset();
    }
    // The look depends on the child parts, ids and reveal button set above, so it is recomputed
    // last.
    updateLook();
    return wrappers_.constrained(build, ItemNode::of(&core_.box()));
}

void TextFieldControl::updateLook() {
    if (!control_ || theme_ == nullptr) {
        return;
    }
    const ThemeScope& theme = *theme_;
    const bool focused = core_.focused();
    // The value last exchanged with the store decides the floating label, the hint and the
    // counter's length.
    const QString text = core_.editor().value();
    InputDecorationContext context;
    context.theme = &theme;
    context.children = children_;
    // A reveal button counts as a custom suffix, which textParts later checks as
    // data.useCustomSuffix.
    context.hasCustomSuffix = reveal_ != nullptr;
    context.disabled = disabled_;
    context.focused = focused;
    // maxLength reaches the context only when the attribute gives an integer.
    if (const auto maxLength = control_->attrInt(QStringLiteral("maxLength"))) {
        context.maxLength = *maxLength;
    }
    context.valueLength = text.size();
    const InputDecorationData data = buildInputDecoration(*control_, context);

    DecoratorParts parts = textParts(data, focused);
    const bool hasError = data.errorChild || (data.errorText && !data.errorText->isEmpty());
    const bool hasLabel = bool(parts.label);
    DecoratorLook look;
    look.kind = data.border.kind;
    // For example, an unfocused empty field with a label shows the label inside and hides the
    // hint, while focusing it floats the label and shows the hint.
    look.labelFloated = focused || !text.isEmpty();
    look.hintVisible = text.isEmpty() && (!hasLabel || look.labelFloated);
    const bool collapsed = data.collapsed.value_or(false);
    // Padding precedence: explicit contentPadding, then none for a collapsed field, then dense,
    // then the border kind's default; a dense outline field thus gets 12 by 8 rather than 16 all
    // round.
    if (data.contentPadding) {
        look.padding = toMargins(*data.contentPadding);
    } else if (collapsed) {
        look.padding = {};
    } else if (data.dense.value_or(false)) {
        look.padding = kDensePadding;
    } else {
        look.padding =
            look.kind == FormFieldInputBorder::outline ? kOutlinePadding : kFilledPadding;
    }
    const bool outline = look.kind == FormFieldInputBorder::outline;
    // Without a radius attribute an outline field rounds all four corners by 4, while a filled one
    // rounds two and leaves the other two square.
    look.radius = data.border.radius.value_or(
        outline ? BorderRadius{kOutlineRadius, kOutlineRadius, kOutlineRadius, kOutlineRadius}
                : BorderRadius{kOutlineRadius, kOutlineRadius, 0, 0});
    // The border of the attributes when they give one; the theme's look otherwise.
    if (look.kind == FormFieldInputBorder::none_ || collapsed) {
        look.side.reset();
    } else if (data.focusedBorder) {
        // A focusedBorder attribute decides both states, even for a disabled field or one in
        // error: its side when focused, the plain border's side otherwise.
        look.side = focused ? data.focusedBorder->side : data.border.side;
    } else if (disabled_) {
        // Disabled is checked before error, so a disabled field in error still gets the faint
        // onSurface border.
        look.side =
            BorderSide{withOpacity(theme.roleColor(ColorRole::onSurface), kDisabledBorderOpacity),
                       kBorderWidth};
    } else if (hasError) {
        // An error border keeps the thicker focused width while focused.
        look.side = BorderSide{theme.roleColor(ColorRole::error),
                               focused ? kFocusedBorderWidth : kBorderWidth};
    } else if (focused) {
        look.side = BorderSide{theme.roleColor(ColorRole::primary), kFocusedBorderWidth};
    } else {
        look.side =
            BorderSide{theme.roleColor(outline ? ColorRole::outline : ColorRole::onSurfaceVariant),
                       kBorderWidth};
    }
    // Without filled the fill stays unset, and the label backdrop below falls back to the surface
    // color.
    if (data.filled) {
        look.fill = data.fillColor.value_or(theme.roleColor(ColorRole::surfaceContainerHighest));
    }
    look.labelBackdrop = look.fill.value_or(theme.roleColor(ColorRole::surface));

    // Start from the children's parts and fill each empty slot from the attribute parts, so a
    // child overrides its attribute.
    DecoratorParts all = childParts_;
    for (auto [mine, child] : {std::pair{&parts.icon, &all.icon},
                               {&parts.prefixIcon, &all.prefixIcon},
                               {&parts.prefix, &all.prefix},
                               {&parts.suffix, &all.suffix},
                               {&parts.suffixIcon, &all.suffixIcon},
                               {&parts.label, &all.label},
                               {&parts.helper, &all.helper},
                               {&parts.counter, &all.counter}}) {
        if (!*child) {
            *child = *mine;
        }
    }
    // The hint has no child role, so it comes only from the attributes.
    all.hint = parts.hint;
    // Prefix and suffix show with the floated label (always without a label).
    if (all.label && !look.labelFloated) {
        all.prefix = {};
        all.suffix = {};
    }
    InputDecoratorItem& box = core_.box();
    box.setParts(all);
    box.setLook(look);
}

// The parts the attributes give as text or icons (children take precedence over them).
DecoratorParts TextFieldControl::textParts(const InputDecorationData& data, bool focused) {
    // Called only from updateLook, after it has checked that the control and theme are set.
    const ThemeScope& theme = *theme_;
    const bool hasError = data.errorChild || (data.errorText && !data.errorText->isEmpty());
    // One muted color for hint, helper, counter and icons; when disabled it is onSurface at 38%
    // opacity.
    const QColor variant =
        disabled_ ? withOpacity(theme.roleColor(ColorRole::onSurface), kDisabledOpacity)
                  : theme.roleColor(ColorRole::onSurfaceVariant);
    QColor labelColor = variant;
    // Error wins over focus for the label color, and a disabled field keeps the muted color in
    // either case.
    if (!disabled_ && hasError) {
        labelColor = theme.roleColor(ColorRole::error);
    } else if (!disabled_ && focused) {
        labelColor = theme.roleColor(ColorRole::primary);
    }
    DecoratorParts parts;
    parts.label =
        textPart(label_, data.labelText,
                 roleTextStyle(theme, TextThemeRole::bodyLarge, labelColor, data.labelStyle));
    parts.hint = textPart(hint_, data.hintText,
                          roleTextStyle(theme, TextThemeRole::bodyLarge, variant, data.hintStyle));
    // With an error child this part stays empty, because the child already fills the helper slot
    // in updateLook; otherwise the error text replaces the helper text.
    if (hasError) {
        parts.helper =
            data.errorChild
                ? ItemNode{}
                : textPart(helper_, data.errorText,
                           roleTextStyle(theme, TextThemeRole::bodySmall,
                                         theme.roleColor(ColorRole::error), data.errorStyle));
    } else {
        parts.helper =
            textPart(helper_, data.helperText,
                     roleTextStyle(theme, TextThemeRole::bodySmall, variant, data.helperStyle));
    }
    // Without a counter text of its own, a maximum length shows "length/maximum".
    std::optional<QString> counter;
    if (!data.counterText.isEmpty()) {
        counter = data.counterText;
    } else if (const auto maxLength = control_->attrInt(QStringLiteral("maxLength"))) {
        // For example, maxLength 10 with a three-character value reads 3/10; the length is
        // QString::size, counted in UTF-16 code units.
        counter = QStringLiteral("%1/%2").arg(core_.editor().value().size()).arg(*maxLength);
    }
    parts.counter =
        textPart(counter_, counter,
                 roleTextStyle(theme, TextThemeRole::bodySmall, variant, data.counterStyle));
    // Prefix and suffix start from the field's own text style, with their style attributes merged
    // on top.
    const TextStyle affix = fieldTextStyle(*control_, theme, focused);
    parts.prefix = textPart(prefix_, data.prefixText,
                            data.prefixStyle ? mergeTextStyle(affix, *data.prefixStyle) : affix);
    parts.suffix = textPart(suffix_, data.suffixText,
                            data.suffixStyle ? mergeTextStyle(affix, *data.suffixStyle) : affix);
    parts.icon = iconPart(icon_, data.icon, variant);
    parts.prefixIcon = iconPart(prefixIcon_, data.prefixIcon, variant);
    // Only the suffix icon takes the error color; the other icons stay muted.
    parts.suffixIcon = iconPart(suffixIcon_, data.suffixIcon,
                                hasError ? theme.roleColor(ColorRole::error) : variant);
    // The reveal button replaces any suffix icon from the attributes; its tap toggles reveal in
    // the core without a build, and the core's look callback then refreshes this look with the new
    // icon.
    if (data.useCustomSuffix && reveal_) {
        reveal_->update(revealIconName(core_.revealPassword()), variant,
                        [this] { core_.toggleReveal(); });
        parts.suffixIcon = ItemNode::of(reveal_.get());
    }
    return parts;
}
