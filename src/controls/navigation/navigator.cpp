/*
 * Keeps the page's stack of view frames in a stack layout that expands each frame to its size and
 * clips what slides outside it. update matches the listed pages to existing entries by view id,
 * makes a slot for each new view, drops the entries no longer listed, and may slide a new top page
 * in. pop moves the top entry into leaving_, where it slides out, and records its key in
 * poppedKeys_ so that later updates skip that page. restack rebuilds the layout's children from
 * entries_ and then leaving_, and decides which frames are visible. Views register through attach,
 * so that back and topBarInsets can reach the top view's control.
 */
#include "controls/navigation/navigator.h"

#include <QVariantAnimation>
#include <algorithm>

#include "controls/navigation/navigator_page_item.h"
#include "controls/navigation/view_control.h"

namespace {

// How far a page slides while it comes in or goes out.
constexpr double kSlideDistance = 48;

}  // namespace

// One page on the screen: the frame created with it, the slot that builds its view inside that
// frame, and its running transition, if any.
struct Navigator::Entry {
    NavigatorPage page;
    std::unique_ptr<NavigatorPageItem> frame = std::make_unique<NavigatorPageItem>();
    std::unique_ptr<ControlSlot> slot;
    std::unique_ptr<QVariantAnimation> animation;

    // The animation is destroyed first, so that no more values reach the frame while the view is
    // taken apart.
    ~Entry() {
        animation.reset();
        // The view's items go before the frame that holds them.
        slot.reset();
    }
    ItemNode frameNode() const { return ItemNode::of(frame.get()); }
    // Puts the slot's current root item into the frame; the slot's root-changed callback runs this
    // again whenever the view's root item is replaced.
    void placeView() { setItemChildren(frameNode(), {slot->root()}); }
};

Navigator::Navigator(Popped onPopped)
    : onPopped_(std::move(onPopped)), stack_(std::make_unique<LayoutItem<StackLayout>>()) {
    StackSettings settings;
    settings.fit = StackFit::Expand;
    stack_->setSettings(settings);
    stack_->setClip(true);
}

// Leaving entries go before the shown ones, and each entry's destructor removes its slot before
// its frame.
Navigator::~Navigator() {
    leaving_.clear();
    entries_.clear();
}

ItemNode Navigator::item() const {
    return ItemNode::of(stack_.get());
}

void Navigator::update(const std::vector<NavigatorPage>& pages, const MakeSlot& make,
                       const ControlInputs& inputs) {
    // A popped page stays off the screen only while the server still lists it.
    QSet<QString> listed;
    for (const NavigatorPage& page : pages) {
        listed.insert(page.key);
    }
    // Example: with "b" popped and pages a, b, c listed, b is skipped below; once an update lists
    // only a and c, "b" is forgotten, so a page listed again later with key b shows again.
    poppedKeys_.intersect(listed);

    const QString previousTop = entries_.empty() ? QString() : entries_.back()->page.viewId;
    const QString previousRoot = rootViewId_;
    rootViewId_ = pages.empty() ? QString() : pages.front().viewId;
    std::vector<std::unique_ptr<Entry>> next;
    for (const NavigatorPage& page : pages) {
        if (poppedKeys_.contains(page.key)) {
            continue;
        }
        // Entries that have already been matched were moved out and are null, so a view id listed
        // twice gets a new entry the second time.
        auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto& entry) {
            return entry && entry->page.viewId == page.viewId;
        });
        std::unique_ptr<Entry> entry;
        if (found != entries_.end()) {
            entry = std::move(*found);
            entry->page = page;
            // True when the view became the root or stopped being it, for example when the old
            // root a ends up under a new first page z; the view is rebuilt because isRoot now
            // gives a different answer for it.
            const bool rootChanged = (page.viewId == rootViewId_) != (page.viewId == previousRoot);
            entry->slot->setInputs(inputs);
            if (rootChanged) {
                entry->slot->rebuild();
            }
        } else {
            entry = std::make_unique<Entry>();
            entry->page = page;
            entry->slot = make(page.viewId);
            Entry* raw = entry.get();
            // The entry owns the slot, so raw is valid for as long as the slot can call back.
            entry->slot->setRootChanged([raw] { raw->placeView(); });
            entry->placeView();
        }
        next.push_back(std::move(entry));
    }
    // Pages the server removed go at once.
    entries_ = std::move(next);
    restack();
    // A new top page over the previous one comes in with a transition; a top page that went
    // (the server removed it) uncovers the one below at once.
    if (!entries_.empty() && builtOnce_ && entries_.back()->page.viewId != previousTop) {
        // Example: a,b becoming a,b,c slides c in, because b is still below it; a,b,c becoming
        // a,b, or a,b becoming a,c, changes at once.
        const bool coversPrevious =
            previousTop.isEmpty() ||
            std::any_of(entries_.begin(), entries_.end() - 1,
                        [&](const auto& entry) { return entry->page.viewId == previousTop; });
        if (coversPrevious) {
            transitionIn(*entries_.back());
        }
    }
    // Stays false through updates with no pages, so the first update that lists pages shows them
    // at once.
    builtOnce_ = builtOnce_ || !pages.empty();
}

