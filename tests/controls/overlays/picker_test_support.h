#pragma once

#include <gtest/gtest.h>

#include "controls/overlays/picker_dialog_item.h"
#include "overlay_test_support.h"

// A picker control `type` with id `id` in the page's overlay container, with `attrs`.
inline QString pickerRecord(const QString& id, const QString& type, const QString& attrs) {
    return QStringLiteral(R"({"i":"%1","p":"os","t":"%2"%3})")
        .arg(id, type, attrs.isEmpty() ? QString() : "," + attrs);
}

template <typename Item>
Item* pickerDialog(MountedTree& tree) {
    return findItem<Item>(tree.window.contentItem());
}

inline void clickInDialog(MountedTree& tree, QPointF inDialog) {
    auto* dialog = pickerDialog<PickerDialogItem>(tree);
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(&tree.window, Qt::LeftButton, {}, dialog->mapToScene(inDialog).toPoint());
}

inline void clickTarget(MountedTree& tree, const QString& key) {
    auto* dialog = pickerDialog<PickerDialogItem>(tree);
    ASSERT_NE(dialog, nullptr);
    const QRectF rect = dialog->targetRect(key);
    ASSERT_FALSE(rect.isEmpty()) << key.toStdString() << " is not shown";
    clickInDialog(tree, rect.center());
}

// Types `text` into the window, a key a character.
inline void typeText(MountedTree& tree, const QString& text) {
    for (const QChar c : text) {
        QTest::keyClick(&tree.window, c.toLatin1());
    }
    QCoreApplication::processEvents();
}

// Opens the picker `id`, lets `answer` close it, and expects the close to write "value" and
// "open" back before it sends `event` with the same text.
inline void expectAnswer(MountedTree& tree, const QString& id,
                         const std::function<void(MountedTree&)>& answer, const QString& event,
                         const QString& text) {
    // The picker's own events (the window sends its own as it is activated).
    const auto pickerEvents = [&tree, &id] {
        std::vector<RecordingBackend::Event> own;
        std::copy_if(tree.backend.events.begin(), tree.backend.events.end(),
                     std::back_inserter(own),
                     [&id](const RecordingBackend::Event& e) { return e.target == id; });
        return own;
    };
    int eventsAtWrite = -1;
    tree.backend.onWriteBack = [&](const QString& written) {
        if (written == id) {
            eventsAtWrite = int(pickerEvents().size());
        }
    };
    tree.setAttrs(id, R"({"open":"true"})");
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    answer(tree);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pickerEvents().empty(); }, 2000));
    EXPECT_EQ(eventsAtWrite, 0);
    EXPECT_EQ(pickerEvents(), (std::vector<RecordingBackend::Event>{{id, event, text}}));
    EXPECT_EQ(tree.backend.serverUpdates,
              (std::vector<RecordingBackend::Event>{{id, "value", text},
                                                    {id, "open", QString("false")}}));
    EXPECT_EQ(attrInStore(tree, id, "open"), QString("false"));
    // An empty text removes the value.
    EXPECT_EQ(attrInStore(tree, id, "value"),
              text.isEmpty() ? std::nullopt : std::optional<QString>(text));
    ASSERT_TRUE(waitForSurfaces(tree, 0));
    tree.backend.onWriteBack = nullptr;
}

// An entry mode case: the mode the picker opens in, whether it starts typed and whether the
// user may switch.
struct EntryCase {
    const char* mode;
    bool startsTyped;
    bool canSwitch;
};

// Opens the picker `id` in `c.mode` (the attribute `attribute`), switches twice where it may,
// and expects each switch to report the mode switched to: `typedName` or `pickerName`.
inline void expectEntrySwitches(const QString& type, const QString& attribute, const EntryCase& c,
                                const QString& pickerName, const QString& typedName) {
    MountedTree tree(pageWithOverlays(
        R"("x")",
        pickerRecord("x", type,
                     QStringLiteral(R"("%1":"%2","open":"true")").arg(attribute, c.mode))));
    ASSERT_TRUE(waitForSurfaces(tree, 1));
    auto* dialog = pickerDialog<PickerDialogItem>(tree);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->showsInput(), c.startsTyped);
    EXPECT_EQ(!dialog->targetRect("entrymode").isEmpty(), c.canSwitch);
    if (!c.canSwitch) {
        return;
    }
    // The dialog changes its size with the mode: the second click waits for the new one.
    for (int click = 0; click < 2; ++click) {
        const double height = dialog->height();
        clickTarget(tree, "entrymode");
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->height() != height; }, 2000));
    }
    const QString first = c.startsTyped ? pickerName : typedName;
    const QString second = c.startsTyped ? typedName : pickerName;
    EXPECT_EQ(tree.backend.events,
              (std::vector<RecordingBackend::Event>{{"x", "entryModeChange", first},
                                                    {"x", "entryModeChange", second}}));
    EXPECT_EQ(dialog->showsInput(), c.startsTyped);
    EXPECT_EQ(shownSurfaces(tree), 1);
}
