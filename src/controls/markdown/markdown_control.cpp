/*
 * Builds the "markdown" control. It reads parse options, both style sheets, the code theme and
 * selectability from the control's attributes, parses the "value" text, and hands the document to
 * a new MarkdownView. The callbacks made here send tap, link and selection events to the backend
 * under the control's id, can open links through the environment's URL launcher, and build the
 * "error" child into each image holder that fails. The previous view and its error slots stay
 * alive until the new item tree has been wrapped, and are released after that.
 */
#include "controls/markdown/markdown_control.h"

#include <QUrl>

#include "base/debug_print.h"
#include "base/vanu_control_backend.h"
#include "controls/core/selection_event_data.h"
#include "controls/markdown/code_theme.h"
#include "controls/markdown/markdown_images.h"
#include "controls/markdown/markdown_style_sheet.h"
#include "controls/markdown/markdown_view.h"
#include "platform/url_launcher.h"
#include "state/view_models.h"
#include "style/theme/theme_scope.h"

namespace {

// Links open only in a browser or mail program: a document never starts a local program or
// opens a local file through the desktop's handlers.
bool isFollowableLink(const QUrl& url) {
    // The scheme is compared in lower case, so "HTTP" passes and "file" does not.
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                             scheme == QLatin1String("mailto"));
}

}  // namespace

MarkdownControl::MarkdownControl() = default;

MarkdownControl::~MarkdownControl() {
    // The error slots, which were built into holders inside the view, are released before the view
    // itself.
    errorSlots_.clear();
    view_.reset();
}

std::shared_ptr<const MarkdownBlock> MarkdownControl::parse(const QString& source,
                                                            const MarkdownParseOptions& options) {
    // The last parse is reused only when the source text and both option fields match; the same
    // shared document is then returned.
    if (parsed_.document && parsed_.source == source &&
        parsed_.options.extensions == options.extensions &&
        parsed_.options.softLineBreak == options.softLineBreak) {
        return parsed_.document;
    }
    parsed_ = Parsed{source, options, parseMarkdownDocument(source, options)};
    return parsed_.document;
}

ItemNode MarkdownControl::build(const ControlBuild& build) {
    const Control& control = build.control();
    const ThemeScope& theme = build.theme;
    const PageArgsModel pageArgs = PageArgsModel::fromStore(build.env.store);
    // The page URI and assets directory are used for style sheet assets and for the image
    // directory.
    const AssetLocation page{pageArgs.pageUri.value_or(QUrl()), pageArgs.assetsDir};

    MarkdownParseOptions options;
    options.extensions = parseMarkdownExtensionSet(
        control.attrString(QStringLiteral("extensionSet")), MarkdownExtensionSet::none);
    options.softLineBreak =
        control.attrBool(QStringLiteral("softLineBreak"), false).value_or(false);

    MarkdownViewSettings settings;
    // Either style sheet falls back to one derived from the theme when its attribute parses to
    // none.
    settings.sheet = parseMarkdownStyleSheet(control, QStringLiteral("mdStyleSheet"), theme, page)
                         .value_or(markdownStyleSheetFromTheme(theme));
    settings.codeSheet =
        parseMarkdownStyleSheet(control, QStringLiteral("codeStyleSheet"), theme, page)
            .value_or(markdownStyleSheetFromTheme(theme));
    settings.codeTheme = parseMarkdownCodeTheme(control, theme);
    settings.selectable = control.attrBool(QStringLiteral("selectable"), false).value_or(false);
    settings.images = markdownImageDirectory(page.pageUri, page.assetsDir);

    const std::shared_ptr<const MarkdownBlock> document =
        parse(control.attrString(QStringLiteral("value")).value_or(QString()), options);

    // The callbacks capture the id and raw pointers to the backend and environment, not the build,
    // because they run after build returns.
    const QString id = build.id();
    VanuControlBackend* backend = &build.env.backend;
    ControlEnvironment* env = &build.env;
    const bool follow = control.attrBool(QStringLiteral("autoFollowLinks"), false).value_or(false);
    const QString target =
        control.attrString(QStringLiteral("autoFollowLinksTarget")).value_or(QString());

    MarkdownCallbacks callbacks;
    callbacks.tapText = [backend, id] {
        debugPrint(QStringLiteral("Markdown %1 text tapped").arg(id));
        backend->triggerControlEvent(id, QStringLiteral("tap_text"));
    };
    callbacks.tapLink = [backend, env, id, follow, target](const QString& href) {
        debugPrint(QStringLiteral("Markdown %1 link tapped clicked").arg(id));
        const QUrl url(href);
        // The launcher is looked up at the tap: the app may set it after the build.
        if (follow && !href.isEmpty() && isFollowableLink(url) && env->urlLauncher != nullptr) {
            env->urlLauncher->launch(url, target);
        }
        backend->triggerControlEvent(id, QStringLiteral("tap_link"),
                                     href.isEmpty() ? std::nullopt : std::optional(href));
    };
    callbacks.selectionChanged = [backend, id](const QString& text, TextSelection selection,
                                               SelectionCause cause) {
        debugPrint(QStringLiteral("Markdown %1 selection changed").arg(id));
        backend->triggerControlEvent(id, QStringLiteral("selection_change"),
                                     selectionChangeData(text, selection, cause));
    };
    if (const std::optional<Control> error = build.namedChild(QStringLiteral("error"))) {
        // The error child and the child inputs are captured at build time. Each failed image gets
        // a new ChildSlots holding the child inside its holder, and the holder is marked for
        // layout.
        callbacks.imageFailed = [this, env, error, inputs = build.childInputs()](
                                    LayoutItem<PaddingBox>* holder) {
            errorSlots_.push_back(std::make_unique<ChildSlots>());
            errorSlots_.back()->updateSingle(*env, ItemNode::of(holder), error, inputs);
            holder->markNeedsLayout();
            return true;
        };
    }

    // A new view for every build; the old one goes once the wrappers hold the new items.
    std::unique_ptr<MarkdownView> old = std::move(view_);
    // Old error slots move out with the old view, so slots created for the new view start in an
    // empty list.
    std::vector<std::unique_ptr<ChildSlots>> oldSlots = std::move(errorSlots_);
    errorSlots_.clear();
    view_ = std::make_unique<MarkdownView>();
    const ItemNode root = view_->build(document, settings, theme, std::move(callbacks));
    const ItemNode shown = wrappers_.constrained(build, root);
    // Old slots are released before the old view, the same order the destructor uses.
    oldSlots.clear();
    old.reset();
    return shown;
}