void Navigator::restack() {
    std::vector<ItemNode> frames;
    for (const auto& entry : entries_) {
        frames.push_back(entry->frameNode());
    }
    for (const auto& entry : leaving_) {
        frames.push_back(entry->frameNode());
    }
    // Leaving frames are listed after the stacked entries.
    setItemChildren(item(), frames);
    // Only the top page is drawn, and the one under it while a transition shows it through.
    const bool inTransition =
        !leaving_.empty() || (!entries_.empty() && entries_.back()->animation != nullptr);
    for (size_t index = 0; index < entries_.size(); ++index) {
        // fromTop is 0 for the top page and 1 for the page just under it; that page is shown only
        // while a page is coming in or going out.
        const size_t fromTop = entries_.size() - 1 - index;
        entries_[index]->frame->setVisible(fromTop == 0 || (fromTop == 1 && inTransition) ||
                                           (fromTop == 0 && !leaving_.empty()));
    }
}

// Fades the frame from opacity 0 to 1 while its slide shrinks from kSlideDistance to 0; at the
// value 0.5 the frame is half opaque and shifted 24 to the right.
void Navigator::transitionIn(Entry& entry) {
    entry.animation = std::make_unique<QVariantAnimation>();
    QVariantAnimation& animation = *entry.animation;
    animation.setDuration(transitionMs);
    animation.setEasingCurve(QEasingCurve::OutCubic);
    animation.setStartValue(0.0);
    animation.setEndValue(1.0);
    NavigatorPageItem* frame = entry.frame.get();
    const auto apply = [frame](const QVariant& value) {
        const double t = value.toDouble();
        frame->setOpacity(t);
        frame->setSlide((1 - t) * kSlideDistance);
    };
    // Applied before the animation starts, so the frame is in its start state when it is first
    // drawn.
    apply(0.0);
    QObject::connect(&animation, &QVariantAnimation::valueChanged, frame, apply);
    Entry* raw = &entry;
    // The finished signal is still being emitted, so the animation is released and deleted later;
    // restack then hides the page below.
    QObject::connect(&animation, &QVariantAnimation::finished, frame, [this, raw] {
        raw->animation.release()->deleteLater();
        restack();
    });
    // The animation is already set here, so restack keeps the page below visible.
    restack();
    animation.start();
}

// Takes ownership of a popped entry in leaving_ and fades it from 1 to 0 while it slides away by
// up to kSlideDistance.
void Navigator::transitionOut(std::unique_ptr<Entry> entry) {
    Entry* raw = entry.get();
    leaving_.push_back(std::move(entry));
    raw->animation = std::make_unique<QVariantAnimation>();
    QVariantAnimation& animation = *raw->animation;
    animation.setDuration(transitionMs);
    animation.setEasingCurve(QEasingCurve::InCubic);
    animation.setStartValue(1.0);
    animation.setEndValue(0.0);
    NavigatorPageItem* frame = raw->frame.get();
    QObject::connect(&animation, &QVariantAnimation::valueChanged, frame,
                     [frame](const QVariant& value) {
                         const double t = value.toDouble();
                         frame->setOpacity(t);
                         frame->setSlide((1 - t) * kSlideDistance);
                     });
    QObject::connect(&animation, &QVariantAnimation::finished, frame, [this, raw] {
        raw->animation.release()->deleteLater();
        // The entry is looked up by pointer, because leaving_ may have changed while the animation
        // ran.
        const auto found = std::find_if(leaving_.begin(), leaving_.end(),
                                        [raw](const auto& e) { return e.get() == raw; });
        if (found != leaving_.end()) {
            // Moved into a local variable, so the entry is out of leaving_ before restack runs; it
            // is destroyed when the handler returns.
            std::unique_ptr<Entry> gone = std::move(*found);
            leaving_.erase(found);
            restack();
        }
    });
    restack();
    animation.start();
}

void Navigator::attach(const QString& viewId, ViewControl* view) {
    views_.insert(viewId, view);
}

// Removes the view only when it is the registered pointer, so a replaced view's late detach leaves
// its successor in place.
void Navigator::detach(const QString& viewId, const ViewControl* view) {
    if (views_.value(viewId) == view) {
        views_.remove(viewId);
    }
}

bool Navigator::isRoot(const QString& viewId) const {
    return viewId == rootViewId_;
}

EdgeInsets Navigator::topBarInsets() const {
    const ViewControl* top =
        entries_.empty() ? nullptr : views_.value(entries_.back()->page.viewId);
    return top != nullptr ? top->barInsets() : EdgeInsets{};
}

void Navigator::back() {
    if (entries_.empty()) {
        return;
    }
    ViewControl* top = views_.value(entries_.back()->page.viewId);
    // An open drawer closes first, on the root view too.
    if (top == nullptr || top->closeDrawer() || entries_.size() < 2) {
        return;
    }
    top->requestPop();
}

void Navigator::pop(const QString& viewId) {
    // Ignored unless viewId is on top and at least one page lies under it, so the root is never
    // popped.
    if (entries_.size() < 2 || entries_.back()->page.viewId != viewId) {
        return;
    }
    std::unique_ptr<Entry> top = std::move(entries_.back());
    entries_.pop_back();
    const QString key = top->page.key;
    poppedKeys_.insert(key);
    // A running entrance is dropped before the exit starts.
    if (top->animation) {
        top->animation.reset();
    }
    transitionOut(std::move(top));
    onPopped_(key);
}

QStringList Navigator::shownViewIds() const {
    QStringList ids;
    for (const auto& entry : entries_) {
        ids.push_back(entry->page.viewId);
    }
    return ids;
}
