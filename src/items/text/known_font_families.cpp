#include "items/text/known_font_families.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>

namespace {

// The database reports changes from whichever thread added a font, and paragraphs may be laid
// out off the GUI thread, so the memo is locked. A generation tells an answer computed before a
// change from one computed after it.
struct FamilyMemo {
    QMutex mutex;
    QHash<QString, bool> known;
    quint64 generation = 0;
    bool watching = false;
};

FamilyMemo& memo() {
    static FamilyMemo instance;
    return instance;
}

void forgetFamilies() {
    FamilyMemo& families = memo();
    QMutexLocker lock(&families.mutex);
    families.known.clear();
    ++families.generation;
}

}  // namespace

bool isKnownFontFamily(const QString& family) {
    FamilyMemo& families = memo();
    quint64 generation = 0;
    {
        QMutexLocker lock(&families.mutex);
        if (!families.watching && qGuiApp) {
            QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, &forgetFamilies);
            families.watching = true;
        }
        if (const auto found = families.known.constFind(family);
            found != families.known.constEnd()) {
            return *found;
        }
        generation = families.generation;
    }
    // Asked unlocked: the database may announce a change while it answers.
    const bool known = QFontDatabase::hasFamily(family);
    QMutexLocker lock(&families.mutex);
    if (families.watching && generation == families.generation) {
        families.known.insert(family, known);
    }
    return known;
}
