#pragma once

#include <QObject>
#include <QQuickItem>
#include <functional>
#include <vector>

// A control whose submenu a cascade opens and closes: the submenu buttons.
class MenuOpener {
public:
    // Opens the submenu, its first entry focused when asked (keyboard).
    virtual void openMenu(bool focusFirst) = 0;
    // Closes the submenu if it is open; the opener then reports `closed`.
    virtual void closeMenu() = 0;

protected:
    ~MenuOpener() = default;
};

// The submenus open at one time under one root (a menu bar, or a submenu button on its own),
// one per depth: opening a submenu closes any other at its depth and below it, and closing one
// closes those it opened.
class MenuCascade final : public QObject {
public:
    MenuCascade() = default;
    ~MenuCascade() override;

    bool isOpen() const { return !open_.empty(); }
    bool isOpen(const MenuOpener* opener) const;

    // `opener` is opening its submenu at `depth` (1: under the root).
    void opening(MenuOpener* opener, int depth);
    // `opener`'s submenu closed; the ones it opened close too.
    void closed(MenuOpener* opener);
    // Closes the submenus at `depth` and deeper, deepest first.
    void closeFrom(int depth);
    void closeAll() { closeFrom(1); }

    // The openers by their face, so that a key on a focused face can open its submenu.
    void setFace(QQuickItem* face, MenuOpener* opener);
    MenuOpener* openerOf(const QQuickItem* face) const;
    // Forgets `opener` everywhere (it is going away).
    void forget(MenuOpener* opener);

    // The bar holding the root's entries: Left and Right in one of its menus move along it.
    void setBarStep(std::function<bool(int step)> step) { barStep_ = std::move(step); }
    bool stepAlongBar(int step) const { return barStep_ && barStep_(step); }

private:
    struct Face {
        QQuickItem* item;
        MenuOpener* opener;
    };

    // Forgets `opener` and the levels below it, closing those.
    void dropFrom(MenuOpener* opener);

    std::vector<MenuOpener*> open_;
    std::vector<Face> faces_;
    std::function<bool(int)> barStep_;
};
