/*
 * Tracks the chain of open menus from the first level down, and which opener each menu face
 * belongs to. Openers report opening at a depth and report closed when done. Closing any level
 * closes every deeper level, deepest first.
 */
#include "controls/menus/menu_cascade.h"

#include <algorithm>

MenuCascade::~MenuCascade() = default;

bool MenuCascade::isOpen(const MenuOpener* opener) const {
    return std::find(open_.begin(), open_.end(), opener) != open_.end();
}

void MenuCascade::opening(MenuOpener* opener, int depth) {
    closeFrom(depth);
    // A parent that closed meanwhile leaves no gap: the new level goes where it belongs.
    open_.resize(std::min<size_t>(open_.size(), static_cast<size_t>(std::max(0, depth - 1))));
    open_.push_back(opener);
}

void MenuCascade::closed(MenuOpener* opener) {
    dropFrom(opener);
}

void MenuCascade::dropFrom(MenuOpener* opener) {
    const auto it = std::find(open_.begin(), open_.end(), opener);
    if (it == open_.end()) {
        return;
    }
    // The deeper levels are copied out and the list is cut before any close, so the closed calls
    // those closes trigger find nothing left to drop.
    std::vector<MenuOpener*> deeper(it + 1, open_.end());
    open_.erase(it, open_.end());
    for (auto level = deeper.rbegin(); level != deeper.rend(); ++level) {
        (*level)->closeMenu();
    }
}

// Closes every level at depth and below; a depth of 0 or less acts as 1 and closes everything.
void MenuCascade::closeFrom(int depth) {
    // Each close reports back through `closed`, which shortens the list.
    while (static_cast<int>(open_.size()) >= std::max(1, depth)) {
        MenuOpener* deepest = open_.back();
        open_.pop_back();
        deepest->closeMenu();
    }
}

void MenuCascade::setFace(QQuickItem* face, MenuOpener* opener) {
    const auto it = std::find_if(faces_.begin(), faces_.end(),
                                 [opener](const Face& f) { return f.opener == opener; });
    // Each opener keeps one face, and a new face replaces the old one.
    if (it != faces_.end()) {
        it->item = face;
    } else {
        faces_.push_back({face, opener});
    }
}

MenuOpener* MenuCascade::openerOf(const QQuickItem* face) const {
    const auto it = std::find_if(faces_.begin(), faces_.end(),
                                 [face](const Face& f) { return f.item == face; });
    return it != faces_.end() ? it->opener : nullptr;
}

void MenuCascade::forget(MenuOpener* opener) {
    // Drops the opener's faces and closes its level and every deeper one.
    std::erase_if(faces_, [opener](const Face& f) { return f.opener == opener; });
    dropFrom(opener);
}
