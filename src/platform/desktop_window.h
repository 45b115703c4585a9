#pragma once

#include <memory>

class Control;
class Store;
class WindowManager;

// Applies the page's window attributes to the desktop window. On every build the page hands
// over its record; each attribute is compared with the value applied last and only what
// changed reaches the window manager, in a fixed order. The first application applies what is
// set. The remembered values live as long as this object: a new page state starts afresh.
class DesktopWindow {
public:
    // The store supplies the page's address and assets directory, to resolve the icon.
    DesktopWindow(WindowManager& windowManager, const Store& store);
    ~DesktopWindow();

    // A failing step ends this application with "ERROR updating window: " and the error; what
    // it did not reach is applied again next time.
    void applyPageWindow(const Control& page);

private:
    struct Applied;
    void applyAttributes(const Control& page);
    void applyGeometry(const Control& page);
    void applyStatesAndDecorations(const Control& page);
    void applyBehaviour(const Control& page);
    void applyRequests(const Control& page);

    WindowManager& windowManager_;
    const Store& store_;
    std::unique_ptr<Applied> applied_;
};
